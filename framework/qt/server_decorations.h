// Qt 6.4's Wayland client loads its EGL integration, and with it the system's OpenGL driver, to
// learn whether it could draw a window's frame, even where the compositor draws the frames itself
// and Qt then draws none. Asking the compositor first lets such a program go without: the driver
// takes more memory than the rest of the program and half of its start-up.
#pragma once

// On the Wayland platform, unless the user has set how Qt frames its windows, which buffers or
// which shell it uses, asks the compositor on a connection of its own whether it draws the frame
// of a window that leaves that to it, as Qt's windows do; where it does, Qt's own frames are
// turned off for the process (QT_WAYLAND_DISABLE_WINDOWDECORATION=1). Called once the application
// object is made and before it makes a window.
void LeaveFramesToCompositor();
