#include "framework/qt/display_faults.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// Written out with write(2) from a message handler or at exit, so made in full beforehand.
std::array<char, 1024> start_failure_line{};
std::array<char, 1024> lost_display_line{};
std::size_t start_failure_length = 0;
std::size_t lost_display_length = 0;
bool lost_display_armed = false;
QtMessageHandler previous_handler = nullptr;

void WriteAndExit(const char* line, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, line, length);
    if (written <= 0) break;
    line += written;
    length -= static_cast<std::size_t>(written);
  }
  ::_exit(1);
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) WriteAndExit(start_failure_line.data(), start_failure_length);
  if (previous_handler) previous_handler(type, context, message);
}

extern "C" void OnExitWhileRunning() {
  if (lost_display_armed) WriteAndExit(lost_display_line.data(), lost_display_length);
}

std::size_t Store(std::array<char, 1024>& line, const std::string& text) {
  const std::size_t length = std::min(text.size(), line.size());
  std::memcpy(line.data(), text.data(), length);
  return length;
}

std::string_view OptionValue(std::span<char* const> arguments, std::string_view option) {
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
    std::string_view argument = arguments[i] ? arguments[i] : "";
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == option && arguments[i + 1]) return arguments[i + 1];
  }
  return {};
}

std::string_view Variable(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value ? value : "";
}

std::string PlatformList(std::span<char* const> arguments, const EnvironmentLookup& environment) {
  if (const auto given = OptionValue(arguments, "-platform"); !given.empty()) {
    return std::string(given);
  }
  if (const auto variable = Variable(environment, "QT_QPA_PLATFORM"); !variable.empty()) {
    return std::string(variable);
  }
  return Variable(environment, "XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
}

std::string DisplayOf(std::string_view platform, std::span<char* const> arguments,
                      const EnvironmentLookup& environment) {
  if (platform.starts_with("xcb")) {
    std::string_view display = OptionValue(arguments, "-display");
    if (display.empty()) display = Variable(environment, "DISPLAY");
    if (display.empty()) return "an X11 display (DISPLAY is not set)";
    return "the X11 display \"" + std::string(display) + "\"";
  }
  if (platform.starts_with("wayland")) {
    std::string_view display = Variable(environment, "WAYLAND_DISPLAY");
    if (display.empty()) display = "wayland-0";
    return "the Wayland display \"" + std::string(display) + "\"";
  }
  return "the \"" + std::string(platform) + "\" platform";
}

std::string ProgramName(std::span<char* const> arguments) {
  const std::string_view path = !arguments.empty() && arguments[0] ? arguments[0] : "arrays";
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string DisplaysTried(std::span<char* const> arguments, const EnvironmentLookup& environment) {
  const std::string list = PlatformList(arguments, environment);
  std::vector<std::string> displays;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    std::string_view entry = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    entry = entry.substr(0, entry.find(':'));  // options follow the name after a ":"
    if (entry.empty()) continue;
    std::string display = DisplayOf(entry, arguments, environment);
    if (std::find(displays.begin(), displays.end(), display) == displays.end()) {
      displays.push_back(std::move(display));
    }
  }
  std::string text;
  for (const std::string& display : displays) {
    if (!text.empty()) text += " or ";
    text += display;
  }
  return text;
}

DisplayFaultGuard::DisplayFaultGuard(int argc, char** argv) : arguments_(argv, argv + argc) {
  for (std::string& argument : arguments_) argument_pointers_.push_back(argument.data());
  const std::span<char* const> arguments = argument_pointers_;
  const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
  start_failure_length =
      Store(start_failure_line, ProgramName(arguments) + ": could not connect to " +
                                    DisplaysTried(arguments, environment) + "\n");
  static const bool registered = std::atexit(OnExitWhileRunning) == 0;
  (void)registered;
  previous_handler = qInstallMessageHandler(OnStartMessage);
}

void DisplayFaultGuard::Started(const char* platform) {
  qInstallMessageHandler(previous_handler);
  const std::span<char* const> arguments = argument_pointers_;
  const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
  lost_display_length =
      Store(lost_display_line, ProgramName(arguments) + ": lost the connection to " +
                                   DisplayOf(platform, arguments, environment) + "\n");
  lost_display_armed = true;
}

DisplayFaultGuard::~DisplayFaultGuard() {
  lost_display_armed = false;
  if (!lost_display_length) qInstallMessageHandler(previous_handler);
  lost_display_length = 0;
}
