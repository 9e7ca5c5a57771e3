// Reads and closes the modal error boxes that are shown, the way a user would: each box is
// found while it is shown and closed by a click on its OK button.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "framework/qt/error_display.h"

struct ShownBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int button_count = 0;
  bool has_ok_button = false;
  Qt::WindowModality modality = Qt::NonModal;
  QRect frame;   // the box's place, frame included, as it was shown
  QRect screen;  // the part of its screen that windows may take
};

// While it exists, records every box shown into `shown` and closes it.
class ModalBoxCloser : public QObject {
 public:
  ModalBoxCloser(std::vector<ShownBox>* shown, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void CloseShownBox();

  std::vector<ShownBox>* shown_;
  // The box that is open and already read; null once it is hidden or gone, so that neither the
  // same box shown again nor a new box built at its address is missed.
  QPointer<ErrorBox> open_;
  QTimer watcher_;
  bool closing_ = false;
};

// Runs `action` and returns every box it showed, in order.
std::vector<ShownBox> CloseBoxesShownBy(const std::function<void()>& action);
