// The classes of the platform that the build was configured for: TComponent, TForm, TLabel,
// TStringGrid, TButton, TApplication with its Application object. framework.h holds each
// platform's classes to the same members.
#pragma once

#if defined(ARRAYS_FRAMEWORK_WIN32)
#include "framework/win32/t_application.h"
#include "framework/win32/t_button.h"
#include "framework/win32/t_form.h"
#include "framework/win32/t_label.h"
#include "framework/win32/t_string_grid.h"
#else
#include "framework/qt/t_application.h"
#include "framework/qt/t_button.h"
#include "framework/qt/t_form.h"
#include "framework/qt/t_label.h"
#include "framework/qt/t_string_grid.h"
#endif
