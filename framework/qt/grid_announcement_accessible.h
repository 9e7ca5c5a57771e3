// The announcement of a string grid's written rows as assistive technology finds it: a
// notification in the grid, named with the grid's name and the rows' texts, standing where the
// cells stand.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class TStringGrid;

class GridAnnouncementAccessible : public QAccessibleInterface {
 public:
  explicit GridAnnouncementAccessible(TStringGrid* grid) : grid_(grid) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QPointer<TStringGrid> grid_;
};
