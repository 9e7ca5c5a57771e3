#include "framework/qt/grid_cell_delegate.h"

#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "framework/qt/grid_cells.h"

namespace {

// Where a cell's text starts, from the cell's top-left corner.
constexpr int kTextOffset = 2;

// The part of `text` that can show in a cell `width` pixels wide: a very long text is not laid
// out whole for every paint. No visible character is narrower than a pixel, so twice the width
// is ample; a surrogate pair is never split.
QString VisiblePart(const QString& text, int width) {
  const qsizetype limit = 2 * static_cast<qsizetype>(std::max(width, 0)) + 8;
  if (text.size() <= limit) return text;
  qsizetype length = limit;
  if (text.at(length - 1).isHighSurrogate()) --length;
  return text.left(length);
}

}  // namespace

GridCellDelegate::GridCellDelegate(GridCells* cells, QObject* parent)
    : QStyledItemDelegate(parent), cells_(cells) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);  // owned by the view's viewport, destroyed by the view
  editor->setFrame(false);
  editor->setMaxLength(std::numeric_limits<int>::max());  // no typed or pasted text is cut
  editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  editor->setTextMargins(0, kTextOffset - 1, 0, 0);
  // Every change is stored in the cell at once, not only when the editor closes.
  const QPersistentModelIndex cell(index);
  GridCells* cells = cells_;
  connect(editor, &QLineEdit::textChanged, editor, [cells, cell](const QString& text) {
    if (cell.isValid()) cells->SetText(cell.column(), cell.row(), text);
  });
  editor_ = editor;
  return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString& text = cells_->Text(index.column(), index.row());
  // The view calls this again whenever the cell changes, which includes each keystroke stored
  // from this very editor; setting the same text again would move the caret.
  if (line->text() != text) line->setText(text);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                                    const QModelIndex& index) const {
  cells_->SetText(index.column(), index.row(), static_cast<QLineEdit*>(editor)->text());
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // A closed editor lingers until it is deleted later; it is no longer the open one.
  if (editor == editor_) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& /*index*/) const {
  editor->setGeometry(option.rect);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool fixed = cells_->IsFixed(index);
  const bool selected = !fixed && option.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorRole background =
      fixed ? QPalette::Button : (selected ? QPalette::Highlight : QPalette::Base);
  const QPalette::ColorRole foreground =
      fixed ? QPalette::ButtonText : (selected ? QPalette::HighlightedText : QPalette::Text);

  painter->save();
  painter->fillRect(option.rect, option.palette.brush(background));
  painter->setClipRect(option.rect);
  painter->setPen(option.palette.color(foreground));
  painter->setFont(option.font);
  const QRect text_area = option.rect.adjusted(kTextOffset, kTextOffset, 0, 0);
  const QString text = VisiblePart(cells_->Text(index.column(), index.row()), text_area.width());
  // Unclipped width: a long text is cut at the cell's edge, not elided.
  painter->drawText(
      QRect(text_area.topLeft(), QSize(std::numeric_limits<short>::max(), text_area.height())),
      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  if (option.state.testFlag(QStyle::State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = option.palette.color(background);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      emit TabPressed(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
      return true;
    }
    // Enter closes the editor at once; its text is already in the cell.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (auto* editor = qobject_cast<QWidget*>(object)) emit closeEditor(editor, NoHint);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
