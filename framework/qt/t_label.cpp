/*
 * Fits a label to its size hint when AutoSize is set or its font changes; a new caption alone
 * doesn't trigger this here.
 */
#include "framework/qt/t_label.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  // Qt's default would guess the format, so a caption like "<b>" could vanish as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (auto_size_) resize(sizeHint());
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

bool TLabel::SetFocusControl(TObject* control) {
  // Null casts to null, so it too returns false and keeps the previous buddy.
  auto* widget = dynamic_cast<QWidget*>(control);
  if (!widget) return false;
  setBuddy(widget);
  return true;
}
