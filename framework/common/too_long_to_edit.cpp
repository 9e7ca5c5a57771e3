/*
 * Sets the given length, unchanged, between two fixed Russian phrases.
 */
#include "framework/common/too_long_to_edit.h"

String TooLongToEdit(std::string_view length) {
  String text = "Текст слишком длинный для правки (";
  text += length;
  text += " знаков): ввод заменит его";
  return text;
}
