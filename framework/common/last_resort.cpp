/*
 * Builds the report of an escaped error in a growing string, after formatting the address in a
 * small local buffer.
 */
#include "framework/common/last_resort.h"

#include <cstdint>
#include <cstdio>

String LastResortText(std::string_view class_name, std::string_view module, const void* address,
                      std::string_view message) {
  // Two digits for each byte and one place for the terminating null: 17 characters for an 8-byte
  // pointer.
  char location[2 * sizeof(void*) + 1];
  std::snprintf(location, sizeof(location), "%0*llX", static_cast<int>(2 * sizeof(void*)),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
  const bool period = !message.empty() && message.back() != '.';
  String text = "Exception ";
  text.append(class_name).append(" in module ").append(module).append(" at ").append(location);
  text.append(".\r\n").append(message).append(period ? "." : "").append("\r\n");
  return text;
}
