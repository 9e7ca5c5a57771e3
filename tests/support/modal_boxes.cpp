#include "tests/support/modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

std::vector<ShownBox> CloseBoxesShownBy(const std::function<void()>& action) {
  std::vector<ShownBox> shown;
  QPointer<QMessageBox> last;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == last || !box->isVisible()) return;
    last = box;
    shown.push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()),
                     box->button(QMessageBox::Ok) != nullptr, box->windowModality(),
                     box->frameGeometry(), box->screen()->availableGeometry()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
  });
  watcher.start();
  action();
  watcher.stop();
  // Closing a box activates the window under it again once events run, as a user's next input
  // would find it.
  if (!shown.empty()) {
    [[maybe_unused]] const bool active =
        QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; });
  }
  return shown;
}
