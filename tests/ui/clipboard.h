// The clipboard, for tests that paste into a cell.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QString>

// Puts `text` on the clipboard. False where the display has no clipboard to offer: a Wayland
// compositor without a seat (a headless one) has none, and such a test is skipped there.
inline bool PutOnClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
  return QApplication::clipboard()->text() == text;
}

inline constexpr const char* kNoClipboard = "this display has no clipboard";
