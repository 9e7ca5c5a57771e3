#include "framework/qt/outside_destruction.h"

#include <QApplication>
#include <QWidget>
#include <cstdint>

#include "framework/qt/error_display.h"
#include "framework/qt/t_application.h"

namespace {

// The X protocol's DestroyNotify event, as xcb delivers it; the top bit of the code marks an
// event sent by another client.
struct DestroyNotify {
  std::uint8_t response_type;
  std::uint8_t pad0;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;

}  // namespace

bool OutsideDestructionWatch::nativeEventFilter(const QByteArray& event_type, void* message,
                                                qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t" || !Application) return false;
  const auto* event = static_cast<const DestroyNotify*>(message);
  if ((event->response_type & 0x7F) != kDestroyNotify) return false;
  const WId window = Application->MainForm() ? Application->MainForm()->internalWinId() : 0;
  if (window != 0 && event->window == window) {
    Application->Terminate();
    return false;
  }
  // An error box goes as if its OK button had been pressed: the window that it blocked takes
  // input and the focus again.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<ErrorBox*>(widget);
    if (box && box->internalWinId() == event->window) {
      QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
    }
  }
  return false;
}
