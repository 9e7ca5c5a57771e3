// The floor of start-up: an Xlib window that is mapped and painted (its background, by the X
// server) and then waits until it is ended. No toolkit can show a window in less. It names its
// process, as toolkits do, so that the watcher knows it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("cannot open the X display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 192, 125, 377, 243, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  XMapWindow(display, window);
  for (XEvent event;;) XNextEvent(display, &event);
}
