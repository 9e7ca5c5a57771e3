// The Find command, from the click on "Найти" to the five result cells stored, on the real main
// window of the offscreen platform. Every click also counts its heap allocations.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>

#include "bench/find/heap_count.h"
#include "framework/qt/t_application.h"
#include "ui/unit1.h"

namespace {

const std::array<QStringList, 2> kRows = {
    QStringList{"1", "2", "3", "4", "5"},
    QStringList{"3", "-5", "8", "7", "10"},
};

void TypeRow(const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) {
    Form1->StringGrid1->SetCells(column, 0, texts[column].toStdString());
  }
}

void SetAllocationsPerClick(benchmark::State& state, std::uint64_t allocations) {
  state.counters["allocs_per_click"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Clicks without editing in between: every result cell is written with the text it already
// holds, so the grid stores nothing new and repaints nothing.
void ClickSameRow(benchmark::State& state) {
  TypeRow(kRows[0]);
  Form1->Button1->click();
  QCoreApplication::processEvents();
  const std::uint64_t before = bench::HeapAllocations();
  for (auto _ : state) Form1->Button1->click();
  SetAllocationsPerClick(state, bench::HeapAllocations() - before);
}

// A new source row before every click, so that all five result cells change. The typing and
// the repaint of the window happen between clicks, outside the time and the count.
template <class Command>
void NewRow(benchmark::State& state, Command command) {
  std::uint64_t allocations = 0;
  std::size_t row = 0;
  for (auto _ : state) {
    row ^= 1;
    TypeRow(kRows[row]);
    QCoreApplication::processEvents();
    const std::uint64_t before = bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    command();
    const auto stop = std::chrono::steady_clock::now();
    allocations += bench::HeapAllocations() - before;
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  SetAllocationsPerClick(state, allocations);
}

void ClickNewRow(benchmark::State& state) {
  NewRow(state, [] { Form1->Button1->click(); });
}

// The handler alone, without the button's signals and the form's dispatch to it.
void HandlerNewRow(benchmark::State& state) {
  NewRow(state, [] { Form1->Button1Click(Form1->Button1); });
}

}  // namespace

BENCHMARK(ClickSameRow)->Name("Find/click/same_row");
// Each timed click of these costs a repaint beside it, several times the click; a shorter
// least time keeps the run short.
BENCHMARK(ClickNewRow)->Name("Find/click/new_row")->UseManualTime()->MinTime(0.05);
BENCHMARK(HandlerNewRow)->Name("Find/handler/new_row")->UseManualTime()->MinTime(0.05);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Form1->show();
  QCoreApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
