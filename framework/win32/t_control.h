// The base of what stands on a form, and of the form: a window with a place and size and what a
// screen reader says of it, whose messages go to its WindowProc when it is of the framework's own
// class.
#pragma once

#include <windows.h>

#include "framework/win32/dpi_scale.h"
#include "framework/win32/t_component.h"

class TControl : public TComponent {
 public:
  // On its parent, which owns it; a form has none.
  explicit TControl(TControl* parent) : TComponent(parent), parent_(parent) {}
  ~TControl() override;

  HWND Handle() const { return handle_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.right - bounds_.left; }
  int Height() const { return bounds_.bottom - bounds_.top; }
  const RECT& BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  // The place and size as the description stores them, at 96 dpi; the control stands at them
  // scaled.
  void SetStoredBounds(int left, int top, int width, int height);
  const String& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(const String& name) { accessible_name_ = name; }
  const String& AccessibleDescription() const { return accessible_description_; }
  void SetAccessibleDescription(const String& description) {
    accessible_description_ = description;
  }

  // The scale of the control's form, by which stored lengths become pixels.
  virtual DpiScale Scale() const;
  // The form's dpi has changed: the control takes its stored place and size at the new scale.
  virtual void ScaleChanged();

  // The window class of the framework's own windows, registered once; messages of its windows
  // go to WindowProc.
  static const wchar_t* RegisterWindowClass(const wchar_t* name, HBRUSH background, HICON icon);

 protected:
  const RECT& StoredBounds() const { return stored_bounds_; }
  // Sets the place and size that the control stands at, its window left where it is.
  void SetBoundsOnly(const RECT& bounds) { bounds_ = bounds; }
  // Makes the window; a window of the framework's own class is tied to this object.
  void CreateHandle(DWORD extended_style, const wchar_t* window_class, DWORD style, HWND parent,
                    HMENU id_or_menu);
  // What the control does with a message of its window; what it throws goes to the error
  // display, never through the system's code.
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK StandardWindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam);

  TControl* parent_;
  HWND handle_ = nullptr;
  RECT bounds_{};
  RECT stored_bounds_{};
  String accessible_name_;
  String accessible_description_;
};
