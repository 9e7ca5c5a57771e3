// Another client of the X display may destroy a window of the program (xdotool windowclose does).
// Qt takes no notice and would run on without it: without a window, or with a box that blocks
// every other window and can no longer be closed. So the main window's destruction ends the
// program as a close ends it, and an error box's closes the box as its OK button does.
#pragma once

#include <QAbstractNativeEventFilter>

class OutsideDestructionWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;
};
