// The classes of the platform that the build was configured for: TObject, TComponent, TForm,
// TLabel, TStringGrid, TButton, TApplication with its Application object, and RunProgram. Each
// platform's folder implements them with the same names and members.
#pragma once

#if defined(ARRAYS_FRAMEWORK_WIN32)
#include "framework/win32/program.h"
#include "framework/win32/t_application.h"
#include "framework/win32/t_button.h"
#include "framework/win32/t_form.h"
#include "framework/win32/t_label.h"
#include "framework/win32/t_string_grid.h"
#else
#include "framework/qt/program.h"
#include "framework/qt/t_application.h"
#include "framework/qt/t_button.h"
#include "framework/qt/t_form.h"
#include "framework/qt/t_label.h"
#include "framework/qt/t_string_grid.h"
#endif
