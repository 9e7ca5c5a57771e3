// Whether the program answers a screen reader that starts after it.
#pragma once

// Qt 6.4 asks once, as the application object starts, whether the desktop's accessibility is on,
// and never again: a program started before the screen reader stays silent for its whole life.
// Unless the user has set QT_LINUX_ACCESSIBILITY_ALWAYS_ON, sets it for this process, so that Qt
// joins the accessibility bus at start and is heard by a reader that starts later. Called before
// the application object is made.
void KeepAccessibilityBridgeReady();
