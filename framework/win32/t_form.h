// The base of the program's windows: a top-level window owned by the application's window,
// built from its stored description by the code that the build makes of it
// (tools/generate_form.py). Its stored place and size are those of its outer frame on
// the screen; its background is the colour of button faces; its controls take its font. It
// keeps the keyboard focus of its controls across activations, and closing the main form ends the
// program. As the dialog manager expects of a dialog, a button that takes the focus becomes the
// default push button, so that Enter presses it however the focus got there. A form smaller than
// its controls scrolls.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/win32/t_control.h"

class TButton;
class TLabel;

class TForm : public TControl {
 public:
  explicit TForm(TComponent* owner = nullptr);
  ~TForm() override;

  void SetCaption(const String& caption);
  HFONT Font() const {
    return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }

  // The place on the screen and the outer size, as stored.
  void SetLeft(int left);
  void SetTop(int top);
  void SetSize(int width, int height);
  // What the description leaves out of the font is that of the default GUI font.
  void SetFont(const StoredFont& font);
  // The dpi of the monitor that shows the form, read as the form is made and again when Windows
  // moves it to a monitor of another dpi; its font and controls follow it.
  DpiScale Scale() const override { return scale_; }

  // The id of a new child window; ids start clear of the dialog manager's IDOK and IDCANCEL.
  HMENU NextChildId() { return reinterpret_cast<HMENU>(next_child_id_++); }
  // A new control of the form, after those made before; the form owns it.
  template <class Control>
  Control& MakeControl(const String& name) {
    Control& control = Adopt(std::make_unique<Control>(*this));
    control.SetName(name);
    controls_.push_back(&control);
    SendMessageW(control.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    return control;
  }
  // The order in which Tab moves the focus through the windowed controls, first to last.
  void SetTabOrder(std::initializer_list<TObject*> controls);
  // Completes the form once its description has been read into it: auto-sized labels fit their
  // captions.
  void Loaded();

  // Sent by a control of the form to the form as it takes the keyboard focus; lparam is the
  // control's window.
  static constexpr UINT kControlFocused = WM_APP + 1;
  // Tells the form of `control` that the control has taken the keyboard focus.
  static void NotifyFocused(HWND control);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void OnActivate(bool active);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnControlFocused(HWND control);
  void SetDefaultButton(HWND button);
  TButton* ButtonOf(HWND window) const;
  // Scrolling, in form_scrolling.cpp.
  SIZE ControlsExtent() const;
  int LineStep() const;
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void OnScroll(int bar, WORD request);
  void OnMouseWheel(short delta);
  void ScrollInView(const TControl& control);

  DpiScale scale_;
  StoredFont stored_font_;
  HFONT font_ = nullptr;  // owned; none: the default GUI font
  std::vector<TControl*> controls_;
  HWND focused_control_ = nullptr;  // the control that had the focus when the form was left
  HWND default_button_ = nullptr;   // the button that Enter presses, while it has the focus
  POINT scroll_{0, 0};              // how far the view is scrolled
  UINT_PTR next_child_id_ = 100;
};
