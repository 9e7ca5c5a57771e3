// A grid of text cells addressed by column and row, edited in place where its options allow: a
// window of the framework's own class on its form, with an EDIT child as the cell editor.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <string>

#include "framework/common/basic_types.h"
#include "framework/common/cell_texts.h"
#include "framework/common/grid_settings.h"
#include "framework/win32/t_control.h"
#include "framework/win32/window_handle.h"

class TForm;

class TStringGrid : public TControl, public GridSettings {
 public:
  explicit TStringGrid(TForm& form);
  ~TStringGrid() override;

  // The text of a cell; a cell that was never written, or lies outside the grid, reads as empty.
  String Cells(int column, int row) const;
  // Stores the text and repaints the cell; counts, focus and selection stay as they are.
  void SetCells(int column, int row, const String& text);

  // The focused cell.
  int Col() const { return col_; }
  int Row() const { return row_; }
  // The selected block of cells, from its left column and top row to its right column and bottom
  // row; the focused cell alone unless the user has selected more.
  RECT Selection() const;
  // Whether the focused cell's editor is open, and the editor's window while it is.
  bool EditorMode() const { return editor_open_; }
  HWND Editor() const { return editor_open_ ? editor_.get() : nullptr; }

  // The cell's rectangle in the grid's client area, its line left out.
  RECT CellRect(int column, int row) const;

  // What a screen reader is told as the focus enters the grid, with the cell that takes the focus:
  // the grid's description, for that cell until the focus moves on; empty for any other cell.
  String EntryHint(int column, int row) const;
  // The last announcement of the rows the program wrote, "Искомый массив: 6, 2, 8, 4, 10"; empty
  // before the first. It is the accessible child after the cells once it has been made.
  const String& Announcement() const { return announcement_; }
  long AnnouncementChild() const {
    return announcement_.empty() ? 0 : static_cast<long>(cells_.Columns()) * cells_.Rows() + 1;
  }

  // The form's dpi has changed: the cells and the open editor follow it.
  void ScaleChanged() override;

 private:
  enum class EditorStart { kSelectAll, kCaretAtEnd };

  void SettingsChanged(Change change) override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  static LRESULT CALLBACK EditorProc(HWND editor, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR id, DWORD_PTR grid);
  LRESULT OnEditorMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnPaint();
  // Tooltips of cut cells, in grid_tips.cpp; the grid posts itself kMakeTips as it is made, and
  // makes its tooltip window when that message comes.
  static constexpr UINT kMakeTips = WM_APP + 3;
  void CreateTips();
  void UpdateTips();
  void OnTipText(NMTTDISPINFOW& info);
  void OnKeyDown(WPARAM key);
  void OnChar(WPARAM character, LPARAM flags);
  void OnLeftButtonDown(LPARAM position);
  void OnMouseMove(WPARAM buttons, LPARAM position);
  LRESULT OnGetDlgCode(LPARAM message) const;
  LRESULT OnGetObject(WPARAM flags, LPARAM object);

  // The lengths the grid measures with: its stored ones at its form's dpi.
  int LineWidth() const { return Scale()(grid_line_width_); }
  // Where the cell of `column` and `row` starts in the client area.
  POINT Boundary(int column, int row) const;
  int TextOffset() const;  // of a cell's text from the cell's corner, right and down

  void OpenEditor(EditorStart start);
  void PlaceEditor();
  void CloseEditor();
  void StoreEditorText();
  void CancelEdit();
  // A text too long for the editor, in grid_long_text.cpp.
  void LoadEditor(const String& text);
  bool PastedPastTheEditor();
  void PaintTooLongNotice();
  bool OnEditorKey(WPARAM key);
  void MoveByTab(bool forward);
  void FocusCell(int column, int row, bool extend = false);
  void InvalidateSelection();
  void NotifyCellEvent(DWORD event);
  void EndEntry();
  // Once the handler that wrote cells has returned: the written rows, as one announcement.
  void AnnounceWrittenRows();
  void NotifyTextChanged(int column, int row);
  void ApplyCounts();
  void InvalidateCell(int column, int row);
  bool HitCell(POINT point, int& column, int& row) const;

  CellTexts<String> cells_{col_count_, row_count_};
  int col_ = 0;
  int row_ = 0;
  int anchor_col_ = 0;  // where the selection started
  int anchor_row_ = 0;
  bool editor_open_ = false;
  bool entered_ = false;        // the focus came in and has not moved on since
  int first_written_row_ = -1;  // the rows written since the last announcement, if any
  int last_written_row_ = -1;
  String announcement_;
  bool loading_editor_ = false;   // the editor is being given the cell's text, not typed into
  String text_before_editing_;    // what the open editor's cell held when it opened
  std::wstring too_long_notice_;  // what the empty editor says in place of a text too long for it
  HFONT font_;                    // the form's, which it gives its controls
  WindowHandle editor_;
  WindowHandle tips_;
  std::size_t tip_count_ = 0;  // tools are numbered from 1 up to this
  std::wstring tip_text_;      // the text of the tip being shown
};
