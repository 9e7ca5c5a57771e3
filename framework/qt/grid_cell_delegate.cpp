#include "framework/qt/grid_cell_delegate.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolTip>
#include <limits>
#include <memory>

#include "framework/common/cell_place.h"
#include "framework/common/cell_text_layout.h"
#include "framework/common/too_long_to_edit.h"
#include "framework/qt/grid_cells.h"
#include "framework/qt/palette_contrast.h"

namespace {

// `text` as a tooltip shows it. Qt lays out a tooltip text that looks like markup as markup, so
// such a text is escaped, its blanks and line breaks kept as they stand.
QString AsTooltip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

// The longest text the editor holds. A line edit lays its whole text out on every change and keeps
// an undo step per inserted character, which for a pasted text of many megabytes takes minutes
// and gigabytes; the cell itself holds a text of any length.
constexpr qsizetype kEditorCharacters = 1'000'000;

// Shown in an editor whose cell holds a longer text, in place of that text.
QString TooLongToEdit(qsizetype length) {
  return QString::fromStdString(::TooLongToEdit(QLocale().toString(length).toStdString()));
}

// The first `length` characters of `text`, one fewer where the last would split a surrogate pair.
QString Beginning(const QString& text, qsizetype length) {
  if (text.size() <= length) return text;
  if (length > 0 && text.at(length - 1).isHighSurrogate()) --length;
  return text.left(length);
}

QString VisiblePart(const QString& text, int width) {
  return Beginning(text, static_cast<qsizetype>(VisibleCharacters(width)));
}

// How a cell is painted: its background and the colour of its text.
struct CellLook {
  QBrush background;
  QColor text;
};

CellLook PlainLook(const QPalette& palette) {
  return {palette.brush(QPalette::Base), palette.color(QPalette::Text)};
}

// Selected cells of the grid that has the keyboard focus take the selection colour; those of any
// other grid a grey of the palette that stands out from the cells by 3 : 1 (the inactive
// selection colour of many palettes is the active one, or a pale tint of it, which does not),
// with whichever text colour reads better on it.
CellLook SelectedLook(const QPalette& palette, bool focused_grid) {
  const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
  if (focused_grid) return {active, palette.color(QPalette::Active, QPalette::HighlightedText)};
  const QColor base = palette.color(QPalette::Inactive, QPalette::Base);
  const QColor text = palette.color(QPalette::Inactive, QPalette::Text);
  const QColor grey = StandingOut({palette.color(QPalette::Inactive, QPalette::Mid),
                                   palette.color(QPalette::Inactive, QPalette::Dark),
                                   palette.color(QPalette::Inactive, QPalette::Shadow), text},
                                  base);
  return {grey, ReadableOn(grey, text, base)};
}

// Whether the keyboard focus is in `view` (on it or in its open editor) in the active window.
bool HasKeyboardFocus(const QWidget* view) {
  const QWidget* focus = QApplication::focusWidget();
  return view && focus && view->isActiveWindow() && (focus == view || view->isAncestorOf(focus));
}

// A dotted frame just inside the focused cell, in its text colour, in every style: the styles'
// own focus frames show only after a key has moved the focus, and some of them in the selection
// colour, which does not show on a selected cell.
void DrawFocusFrame(QPainter* painter, const QRect& cell, const QColor& colour) {
  QPen pen(colour, 0, Qt::DotLine);  // one device pixel at any scale
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
}

}  // namespace

GridCellDelegate::GridCellDelegate(GridCells* cells, QObject* parent)
    : QStyledItemDelegate(parent), cells_(cells) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
  // A child of the grid itself rather than of the cell area, so that assistive technology finds
  // it in the grid; owned by the grid and destroyed by the view.
  QWidget* grid = parent->parentWidget() ? parent->parentWidget() : parent;
  auto* editor = new QLineEdit(grid);
  // Named after the grid and the column, so that a reader tells which cell the typing goes to.
  editor->setAccessibleName(QString::fromStdString(
      CellEditorName(grid->accessibleName().toStdString(), index.column(), cells_->columnCount())));
  editor->setFrame(false);
  editor->setMaxLength(std::numeric_limits<int>::max());  // no typed or pasted text is cut
  editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  editor->setTextMargins(0, kCellTextOffset - 1, 0, 0);
  // Every change is stored in the cell at once, not only when the editor closes.
  const QPersistentModelIndex cell(index);
  GridCells* cells = cells_;
  connect(editor, &QLineEdit::textChanged, editor, [cells, cell, editor](const QString& text) {
    editor->setToolTip({});  // a text typed in place of one too long to edit
    if (cell.isValid()) cells->SetText(cell.column(), cell.row(), text);
  });
  editor_ = editor;
  editing_cell_ = cell;
  text_before_editing_ = cells_->Text(index.column(), index.row());
  return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString& text = cells_->Text(index.column(), index.row());
  if (text.size() > kEditorCharacters) {
    ShowTooLong(line, text.size());
    return;
  }
  // The view calls this again whenever the cell changes, which includes each keystroke stored
  // from this very editor; setting the same text again would move the caret.
  if (line->text() != text) line->setText(text);
}

// The editor stands empty for a text it cannot hold, and says so; what is typed replaces the text.
void GridCellDelegate::ShowTooLong(QLineEdit* editor, qsizetype length) const {
  const QSignalBlocker quiet(editor);  // the cell keeps its text until something is typed
  editor->clear();
  editor->setPlaceholderText(TooLongToEdit(length));
  editor->setToolTip(editor->placeholderText());
}

// Puts `inserted` in place of the editor's selection, or at its caret. A text too long for the
// editor goes to the cell directly, and the editor says it is too long. True if done here.
bool GridCellDelegate::InsertedDirectly(QLineEdit* editor, const QString& inserted) const {
  const QString& current = editor->text();
  const qsizetype kept = current.size() - editor->selectedText().size();
  if (kept + inserted.size() <= kEditorCharacters || !editing_cell_.isValid()) return false;
  const qsizetype start =
      editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
  const qsizetype end = start + editor->selectedText().size();
  const QString text = current.left(start) + inserted + current.mid(end);
  cells_->SetText(editing_cell_.column(), editing_cell_.row(), text);
  ShowTooLong(editor, text.size());
  return true;
}

// Esc, and a text stored past the editor: the cell takes `text` whatever the editor can hold.
void GridCellDelegate::PutBack(QLineEdit* editor, const QString& text) const {
  if (editing_cell_.isValid()) cells_->SetText(editing_cell_.column(), editing_cell_.row(), text);
  if (text.size() > kEditorCharacters) {
    ShowTooLong(editor, text.size());
  } else {
    const QSignalBlocker quiet(editor);
    editor->setText(text);
  }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                                    const QModelIndex& index) const {
  // An editor standing in for a text too long for it holds nothing to store.
  if (static_cast<QLineEdit*>(editor)->text().isEmpty() &&
      cells_->Text(index.column(), index.row()).size() > kEditorCharacters) {
    return;
  }
  cells_->SetText(index.column(), index.row(), static_cast<QLineEdit*>(editor)->text());
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // A closed editor lingers until it is deleted later; it is no longer the open one.
  if (editor == editor_) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

// The cell's place in the cell area, clipped to that area, in the coordinates of the grid, whose
// child the editor is.
void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& /*index*/) const {
  const QWidget* area = static_cast<const QAbstractScrollArea*>(option.widget)->viewport();
  editor->setGeometry(option.rect.intersected(area->rect()).translated(area->pos()));
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool focused_grid = HasKeyboardFocus(option.widget);
  const CellLook look = option.state.testFlag(QStyle::State_Selected)
                            ? SelectedLook(option.palette, focused_grid)
                            : PlainLook(option.palette);

  // The view hands over the cell's whole section; the cell is that without its grid line, which
  // the view draws over the section's end.
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  const QRect cell = view ? view->visualRect(index) : option.rect;
  painter->save();
  painter->fillRect(option.rect, look.background);
  painter->setClipRect(cell);
  painter->setPen(look.text);
  painter->setFont(option.font);
  const QRect text_area = cell.adjusted(kCellTextOffset, kCellTextOffset, 0, 0);
  const QString text = VisiblePart(cells_->Text(index.column(), index.row()), text_area.width());
  // Unclipped width: a long text is cut at the cell's edge, not elided.
  painter->drawText(
      QRect(text_area.topLeft(), QSize(std::numeric_limits<short>::max(), text_area.height())),
      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  if (focused_grid && option.state.testFlag(QStyle::State_HasFocus)) {
    DrawFocusFrame(painter, cell, look.text);
  }
  painter->restore();
}

bool GridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || !index.isValid()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  const QRect cell = view->visualRect(index);
  const int room = cell.width() - kCellTextOffset;
  const QString& text = cells_->Text(index.column(), index.row());
  const QString shown = VisiblePart(text, room);
  if (shown.size() < text.size() || QFontMetrics(option.font).horizontalAdvance(shown) > room) {
    // Beyond what a screen holds, a tooltip only takes long to lay out.
    const auto most = static_cast<qsizetype>(kTipCharacters);
    const QString tip = text.size() <= most ? text : Beginning(text, most) + QChar(0x2026);
    QToolTip::showText(event->globalPos(), AsTooltip(tip), view->viewport(), cell);
  } else {
    QToolTip::hideText();
  }
  return true;
}

// The line edit's own menu, whose Paste takes a long text past the editor as Ctrl+V does.
void GridCellDelegate::ShowContextMenu(QLineEdit* editor, const QPoint& where) const {
  const std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    action->disconnect();
    connect(action, &QAction::triggered, editor, [this, editor] {
      if (!InsertedDirectly(editor, QApplication::clipboard()->text())) editor->paste();
    });
  }
  menu->exec(where);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  // Switching to another window leaves the editor open, with its text and caret; it closes only
  // when the focus moves to another control of this window.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
    return false;
  }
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
    // Esc gives up the edit: the cell holds again what it held when the editor opened, stored
    // the way every keystroke is.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      if (auto* editor = qobject_cast<QLineEdit*>(object)) {
        PutBack(editor, text_before_editing_);
        emit closeEditor(editor, NoHint);
      }
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      auto* editor = qobject_cast<QLineEdit*>(object);
      if (editor && InsertedDirectly(editor, QApplication::clipboard()->text())) return true;
    }
  }
  // The other ways a text is pasted: the context menu, and the selection with the middle button.
  if (auto* editor = qobject_cast<QLineEdit*>(object); editor && editor == editor_) {
    if (event->type() == QEvent::ContextMenu) {
      ShowContextMenu(editor, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QApplication::clipboard()->supportsSelection() &&
        InsertedDirectly(editor, QApplication::clipboard()->text(QClipboard::Selection))) {
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
