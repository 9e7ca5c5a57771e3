// Paints a string grid's cells and provides its in-place editor.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class GridCells;

class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  GridCellDelegate(GridCells* cells, QObject* parent);

  // The editor that is open, or null.
  QLineEdit* Editor() const { return editor_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // A cell whose text is cut at its edge shows the whole text as a tooltip.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 signals:
  // Tab (forward) or Shift+Tab was pressed in the editor, with any further modifiers.
  void TabPressed(bool forward);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridCells* cells_;
  mutable QPointer<QLineEdit> editor_;
  mutable QString text_before_editing_;  // what the open editor's cell held when it opened
};
