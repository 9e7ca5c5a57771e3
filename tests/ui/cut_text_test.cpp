// A text wider than its cell is drawn cut at the cell's edge; resting the mouse on the cell shows
// the whole text as a tooltip, and a text that fits shows none.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "tests/support/main_window.h"

namespace {

class CutText : public MainWindowTest {
 protected:
  // The tooltip that shows once the mouse has rested on the cell of `column`, if any. Qt asks for
  // it with a help event at the place where the mouse rests, which the test sends at once.
  QString TooltipOfCell(int column) {
    QWidget* cells = form_->StringGrid1->viewport();
    const QPoint place =
        form_->StringGrid1->visualRect(form_->StringGrid1->model()->index(0, column)).center();
    QHelpEvent rest(QEvent::ToolTip, place, cells->mapToGlobal(place));
    QApplication::sendEvent(cells, &rest);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return text;
  }

  // What that tooltip shows: Qt lays out a tooltip text that looks like markup as markup.
  QString ShownTooltipOfCell(int column) {
    const QString tooltip = TooltipOfCell(column);
    if (!Qt::mightBeRichText(tooltip)) return tooltip;
    QTextDocument laid_out;
    laid_out.setHtml(tooltip);
    return laid_out.toPlainText();
  }
};

TEST_F(CutText, ShowsTheWholeTextOfACutCellAsATooltip) {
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

// A cell holds whatever was typed; its tooltip shows that text, never markup made of it.
TEST_F(CutText, ShowsATextThatLooksLikeMarkupAsTyped) {
  const QStringList texts{"<b>bold</b> and <i>slanted</i>, &amp; an entity",
                          "  <p>two  blanks</p>  ", "a &lt; b &gt; c, wider than its cell",
                          "<img src=\"x.png\"> and more text"};
  TypeRow(texts);
  for (int column = 0; column < texts.size(); ++column) {
    EXPECT_EQ(ShownTooltipOfCell(column), texts[column]) << "column " << column;
  }
}

}  // namespace
