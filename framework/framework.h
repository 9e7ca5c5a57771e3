// The framework that the program's units code against: the platform's application object, form
// and controls, cell texts as String, and the building of a form from its stored description.
#pragma once

#include "framework/common/form_builder.h"
#include "framework/common/published.h"
#include "framework/common/string.h"
#include "framework/platform.h"
