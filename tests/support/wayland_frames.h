// Qt 6.4's Wayland client takes the compositor's answer to each frame (its frame callback) on a
// thread of its own, and a window that hides or goes while an answer is on its way races with
// that thread: both destroy the callback, which aborts or corrupts the heap. A test that closes a
// window at once after it drew first lets the answer to its last frame come in, as a user who
// reads the window before closing it always does.
#pragma once

class QWidget;

// On Wayland, waits until the compositor has answered the last frame of the shown `window` and it
// has drawn nothing since, while the window is exposed and for at most a few seconds (a window
// that the compositor does not show gets no answers); elsewhere returns at once.
void AwaitLastFrameAnswered(QWidget* window);
