// A push button: a system button window on its form. A click, or Enter or the space bar while
// it has the keyboard focus, calls its OnClick handler through the form's window procedure.
#pragma once

#include "framework/win32/t_control.h"

class TForm;

class TButton : public TControl {
 public:
  explicit TButton(TForm& form);

  void SetCaption(const String& caption);
  void SetOnClick(TNotifyEvent handler) { on_click_ = std::move(handler); }
  // Runs the OnClick handler; what it throws goes to the caller.
  void Click();

 private:
  TNotifyEvent on_click_;
};
