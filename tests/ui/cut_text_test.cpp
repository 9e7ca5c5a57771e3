// A text wider than its cell is drawn cut at the cell's edge; resting the mouse on the cell shows
// the whole text as a tooltip, and a text that fits shows none.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>

#include "tests/support/main_window.h"

namespace {

class CutText : public MainWindowTest {
 protected:
  // Rests the mouse on the cell of `column` and gives the tooltip that shows, if any.
  QString TooltipOfCell(int column) {
    TStringGrid* grid = form_->StringGrid1;
    QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(0, column)).center());
    // A tooltip shows after the mouse has rested for a while; two seconds are ample.
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000);
    const QString text = shown ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return text;
  }
};

TEST_F(CutText, ShowsTheWholeTextOfACutCellAsATooltip) {
  // The headless compositor of the Wayland runs has no seat, and Qt shows no tooltip there.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    GTEST_SKIP() << "no tooltip shows on a compositor without a seat";
  }
  const QString wide = "-2147483648-2147483648-2147483648";
  TypeRow({"12", wide});
  EXPECT_EQ(TooltipOfCell(1), wide);
  EXPECT_EQ(TooltipOfCell(0), "") << "a text that fits needs no tooltip";
  EXPECT_EQ(TooltipOfCell(2), "") << "nor does an empty cell";
  // Screen readers read the whole text too.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form_->StringGrid1);
  EXPECT_EQ(grid->child(1)->text(QAccessible::Name), wide);
  EXPECT_EQ(grid->child(1)->text(QAccessible::Value), wide);

  // A text longer than any screen holds shows its beginning, quick to lay out; the cell and its
  // accessible value keep all of it.
  const QString huge(1000000, u'7');
  form_->StringGrid1->SetCells(3, 0, huge.toStdString());  // pasting it is tested elsewhere
  EXPECT_EQ(TooltipOfCell(3), huge.left(2000) + QChar(0x2026));
  EXPECT_EQ(grid->child(3)->text(QAccessible::Value), huge);
}

}  // namespace
