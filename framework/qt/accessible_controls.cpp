#include "framework/qt/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleControl);
    return true;
  }();
  static_cast<void>(installed);
}
