#include "framework/qt/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "framework/qt/error_display.h"
#include "framework/qt/grid_accessible.h"
#include "framework/qt/t_form.h"
#include "framework/qt/t_string_grid.h"

namespace {

// Qt asks with the name of each class of the object in turn, the most derived first.
QAccessibleInterface* AccessibleControl(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(TStringGrid::kClassName)) {
    if (auto* grid = qobject_cast<TStringGrid*>(object)) return new GridAccessible(grid);
  }
  // A form is a top-level window with a frame, not a bare client area.
  if (class_name == QLatin1String(TForm::kClassName)) {
    if (auto* form = qobject_cast<TForm*>(object)) {
      return new QAccessibleWidget(form, QAccessible::Window);
    }
  }
  // The error box is an alert, which a screen reader reads out on its own as it appears.
  if (class_name == QLatin1String(ErrorBox::staticMetaObject.className())) {
    if (auto* box = qobject_cast<ErrorBox*>(object)) {
      return new QAccessibleWidget(box, QAccessible::AlertMessage);
    }
  }
  return nullptr;
}

// Whatever handled the events before; none unless another part of the process installed one.
QAccessible::UpdateHandler passed_on = nullptr;

// The text events of a cell editor that has not yet taken the focus. Qt fills a new editor and
// selects its text before giving it the focus; a reader that hears of a caret in a text object
// before its focus takes that object for the focus in silence, and then never announces it.
bool FromUnfocusedCellEditor(const QAccessibleEvent& event) {
  switch (event.type()) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      break;
    default:
      return false;
  }
  const auto* editor = qobject_cast<const QLineEdit*>(event.object());
  return editor && qobject_cast<const TStringGrid*>(editor->parentWidget()) && !editor->hasFocus();
}

// Held back until the editor has the focus, after which the focus announces it whole. The rest go
// on as Qt sends them; a table's model change, which Qt hands the table before the handler, thus
// reaches it twice, and a table forgets its cells the second time as the first.
void HoldBackUnfocusedCellEditors(QAccessibleEvent* event) {
  if (FromUnfocusedCellEditor(*event)) return;
  const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(passed_on);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(ours);
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleControl);
    passed_on = QAccessible::installUpdateHandler(&HoldBackUnfocusedCellEditors);
    return true;
  }();
  static_cast<void>(installed);
}
