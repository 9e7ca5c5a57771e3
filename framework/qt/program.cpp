#include "framework/common/program_frame.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <optional>

#include "framework/qt/accessibility_bridge.h"
#include "framework/qt/display_faults.h"
#include "framework/qt/gui_thread_watch.h"
#include "framework/qt/last_resort.h"
#include "framework/qt/memory_headroom.h"
#include "framework/qt/standard_descriptors.h"
#include "framework/qt/t_application.h"
#include "framework/qt/termination_signals.h"

namespace {

// Room that the application object needs as it starts on its platform, with a wide margin.
constexpr std::size_t kApplicationHeadroom = std::size_t{24} << 20;

int RunEntry(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  LastResort last_resort(argc > 0 ? argv[0] : nullptr);
  std::optional<GuiThreadWatch> gui_thread_watch;
  std::optional<DisplayFaultGuard> display_faults;
  // The application object and its forms go as `application` goes out of scope, after a report.
  std::optional<TApplication> application;
  const int code = RunGuarded(
      [&] {
        gui_thread_watch.emplace(argc > 0 ? argv[0] : nullptr);
        display_faults.emplace(argc, argv);
        EnsureMemoryHeadroom(kApplicationHeadroom);
        KeepAccessibilityBridgeReady();
        application.emplace(argc, argv);
        gui_thread_watch->WatchLoop(QAbstractEventDispatcher::instance());
        display_faults->Started(QGuiApplication::platformName().toLocal8Bit().constData());
        entry();
      },
      [&](const void* catch_address) {
        SetUntakenSignalExitCode(1);
        last_resort.Report(catch_address);
      });
  if (gui_thread_watch) gui_thread_watch->Ending(code);
  return code;
}

}  // namespace

// A termination signal that comes before the main window is shown ends the process by that signal
// once everything is released.
int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  OpenClosedStandardDescriptors();
  int code = 0;
  {
    const TerminationSignalHandlers termination_signals;
    code = RunEntry(argc, argv, entry);
  }
  return EndByEarlySignal(code);
}
