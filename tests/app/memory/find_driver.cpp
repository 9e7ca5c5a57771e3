// The program's own entry sequence with a driver that runs the Find command by a key on the
// button while the failing allocator (failing_allocator.cpp, preloaded) fails from a given
// allocation on. The driver then gives memory back, writes what the window shows to stdout, runs
// Find once more and closes the window:
//   first: <result row> | <box text or "no box">
//   again: <result row> | <box text or "no box">
//   allocations: <how many the first command made before memory came back>
// FIND_DRIVER_ROW is the row typed (cells separated by ","), FIND_DRIVER_FAIL "<k> <mode>".
// FIND_DRIVER_FAULT=library makes the C library read the address 16 once the window shows, as Qt
// does when it dereferences an allocation that failed.
#include <dlfcn.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/framework.h"
#include "framework/qt/error_display.h"
#include "ui/unit1.h"

namespace {

using FailFunction = void (*)(long, int);
using NormalFunction = void (*)();
using CountFunction = long (*)();

FailFunction fail_allocations = nullptr;
NormalFunction allocate_normally = nullptr;
CountFunction allocations_counted = nullptr;
long counted_until_memory_came_back = -1;

void MemoryBack() {
  if (counted_until_memory_came_back < 0 && allocations_counted) {
    counted_until_memory_came_back = allocations_counted();
  }
  if (allocate_normally) allocate_normally();
}

std::string Row(TStringGrid* grid) {
  std::string row;
  for (int column = 0; column < grid->ColCount(); ++column) {
    if (column) row += ' ';
    row += grid->Cells(column, 0);
  }
  return row;
}

// Runs Find by the space bar on the focused button; the box it shows, if any, is read and closed
// once memory is back.
std::string RunFind(long first_failing, int mode) {
  std::string box_text = "no box";
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
    if (!box) return;
    MemoryBack();
    box_text = box->Text().toStdString();
    box->accept();
  });
  watch.start();
  Form1->Button1->setFocus();
  if (fail_allocations) fail_allocations(first_failing, mode);
  QTest::keyClick(Form1->Button1, Qt::Key_Space);
  QTest::qWait(50);  // the result is painted
  MemoryBack();
  return Row(Form1->StringGrid2) + " | " + box_text;
}

void Drive() {
  if (!QTest::qWaitForWindowExposed(Form1)) {
    std::puts("no window");
    std::exit(2);
  }
  if (const char* fault = std::getenv("FIND_DRIVER_FAULT");
      fault && std::string(fault) == "library") {
    const char* volatile nowhere = reinterpret_cast<const char*>(16);
    std::printf("%zu\n", std::strlen(nowhere));
  }
  const char* row = std::getenv("FIND_DRIVER_ROW");
  const QStringList cells = QString(row ? row : "").split(',');
  for (int column = 0; column < cells.size(); ++column) {
    Form1->StringGrid1->SetCells(column, 0, cells[column].toStdString());
  }
  long first_failing = 0;
  int mode = 0;
  if (const char* fail = std::getenv("FIND_DRIVER_FAIL")) {
    std::sscanf(fail, "%ld %d", &first_failing, &mode);
  }
  const std::string first = RunFind(first_failing, mode);
  const std::string again = RunFind(0, 0);
  std::printf("first: %s\nagain: %s\nallocations: %ld\n", first.c_str(), again.c_str(),
              counted_until_memory_came_back);
  std::fflush(stdout);
  Form1->close();
}

}  // namespace

int main(int argc, char* argv[]) {
  fail_allocations = reinterpret_cast<FailFunction>(::dlsym(RTLD_DEFAULT, "FailAllocationsFrom"));
  allocate_normally = reinterpret_cast<NormalFunction>(::dlsym(RTLD_DEFAULT, "AllocateNormally"));
  allocations_counted =
      reinterpret_cast<CountFunction>(::dlsym(RTLD_DEFAULT, "AllocationsCounted"));
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->CreateForm(Form1);
    QTimer::singleShot(0, Form1, Drive);
    Application->Run();
  });
}
