#include "framework/qt/outside_destruction.h"

#include <QWidget>
#include <cstdint>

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
  if (event_type != "xcb_generic_event_t" || !Application || !Application->MainForm()) {
    return false;
  }
  const auto* event = static_cast<const DestroyNotify*>(message);
  if ((event->response_type & 0x7F) != kDestroyNotify) return false;
  const WId window = Application->MainForm()->internalWinId();
  if (window != 0 && event->window == window) Application->Terminate();
  return false;
}
