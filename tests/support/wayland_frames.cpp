#include "tests/support/wayland_frames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kAnswerLimitMs = 5000;

// Notes when the window is told it may draw, which Qt's Wayland client does only once the
// compositor has answered the frame before, and every paint after that. The window is not told:
// a widget's window repaints all of itself when it is, which would ask for another frame.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWindow* window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~FrameWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  // Asks for a frame; true once it was granted and nothing was drawn in it.
  bool GrantedWithNothingDrawn(const QDeadlineTimer& deadline) {
    granted_ = false;
    painted_ = false;
    asked_ = true;
    window_->requestUpdate();
    while (!granted_ && !deadline.hasExpired() && window_->isExposed()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return granted_ && !painted_;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && granted_) painted_ = true;
    if (event->type() != QEvent::UpdateRequest || object != window_ || !asked_) return false;
    asked_ = false;
    granted_ = true;
    return true;
  }

 private:
  QWindow* window_;
  bool asked_ = false;
  bool granted_ = false;
  bool painted_ = false;
};

}  // namespace

void AwaitLastFrameAnswered(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("wayland") || !window ||
      !window->isVisible() || !window->windowHandle()) {
    return;
  }
  // A window that is not exposed draws nothing and is answered nothing; Qt's Wayland client
  // takes a window for hidden when the compositor has not answered its frame for a while.
  QWindow* const shown = window->windowHandle();
  FrameWatch watch(shown);
  const QDeadlineTimer deadline(kAnswerLimitMs);
  while (shown->isExposed() && !watch.GrantedWithNothingDrawn(deadline) && !deadline.hasExpired()) {
  }
}
