// Error boxes for messages of any length.
#pragma once

class QMessageBox;

// Keeps the box of a very long message on the screen and quick to show. The box's label would lay
// the text out whole, as tall as the text, each time the box is sized. Such a text is shown
// instead in a read-only view of fixed size that scrolls through all of it; the box's text stays
// the whole message. A box with a short message is left as it is.
void FitLongMessage(QMessageBox& box);
