// Times one start of a program from outside, as its user sees it: from exec to its window mapped
// and to the first damage of that window (its first paint reaching the X server), or on Wayland
// to its first buffer commit. Neither program is changed for it. At the first paint the program
// is stopped (SIGSTOP) and its memory copied from /proc, then it is killed.
//
//   first_paint_watch [--memory PREFIX] [--wayland] PROGRAM [ARGUMENT...]
//
// Prints one line, "MAPPED_MS FIRST_PAINT_MS", milliseconds from just before exec (on Wayland
// both are the first buffer commit). With --memory it writes PREFIX.status, PREFIX.smaps_rollup
// and PREFIX.smaps as they stand at the first paint. On X11 the window is the first window mapped
// whose _NET_WM_PID is the program's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMilliseconds = 20000;

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Times {
  double mapped = 0;
  double first_paint = 0;
};

// A window may be gone before the watcher selects its events; that is no error here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The program's process id as its window states it, or 0.
long WindowPid(Display* display, Window window, Atom pid_atom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

class X11Watch {
 public:
  X11Watch() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot open the X display");
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      throw std::runtime_error("the X server has no DAMAGE extension");
    }
    XSetErrorHandler(IgnoreXError);
    pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
    // Every top-level window is created as a child of the root, also those a window manager
    // reparents into its frames later.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~X11Watch() { XCloseDisplay(display_); }
  X11Watch(const X11Watch&) = delete;
  X11Watch& operator=(const X11Watch&) = delete;

  // Waits for the window of process `pid` to be mapped and damaged. Mapped is when the window
  // is viewable: the window mapped and, once a window manager has put it into its frame, the
  // frame mapped too, whichever comes last.
  std::optional<Times> Wait(pid_t pid, double started) {
    Times times;
    const double deadline = started + kTimeoutMilliseconds;
    while (Now() < deadline) {
      if (!XPending(display_)) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, 50);
        continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      const double at = Now();
      if (event.type == CreateNotify) {
        // Its map and its painting are watched from its creation on, before it can show.
        const Window window = event.xcreatewindow.window;
        XSelectInput(display_, window, StructureNotifyMask);
        XDamageCreate(display_, window, XDamageReportNonEmpty);
        XFlush(display_);
      } else if (event.type == ReparentNotify && window_ == None &&
                 WindowPid(display_, event.xreparent.window, pid_atom_) == pid) {
        window_ = event.xreparent.window;
        frame_ = event.xreparent.parent;
      } else if (event.type == MapNotify && times.mapped == 0) {
        const Window mapped = event.xmap.window;
        if (window_ == None && WindowPid(display_, mapped, pid_atom_) == pid) window_ = mapped;
        // The window's own map may have come before the watch could select it; it is then
        // viewable by the time its frame maps.
        if ((mapped == window_ || mapped == frame_) && Viewable(window_))
          times.mapped = at - started;
      } else if (event.type == damage_event_ + XDamageNotify && times.mapped != 0 &&
                 reinterpret_cast<XDamageNotifyEvent&>(event).drawable == window_) {
        times.first_paint = at - started;
        return times;
      }
    }
    return std::nullopt;
  }

 private:
  bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return window != None && XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
  }

  Display* display_;
  int damage_event_ = 0;
  Atom pid_atom_ = None;
  Window window_ = None;
  Window frame_ = None;
};

// On Wayland, libwayland's own log of the program's requests (WAYLAND_DEBUG=client, on its
// standard error) names the first commit of a surface with a buffer attached.
std::optional<Times> WaitForFirstCommit(int log, double started) {
  std::string pending;
  std::string attached;  // "wl_surface@N." of the last surface given a buffer
  const double deadline = started + kTimeoutMilliseconds;
  char buffer[4096];
  while (Now() < deadline) {
    pollfd input{log, POLLIN, 0};
    if (poll(&input, 1, 50) <= 0) continue;
    const ssize_t got = read(log, buffer, sizeof(buffer));
    if (got <= 0) return std::nullopt;
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
         pending.erase(0, end + 1)) {
      const std::string_view line(pending.data(), end);
      const auto request = line.find(" -> wl_surface@");
      if (request == std::string_view::npos) continue;
      const std::string_view call = line.substr(request + 4);
      const auto dot = call.find('.');
      if (dot == std::string_view::npos) continue;
      const std::string_view surface = call.substr(0, dot + 1);
      if (call.substr(dot + 1).starts_with("attach(wl_buffer@")) {
        attached = surface;
      } else if (call.substr(dot + 1).starts_with("commit(") && surface == attached) {
        const double at = Now() - started;
        return Times{at, at};
      }
    }
  }
  return std::nullopt;
}

void CopyFile(const std::string& from, const std::string& to) {
  std::ofstream out(to);
  out << std::ifstream(from).rdbuf();
  if (!out.flush()) std::perror(to.c_str());
}

int Run(const char* memory_prefix, bool wayland, char** command) {
  std::optional<X11Watch> x11;
  if (!wayland) x11.emplace();
  int log[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  if (wayland) {
    if (pipe2(log, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    variables.emplace_back("WAYLAND_DEBUG=client");
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  pid_t pid = 0;
  const double started = Now();
  const int spawned =
      posix_spawnp(&pid, command[0], &actions, nullptr, command, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "%s: %s\n", command[0], std::strerror(spawned));
    return 1;
  }
  if (wayland) close(log[1]);
  const std::optional<Times> times =
      wayland ? WaitForFirstCommit(log[0], started) : x11->Wait(pid, started);
  if (times && memory_prefix) {
    kill(pid, SIGSTOP);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    const std::string proc = "/proc/" + std::to_string(pid) + "/";
    for (const char* file : {"status", "smaps_rollup", "smaps"}) {
      CopyFile(proc + file, std::string(memory_prefix) + "." + file);
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (wayland) close(log[0]);
  if (!times) {
    std::fprintf(stderr, "%s showed no painted window within %d s\n", command[0],
                 kTimeoutMilliseconds / 1000);
    return 1;
  }
  std::printf("%.3f %.3f\n", times->mapped, times->first_paint);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* memory_prefix = nullptr;
  bool wayland = false;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string_view option = argv[first];
    if (option == "--memory" && first + 1 < argc) {
      memory_prefix = argv[++first];
    } else if (option == "--wayland") {
      wayland = true;
    } else {
      break;
    }
  }
  if (first >= argc || argv[first][0] == '-') {
    std::fputs("Usage: first_paint_watch [--memory PREFIX] [--wayland] PROGRAM [ARGUMENT...]\n",
               stderr);
    return 2;
  }
  try {
    return Run(memory_prefix, wayland, argv + first);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "first_paint_watch: %s\n", error.what());
    return 1;
  }
}
