#include "framework/common/default_title.h"

String DefaultTitle(std::string_view executable_path, std::string_view separators,
                    const std::function<String(std::string_view)>& lower_case) {
  const std::size_t separator = executable_path.find_last_of(separators);
  std::string_view name =
      separator == std::string_view::npos ? executable_path : executable_path.substr(separator + 1);
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // The first character is one code point: its lead byte and the continuation bytes after it.
  std::size_t first = 1;
  while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
  return String(name.substr(0, first)) + lower_case(name.substr(first));
}
