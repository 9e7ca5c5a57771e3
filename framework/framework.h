// The framework that the program's units code against, stated once for every platform: the
// application object and the program's run-time frame, the form and its controls, cell texts as
// String, and the building of a form from its stored description. The build picks one platform's
// classes (platform.h); the checks below hold each platform to the same members with the same
// types, so that a member one platform lacks or types differently fails that platform's build.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "framework/common/basic_types.h"
#include "framework/common/form_builder.h"
#include "framework/common/grid_options.h"
#include "framework/common/program_frame.h"
#include "framework/common/published_members.h"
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

// The name by which a stored description gives the class of a control.
template <class Class>
inline constexpr bool kNamesItsClass =
    std::is_same_v<decltype(Class::kClassName), const char* const>;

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

// A form: a component that owns its controls, made with its owner.
static_assert(std::is_base_of_v<TObject, TForm> && std::is_base_of_v<TComponent, TForm>);
static_assert(std::is_constructible_v<TForm, TComponent*> &&
              std::is_default_constructible_v<TForm>);
static_assert(framework_interface::kNamesItsClass<TForm>);
// Completes the form once its description has been read into it.
static_assert(framework_interface::kHas<&TForm::Loaded, TForm, void()>);

// The controls of a stored description; each is an object that may raise events.
static_assert(std::is_base_of_v<TObject, TLabel> && framework_interface::kNamesItsClass<TLabel>);
static_assert(std::is_base_of_v<TObject, TButton> && framework_interface::kNamesItsClass<TButton>);
static_assert(std::is_base_of_v<TObject, TStringGrid> &&
              framework_interface::kNamesItsClass<TStringGrid>);

// A label with AutoSize takes the size of its caption.
static_assert(framework_interface::kHas<&TLabel::AutoSize, TLabel, bool() const>);
static_assert(framework_interface::kHas<&TLabel::SetAutoSize, TLabel, void(bool)>);
// The control that a label names, which takes the focus for it.
static_assert(framework_interface::kHas<&TLabel::SetFocusControl, TLabel, bool(TObject*)>);

// A button calls its OnClick handler with itself as Sender.
static_assert(framework_interface::kHas<&TButton::SetOnClick, TButton, void(TNotifyEvent)>);

// A string grid: cell texts by column and row, its counts, sizes and options, the focused column
// and whether its cell editor is open. Loaded refuses, by name, what the grid would not honour.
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
static_assert(framework_interface::kHas<&TStringGrid::Loaded, TStringGrid, void() const>);
