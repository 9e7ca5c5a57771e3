#include "framework/qt/last_resort.h"

#include "framework/common/last_resort.h"

QString LastResortText(const QString& class_name, const QString& module, const void* address,
                       const QString& message) {
  return QString::fromStdString(LastResortText(std::string_view(class_name.toStdString()),
                                               module.toStdString(), address,
                                               message.toStdString()));
}
