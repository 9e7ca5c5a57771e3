#include "bench/startup/quit_after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The peak resident size (VmHWM of /proc/self/status), then /proc/self/smaps as it stands.
void WriteMemory(const char* path) {
  std::ofstream out(path);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) out << line << '\n';
  }
  out << std::ifstream("/proc/self/smaps").rdbuf();
  if (!out.flush()) std::perror(path);
}

class FirstPaintWatcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The timer's event comes after the repaint that this paint event belongs to.
      QTimer::singleShot(0, [] {
        if (const char* path = std::getenv("STARTUP_MEMORY_FILE")) WriteMemory(path);
        std::_Exit(0);
      });
    }
    return false;
  }
};

}  // namespace

void QuitAfterFirstPaint(QWidget* window) {
  window->installEventFilter(new FirstPaintWatcher(window));
}
