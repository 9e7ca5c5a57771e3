#include "tests/support/modal_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

ModalBoxCloser::ModalBoxCloser(std::vector<ShownBox>* shown, QObject* parent)
    : QObject(parent), shown_(shown) {
  watcher_.setInterval(5);
  connect(&watcher_, &QTimer::timeout, this, &ModalBoxCloser::CloseShownBox);
  watcher_.start();
}

void ModalBoxCloser::CloseShownBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // A box is read once while it is open; one that is still open after a click is closed again.
  if (box != open_) {
    open_ = box;
    box->installEventFilter(this);
    shown_->push_back({box->windowTitle(), box->text(), box->icon(),
                       static_cast<int>(box->buttons().size()),
                       box->button(QMessageBox::Ok) != nullptr, box->windowModality(),
                       box->frameGeometry(), box->screen()->availableGeometry()});
  }
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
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
