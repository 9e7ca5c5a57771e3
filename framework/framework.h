// The framework that the program's units code against, stated once for every platform: the
// application object and the program's run-time frame, the form and its controls, cell texts as
// String, and what the code made from a form's description calls (tools/generate_form.py). The
// build picks one platform's classes (platform.h); the checks below hold each platform to the
// same members with the same types, so that a member one platform lacks or types differently
// fails that platform's build.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <initializer_list>
#include <type_traits>

#include "framework/common/basic_types.h"
#include "framework/common/grid_options.h"
#include "framework/common/program_frame.h"
#include "framework/platform.h"

namespace framework_interface {

// Whether a pointer to a member is one of `Class`, or of a class that it derives from, whose own
// type is `Type`, such as `int() const` for `int TStringGrid::ColCount() const`.
template <class Pointer, class Class, class Type>
struct IsMemberOf : std::false_type {};
template <class Owner, class Class, class Type>
struct IsMemberOf<Type Owner::*, Class, Type> : std::is_base_of<Owner, Class> {};

template <auto member, class Class, class Type>
inline constexpr bool kHas = IsMemberOf<decltype(member), Class, Type>::value;

// A control of a form: an object that may raise events, with its place and size as stored (at
// 96 dpi) and what a screen reader says of it.
template <class Control>
concept FormControl = std::is_base_of_v<TObject, Control> &&
    kHas<&Control::SetStoredBounds, Control, void(int, int, int, int)> &&
    kHas<&Control::SetAccessibleName, Control, void(const String&)> &&
    kHas<&Control::SetAccessibleDescription, Control, void(const String&)>;

}  // namespace framework_interface

// The run-time frame: makes the application object, runs the program's entry sequence in it and
// returns the exit code, 0 or, after the last resort's box, 1 for an error that escapes.
static_assert(std::is_same_v<decltype(&RunProgram),
                             int (*)(int&, char**, const std::function<void()>&) noexcept>);

// The application object, one for the program, and the program's reference to it.
static_assert(std::is_same_v<decltype(Application), TApplication*>);
static_assert(framework_interface::kHas<&TApplication::Initialize, TApplication, void()>);
static_assert(framework_interface::kHas<&TApplication::Run, TApplication, void()>);
static_assert(framework_interface::kHas<&TApplication::Terminate, TApplication, void()>);
static_assert(framework_interface::kHas<&TApplication::MainForm, TApplication, TForm*() const>);
static_assert(framework_interface::kHas<&TApplication::HandleException, TApplication,
                                        void(std::exception_ptr) noexcept>);
// CreateForm makes a form of the class given, stores it in the reference and, for the first form,
// makes it the main form.
static_assert(requires(TApplication & application, TForm*& form) { application.CreateForm(form); });

// A form: a component that owns its controls, made with its owner. Its name, place on the screen,
// outer size, caption and font as stored; each control made in turn, owned by the form and
// named; the tab order; and the completion once the description has been read into it.
static_assert(std::is_base_of_v<TObject, TForm> && std::is_base_of_v<TComponent, TForm>);
static_assert(std::is_constructible_v<TForm, TComponent*> &&
              std::is_default_constructible_v<TForm>);
static_assert(requires(TForm & form, const String& name) { form.SetName(name); });
static_assert(framework_interface::kHas<&TForm::SetLeft, TForm, void(int)>);
static_assert(framework_interface::kHas<&TForm::SetTop, TForm, void(int)>);
static_assert(framework_interface::kHas<&TForm::SetSize, TForm, void(int, int)>);
static_assert(framework_interface::kHas<&TForm::SetCaption, TForm, void(const String&)>);
static_assert(framework_interface::kHas<&TForm::SetFont, TForm, void(const StoredFont&)>);
static_assert(requires(TForm & form, const String& name) {
  { form.template MakeControl<TLabel>(name) } -> std::same_as<TLabel&>;
  { form.template MakeControl<TButton>(name) } -> std::same_as<TButton&>;
  { form.template MakeControl<TStringGrid>(name) } -> std::same_as<TStringGrid&>;
});
static_assert(
    framework_interface::kHas<&TForm::SetTabOrder, TForm, void(std::initializer_list<TObject*>)>);
static_assert(framework_interface::kHas<&TForm::Loaded, TForm, void()>);

// The controls of a stored description.
static_assert(framework_interface::FormControl<TLabel>);
static_assert(framework_interface::FormControl<TButton>);
static_assert(framework_interface::FormControl<TStringGrid>);

// A label shows its caption; with AutoSize it takes the size of the caption.
static_assert(framework_interface::kHas<&TLabel::SetCaption, TLabel, void(const String&)>);
static_assert(framework_interface::kHas<&TLabel::AutoSize, TLabel, bool() const>);
static_assert(framework_interface::kHas<&TLabel::SetAutoSize, TLabel, void(bool)>);
// The control that a label names, which takes the focus for it.
static_assert(framework_interface::kHas<&TLabel::SetFocusControl, TLabel, bool(TObject*)>);

// A button shows its caption and calls its OnClick handler with itself as Sender.
static_assert(framework_interface::kHas<&TButton::SetCaption, TButton, void(const String&)>);
static_assert(framework_interface::kHas<&TButton::SetOnClick, TButton, void(TNotifyEvent)>);

// A string grid: cell texts by column and row, its counts, sizes and options, the focused column
// and whether its cell editor is open.
static_assert(framework_interface::kHas<&TStringGrid::Cells, TStringGrid, String(int, int) const>);
static_assert(
    framework_interface::kHas<&TStringGrid::SetCells, TStringGrid, void(int, int, const String&)>);
static_assert(framework_interface::kHas<&TStringGrid::ColCount, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetColCount, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::RowCount, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetRowCount, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::FixedCols, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetFixedCols, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::FixedRows, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetFixedRows, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::DefaultColWidth, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetDefaultColWidth, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::DefaultRowHeight, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetDefaultRowHeight, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::GridLineWidth, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetGridLineWidth, TStringGrid, void(int)>);
static_assert(framework_interface::kHas<&TStringGrid::Options, TStringGrid, GridOptions() const>);
static_assert(framework_interface::kHas<&TStringGrid::SetOptions, TStringGrid, void(GridOptions)>);
static_assert(framework_interface::kHas<&TStringGrid::Col, TStringGrid, int() const>);
static_assert(framework_interface::kHas<&TStringGrid::EditorMode, TStringGrid, bool() const>);
