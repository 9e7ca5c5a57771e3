// `arrays --help` and `arrays --version` as a user types them in a terminal: an answer there,
// without a display, instead of the window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "tests/support/case_name.h"

namespace {

struct CommandLineCase {
  const char* name;
  QStringList arguments;
  QString first_line;
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADisplayInLinesOfATerminalsWidth) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ARRAYS_EXECUTABLE, GetParam().arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAllStandardError(), "");
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  ASSERT_TRUE(output.endsWith('\n'));
  const QStringList lines = output.chopped(1).split('\n');
  EXPECT_EQ(lines.front(), GetParam().first_line);
  for (const QString& line : lines) EXPECT_LE(line.size(), 80) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(CommandLineCase{"Help", {"--help"}, "Usage: arrays [Qt option]..."},
                    CommandLineCase{"Version", {"--version"}, "arrays " ARRAYS_VERSION},
                    // The first of the two answers; Qt's options before it are not read.
                    CommandLineCase{"AfterQtOptions",
                                    {"-style", "fusion", "--version", "--help"},
                                    "arrays " ARRAYS_VERSION}),
    CaseName());

}  // namespace
