#include "framework/qt/t_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "framework/qt/accessible_controls.h"
#include "framework/qt/t_application.h"
#include "framework/qt/t_label.h"

namespace {

// The distance to scroll so that a span from `start`, `length` long, shows in a view from 0 to
// `view`; its start wins when it does not fit.
int ShiftIntoView(int start, int length, int view) {
  if (start < 0) return start;
  if (start + length > view) return std::min(start + length - view, start);
  return 0;
}

}  // namespace

TForm::TForm(TComponent* owner) : QWidget(qobject_cast<QWidget*>(owner), Qt::Window) {
  // A form's background is the colour of button faces.
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  InstallAccessibleControls();
  AddControlKeys();
  // A control that takes the focus while scrolled out of sight is scrolled into view.
  focus_follower_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (QWidget* control = ControlOf(now)) ScrollIntoView(control);
      });
}

// The focus moves while the widget part of the form is torn down, after the form itself is gone.
TForm::~TForm() { disconnect(focus_follower_); }

void TForm::SetLeft(int left) {
  left_ = left;
  move(left_, top_);
}

void TForm::SetTop(int top) {
  top_ = top;
  move(left_, top_);
}

// What the description leaves out is taken from the parent.
void TForm::SetFont(const StoredFont& stored) {
  QFont font;
  if (stored.family) font.setFamily(QString::fromStdString(*stored.family));
  if (stored.point_size) font.setPointSize(*stored.point_size);
  if (stored.bold) font.setBold(*stored.bold);
  if (stored.italic) font.setItalic(*stored.italic);
  setFont(font);
}

void TForm::SetTabOrder(std::initializer_list<TObject*> controls) {
  QWidget* previous = nullptr;
  for (TObject* control : controls) {
    auto* widget = dynamic_cast<QWidget*>(control);
    if (previous && widget) QWidget::setTabOrder(previous, widget);
    if (widget) previous = widget;
  }
}

// Taken from the list of children as it stands: Qt's general search (findChildren) would page in
// code of Qt's that nothing else runs before the first paint.
QList<QWidget*> TForm::ChildWidgets() const {
  QList<QWidget*> widgets;
  for (QObject* child : children()) {
    if (child->isWidgetType()) widgets.push_back(static_cast<QWidget*>(child));
  }
  return widgets;
}

void TForm::Loaded() {
  QRect covered;
  for (QWidget* control : ChildWidgets()) {
    if (auto* label = qobject_cast<TLabel*>(control)) label->AdjustBounds();
    covered |= control->geometry();
  }
  controls_extent_ = QSize(covered.x() + covered.width(), covered.y() + covered.height());
  outer_size_ = size();
  move(left_, top_);
  UpdateScrollBars();
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
      NameTaskbarEntry();
      FitOuterSize();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      FitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

// The stored size is the outer size, frame included; the frame is known only once a window
// manager has framed the window. Without a frame, outer and inner size are one.
void TForm::FitOuterSize() {
  if (outer_size_fitted_ || !isVisible() || outer_size_.isEmpty()) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame == QSize(0, 0)) return;
  outer_size_fitted_ = true;
  resize(outer_size_ - frame);
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateScrollBars();
}

void TForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the main form ends the program.
  if (event->isAccepted() && Application && Application->MainForm() == this) {
    Application->Terminate();
  }
}

// Made only when first needed, so that a form that is never made too small has no controls
// beyond those of its description.
void TForm::CreateScrollBars() {
  horizontal_bar_ = new QScrollBar(Qt::Horizontal, this);
  vertical_bar_ = new QScrollBar(Qt::Vertical, this);
  // The square between the two bars, painted over whatever control lies beneath it.
  scroll_corner_ = new QWidget(this);
  scroll_corner_->setBackgroundRole(backgroundRole());
  scroll_corner_->setAutoFillBackground(true);
  // An arrow click moves by a line of text, as a scrolling text does.
  const int line = fontMetrics().lineSpacing();
  for (QScrollBar* bar : {horizontal_bar_, vertical_bar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(line);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      ScrollTo({horizontal_bar_->value(), vertical_bar_->value()});
    });
  }
}

void TForm::UpdateScrollBars() {
  const QSize area = size();
  const QSize extent = controls_extent_;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool horizontal = extent.width() > area.width();
  const bool vertical = extent.height() > area.height() - (horizontal ? bar : 0);
  if (vertical && !horizontal) horizontal = extent.width() > area.width() - bar;
  if (!horizontal_bar_) {
    if (!horizontal && !vertical) return;
    CreateScrollBars();
  }

  const int visible_width = area.width() - (vertical ? bar : 0);
  const int visible_height = area.height() - (horizontal ? bar : 0);
  horizontal_bar_->setRange(0, horizontal ? extent.width() - visible_width : 0);
  horizontal_bar_->setPageStep(std::max(visible_width, 1));
  horizontal_bar_->setGeometry(0, visible_height, visible_width, bar);
  horizontal_bar_->setVisible(horizontal);
  vertical_bar_->setRange(0, vertical ? extent.height() - visible_height : 0);
  vertical_bar_->setPageStep(std::max(visible_height, 1));
  vertical_bar_->setGeometry(visible_width, 0, bar, visible_height);
  vertical_bar_->setVisible(vertical);
  scroll_corner_->setGeometry(visible_width, visible_height, bar, bar);
  scroll_corner_->setVisible(horizontal && vertical);
  for (QWidget* part : {static_cast<QWidget*>(horizontal_bar_),
                        static_cast<QWidget*>(vertical_bar_), scroll_corner_})
    part->raise();
}

void TForm::ScrollTo(QPoint offset) {
  const QPoint delta = scroll_offset_ - offset;
  if (delta.isNull()) return;
  scroll_offset_ = offset;
  for (QWidget* control : ChildWidgets()) {
    if (control != horizontal_bar_ && control != vertical_bar_ && control != scroll_corner_)
      control->move(control->pos() + delta);
  }
}

// The wheel over the form, or over a control that does not scroll itself, scrolls the form.
void TForm::wheelEvent(QWheelEvent* event) {
  event->ignore();
  if (!horizontal_bar_) return;
  const QPoint delta = event->angleDelta();
  const bool sideways = std::abs(delta.x()) > std::abs(delta.y()) || !vertical_bar_->isVisible();
  QScrollBar* bar = sideways ? horizontal_bar_ : vertical_bar_;
  if (bar->isVisible()) QApplication::sendEvent(bar, event);
}

void TForm::ScrollIntoView(const QWidget* control) {
  if (!horizontal_bar_) return;
  const QRect place = control->geometry();
  const int visible_width = width() - (vertical_bar_->isVisible() ? vertical_bar_->width() : 0);
  const int visible_height =
      height() - (horizontal_bar_->isVisible() ? horizontal_bar_->height() : 0);
  horizontal_bar_->setValue(horizontal_bar_->value() +
                            ShiftIntoView(place.x(), place.width(), visible_width));
  vertical_bar_->setValue(vertical_bar_->value() +
                          ShiftIntoView(place.y(), place.height(), visible_height));
}

// The control of this form that holds `widget`: the form's child that is it or contains it.
QWidget* TForm::ControlOf(QWidget* widget) const {
  if (!widget || widget == this || widget->window() != this) return nullptr;
  while (widget->parentWidget() != this) widget = widget->parentWidget();
  return widget;
}

// No rule of the window gives F6 a meaning, so it is free to leave a control that keeps Tab for
// itself: without it a keyboard user could never leave the source grid.
void TForm::AddControlKeys() {
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { FocusNextControl(true); });
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this, [this] { FocusNextControl(false); });
}

// Walks the tab order from the control that has the focus to the next (or previous) control that
// takes the focus by Tab, passing over the focused control's own parts, such as a cell editor.
void TForm::FocusNextControl(bool forward) {
  QWidget* from = ControlOf(focusWidget());
  QWidget* start = from ? from : this;
  for (QWidget* next = start;;) {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    if (next == start) return;
    const bool own_part = from && from->isAncestorOf(next);
    if (own_part || next == this || next->window() != this) continue;
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

// The taskbar entry shows the application title, not the caption. Qt gives a window no taskbar
// entry apart from the window itself, but on X11 it passes the icon text on as the window's icon
// name (_NET_WM_ICON_NAME), which panels that label their entries by icon name show.
void TForm::NameTaskbarEntry() {
  if (Application && windowIconText() != Application->Title()) {
    setWindowIconText(Application->Title());
  }
}
