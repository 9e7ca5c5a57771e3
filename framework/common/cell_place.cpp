/*
 * Composes the Russian phrases spoken for grid cells. ColumnPlace supplies the column phrase for
 * both a cell's description and its editor's name, while a row's announcement names its cells
 * through CellName.
 */
#include "framework/common/cell_place.h"

#include <string>

String ColumnPlace(int column, int columns) {
  return "столбец " + std::to_string(column + 1) + " из " + std::to_string(columns);
}

String CellName(std::string_view text) { return text.empty() ? String("пусто") : String(text); }

String CellDescription(int column, int columns, std::string_view entry_hint) {
  String description = ColumnPlace(column, columns);
  if (!entry_hint.empty()) description.append(". ").append(entry_hint);
  return description;
}

String CellEditorName(std::string_view grid_name, int column, int columns) {
  String name(grid_name);
  if (!name.empty()) name += ", ";
  return name + ColumnPlace(column, columns);
}

String RowAnnouncement(std::string_view grid_name, std::span<const String> texts) {
  String announcement(grid_name);
  if (!announcement.empty()) announcement += ':';
  // The first text follows the colon after a space, or opens the result when the grid has no name.
  const char* separator = announcement.empty() ? "" : " ";
  for (const String& text : texts) {
    announcement.append(separator).append(CellName(text));
    separator = ", ";
  }
  return announcement;
}
