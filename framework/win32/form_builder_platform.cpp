// The form builder's platform operations on Win32: the description is an RCDATA resource; each
// control class applies the settings it knows.
#include "framework/common/form_builder_platform.h"

#include <windows.h>

#include "framework/common/form_description.h"
#include "framework/common/form_description_reader.h"
#include "framework/win32/t_button.h"
#include "framework/win32/t_form.h"
#include "framework/win32/t_label.h"
#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace form_builder_platform {
namespace {

// Null where the component is not a control, which `ApplySetting` relies on.
TControl* AsControl(TObject& component) { return dynamic_cast<TControl*>(&component); }

// Ownership passes to the form in `Adopt`; the insertion and the returned pointer only refer to
// the object, so the caller must not delete it.
template <class Control>
TObject* Make(TForm& form) {
  Control& control = form.Adopt(std::make_unique<Control>(form));
  form.InsertControl(control);
  return &control;
}

}  // namespace

// Throws EReadError where finding, loading or locking fails. The bytes are read in place from the
// module's image: they need no freeing, and the length comes from the resource, as no closing null
// is promised.
FormDescription ReadFormResource(std::string_view resource) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const std::wstring name = ToUtf16(resource);
  const HRSRC found = FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) throw EReadError("The program holds no form description " + String(resource) + ".");
  return ReadFormDescription(
      std::string_view(static_cast<const char*>(data), SizeofResource(module, found)));
}

// Compares the stored class name exactly, case included. Null tells the caller that the class is
// not one of these three.
TObject* CreateControl(TForm& form, std::string_view class_name) {
  if (class_name == TLabel::kClassName) return Make<TLabel>(form);
  if (class_name == TStringGrid::kClassName) return Make<TStringGrid>(form);
  if (class_name == TButton::kClassName) return Make<TButton>(form);
  return nullptr;
}

// An object that is no TComponent is passed over silently.
void SetName(TObject& component, const String& name) {
  if (auto* named = dynamic_cast<TComponent*>(&component)) named->SetName(name);
}

// An object that is not a control answers as a control does for a setting it does not know, so the
// caller has one case to handle.
SettingResult ApplySetting(TObject& component, const StoredSetting& setting) {
  TControl* control = AsControl(component);
  return control ? control->ApplySetting(setting) : SettingResult::kUnknownSetting;
}

// The dialog manager moves the focus between windows in their z-order: the tab order is made
// that order.
void SetTabOrder(std::span<TObject* const> controls) {
  // The first window goes to the top and each later one directly below its predecessor: A, B, C
  // end up in that order from the top down.
  HWND previous = HWND_TOP;
  for (TObject* control : controls) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    // A control without a window has no place in the z-order. `previous` stays as it was, so the
    // next window still follows the last one placed.
    if (!windowed) continue;
    SetWindowPos(windowed->Handle(), previous, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Without this step each window would go to the top in turn, which would reverse the order.
    previous = windowed->Handle();
  }
}

}  // namespace form_builder_platform
