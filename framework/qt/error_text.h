// The text of the application's error box.
#pragma once

#include <QString>

// The message with a "." appended when it is not empty and its last character's code is above
// that of "."; a message ending in ".", a space, a control character or one of "!" to "-" is kept.
QString WithFinalPeriod(const QString& message);
