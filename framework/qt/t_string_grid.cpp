#include "framework/qt/t_string_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/common/cell_place.h"
#include "framework/common/tab_wrap.h"
#include "framework/qt/grid_accessible.h"
#include "framework/qt/grid_cell_delegate.h"
#include "framework/qt/grid_cells.h"
#include "framework/qt/palette_contrast.h"

namespace {

bool IsTabKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Whether `text` begins with a character of code 32 or above, rather than a control character.
bool StartsWithCharacter(const QString& text) {
  return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

// A key that types a character (code 32 or above) rather than a shortcut or a movement.
bool TypesCharacter(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key.key() == Qt::Key_Delete) return false;
  return StartsWithCharacter(key.text());
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent),
      cells_(new GridCells(col_count_, row_count_, this)),
      delegate_(new GridCellDelegate(cells_, this)) {
  setModel(cells_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  // A sunken edge two pixels wide on each side.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setEditTriggers(NoEditTriggers);  // the grid opens its editor itself, by its own rules
  setSelectionBehavior(SelectItems);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  // Scrolling by whole cells, the view shows a scroll bar on an axis only while not all cells fit
  // on it and there is another cell to scroll to: none for a single row cut by the grid's height.
  connect(delegate_, &GridCellDelegate::TabPressed, this, &TStringGrid::OnEditorTab);
  // The focus may leave the grid from its editor, which the grid's own focus events miss.
  connect(delegate_, &QAbstractItemDelegate::closeEditor, viewport(),
          qOverload<>(&QWidget::update));
  focus_follower_ = connect(qApp, &QApplication::focusChanged, this, &TStringGrid::OnFocusChanged);
  ApplyCounts();
  ApplyOptions();
}

// The focus moves while the widget part of the grid is torn down, after the grid itself is gone.
TStringGrid::~TStringGrid() { disconnect(focus_follower_); }

String TStringGrid::Cells(int column, int row) const {
  return cells_->Text(column, row).toStdString();
}

void TStringGrid::SetCells(int column, int row, const String& text) {
  cells_->SetText(column, row, QString::fromStdString(text));
  if (!QAccessible::isActive() || row < 0 || row >= row_count_) return;
  // A command writes its results while the focus stays where it is, on the button that ran it: a
  // reader would hear nothing of them. They are announced once the command has returned.
  if (first_written_row_ < 0) {
    QMetaObject::invokeMethod(this, &TStringGrid::AnnounceWrittenRows, Qt::QueuedConnection);
    first_written_row_ = last_written_row_ = row;
  }
  first_written_row_ = std::min(first_written_row_, row);
  last_written_row_ = std::max(last_written_row_, row);
}

// The announcement is a notification in the grid that shows as the rows are written: the event a
// screen reader presents wherever the focus is, as an alert is, and which it keeps among its
// notifications. Each command's results are announced, the same results again too.
void TStringGrid::AnnounceWrittenRows() {
  const int first = std::min(first_written_row_, row_count_ - 1);
  const int last = std::min(last_written_row_, row_count_ - 1);
  first_written_row_ = last_written_row_ = -1;
  if (!QAccessible::isActive() || first < 0) return;
  std::vector<String> texts;
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < col_count_; ++column) texts.push_back(Cells(column, row));
  announcement_ = QString::fromStdString(RowAnnouncement(accessibleName().toStdString(), texts));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
  const auto* table = dynamic_cast<GridAccessible*>(grid);
  const int child = table ? table->AnnouncementIndex() : -1;
  if (child < 0) return;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  renamed.setChild(child);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  shown.setChild(child);
  QAccessible::updateAccessibility(&shown);
}

void TStringGrid::SettingsChanged(Change change) {
  switch (change) {
    case Change::kCounts:
      ApplyCounts();
      break;
    case Change::kSizes:
      ApplySizes();
      break;
    case Change::kLines:
    case Change::kOptions:
      ApplyOptions();
      break;
  }
}

int TStringGrid::Col() const { return currentIndex().column(); }

bool TStringGrid::EditorMode() const { return delegate_->Editor() != nullptr; }

QWidget* TStringGrid::CellEditor() const { return delegate_->Editor(); }

int TStringGrid::ColumnLine() const {
  return HasOption(options_, goVertLine) ? grid_line_width_ : 0;
}

int TStringGrid::RowLine() const { return HasOption(options_, goHorzLine) ? grid_line_width_ : 0; }

QRect TStringGrid::visualRect(const QModelIndex& index) const {
  const QRect section = QTableView::visualRect(index);
  return section.isValid() ? section.adjusted(0, 0, -ColumnLine(), -RowLine()) : section;
}

void TStringGrid::ApplyCounts() {
  cells_->Resize(col_count_, row_count_);
  ApplySizes();
  if (!currentIndex().isValid()) FocusCell(0, 0);
}

void TStringGrid::ApplySizes() {
  // A section holds the cell and the grid line that follows it.
  horizontalHeader()->setDefaultSectionSize(default_col_width_ + ColumnLine());
  verticalHeader()->setDefaultSectionSize(default_row_height_ + RowLine());
}

void TStringGrid::ApplyOptions() {
  cells_->SetEditable(HasOption(options_, goEditing));
  setShowGrid(false);  // the grid draws its lines itself, even at any scale
  setSelectionMode(HasOption(options_, goRangeSelect) ? ContiguousSelection : SingleSelection);
  setTabKeyNavigation(HasOption(options_, goTabs));
  ApplySizes();
}

void TStringGrid::FocusCell(int column, int row) {
  const QModelIndex cell = cells_->index(row, column);
  if (!cell.isValid()) return;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::OpenEditor(EditorStart start) {
  const QModelIndex current = currentIndex();
  if (!HasOption(options_, goEditing) || !current.isValid()) return;
  if (!EditorMode()) edit(current);
  QLineEdit* editor = delegate_->Editor();
  if (!editor) return;
  editor->setFocus();
  if (start == EditorStart::kSelectAll) {
    editor->selectAll();
  } else {
    editor->deselect();
    editor->end(false);
  }
}

// Tab moves one cell on in reading order, from the last cell back to the first.
void TStringGrid::MoveByTab(bool forward) {
  const QModelIndex current = currentIndex();
  const GridCell next =
      CellAfterTab({current.column(), current.row()}, col_count_, row_count_, forward);
  FocusCell(next.column, next.row);
}

void TStringGrid::OnEditorTab(bool forward) {
  if (HasOption(options_, goTabs)) {
    MoveByTab(forward);
  } else {
    focusNextPrevChild(forward);
  }
}

bool TStringGrid::event(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    const bool handled = QTableView::event(event);
    DrawSunkenEdge();
    return handled;
  }
  // The grid keeps Tab for itself whatever the modifiers, before Qt's focus handling sees it.
  if (event->type() == QEvent::KeyPress && HasOption(options_, goTabs)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsTabKey(*key)) {
      MoveByTab(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
      return true;
    }
  }
  return QTableView::event(event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const bool editing = HasOption(options_, goEditing);
  switch (event->key()) {
    case Qt::Key_F2:
      if (editing && event->modifiers() == Qt::NoModifier) OpenEditor(EditorStart::kCaretAtEnd);
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in a grid opens the editor, and never reaches a button.
      if (editing) OpenEditor(EditorStart::kSelectAll);
      event->accept();
      return;
    case Qt::Key_Backspace:
      break;
    default:
      if (!TypesCharacter(*event)) {
        QTableView::keyPressEvent(event);
        return;
      }
  }
  // A typed character or Backspace replaces the cell's text through a freshly opened editor. A
  // character that the editor declines (a control or unassigned character) comes on to the grid,
  // the editor's parent: it is dropped, neither sent back to the editor nor reopening it.
  const QLineEdit* open = delegate_->Editor();
  const bool declined = forwarding_key_ || (open && open->hasFocus());
  if (editing && !declined) {
    OpenEditor(EditorStart::kSelectAll);
    if (QLineEdit* editor = delegate_->Editor()) {
      const QScopedValueRollback<bool> forwarding(forwarding_key_, true);
      const std::unique_ptr<QKeyEvent> copy(event->clone());
      QApplication::sendEvent(editor, copy.get());
    }
  }
  event->accept();
}

// Text composed by an input method or a dead key reaches a closed cell as a commit rather than
// as a key; it opens the editor and replaces the cell's text exactly as a typed character does.
// A composition still in progress shows nothing until it is committed.
void TStringGrid::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  if (!HasOption(options_, goEditing) || EditorMode() || forwarding_key_) return;
  if (!StartsWithCharacter(event->commitString())) return;
  OpenEditor(EditorStart::kSelectAll);
  if (QLineEdit* editor = delegate_->Editor()) {
    const QScopedValueRollback<bool> forwarding(forwarding_key_, true);
    QApplication::sendEvent(editor, event);
  }
}

// The current cell is drawn one way in the grid that has the focus and another in any other
// grid, so the whole grid is repainted as the focus comes and goes.
void TStringGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
  // Qt announces the grid itself once this returns; the current cell, with its text, is
  // announced after that, so that a reader entering the grid hears where the typing goes.
  if (QAccessible::isActive()) {
    QMetaObject::invokeMethod(this, &TStringGrid::AnnounceFocusedCell, Qt::QueuedConnection);
  }
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  if (!HasOption(options_, goEditing) || event->button() != Qt::LeftButton) {
    QTableView::mousePressEvent(event);
    return;
  }
  // In an editing grid the mouse only moves the focused cell; a click on the focused cell opens
  // its editor.
  event->accept();
  const QModelIndex hit = indexAt(event->position().toPoint());
  if (!hit.isValid()) return;
  if (hit == currentIndex()) {
    OpenEditor(EditorStart::kSelectAll);
  } else {
    FocusCell(hit.column(), hit.row());
  }
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (HasOption(options_, goEditing) && event->buttons() != Qt::NoButton) {
    event->accept();  // no selecting by dragging in an editing grid
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (HasOption(options_, goEditing) && event->button() == Qt::LeftButton) {
    event->accept();
    if (indexAt(event->position().toPoint()) == currentIndex()) {
      OpenEditor(EditorStart::kSelectAll);
    }
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

void TStringGrid::keyboardSearch(const QString& /*search*/) {
  // Typing never moves the focused cell to a matching text.
}

// Qt's table view names a cell to assistive technology by its place among the header sections as
// well, which this grid keeps hidden and out of its accessible table; the grid names each cell by
// its place among the cells alone, and only while it has the focus does a cell take it.
void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);  // without the table view's event
  viewport()->update();  // the pixels that rounding leaves beside a cell belong to no cell's rect
  if (entered_) {
    entered_ = false;
    DescriptionChanged(previous);
  }
  AnnounceFocusedCell();
}

QString TStringGrid::EntryHint(int column, int row) const {
  if (!entered_ || currentIndex() != cells_->index(row, column)) return {};
  return accessibleDescription();
}

// A grid keeps Tab for itself, so the way out of it has to be told; a reader speaks the
// description of the focused cell, never the grid's own, so the cell that takes the focus as it
// enters carries the grid's description, once for each entry.
void TStringGrid::OnFocusChanged(QWidget* old, QWidget* now) {
  const auto inside = [this](const QWidget* widget) {
    return widget && (widget == this || isAncestorOf(widget));
  };
  if (now == this && !inside(old)) {
    entered_ = true;
    DescriptionChanged(currentIndex());
  } else if (now != this) {
    EndEntry();
  }
}

void TStringGrid::EndEntry() {
  if (!entered_) return;
  entered_ = false;
  DescriptionChanged(currentIndex());
}

void TStringGrid::DescriptionChanged(const QModelIndex& cell) {
  if (!QAccessible::isActive() || !cell.isValid()) return;
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  changed.setChild(GridAccessible::ChildIndex(cell.column(), cell.row(), col_count_));
  QAccessible::updateAccessibility(&changed);
}

void TStringGrid::AnnounceFocusedCell() {
  const QModelIndex current = currentIndex();
  if (!QAccessible::isActive() || !current.isValid() || !hasFocus()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(GridAccessible::ChildIndex(current.column(), current.row(), col_count_));
  QAccessible::updateAccessibility(&focus);
}

// A reader that keeps what it has heard of each cell learns every new text at once, whether the
// user typed it or a command wrote it.
void TStringGrid::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                              const QList<int>& roles) {
  QTableView::dataChanged(top_left, bottom_right, roles);
  if (!QAccessible::isActive() || !roles.contains(Qt::DisplayRole)) return;
  for (int row = top_left.row(); row <= bottom_right.row(); ++row) {
    for (int column = top_left.column(); column <= bottom_right.column(); ++column) {
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      renamed.setChild(GridAccessible::ChildIndex(column, row, col_count_));
      QAccessible::updateAccessibility(&renamed);
    }
  }
}

void TStringGrid::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);  // without the table view's events
  viewport()->update();
  if (!QAccessible::isActive()) return;
  for (auto [cells, change] : {std::pair{&selected, QAccessible::SelectionAdd},
                               std::pair{&deselected, QAccessible::SelectionRemove}}) {
    for (const QModelIndex& cell : cells->indexes()) {
      QAccessibleEvent event(this, change);
      event.setChild(GridAccessible::ChildIndex(cell.column(), cell.row(), col_count_));
      QAccessible::updateAccessibility(&event);
    }
  }
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  DrawGridLines();
}

// At a fractional scale a line one pixel wide falls across device pixels, and Qt's own lines come
// out one or two pixels wide by turns. Each line is drawn here as a whole number of device pixels,
// the same for every line, at the end of its section; the cells take up what rounding leaves.
void TStringGrid::DrawGridLines() {
  if (ColumnLine() == 0 && RowLine() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The style's line colour where it stands out from the cells by 3 : 1, else a darker grey of
  // the palette: some styles draw their lines in a tint too pale to see.
  const QColor colour = StandingOut(
      {QColor::fromRgba(
           static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))),
       palette().color(QPalette::Mid), palette().color(QPalette::Dark),
       palette().color(QPalette::Shadow), palette().color(QPalette::Text)},
      palette().color(QPalette::Base));
  const qreal ratio = viewport()->devicePixelRatioF();
  const auto device_pixels = [ratio](int line) {
    return line > 0 ? std::max(1, static_cast<int>(line * ratio)) : 0;
  };
  const int column_line = device_pixels(ColumnLine());
  const int row_line = device_pixels(RowLine());
  const int width = qRound(viewport()->width() * ratio);
  const int height = qRound(viewport()->height() * ratio);
  QPainter painter(viewport());
  painter.scale(1 / ratio, 1 / ratio);  // device pixels
  for (int column = 0; column_line > 0 && column < col_count_; ++column) {
    const int end = qRound((columnViewportPosition(column) + columnWidth(column)) * ratio);
    if (end > 0 && end - column_line < width) {
      painter.fillRect(end - column_line, 0, column_line, height, colour);
    }
  }
  for (int row = 0; row_line > 0 && row < row_count_; ++row) {
    const int end = qRound((rowViewportPosition(row) + rowHeight(row)) * ratio);
    if (end > 0 && end - row_line < height)
      painter.fillRect(0, end - row_line, width, row_line, colour);
  }
}

// The sunken edge, two lines on each side, drawn over the frame in whole device pixels so that it
// meets the cell area exactly: at a fractional scale the frame's own lines leave a pixel of the
// background between them and the cells. The outer line takes the larger half.
void TStringGrid::DrawSunkenEdge() {
  if (frameWidth() <= 0) return;
  const qreal ratio = devicePixelRatioF();
  const int edge = qRound(viewport()->x() * ratio);
  const int outer = (edge + 1) / 2;
  const int inner = edge - outer;
  const int width = qRound(this->width() * ratio);
  const int height = qRound(this->height() * ratio);
  QPainter painter(this);
  painter.scale(1 / ratio, 1 / ratio);
  const QPalette& colours = palette();
  const auto band = [&](int inset, int thickness, const QColor& top_left,
                        const QColor& bottom_right) {
    if (thickness <= 0) return;
    const int w = width - 2 * inset;
    const int h = height - 2 * inset;
    painter.fillRect(inset, inset + h - thickness, w, thickness, bottom_right);
    painter.fillRect(inset + w - thickness, inset, thickness, h, bottom_right);
    painter.fillRect(inset, inset, w - thickness, thickness, top_left);
    painter.fillRect(inset, inset, thickness, h - thickness, top_left);
  };
  band(0, outer, colours.color(QPalette::Dark), colours.color(QPalette::Light));
  band(outer, inner, colours.color(QPalette::Shadow), colours.color(QPalette::Midlight));
}
