#include "framework/qt/last_resort.h"

#include <cxxabi.h>

#include <QApplication>
#include <array>
#include <memory>
#include <new>

#include "framework/common/error_text.h"
#include "framework/common/last_resort_text.h"
#include "framework/qt/error_display.h"
#include "framework/qt/memory_headroom.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARRAYS_ADDRESS_SANITIZER
#endif
#endif
#ifdef __SANITIZE_ADDRESS__
#define ARRAYS_ADDRESS_SANITIZER
#endif

#include <dlfcn.h>
#include <ucontext.h>
#include <unistd.h>

#include <csignal>

namespace {

// Enough for the box and the thread that Qt starts for it (a thread's stack is 8 MiB by default).
constexpr std::size_t kBoxReserve = std::size_t{16} << 20;

std::array<char, 4096> module_path{};
std::string_view module_name;
std::array<char, 8192> report{};
std::unique_ptr<MemoryReserve> box_reserve;
volatile std::sig_atomic_t reported = 0;

void WriteToStderr(std::string_view text) noexcept {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ShowBox(std::string_view text) {
  if (!qApp) return;  // no display to show a box on
  ErrorBox box(QStringLiteral("Application Error"),
               QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())), nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

// Memory faults, and the abort by which C libraries (GLib among them) end when an allocation
// fails.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGABRT};
std::array<char, 64 * 1024> fault_stack{};

std::string_view FaultName(int signal) {
  switch (signal) {
    case SIGBUS:
      return "SIGBUS";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "SIGSEGV";
  }
}

// The instruction that faulted, as the signal's context holds it.
const void* FaultingInstruction(const void* context) {
  const auto* machine = static_cast<const ucontext_t*>(context);
  if (!machine) return nullptr;
#if defined(__x86_64__)
  return reinterpret_cast<const void*>(machine->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
  return reinterpret_cast<const void*>(machine->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
  return reinterpret_cast<const void*>(machine->uc_mcontext.pc);
#else
  return nullptr;
#endif
}

// The file name of the module whose code holds `address`: a library of Qt's, the C library, or
// the program itself.
std::string_view ModuleOf(const void* address) {
  Dl_info found{};
  if (!address || ::dladdr(address, &found) == 0 || !found.dli_fname || !*found.dli_fname) {
    return module_name;
  }
  const std::string_view path = found.dli_fname;
  return path.substr(path.find_last_of('/') + 1);
}

extern "C" void OnMemoryFault(int signal, siginfo_t* /*info*/, void* context) {
  if (!reported) {
    reported = 1;
    const void* const instruction = FaultingInstruction(context);
    WriteToStderr(
        FormatLastResort(report, FaultName(signal), ModuleOf(instruction), instruction,
                         signal == SIGABRT ? "Abnormal program termination" : "Access violation"));
  }
  ::_exit(1);
}

// The report of the exception being handled, or of none; allocates nothing beyond the decoding of
// the class name, which `decoded` holds.
std::string_view CurrentReport(const void* address, DecodedName& decoded) noexcept {
  if (!abi::__cxa_current_exception_type()) {
    return FormatLastResort(report, "std::terminate", module_name, address,
                            "The program could not go on");
  }
  return FormatLastResort(report, CurrentExceptionClass(decoded), module_name, address,
                          CurrentExceptionText());
}

[[noreturn]] void EndAtTerminate() noexcept { EndInLastResort(); }

void SetFaultNet(bool on) noexcept {
#ifdef ARRAYS_ADDRESS_SANITIZER
  return;  // the sanitizer reports a fault itself, with more than this net could say
#endif
  if (on) {
    stack_t stack{};
    stack.ss_sp = fault_stack.data();
    stack.ss_size = fault_stack.size();
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  if (on) {
    action.sa_sigaction = OnMemoryFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  } else {
    action.sa_handler = SIG_DFL;
  }
  sigemptyset(&action.sa_mask);
  for (int signal : kFaultSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

LastResort::LastResort(const char* program_path) noexcept {
  reported = 0;
  std::string_view path = program_path ? program_path : "";
  // The file that runs, as the loader found it; the command's own name only if that is unknown.
  const ssize_t length = ::readlink("/proc/self/exe", module_path.data(), module_path.size());
  if (length > 0 && static_cast<std::size_t>(length) < module_path.size()) {
    path = {module_path.data(), static_cast<std::size_t>(length)};
  }
  module_name = path.substr(path.find_last_of('/') + 1);
  box_reserve = std::unique_ptr<MemoryReserve>(new (std::nothrow) MemoryReserve(kBoxReserve));
  SetFaultNet(true);
  previous_terminate_ = std::set_terminate(EndAtTerminate);
}

LastResort::~LastResort() {
  std::set_terminate(previous_terminate_);
  SetFaultNet(false);
  box_reserve.reset();
}

void LastResort::Report(const void* catch_address) noexcept {
  if (box_reserve) box_reserve->Release();
  SetFaultNet(true);  // a box that crashes for want of memory still ends with exit code 1
  DecodedName decoded;
  const std::string_view text = CurrentReport(catch_address, decoded);
  reported = 1;
  WriteToStderr(text);
  try {
    ShowBox(text);
  } catch (...) {
    // The report is on stderr; the box could not be shown.
  }
}

void EndInLastResort() noexcept {
  const void* const address = __builtin_return_address(0);
  if (!reported) {
    reported = 1;
    DecodedName decoded;
    WriteToStderr(CurrentReport(address, decoded));
  }
  ::_exit(1);
}

void EndForWantOfMemory(const void* address) noexcept {
  if (!reported) {
    reported = 1;
    WriteToStderr(FormatLastResort(report, "std::bad_alloc", ModuleOf(address), address,
                                   std::bad_alloc().what()));
  }
  ::_exit(1);
}
