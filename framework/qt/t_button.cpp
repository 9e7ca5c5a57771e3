#include "framework/qt/t_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

#include "framework/common/event_dispatch.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  // Only a focused button is pressed by the keyboard; none is the window's default button.
  setAutoDefault(false);
  setDefault(false);
  // What the handler throws goes to the error display, never through Qt's own code.
  connect(this, &QPushButton::clicked, this, [this] {
    if (on_click_) DispatchEvent([this] { on_click_(this); });
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat() &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// Some styles (Fusion among them) draw a button's focus only once a key has moved the focus in
// its window; a button that took the focus from a click or at start-up then looked unfocused.
void TButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (hasFocus()) option->state |= QStyle::State_KeyboardFocusChange;
}
