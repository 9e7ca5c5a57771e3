// What a screen reader finds in the main window through the accessibility bus: every control,
// each with the name and the description that it announces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "framework/qt/accessibility_bridge.h"
#include "framework/qt/error_display.h"
#include "tests/cases/entry_hints.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

class Accessibility : public MainWindowTest {};

struct Announced {
  QWidget* control;
  QAccessible::Role role;
  QString name;
};

TEST_F(Accessibility, EveryControlIsNamedDescribedAndReachableFromTheWindow) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name), "Form1");
  EXPECT_EQ(window->role(), QAccessible::Window);  // a frame, not a bare client area

  const Announced controls[] = {
      {form_->Label1, QAccessible::StaticText, "Исходный массив:"},
      // A table takes no name from the label that has it as buddy, so the grids carry their own.
      {form_->StringGrid1, QAccessible::Table, "Исходный массив"},
      {form_->Label2, QAccessible::StaticText, "Искомый массив:"},
      {form_->StringGrid2, QAccessible::Table, "Искомый массив"},
      {form_->Button1, QAccessible::Button, "Найти"},
  };
  QStringList descriptions;
  for (const Announced& expected : controls) {
    SCOPED_TRACE(expected.control->objectName().toStdString());
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(expected.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), expected.role);
    EXPECT_EQ(control->text(QAccessible::Name), expected.name);
    const QString description = control->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty());
    EXPECT_FALSE(descriptions.contains(description)) << "described like another control";
    descriptions << description;
    // Reachable by walking the tree down from the window, as a screen reader does.
    EXPECT_GE(window->indexOfChild(control), 0);
    EXPECT_EQ(control->parent(), window);
  }
  // The source grid keeps Tab; its description tells how to leave it from the keyboard.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form_->StringGrid1)
                  ->text(QAccessible::Description)
                  .contains("Shift+F6"));
}

// A reader speaks the focused cell's description, never the grid's: the cell that takes the
// focus as it enters a grid carries the grid's description, which tells the way out.
class EntryHints : public MainWindowTest, public testing::WithParamInterface<cases::EntryHint> {};

TEST_P(EntryHints, OnlyTheCellThatTookTheFocusOnEntryTellsTheWayOut) {
  for (const cases::Step& step : GetParam().steps) RunStep(step);
  QStringList hinted;
  for (TStringGrid* grid : {form_->StringGrid1, form_->StringGrid2}) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    for (int column = 0; column < 5; ++column) {
      const QString place = QString("столбец %1 из 5").arg(column + 1);
      const QString description = table->child(column)->text(QAccessible::Description);
      if (description == place) continue;
      EXPECT_EQ(description, place + ". " + grid->accessibleDescription());
      hinted << QString("%1:%2").arg(grid->objectName()).arg(column);
    }
  }
  const cases::EntryHint& row = GetParam();
  const char* grid = row.grid == cases::Control::kStringGrid1   ? "StringGrid1"
                     : row.grid == cases::Control::kStringGrid2 ? "StringGrid2"
                                                                : nullptr;
  EXPECT_EQ(hinted, grid ? QStringList{QString("%1:%2").arg(grid).arg(row.column)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Keys, EntryHints, testing::ValuesIn(cases::kEntryHints), CaseName{});

// Qt 6.4 asks once, at start, whether the desktop's accessibility is on: the program keeps the
// bridge ready for a screen reader that starts later, unless the user has said otherwise.
struct BridgeCase {
  const char* name;
  const char* user_value;  // none: the user did not set the variable
  const char* value;
};

class AccessibilityBridge : public testing::TestWithParam<BridgeCase> {
 protected:
  static constexpr const char* kVariable = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  void SetUp() override {
    kept_ = qgetenv(kVariable);
    was_set_ = qEnvironmentVariableIsSet(kVariable);
  }
  void TearDown() override {
    if (was_set_) {
      qputenv(kVariable, kept_);
    } else {
      qunsetenv(kVariable);
    }
  }

 private:
  QByteArray kept_;
  bool was_set_ = false;
};

TEST_P(AccessibilityBridge, IsKeptReadyUnlessTheUserSetTheVariable) {
  if (GetParam().user_value) {
    qputenv(kVariable, QByteArray(GetParam().user_value));
  } else {
    qunsetenv(kVariable);
  }
  KeepAccessibilityBridgeReady();
  EXPECT_TRUE(qEnvironmentVariableIsSet(kVariable));
  EXPECT_EQ(qgetenv(kVariable), QByteArray(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Environment, AccessibilityBridge,
                         testing::Values(BridgeCase{"Unset", nullptr, "1"},
                                         BridgeCase{"SetToOne", "1", "1"},
                                         BridgeCase{"SetToZero", "0", "0"},
                                         BridgeCase{"SetEmpty", "", ""}),
                         CaseName{});

// A table of the five cells alone: the header sections that the grids keep hidden are not in it,
// nor described.
TEST_F(Accessibility, GridsAreTablesOfTheirCellsAlone) {
  for (TStringGrid* grid : {form_->StringGrid1, form_->StringGrid2}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    EXPECT_EQ(table->tableInterface()->columnDescription(0), "");
    ASSERT_EQ(table->childCount(), 5);
    for (int column = 0; column < 5; ++column) {
      QAccessibleInterface* cell = table->child(column);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 0);
      EXPECT_EQ(cell->tableCellInterface()->table(), table);
      // An empty cell is named as empty, its value is its empty text; its description says
      // where it stands (after the grid's own for the cell that took the focus on entry).
      EXPECT_EQ(cell->text(QAccessible::Name), "пусто");
      EXPECT_EQ(cell->text(QAccessible::Value), "");
      EXPECT_TRUE(cell->text(QAccessible::Description)
                      .startsWith(QString("столбец %1 из 5").arg(column + 1)));
      EXPECT_EQ(table->indexOfChild(cell), column);
      EXPECT_EQ(cell->parent(), table);
    }
  }
}

// The result grid takes no typing: each of its cells is read-only, as on Windows, while the
// source grid's cells are editable. The grids themselves carry neither state.
TEST_F(Accessibility, ResultCellsAreReadOnlyAndSourceCellsEditable) {
  const struct {
    TStringGrid* grid;
    bool editable;
  } grids[] = {{form_->StringGrid1, true}, {form_->StringGrid2, false}};
  for (const auto& [grid, editable] : grids) {
    SCOPED_TRACE(grid->objectName().toStdString());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    EXPECT_FALSE(table->state().readOnly);
    EXPECT_FALSE(table->state().editable);
    for (int column = 0; column < 5; ++column) {
      SCOPED_TRACE(column);
      const QAccessible::State state = table->child(column)->state();
      EXPECT_EQ(state.editable, editable);
      EXPECT_EQ(state.readOnly, !editable);
    }
  }
}

// Only the current cell of the grid that has the focus is focused, and while the cell's editor
// is open the editor is: the text object that a screen reader follows as the user types.
TEST_F(Accessibility, FocusedIsWhereTheTypingGoes) {
  const auto focused_cells = [](TStringGrid* grid) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QList<int> focused;
    for (int column = 0; column < 5; ++column)
      if (table->child(column)->state().focused) focused << column;
    return focused;
  };
  ClickCell(form_->StringGrid2, 3);
  EXPECT_EQ(focused_cells(form_->StringGrid1), QList<int>());
  EXPECT_EQ(focused_cells(form_->StringGrid2), QList<int>({3}));

  ClickCell(form_->StringGrid1, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  TypeKeys("42");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form_->StringGrid1);
  QAccessibleInterface* editor = table->focusChild();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->object(), QApplication::focusWidget());
  EXPECT_EQ(editor->role(), QAccessible::EditableText);
  EXPECT_TRUE(editor->state().focused);
  ASSERT_NE(editor->textInterface(), nullptr);
  EXPECT_EQ(editor->textInterface()->text(0, 2), "42");
  // Named after its grid and column, and the cell it writes is controlled by it.
  EXPECT_EQ(editor->text(QAccessible::Name), "Исходный массив, столбец 2 из 5");
  const auto controllers = table->child(1)->relations(QAccessible::Controller);
  ASSERT_EQ(controllers.size(), 1);
  EXPECT_EQ(controllers[0].first, editor);
  EXPECT_TRUE(table->child(0)->relations().isEmpty()) << "a cell not edited is controlled";
  // In the tree, both ways.
  EXPECT_EQ(editor->parent(), table);
  EXPECT_EQ(table->child(table->indexOfChild(editor)), editor);
  EXPECT_EQ(focused_cells(form_->StringGrid1), QList<int>());
  EXPECT_EQ(focused_cells(form_->StringGrid2), QList<int>());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(table->childCount(), 5);
  EXPECT_TRUE(table->child(1)->relations().isEmpty()) << "still controlled by a closed editor";
  EXPECT_EQ(focused_cells(form_->StringGrid1), QList<int>({1}));
  EXPECT_EQ(table->child(1)->text(QAccessible::Name), "42");
}

// The error box is an alert, which a screen reader reads out as it appears, its text one label.
TEST_F(Accessibility, ErrorBoxIsAnAlertWithItsTextInOneLabel) {
  QAccessible::Role role = QAccessible::NoRole;
  QStringList labels;
  QTimer reader;
  reader.setInterval(5);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    reader.stop();
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
    role = alert->role();
    for (int index = 0; index < alert->childCount(); ++index) {
      QAccessibleInterface* child = alert->child(index);
      if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
        labels << child->text(QAccessible::Name);
    }
    QTest::mouseClick(box->OkButton(), Qt::LeftButton);
  });
  reader.start();
  ClickFind();
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(labels, QStringList({"'' is not a valid integer value."}));
}

}  // namespace
