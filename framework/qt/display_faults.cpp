/*
 * Turns a failed start or a lost display into one line on stderr and exit code 1. The guard first
 * installs a message handler that collects the displays tried and ends the process on a fatal
 * message; Started swaps it for one that watches for a broken connection. Started also composes
 * both possible closing lines, so the exit handler only has to write one. The state is at file
 * level because message and exit handlers are plain functions without a context argument, so it
 * serves one guard at a time.
 */
#include "framework/qt/display_faults.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include <unistd.h>

namespace {

// Written out with write(2) at exit, so made in full beforehand.
std::array<char, 1024> lost_display_line{};
std::array<char, 1024> memory_line{};
std::size_t lost_display_length = 0;
std::size_t memory_length = 0;
// True only between Started and the guard's destructor; the exit handler stays registered and does
// nothing while this is false.
bool lost_display_armed = false;
volatile bool connection_out_of_memory = false;
QtMessageHandler previous_handler = nullptr;

// What Qt reported while it tried the platforms, in its order.
std::string program_name;
std::string x11_display_tried;  // the display named by Qt's last X11 connection failure
std::vector<std::string> displays_tried;
std::vector<std::string> platforms_missing;

void WriteAndExit(const char* line, std::size_t length) {
  // One write may take only part of the line, so the rest is sent again; a failed write gives up,
  // and the process still ends.
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, line, length);
    if (written <= 0) break;
    line += written;
    length -= static_cast<std::size_t>(written);
  }
  ::_exit(1);
}

void WriteAndExit(std::string_view line) { WriteAndExit(line.data(), line.size()); }

std::size_t Store(std::array<char, 1024>& line, const std::string& text) {
  // A longer text is cut to the buffer's 1024 bytes. No terminating zero is stored, so the
  // returned length must be kept.
  const std::size_t length = std::min(text.size(), line.size());
  std::memcpy(line.data(), text.data(), length);
  return length;
}

std::string_view OptionValue(std::span<char* const> arguments, std::string_view option) {
  // Skips the program name and stops one short of the end, because an option in last place has no
  // value to return.
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
    std::string_view argument = arguments[i] ? arguments[i] : "";
    // "--display" loses one dash and so matches "-display".
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == option && arguments[i + 1]) return arguments[i + 1];
  }
  return {};
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string X11Display(std::string_view display) {
  if (display.empty()) return "an X11 display (DISPLAY is not set)";
  return "the X11 display \"" + std::string(display) + "\"";
}

// The Wayland client library's own rule: WAYLAND_DISPLAY, else "wayland-0".
std::string WaylandDisplay() {
  std::string_view display = Variable("WAYLAND_DISPLAY");
  if (display.empty()) display = "wayland-0";
  return "the Wayland display \"" + std::string(display) + "\"";
}

// The display of a platform plugin that Qt found but could not start.
std::string DisplayOfPlugin(std::string_view plugin) {
  if (plugin.starts_with("xcb")) return X11Display(x11_display_tried);
  if (plugin.starts_with("wayland")) return WaylandDisplay();
  return "the \"" + std::string(plugin) + "\" platform";
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// With ":0" and "wayland-0" tried and a plugin "foo" not found: arrays: could not connect to the
// X11 display ":0" or the Wayland display "wayland-0" (there is no display platform "foo").
std::string StartFailureLine() {
  std::string line = program_name + ": could not connect to ";
  line += displays_tried.empty() ? "a display" : Joined(displays_tried, " or ");
  if (!platforms_missing.empty()) {
    std::vector<std::string> quoted;
    for (const std::string& name : platforms_missing) quoted.push_back('"' + name + '"');
    line += " (there is no display platform " + Joined(quoted, ", ") + ")";
  }
  return line + "\n";
}

// The quoted name in a message such as `Could not load the Qt platform plugin "xcb" in ""`.
std::string QuotedAfter(const QString& message, QStringView prefix) {
  // The prefix ends with the opening quote, so the name runs up to the next quote. Without the
  // prefix or a closing quote the result is empty, which the caller takes as no match.
  const qsizetype start = message.indexOf(prefix);
  if (start < 0) return {};
  const qsizetype name = start + prefix.size();
  const qsizetype end = message.indexOf(u'"', name);
  return end < 0 ? std::string() : message.mid(name, end - name).toStdString();
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::string_view category = context.category ? context.category : "";
  if (category == "qt.qpa.xcb") {
    constexpr QStringView kPrefix = u"could not connect to display ";
    // Remembered because the plugin message handled below names the plugin, not the display; an
    // empty rest leads to the wording for an unset DISPLAY.
    if (message.startsWith(kPrefix)) x11_display_tried = message.mid(kPrefix.size()).toStdString();
  } else if (category == "qt.qpa.plugin") {
    if (const auto tried = QuotedAfter(message, u"Could not load the Qt platform plugin \"");
        !tried.empty()) {
      std::string display = DisplayOfPlugin(tried);
      // Two plugins whose names start with "wayland" give the same display, which is then named
      // once.
      if (std::find(displays_tried.begin(), displays_tried.end(), display) ==
          displays_tried.end()) {
        displays_tried.push_back(std::move(display));
      }
    } else if (const auto missing =
                   QuotedAfter(message, u"Could not find the Qt platform plugin \"");
               !missing.empty()) {
      platforms_missing.push_back(missing);
    }
  }
  // Comes after the recording above, so that the line includes this message; exiting here keeps Qt
  // from aborting once the handler returns.
  if (type == QtFatalMsg) WriteAndExit(StartFailureLine());
  if (previous_handler) previous_handler(type, context, message);
}

void OnRunningMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // xcb's code 3: the connection closed because xcb could not allocate memory.
  if (message.startsWith(u"The X11 connection broke") &&
      (message.contains(u"(error 3)") || message.contains(u"(code 3)"))) {
    connection_out_of_memory = true;
  }
  if (previous_handler) previous_handler(type, context, message);
}

extern "C" void OnExitWhileRunning() {
  if (!lost_display_armed) return;
  if (connection_out_of_memory) WriteAndExit(memory_line.data(), memory_length);
  WriteAndExit(lost_display_line.data(), lost_display_length);
}

std::string DisplayOf(std::string_view platform, std::span<char* const> arguments) {
  if (platform.starts_with("xcb")) {
    std::string_view display = OptionValue(arguments, "-display");
    return X11Display(display.empty() ? Variable("DISPLAY") : display);
  }
  if (platform.starts_with("wayland")) return WaylandDisplay();
  return "the \"" + std::string(platform) + "\" platform";
}

std::string ProgramName(std::span<char* const> arguments) {
  const std::string_view path = !arguments.empty() && arguments[0] ? arguments[0] : "arrays";
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

DisplayFaultGuard::DisplayFaultGuard(int argc, char** argv) : arguments_(argv, argv + argc) {
  // The pointers lead into the strings of arguments_, which must not change or move while the
  // guard lives.
  for (std::string& argument : arguments_) argument_pointers_.push_back(argument.data());
  program_name = ProgramName(argument_pointers_);
  x11_display_tried.clear();
  displays_tried.clear();
  platforms_missing.clear();
  connection_out_of_memory = false;
  // Registered once per process, however many guards are made; atexit has no way to take a handler
  // back.
  static const bool registered = std::atexit(OnExitWhileRunning) == 0;
  (void)registered;
  previous_handler = qInstallMessageHandler(OnStartMessage);
}

void DisplayFaultGuard::Started(const char* platform) {
  // previous_handler still holds the handler from before the guard, so the one returned here is
  // not saved.
  qInstallMessageHandler(OnRunningMessage);
  const std::string display = DisplayOf(platform, argument_pointers_);
  lost_display_length =
      Store(lost_display_line, program_name + ": lost the connection to " + display + "\n");
  memory_length = Store(memory_line, program_name + ": memory ran out, and the connection to " +
                                         display + " closed\n");
  // Set last, when both lines are complete, since an exit from here on prints one of them.
  lost_display_armed = true;
}

DisplayFaultGuard::~DisplayFaultGuard() {
  // From here on an ordinary exit keeps its own exit code.
  lost_display_armed = false;
  qInstallMessageHandler(previous_handler);
  lost_display_length = 0;
}
