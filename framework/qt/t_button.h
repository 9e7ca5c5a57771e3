// A push button. While it has the keyboard focus, Enter presses it as the space bar does; each
// press calls its OnClick handler. The button shows its focus however the focus came to it.
#pragma once

#include <QPushButton>
#include <utility>

#include "framework/qt/t_control.h"

class TButton : public QPushButton, public TControl {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  void SetCaption(const String& caption) { setText(QString::fromStdString(caption)); }
  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  TNotifyEvent on_click_;
};
