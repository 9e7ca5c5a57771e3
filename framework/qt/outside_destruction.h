// Another client of the X display may destroy the main window (xdotool windowclose does). Qt
// takes no notice and would run on without a window; the program ends as a close ends it.
#pragma once

#include <QAbstractNativeEventFilter>

class OutsideDestructionWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;
};
