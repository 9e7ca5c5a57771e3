/*
 * Compares the arguments in order with two exact words and returns a view of a constant text,
 * which stays valid for the whole run.
 */
#include "app/help_and_version.h"

namespace {

// Within the 80 columns of a terminal.
constexpr std::string_view kUsage =
    "Usage: arrays [Qt option]...\n"
    "Shows a window in which a row of five integers is turned, at the press of its\n"
    "button, into the row in which the last odd number is added to each odd number.\n"
    "The program has no options of its own; Qt's standard ones apply, such as\n"
    "-platform NAME and -style NAME. See arrays(1).\n";

constexpr std::string_view kVersion = "arrays " ARRAYS_VERSION "\n";

}  // namespace

std::optional<std::string_view> HelpOrVersionText(std::span<char* const> arguments) {
  // The first match wins: `--version --help` gives the version, while `--help=all` matches
  // neither.
  for (const std::string_view argument : arguments) {
    if (argument == "--help") return kUsage;
    if (argument == "--version") return kVersion;
  }
  return std::nullopt;
}
