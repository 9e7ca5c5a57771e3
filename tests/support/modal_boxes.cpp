#include "tests/support/modal_boxes.h"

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
  if (!box || box == last_box_ || !box->isVisible()) return;
  last_box_ = box;
  shown_->push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()),
                     box->button(QMessageBox::Ok) != nullptr, box->windowModality(),
                     box->frameGeometry(), box->screen()->availableGeometry()});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

std::vector<ShownBox> CloseBoxesShownBy(const std::function<void()>& action) {
  std::vector<ShownBox> shown;
  {
    const ModalBoxCloser closer(&shown);
    action();
  }
  // Closing a box activates the window under it again once events run, as a user's next input
  // would find it.
  if (!shown.empty()) {
    [[maybe_unused]] const bool active =
        QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; });
  }
  return shown;
}
