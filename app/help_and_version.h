// `arrays --help` and `arrays --version`, a courtesy of the package: a short text in place of the
// window. The program has no options of its own; every other argument is left to Qt.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The text to print for the first --help or --version among the arguments that follow the
// program's name; nothing when neither is there, and the window opens.
std::optional<std::string_view> HelpOrVersionText(std::span<char* const> arguments);
