/*
 * Describes the announcement from the grid's current state, keeping no text of its own. The
 * guarded pointer turns null when the grid is destroyed, so an interface that outlives it reports
 * itself invalid.
 */
#include "framework/qt/grid_announcement_accessible.h"

#include "framework/qt/t_string_grid.h"

bool GridAnnouncementAccessible::isValid() const {
  return grid_ && !grid_->Announcement().isEmpty();
}

QWindow* GridAnnouncementAccessible::window() const {
  return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridAnnouncementAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString GridAnnouncementAccessible::text(QAccessible::Text type) const {
  if (!isValid() || type != QAccessible::Name) return {};
  return grid_->Announcement();
}

QRect GridAnnouncementAccessible::rect() const {
  if (!grid_) return {};
  const QRect area = grid_->viewport()->rect();
  // Only the corner is mapped to screen coordinates; the size stays the viewport's.
  return QRect(grid_->viewport()->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State GridAnnouncementAccessible::state() const {
  QAccessible::State state;
  state.invalid = !isValid();
  state.readOnly = true;
  return state;
}
