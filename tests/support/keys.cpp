/*
 * Turns the keys and texts of the shared test cases into Qt key events for the widget that has the
 * focus. RunStep sends a step either as text, code point by code point, or as one key with its
 * modifiers.
 */
#include "tests/support/keys.h"

#include <QApplication>
#include <QTest>

namespace {

Qt::Key QtKey(cases::Key key) {
  switch (key) {
    case cases::Key::kF2:
      return Qt::Key_F2;
    case cases::Key::kF6:
      return Qt::Key_F6;
    case cases::Key::kEnter:
      // The main Return key; Qt reserves Key_Enter for the one on the keypad.
      return Qt::Key_Return;
    case cases::Key::kEscape:
      return Qt::Key_Escape;
    case cases::Key::kBackspace:
      return Qt::Key_Backspace;
    case cases::Key::kTab:
      return Qt::Key_Tab;
    case cases::Key::kSpace:
      return Qt::Key_Space;
    case cases::Key::kLeft:
      return Qt::Key_Left;
    case cases::Key::kRight:
      return Qt::Key_Right;
    case cases::Key::kHome:
      return Qt::Key_Home;
    case cases::Key::kA:
      return Qt::Key_A;
    case cases::Key::kC:
      return Qt::Key_C;
    case cases::Key::kV:
      return Qt::Key_V;
    case cases::Key::kX:
      return Qt::Key_X;
  }
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers held;
  if (modifiers & cases::kShift) held |= Qt::ShiftModifier;
  if (modifiers & cases::kCtrl) held |= Qt::ControlModifier;
  return held;
}

}  // namespace

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void SendCharacter(QWidget* target, const QString& character) {
  const char16_t code = character.size() == 1 ? character.at(0).toUpper().unicode() : 0;
  // For "a" the code is 0x41, Qt's Key_A, while the text stays "a". A surrogate pair has size 2,
  // so its code is 0 and the key is unknown.
  const auto key = code >= 0x20 && code < 0x7F ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
  QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
}

void TypeKeys(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    SendCharacter(QApplication::focusWidget(), text.mid(i, length));
    // Skips the second half of a pair, which has already been sent; the loop's own step passes the
    // first.
    i += length - 1;
  }
}

void PasteIntoFocusedCell() {
  Key(Qt::Key_F2);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Return);
}

void RunStep(const cases::Step& step) {
  // Text takes precedence: when it is set, the step's key and modifiers are not used.
  if (step.typed) {
    TypeKeys(QString::fromUtf8(step.typed));
  } else {
    Key(QtKey(step.key), QtModifiers(step.modifiers));
  }
}
