// The text of the box that reports an error escaping the program's entry sequence.
#pragma once

#include <QString>

// "Exception <class> in module <module> at <address>.\r\n<message>[.]\r\n", where "." follows a
// message that is not empty and does not end in ".".
QString LastResortText(const QString& class_name, const QString& module, const void* address,
                       const QString& message);
