// What every control of a form takes from the form's description on Qt: its place and size and
// what a screen reader says of it. Each control class is a Qt widget and a TControl.
#pragma once

#include <QWidget>

#include "framework/common/basic_types.h"

class TControl : public TObject {
 public:
  // At 96 dpi; Qt scales it to the screen.
  void SetStoredBounds(int left, int top, int width, int height) {
    Widget().setGeometry(left, top, width, height);
  }
  void SetAccessibleName(const String& name) {
    Widget().setAccessibleName(QString::fromStdString(name));
  }
  void SetAccessibleDescription(const String& description) {
    Widget().setAccessibleDescription(QString::fromStdString(description));
  }

 private:
  QWidget& Widget() { return dynamic_cast<QWidget&>(*this); }
};
