// Reads a form description in Qt Designer's XML vocabulary (a `.ui` file), so that one file,
// edited in Designer, describes the form on every platform.
#pragma once

#include <string_view>

#include "framework/common/form_description.h"

// Throws EReadError for a document that is not well-formed XML or not such a description, or
// that holds what the form builder cannot honour (layouts, actions, signal connections, nested
// controls, value kinds it does not know).
FormDescription ReadFormDescription(std::string_view document);
