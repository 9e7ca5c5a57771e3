#include "tests/support/keys.h"

#include <QApplication>
#include <QTest>

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void SendCharacter(QWidget* target, const QString& character) {
  const char16_t code = character.size() == 1 ? character.at(0).toUpper().unicode() : 0;
  const auto key = code >= 0x20 && code < 0x7F ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
  QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
}

void TypeKeys(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    SendCharacter(QApplication::focusWidget(), text.mid(i, length));
    i += length - 1;
  }
}

void PasteIntoFocusedCell() {
  Key(Qt::Key_F2);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Return);
}
