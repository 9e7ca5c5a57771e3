// The error box of the program's own closes the ways a user closes a box: Enter, Esc and the
// space bar on its OK button, a click on it, the window's close button; also when its text is
// too long for a label and stands in a scrolling view. Its text reads from left to right, as a
// system message box's does, whatever characters it holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>

#include "framework/qt/error_display.h"
#include "tests/support/case_name.h"

namespace {

struct CloseCase {
  const char* name;
  std::function<void(ErrorBox&)> close;
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(ErrorBoxCloses, ByTheUser) {
  for (const QString& text : {QString("'x' is not a valid integer value."), QString(5000, u'x')}) {
    ErrorBox box("Arrays", text, nullptr);
    bool acted = false;
    QTimer::singleShot(0, &box, [&] {
      acted = QTest::qWaitForWindowExposed(&box);
      if (acted) GetParam().close(box);
    });
    // Should the box stay open, it is closed from here, so that the row fails instead of hanging.
    QTimer::singleShot(10000, &box, [&] { box.done(-1); });
    const int result = box.exec();
    EXPECT_TRUE(acted) << "the box was not shown";
    EXPECT_NE(result, -1) << "the box stayed open, text of " << text.size() << " characters";
  }
}

void Key(ErrorBox& box, Qt::Key key) {
  QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ErrorBoxCloses,
    testing::Values(CloseCase{"Enter", [](ErrorBox& box) { Key(box, Qt::Key_Return); }},
                    CloseCase{"Escape", [](ErrorBox& box) { Key(box, Qt::Key_Escape); }},
                    CloseCase{"Space", [](ErrorBox& box) { Key(box, Qt::Key_Space); }},
                    CloseCase{
                        "ClickOnOk",
                        [](ErrorBox& box) { QTest::mouseClick(box.OkButton(), Qt::LeftButton); }},
                    CloseCase{"CloseButton", [](ErrorBox& box) { box.windowHandle()->close(); }}),
    CaseName{});

struct DirectionCase {
  const char* name;
  QString text;
};

void PrintTo(const DirectionCase& row, std::ostream* out) { *out << row.name; }

class ErrorBoxDirection : public testing::TestWithParam<DirectionCase> {};

// A text that opens with a right-to-left character must not turn the message around: the quote
// that opens it stands at the left of its first line, the final "." at the right.
TEST_P(ErrorBoxDirection, ReadsFromLeftToRight) {
  const QString& text = GetParam().text;
  ErrorBox box("Arrays", text, nullptr);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The document in which the box lays its text out, the label's or the view's.
  const QTextDocument* shown = nullptr;
  for (const QTextDocument* document : box.findChildren<QTextDocument*>()) {
    if (document->firstBlock().text().startsWith(text.left(8))) shown = document;
  }
  ASSERT_NE(shown, nullptr) << "no document holds the box's text";
  const QTextBlock first = shown->firstBlock();
  ASSERT_TRUE(first.layout() && first.layout()->lineCount() > 0) << "the text is not laid out";
  const QTextLine line = first.layout()->lineAt(0);
  EXPECT_LT(line.cursorToX(line.textStart()), line.cursorToX(line.textStart() + line.textLength()))
      << "the first line reads from right to left";
  box.close();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxDirection,
    testing::Values(DirectionCase{"Hebrew", QStringLiteral("'שלום' is not a valid integer value.")},
                    DirectionCase{"Arabic",
                                  QStringLiteral("'٤٢ عدد' is not a valid integer value.")},
                    DirectionCase{"LongHebrew", "'" + QString(5000, QChar(0x05E9)) +
                                                    "' is not a valid integer value."},
                    DirectionCase{"Latin", QStringLiteral("'x' is not a valid integer value.")}),
    CaseName{});

}  // namespace
