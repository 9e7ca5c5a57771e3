#include "framework/qt/program.h"

#include <QGuiApplication>
#include <optional>

#include "framework/qt/display_faults.h"
#include "framework/qt/last_resort.h"
#include "framework/qt/memory_headroom.h"
#include "framework/qt/standard_descriptors.h"
#include "framework/qt/t_application.h"
#include "framework/qt/termination_signals.h"

namespace {

// Room that the application object needs as it starts on its platform, with a wide margin.
constexpr std::size_t kApplicationHeadroom = std::size_t{24} << 20;

// An address inside the handler that caught the error, which identifies where it was caught.
[[gnu::noinline]] const void* CatchAddress() { return __builtin_return_address(0); }

int RunEntry(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  LastResort last_resort(argc > 0 ? argv[0] : nullptr);
  std::optional<DisplayFaultGuard> display_faults;
  std::optional<TApplication> application;
  try {
    display_faults.emplace(argc, argv);
    EnsureMemoryHeadroom(kApplicationHeadroom);
    application.emplace(argc, argv);
    display_faults->Started(QGuiApplication::platformName().toLocal8Bit().constData());
    entry();
    return 0;
  } catch (...) {
    SetUntakenSignalExitCode(1);
    last_resort.Report(CatchAddress());
    return 1;  // the application object and its forms go as `application` goes out of scope
  }
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void()>& entry) noexcept {
  OpenClosedStandardDescriptors();
  int code = 0;
  {
    const TerminationSignalHandlers termination_signals;
    code = RunEntry(argc, argv, entry);
  }
  return EndByEarlySignal(code);
}
