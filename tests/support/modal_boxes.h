// Reads and closes the modal message boxes that an action shows, the way a user would: each box
// is found while it is shown and closed by a click on its OK button.
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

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

// Runs `action` and returns every box it showed, in order.
std::vector<ShownBox> CloseBoxesShownBy(const std::function<void()>& action);
