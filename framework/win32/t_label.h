// A line of static text: the system's static control on its form, in the form's font and the
// system's window-text colour on the form's background, which screen readers find as static
// text. With AutoSize it takes the size of its caption.
#pragma once

#include "framework/win32/t_control.h"

class TForm;

class TLabel : public TControl {
 public:
  explicit TLabel(TForm& form);
  ~TLabel() override;

  void SetCaption(const String& caption);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  // The control that the label names (Designer's buddy); false for an object that cannot take
  // the focus.
  bool SetFocusControl(TObject* control);

  // Sizes the label to its caption, keeping its top-left corner.
  void AdjustBounds();
  // At another dpi the label stands at its stored corner scaled, sized to its caption in the
  // form's new font.
  void ScaleChanged() override;

 private:
  static LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);

  TForm& form_;
  String caption_;
  bool auto_size_ = true;
};
