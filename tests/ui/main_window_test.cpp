// The main window as a user meets it: its layout, the source grid's editing, the result grid,
// the focus and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "tests/cases/cell_editing.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"
#include "tests/ui/clipboard.h"

namespace {

class MainWindow : public MainWindowTest {
 protected:
  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

TEST_F(MainWindow, FrameCaptionAndPlace) {
  EXPECT_EQ(form_->windowTitle(), "Form1");
  // A Wayland compositor places every window itself; there the window keeps only its size.
  if (QGuiApplication::platformName() == "wayland") {
    // The frame is known once the compositor has shown the window; the size is fitted then.
    const auto fitted = [&] { return form_->frameGeometry().size() == QSize(377, 243); };
    EXPECT_TRUE(QTest::qWaitFor(fitted))
        << form_->frameGeometry().width() << " x " << form_->frameGeometry().height();
  } else {
    EXPECT_EQ(form_->frameGeometry(), QRect(192, 125, 377, 243));
  }
  EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
  EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(MainWindow, ControlsAtTheirStoredPlaces) {
  // The five controls of the description and nothing else.
  EXPECT_EQ(form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 5);
  EXPECT_EQ(form_->StringGrid1->geometry(), QRect(16, 24, 329, 25));
  EXPECT_EQ(form_->StringGrid2->geometry(), QRect(16, 80, 329, 25));
  EXPECT_EQ(form_->Button1->geometry(), QRect(16, 112, 75, 25));
  EXPECT_EQ(form_->Button1->text(), "Найти");
  // The labels keep their corners and take the size of their captions.
  for (TLabel* label : {form_->Label1, form_->Label2}) {
    EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
    EXPECT_FALSE(label->wordWrap());
  }
  EXPECT_EQ(form_->Label1->pos(), QPoint(16, 8));
  EXPECT_EQ(form_->Label1->text(), "Исходный массив:");
  EXPECT_EQ(form_->Label2->pos(), QPoint(16, 64));
  EXPECT_EQ(form_->Label2->text(), "Искомый массив:");
  EXPECT_EQ(form_->Label1->buddy(), form_->StringGrid1);
  EXPECT_EQ(form_->Label2->buddy(), form_->StringGrid2);
}

// Both grids: one row of five 64-pixel cells with their 1-pixel lines, all in full inside a
// 2-pixel edge, no header, no scroll bar, nothing written.
TEST_F(MainWindow, GridsShowOneRowOfFiveCellsInFull) {
  for (TStringGrid* grid : {form_->StringGrid1, form_->StringGrid2}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->frameWidth(), 2);
    EXPECT_EQ(grid->viewport()->size(), QSize(325, 21));
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(grid->visualRect(grid->model()->index(0, column)), QRect(65 * column, 0, 64, 24));
      EXPECT_EQ(grid->Cells(column, 0), "");
    }
  }
  EXPECT_EQ(form_->StringGrid1->Options(), kDefaultGridOptions | goEditing | goTabs);
  EXPECT_EQ(form_->StringGrid2->Options(), kDefaultGridOptions);
}

TEST_F(MainWindow, StartsWithFocusOnTheFirstSourceCellAndNoEditor) {
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  EXPECT_EQ(form_->StringGrid1->Col(), 0);
  EXPECT_FALSE(form_->StringGrid1->EditorMode());
}

class SourceCellEditing : public MainWindow,
                          public testing::WithParamInterface<cases::CellEditing> {};

TEST_P(SourceCellEditing, StoresWhatIsTyped) {
  TypeInto(0, QString::fromUtf8(GetParam().before));
  ASSERT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  for (cases::Key key : GetParam().keys) RunStep(cases::Press(key));
  TypeKeys(QString::fromUtf8(GetParam().typed));
  // Stored keystroke by keystroke: the cell holds the text while its editor is still open.
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), GetParam().after);
  Key(Qt::Key_Return);
  EXPECT_FALSE(form_->StringGrid1->EditorMode());
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Keys, SourceCellEditing, testing::ValuesIn(cases::kCellEditing),
                         CaseName{});

TEST_F(MainWindow, ClickOnTheFocusedCellOpensItsEditorWithTextSelected) {
  TypeInto(1, "34");
  ClickCell(form_->StringGrid1, 1);
  ASSERT_TRUE(form_->StringGrid1->EditorMode());
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->selectedText(), "34");
  // A click on another cell closes the editor and moves the focused cell.
  ClickCell(form_->StringGrid1, 3);
  EXPECT_FALSE(form_->StringGrid1->EditorMode());
  EXPECT_EQ(form_->StringGrid1->Col(), 3);
  EXPECT_EQ(form_->StringGrid1->Cells(1, 0), "34");
}

TEST_F(MainWindow, TabWrapsInsideTheSourceGrid) {
  TStringGrid* grid = form_->StringGrid1;
  for (int step = 1; step <= 5; ++step) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), step % 5);
  }
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid->Col(), 4);
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(MainWindow, TabInAnOpenEditorClosesItAndMovesOn) {
  TypeKeys("8");
  ASSERT_TRUE(form_->StringGrid1->EditorMode());
  Key(Qt::Key_Tab);
  EXPECT_FALSE(form_->StringGrid1->EditorMode());
  EXPECT_EQ(form_->StringGrid1->Col(), 1);
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "8");
}

TEST_F(MainWindow, ResultGridTakesNoTextAndPassesTabOn) {
  ClickCell(form_->StringGrid2, 2);
  ASSERT_EQ(QApplication::focusWidget(), form_->StringGrid2);
  TypeKeys("5");
  Key(Qt::Key_F2);
  Key(Qt::Key_Return);
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(form_->StringGrid2->EditorMode());
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid2);
  EXPECT_EQ(form_->StringGrid2->Cells(2, 0), "");
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  QTest::keyClick(form_->Button1, Qt::Key_Tab);  // from the button on to the first grid
  form_->Button1->setFocus();
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid2);
}

TEST_F(MainWindow, LabelsNeverTakeTheFocus) {
  for (TLabel* label : {form_->Label1, form_->Label2}) EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

// Enter presses the button only while the button has the focus; the space bar does too.
TEST_F(MainWindow, EnterRunsFindOnlyFromTheButton) {
  TypeRow({"1", "2", "3", "4", "5"});
  Key(Qt::Key_Return);  // opens the focused cell's editor
  Key(Qt::Key_Return);  // closes it
  ClickCell(form_->StringGrid2, 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"", "", "", "", ""}));

  form_->Button1->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(form_->StringGrid2), QStringList({"6", "2", "8", "4", "10"}));

  form_->StringGrid2->SetCells(0, 0, "");
  Key(Qt::Key_Space);
  EXPECT_EQ(form_->StringGrid2->Cells(0, 0), "6");
}

TEST_F(MainWindow, TextWiderThanItsCellIsKeptWhole) {
  const QString wide = QString("1234567890").repeated(4);
  TypeInto(0, wide);
  EXPECT_EQ(QString::fromStdString(form_->StringGrid1->Cells(0, 0)), wide);
}

// The editor cuts no text, however long: here a paste four times Qt's usual limit.
TEST_F(MainWindow, PastedTextOfAnyLengthIsKept) {
  const QString long_text(4 * 32767, u'9');
  if (!PutOnClipboard(long_text)) GTEST_SKIP() << kNoClipboard;
  PasteIntoFocusedCell();
  EXPECT_EQ(QString::fromStdString(form_->StringGrid1->Cells(0, 0)).size(), long_text.size());
}

TEST_F(MainWindow, WritingACellKeepsFocusSelectionAndCounts) {
  Key(Qt::Key_Tab);
  form_->StringGrid1->SetCells(3, 0, "x");
  form_->StringGrid2->SetCells(4, 0, "y");
  EXPECT_EQ(form_->StringGrid1->Col(), 1);
  EXPECT_EQ(form_->StringGrid2->Col(), 0);
  EXPECT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  EXPECT_EQ(form_->StringGrid1->ColCount(), 5);
  EXPECT_EQ(form_->StringGrid1->RowCount(), 1);
  EXPECT_EQ(form_->StringGrid1->Cells(3, 0), "x");
  EXPECT_EQ(form_->StringGrid2->Cells(4, 0), "y");
  EXPECT_EQ(form_->StringGrid1->Cells(9, 9), "");  // outside the grid: never written
}

// A window made smaller than its controls shows scroll bars that reach them.
TEST_F(MainWindow, ScrollBarsAppearWhenTheWindowIsTooSmall) {
  const auto bars = [&] {
    int shown = 0;
    for (auto* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      shown += bar->isVisible();
    return shown;
  };
  EXPECT_EQ(bars(), 0);
  form_->resize(200, 100);
  EXPECT_EQ(bars(), 2);
  for (auto* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
    bar->setValue(bar->maximum());
  }
  EXPECT_LE(form_->StringGrid1->geometry().right(), 200);
  EXPECT_LE(form_->Button1->geometry().bottom(), 100);
  form_->resize(377, 243);
  EXPECT_EQ(bars(), 0);
  EXPECT_EQ(form_->StringGrid1->pos(), QPoint(16, 24));
}

}  // namespace
