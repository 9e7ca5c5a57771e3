// Keys as the keyboard sends them, to the widget that has the focus at that moment.
#pragma once

#include <QString>
#include <Qt>

#include "tests/cases/window_keys.h"

class QWidget;

// Presses and releases `key` on the focused widget.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Sends `character`, one code point (a surrogate pair for one beyond the first plane), as one key
// to `target`. Printable ASCII keys have the code of their upper-case character; any other
// character comes as text only, as an input method sends it.
void SendCharacter(QWidget* target, const QString& character);

// Sends each code point of `text` as one key to whichever widget has the focus at that moment.
void TypeKeys(const QString& text);

// Pastes the clipboard into the focused cell of an editing grid: F2 opens its editor, Ctrl+V,
// Enter.
void PasteIntoFocusedCell();

// One step of a shared table of cases: its key with its modifiers, or its text typed.
void RunStep(const cases::Step& step);
