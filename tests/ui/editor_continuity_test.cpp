// Typing is never lost: text composed by an input method or a dead key goes into the source grid
// as a plain key does, and an open editor outlives a switch to another window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

class EditorContinuity : public MainWindowTest {
 protected:
  // What the platform sends when an input method commits `text` to the focused widget.
  static void Commit(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
  }
};

struct CommitCase {
  const char* name;
  bool result_grid;  // commit to the result grid instead of the source grid
  std::vector<Qt::Key> keys;
  QString committed;
  QString after;
  bool editor_open;
};

void PrintTo(const CommitCase& row, std::ostream* out) { *out << row.name; }

class InputMethodCommit : public EditorContinuity,
                          public testing::WithParamInterface<CommitCase> {};

TEST_P(InputMethodCommit, StoresTheComposedTextAsATypedKey) {
  const CommitCase& row = GetParam();
  TStringGrid* grid = row.result_grid ? form_->StringGrid2 : form_->StringGrid1;
  if (row.result_grid) {
    grid->SetCells(0, 0, "12");
    ClickCell(grid, 0);
  } else {
    TypeInto(0, "12");  // leaves the cell closed
  }
  ASSERT_FALSE(form_->StringGrid1->EditorMode());
  for (Qt::Key key : row.keys) Key(key);
  Commit(row.committed);
  EXPECT_EQ(QString::fromStdString(grid->Cells(0, 0)), row.after);
  EXPECT_EQ(form_->StringGrid1->EditorMode(), row.editor_open);
}

INSTANTIATE_TEST_SUITE_P(
    Commits, InputMethodCommit,
    testing::Values(CommitCase{"OnAClosedCellReplacesItsText", false, {}, "é", "é", true},
                    CommitCase{"InAnOpenEditorIsInserted", false, {Qt::Key_F2}, "é", "12é", true},
                    CommitCase{"OfSeveralCharactersKeepsThemAll", false, {}, "日本", "日本", true},
                    CommitCase{"OfAControlCharacterIsDropped", false, {}, "\x1b", "12", false},
                    CommitCase{"ToTheResultGridChangesNothing", true, {}, "é", "12", false}),
    CaseName{});

// Another window takes the focus while the editor is open, then gives it back: the editor is
// still open, with its text and its caret where they were.
TEST_F(EditorContinuity, SwitchingWindowsKeepsTheOpenEditor) {
  Key(Qt::Key_F2);
  TypeKeys("345");
  Key(Qt::Key_Left);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(form_->StringGrid1->EditorMode());

  QApplication::setActiveWindow(form_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  TypeKeys("6");
  EXPECT_EQ(form_->StringGrid1->Cells(0, 0), "3465");
  EXPECT_TRUE(form_->StringGrid1->EditorMode());
}

}  // namespace
