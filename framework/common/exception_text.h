// What the error displays say of a caught exception, in the framework's text.
#pragma once

#include <exception>

#include "framework/common/string.h"

// The message of the program's exceptions, what() of any other standard exception, a plain
// message for anything else.
String ExceptionText(std::exception_ptr error);

// The readable class name of the exception being handled, such as "core::EConvertError".
String CurrentExceptionClass();
