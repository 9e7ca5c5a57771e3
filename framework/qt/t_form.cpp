#include "framework/qt/t_form.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QStyle>

#include "framework/qt/t_application.h"
#include "framework/qt/t_label.h"

TForm::TForm(TComponent* owner) : QWidget(qobject_cast<QWidget*>(owner), Qt::Window) {
  // A form's background is the colour of button faces.
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
}

TForm::~TForm() = default;

void TForm::SetLeft(int left) {
  left_ = left;
  move(left_, top_);
}

void TForm::SetTop(int top) {
  top_ = top;
  move(left_, top_);
}

void TForm::SetAutoScroll(bool auto_scroll) {
  auto_scroll_ = auto_scroll;
  UpdateScrollBars();
}

void TForm::Loaded() {
  QRect covered;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
  for (QScrollBar* bar : {horizontal_bar_, vertical_bar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      ScrollTo({horizontal_bar_->value(), vertical_bar_->value()});
    });
  }
}

void TForm::UpdateScrollBars() {
  const QSize area = size();
  const QSize extent = auto_scroll_ ? controls_extent_ : QSize();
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
  horizontal_bar_->raise();
  vertical_bar_->raise();
}

void TForm::ScrollTo(QPoint offset) {
  const QPoint delta = scroll_offset_ - offset;
  if (delta.isNull()) return;
  scroll_offset_ = offset;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != horizontal_bar_ && control != vertical_bar_)
      control->move(control->pos() + delta);
  }
}
