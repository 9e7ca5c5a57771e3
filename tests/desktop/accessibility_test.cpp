// What a screen reader finds in the main window through the accessibility bus: every control,
// each with the name and the description that it announces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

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
}

}  // namespace
