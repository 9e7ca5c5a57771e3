#include "framework/common/error_text.h"

String WithFinalPeriod(std::string_view message) {
  String text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
