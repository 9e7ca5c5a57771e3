// What the error displays say of a caught exception.
#pragma once

#include <QString>
#include <exception>

// The message of the program's exceptions, what() of any other standard exception, a plain
// message for anything else.
QString ExceptionMessage(std::exception_ptr error);

// The readable class name of the exception being handled, such as "core::EConvertError".
QString CurrentExceptionClassName();
