// A push button. While it has the keyboard focus, Enter presses it as the space bar does; each
// press calls its OnClick handler. The button shows its focus however the focus came to it.
#pragma once

#include <QPushButton>
#include <utility>

#include "framework/common/basic_types.h"

class TButton : public QPushButton, public TObject {
  Q_OBJECT

 public:
  static constexpr const char* kClassName = "TButton";

  explicit TButton(QWidget* parent = nullptr);

  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void initStyleOption(QStyleOptionButton* option) const override;

 private:
  TNotifyEvent on_click_;
};
