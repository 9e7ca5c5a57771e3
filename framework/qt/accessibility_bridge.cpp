#include "framework/qt/accessibility_bridge.h"

#include <QByteArray>
#include <QtGlobal>

void KeepAccessibilityBridgeReady() {
  // What the user set wins, whatever its value; Qt tells only whether it is set.
  constexpr const char* kAlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  if (!qEnvironmentVariableIsSet(kAlwaysOn)) qputenv(kAlwaysOn, QByteArray("1"));
}
