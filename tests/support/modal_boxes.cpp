#include "tests/support/modal_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "tests/support/wayland_frames.h"

ModalBoxCloser::ModalBoxCloser(std::vector<ShownBox>* shown, QObject* parent)
    : QObject(parent), shown_(shown) {
  watcher_.setInterval(5);
  connect(&watcher_, &QTimer::timeout, this, &ModalBoxCloser::CloseShownBox);
  watcher_.start();
}

namespace {

// The icon that the box shows, told by its picture: the error icon of the box's style, or none.
QMessageBox::Icon ShownIcon(const ErrorBox& box) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("icon"));
  if (!label || label->pixmap().isNull()) return QMessageBox::NoIcon;
  const QPixmap shown = label->pixmap();
  const QPixmap error =
      box.style()
          ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
          .pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
  return shown.toImage() == error.toImage() ? QMessageBox::Critical : QMessageBox::NoIcon;
}

}  // namespace

void ModalBoxCloser::CloseShownBox() {
  // The wait for the box's last frame runs events, in which the watcher fires again.
  if (closing_) return;
  const QScopedValueRollback closing(closing_, true);
  auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // A box is read once while it is open; one that is still open after a click is closed again.
  if (box != open_) {
    open_ = box;
    box->installEventFilter(this);
    QAbstractButton* ok = box->OkButton();
    shown_->push_back({box->windowTitle(), box->Text(), ShownIcon(*box),
                       static_cast<int>(box->findChildren<QAbstractButton*>().size()),
                       ok && ok->text().remove(u'&') == QStringLiteral("OK"), box->windowModality(),
                       box->frameGeometry(), box->screen()->availableGeometry()});
  }
  AwaitLastFrameAnswered(box);
  if (!box->isVisible()) return;
  if (QAbstractButton* ok = box->OkButton()) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

bool ModalBoxCloser::eventFilter(QObject* object, QEvent* event) {
  // Once hidden, the box counts as a new one if it is shown again.
  if (event->type() == QEvent::Hide && object == open_) open_.clear();
  return false;
}

std::vector<ShownBox> CloseBoxesShownBy(const std::function<void()>& action) {
  const bool window_was_active = QApplication::activeWindow() != nullptr;
  std::vector<ShownBox> shown;
  {
    const ModalBoxCloser closer(&shown);
    action();
  }
  // Closing a box activates the window under it again once events run, as a user's next input
  // would find it.
  if (!shown.empty() && window_was_active) {
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }))
        << "no window became active again after the box closed";
  }
  return shown;
}
