// Start-up of the Windows program against a bare Win32 window of the same controls, run under
// the same Windows (or Wine) one after the other, round by round: the time from starting the
// process to its window being shown, and the process's peak working set once the window stands.
// Each round runs both programs RUNS times, one after the other (which first alternates from
// round to round), and prints one line of the medians of its runs, "ROUND PROGRAM_MS BARE_MS
// PROGRAM_PEAK_MIB BARE_PEAK_MIB"; bench/startup_ratios.py makes the ratios of them.
//
//   startup_bench.exe ROUNDS RUNS PROGRAM BASELINE
#include <windows.h>

#include <psapi.h>  // after windows.h, which it needs

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Start {
  double milliseconds = 0;
  double peak_mib = 0;
};

struct Search {
  DWORD process;
  HWND found = nullptr;
};

// A shown top-level window of the process with an area: the program's main window.
BOOL CALLBACK FindShownWindow(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<Search*>(search_address);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT area{};
  if (process == search.process && IsWindowVisible(window) && GetWindowRect(window, &area) &&
      area.right > area.left && area.bottom > area.top) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::optional<Start> Run(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + program + L"\"";
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "%ls could not be started (error %lu)\n", program.c_str(), GetLastError());
    return std::nullopt;
  }
  Search search{process.dwProcessId};
  LARGE_INTEGER shown;
  for (int wait = 0; wait < 20000 && !search.found; ++wait) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(1);
  }
  QueryPerformanceCounter(&shown);
  std::optional<Start> result;
  if (search.found) {
    // The peak once the window has painted and the program waits for input.
    WaitForInputIdle(process.hProcess, 5000);
    Sleep(200);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    result = Start{Seconds(started, shown) * 1000.0,
                   static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0)};
    PostMessageW(search.found, WM_CLOSE, 0, 0);
  } else {
    std::fprintf(stderr, "%ls showed no window\n", program.c_str());
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Count(const wchar_t* text) {
  return std::max(1, std::atoi(std::string(text, text + wcslen(text)).c_str()));
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "Usage: startup_bench ROUNDS RUNS PROGRAM BASELINE\n");
    return 2;
  }
  const int rounds = Count(argv[1]);
  const int runs = Count(argv[2]);
  const std::wstring programs[] = {argv[3], argv[4]};
  // Each once first, unmeasured: the system's files are read and cached for both alike.
  if (!Run(programs[0]) || !Run(programs[1])) return 1;
  for (int round = 0; round < rounds; ++round) {
    std::vector<double> milliseconds[2], peak_mib[2];
    for (int run = 0; run < runs; ++run) {
      for (int turn = 0; turn < 2; ++turn) {
        const int which = (round + turn) % 2;
        const std::optional<Start> start = Run(programs[which]);
        if (!start) return 1;
        milliseconds[which].push_back(start->milliseconds);
        peak_mib[which].push_back(start->peak_mib);
      }
    }
    std::printf("%d %.3f %.3f %.4f %.4f\n", round + 1, Median(milliseconds[0]),
                Median(milliseconds[1]), Median(peak_mib[0]), Median(peak_mib[1]));
  }
  return 0;
}
