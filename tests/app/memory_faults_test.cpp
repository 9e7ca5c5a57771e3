// The Find command and its error box with allocations failing, from each of a series of points on
// (for good, or that one allocation only), in the real window on a private X display: every run
// either ends by itself with exit code 1 and a line on stderr within seconds, or goes on working
// as it should, the box saying that the command failed only when the result grid kept what it
// showed. Never a crash, an abort or a hang. Memory that never comes back after a click with the
// mouse ends the program itself through the last resort, within seconds.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <vector>

#include "tests/app/child_process.h"
#include "tests/support/case_name.h"

namespace {

constexpr int kFromThenOn = 1;
constexpr int kOnlyThat = 2;
// A run that must end by itself or be working; the stall watch ends a stuck one in 10 s.
constexpr int kFaultRunLimitMs = 16000;

struct Outcome {
  int exit_code = -1;
  bool crashed = false;
  bool ended = false;
  QString output;
  QString errors;
};

class FaultRun {
 public:
  FaultRun() : runtime_path_(runtime_.path().toLocal8Bit()) {
    display_ = server_.Display().toLocal8Bit();
  }
  bool DisplayUp() const { return !server_.Display().isEmpty(); }

  Outcome Run(const char* row, long first_failing, int mode) {
    const QByteArray fail = QByteArray::number(first_failing) + " " + QByteArray::number(mode);
    Child child(EnvironmentWith({{"DISPLAY", display_.constData()},
                                 {"XDG_RUNTIME_DIR", runtime_path_.constData()},
                                 {"LD_PRELOAD", FAILING_ALLOCATOR},
                                 {"FIND_DRIVER_ROW", row},
                                 {"FIND_DRIVER_FAIL", fail.constData()}}),
                FIND_DRIVER, {});
    Outcome outcome;
    outcome.ended = child.Ends(kFaultRunLimitMs);
    if (!outcome.ended) return outcome;
    outcome.crashed = child.Process().exitStatus() == QProcess::CrashExit;
    outcome.exit_code = child.Process().exitCode();
    outcome.output = QString::fromLocal8Bit(child.Process().readAllStandardOutput());
    outcome.errors = child.Stderr();
    return outcome;
  }

 private:
  PrivateXServer server_;
  QTemporaryDir runtime_;
  QByteArray display_;
  QByteArray runtime_path_;
};

// How many allocations the command makes, with its box if it shows one, until memory comes back.
long AllocationsOfTheCommand(FaultRun& run, const char* row) {
  const Outcome outcome = run.Run(row, 0, 0);
  const QRegularExpression counted("allocations: (\\d+)");
  const auto match = counted.match(outcome.output);
  return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// Every point up to 32, then ever wider steps to the command's last allocation.
std::vector<long> FailingPoints(long last) {
  std::vector<long> points;
  for (long point = 0; point <= last; point = point < 32 ? point + 1 : point * 5 / 4) {
    points.push_back(point);
  }
  return points;
}

struct MemoryFaultCase {
  const char* name;
  const char* row;
  int mode;
  // What a run that goes on must show: the result row and box when the command runs as it
  // should, and the row that the result grid keeps when the command failed.
  const char* right;
  const char* kept;
};

void PrintTo(const MemoryFaultCase& row, std::ostream* out) { *out << row.name; }

class FindWithFailingMemory : public testing::TestWithParam<MemoryFaultCase> {};

TEST_P(FindWithFailingMemory, EndsInTheLastResortOrWorks) {
  FaultRun run;
  ASSERT_TRUE(run.DisplayUp()) << "Xvfb did not start";
  const MemoryFaultCase& row = GetParam();
  const long allocations = AllocationsOfTheCommand(run, row.row);
  ASSERT_GT(allocations, 0) << "the driver did not run";
  const QString right = row.right;
  const QString failed_by_memory = QString(row.kept) + " | std::bad_alloc.";
  for (const long point : FailingPoints(allocations)) {
    SCOPED_TRACE(testing::Message() << "allocations failing from the " << point << "th on"
                                    << (row.mode == kOnlyThat ? ", that one only" : ""));
    const Outcome outcome = run.Run(row.row, point, row.mode);
    ASSERT_TRUE(outcome.ended) << "still running after " << kFaultRunLimitMs << " ms";
    ASSERT_FALSE(outcome.crashed) << "ended by signal " << outcome.exit_code << ": "
                                  << outcome.errors.toStdString();
    if (outcome.exit_code == 1) {
      EXPECT_FALSE(outcome.errors.trimmed().isEmpty()) << "exit code 1 without a word";
      continue;
    }
    ASSERT_EQ(outcome.exit_code, 0) << outcome.errors.toStdString();
    const QStringList lines = outcome.output.split('\n');
    ASSERT_GE(lines.size(), 2) << outcome.output.toStdString();
    EXPECT_TRUE(lines[0] == "first: " + right || lines[0] == "first: " + failed_by_memory)
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "again: " + right);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FindWithFailingMemory,
    testing::Values(MemoryFaultCase{"ResultFromThenOn", "1,2,3,4,5", kFromThenOn,
                                    "6 2 8 4 10 | no box", "    "},
                    MemoryFaultCase{"ResultOnlyThat", "1,2,3,4,5", kOnlyThat, "6 2 8 4 10 | no box",
                                    "    "},
                    MemoryFaultCase{"ErrorBoxFromThenOn", "1,2,x,4,5", kFromThenOn,
                                    "     | 'x' is not a valid integer value.", "    "},
                    MemoryFaultCase{"ErrorBoxOnlyThat", "1,2,x,4,5", kOnlyThat,
                                    "     | 'x' is not a valid integer value.", "    "}),
    CaseName{});

struct LastingExhaustionCase {
  const char* name;
  const char* keys;   // typed into the source grid first; none for an empty row
  int first_failing;  // counted from the click on
};

void PrintTo(const LastingExhaustionCase& row, std::ostream* out) { *out << row.name; }

class MemoryGoneAfterAClick : public testing::TestWithParam<LastingExhaustionCase> {};

// The built program, clicked on "Найти" by the mouse as memory runs out for good: it cannot even
// take in the click's events, let alone show a box, yet it never waits deaf for input it cannot
// read. It ends by itself through the last resort, naming what failed by its readable class.
TEST_P(MemoryGoneAfterAClick, EndsInTheLastResortWithinSeconds) {
  PrivateXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  QTemporaryDir runtime;
  const QByteArray display = server.Display().toLocal8Bit();
  const QByteArray runtime_path = runtime.path().toLocal8Bit();
  const QByteArray fail = QByteArray::number(GetParam().first_failing) + " 1";
  Child child(EnvironmentWith({{"DISPLAY", display.constData()},
                               {"XDG_RUNTIME_DIR", runtime_path.constData()},
                               {"LC_ALL", "C"},
                               {"LD_PRELOAD", FAILING_ALLOCATOR},
                               {"FAILING_ALLOCATOR_ON_SIGNAL", fail.constData()}}),
              ARRAYS_EXECUTABLE, {});
  QString window;
  ASSERT_TRUE(WaitFor(
      [&] { return !(window = MainWindowId(server.Display())).isEmpty() || child.Ends(0); }));
  ASSERT_FALSE(window.isEmpty()) << "ended before its window showed: "
                                 << child.Stderr().toStdString();
  ASSERT_TRUE(Xdotool(server.Display(), {"windowfocus", "--sync", window}));
  if (*GetParam().keys) {
    ASSERT_TRUE(Xdotool(server.Display(),
                        QStringList{"key", "--delay", "20"} + QString(GetParam().keys).split(' ')));
  }
  // The button stands at 16,112 in the form, 75 by 25.
  ASSERT_TRUE(Xdotool(server.Display(), {"mousemove", "--window", window, "50", "124"}));
  QThread::msleep(200);  // the window has taken in all that came before
  ::kill(child.Pid(), SIGUSR1);
  ASSERT_TRUE(Xdotool(server.Display(), {"click", "1"}));
  ASSERT_TRUE(child.Ends(10000)) << "still running 10 s after memory ran out";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 1);
  const QString errors = child.Stderr();
  EXPECT_TRUE(QRegularExpression("Exception (std::bad_alloc|SIG[A-Z]+) in module \\S+ at "
                                 "[0-9A-F]{16}\\.\r\n")
                  .match(errors)
                  .hasMatch())
      << errors.toStdString();
  EXPECT_FALSE(errors.contains("St9")) << "a class named by its encoding: " << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Points, MemoryGoneAfterAClick,
    testing::Values(LastingExhaustionCase{"ErrorBoxFromTheFirst", "", 0},
                    LastingExhaustionCase{"ErrorBoxFromTheSecond", "", 1},
                    LastingExhaustionCase{"ErrorBoxFromTheThird", "", 2},
                    LastingExhaustionCase{"ResultFromTheFirst", "1 Tab 2 Tab 3 Tab 4 Tab 5", 0},
                    LastingExhaustionCase{"ResultFromTheSecond", "1 Tab 2 Tab 3 Tab 4 Tab 5", 1},
                    LastingExhaustionCase{"ResultFromTheThird", "1 Tab 2 Tab 3 Tab 4 Tab 5", 2}),
    CaseName{});

// A memory fault inside a library is reported with the library's name and the address of the
// instruction that faulted, not the program's name and the address it read.
TEST(MemoryFault, NamesTheModuleAndTheInstruction) {
  PrivateXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  QTemporaryDir runtime;
  const QByteArray display = server.Display().toLocal8Bit();
  const QByteArray runtime_path = runtime.path().toLocal8Bit();
  Child child(EnvironmentWith({{"DISPLAY", display.constData()},
                               {"XDG_RUNTIME_DIR", runtime_path.constData()},
                               {"FIND_DRIVER_FAULT", "library"}}),
              FIND_DRIVER, {});
  ASSERT_TRUE(child.Ends()) << "still running after " << kRunLimitMs << " ms";
  EXPECT_EQ(child.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.Process().exitCode(), 1);
  const QString errors = child.Stderr();
  const auto report = QRegularExpression(
                          "Exception SIGSEGV in module (libc\\.so\\.6) at ([0-9A-F]{16})\\.\r\n"
                          "Access violation\\.\r\n")
                          .match(errors);
  ASSERT_TRUE(report.hasMatch()) << errors.toStdString();
  EXPECT_NE(report.captured(2), "0000000000000010") << "the address read, not the instruction's";
}

}  // namespace
