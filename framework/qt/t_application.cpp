#include "framework/qt/t_application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "framework/common/event_dispatch.h"
#include "framework/common/show_state.h"
#include "framework/main_icon.h"
#include "framework/qt/application_title.h"
#include "framework/qt/error_display.h"
#include "framework/qt/last_resort.h"
#include "framework/qt/memory_headroom.h"
#include "framework/qt/outside_destruction.h"
#include "framework/qt/server_decorations.h"
#include "framework/qt/termination_signals.h"
#include "framework/qt/wayland_exit.h"

TApplication* Application = nullptr;

namespace {

// MAINICON with each of its sizes, from its compiled-in pixels: reading an image file format
// would load all of Qt's image-format plugins at start-up.
QIcon MainIcon() {
  QIcon icon;
  for (const IconImage& image : MAINICON) {
    icon.addPixmap(
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.size,
                                  image.size, QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

// The message loop's last net. Handlers of the program's own never get here, they run inside
// DispatchEvent; what does has unwound through Qt's own code (memory ran out inside Qt), which
// leaves Qt's state broken, so the program ends through the last resort rather than run on.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      EndInLastResort();
    }
  }
};

// Room that building the main form and painting it first need, with a wide margin. Qt starts its
// accessibility bus thread on the way, and waits forever for a thread it could not start.
constexpr std::size_t kFormHeadroom = std::size_t{24} << 20;

}  // namespace

// Linux launchers pass no show command.
int LauncherShowCommand() { return kShowNormal; }

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<GuardedApplication>(argc, argv)),
      title_(DefaultTitle(QCoreApplication::applicationFilePath())) {
  LeaveFramesToCompositor();
  // The title names the program to the desktop; Qt's display name stays unset, since Qt would
  // add it to every window caption.
  QCoreApplication::setApplicationName(title_);
  QGuiApplication::setDesktopFileName(QStringLiteral(ARRAYS_APP_ID));
  QApplication::setWindowIcon(MainIcon());
  // Only closing the main form ends the program, not closing whichever window is last.
  QApplication::setQuitOnLastWindowClosed(false);
  outside_destruction_ = std::make_unique<OutsideDestructionWatch>();
  qt_->installNativeEventFilter(outside_destruction_.get());
  termination_signals_ = new TerminationSignals(qt_.get());
  QObject::connect(termination_signals_, &TerminationSignals::Received, qt_.get(),
                   [this] { Terminate(); });
  Application = this;
}

void TApplication::PrepareMainForm() { EnsureMemoryHeadroom(kFormHeadroom); }

TApplication::~TApplication() {
  components_.clear();
  Application = nullptr;
  SettleWaylandConnection();
}

void TApplication::Run() {
  if (!main_form_ || terminated_ || TerminationRequested()) return;
  MarkWindowShown();
  switch (ShowStateFor(LauncherShowCommand())) {
    case ShowState::kMaximized:
      main_form_->showMaximized();
      break;
    case ShowState::kMinimizedInactive:
      main_form_->setAttribute(Qt::WA_ShowWithoutActivating);
      main_form_->showMinimized();
      break;
    case ShowState::kNormal:
      main_form_->show();
      break;
  }
  QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  ReportEventError(std::move(error));
}
