// The form builder's platform operations on Qt: controls are Qt widgets, settings are their
// properties, set by name through Qt's meta-object system.
#include "framework/common/form_builder_platform.h"

#include <QFont>
#include <QMetaProperty>
#include <QRect>
#include <QResource>
#include <QVariant>
#include <type_traits>
#include <variant>

#include "framework/common/form_description.h"
#include "framework/common/form_description_reader.h"
#include "framework/qt/t_button.h"
#include "framework/qt/t_form.h"
#include "framework/qt/t_label.h"
#include "framework/qt/t_string_grid.h"

namespace form_builder_platform {
namespace {

// Only the stored parts are set, because setting a part marks it as the font's own and Qt then
// stops inheriting it: with just bold stored, family and size still follow the parent.
QFont ToFont(const StoredFont& stored) {
  QFont font;  // what the description leaves out is taken from the parent
  if (stored.family) font.setFamily(QString::fromStdString(*stored.family));
  if (stored.point_size) font.setPointSize(*stored.point_size);
  if (stored.bold) font.setBold(*stored.bold);
  if (stored.italic) font.setItalic(*stored.italic);
  return font;
}

QVariant ToVariant(const StoredValue& value) {
  return std::visit(
      [](const auto& stored) -> QVariant {
        using Stored = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<Stored, String>) {
          return QString::fromStdString(stored);
        } else if constexpr (std::is_same_v<Stored, StoredRect>) {
          return QRect(stored.left, stored.top, stored.width, stored.height);
        } else if constexpr (std::is_same_v<Stored, StoredFont>) {
          return ToFont(stored);
        } else if constexpr (std::is_same_v<Stored, ControlName>) {
          return QString::fromStdString(stored.name);
        } else {
          // Any other type that StoredValue holds must be one that QVariant can be made from, or
          // this does not compile.
          return QVariant(stored);
        }
      },
      value);
}

}  // namespace

// Read in place from the program's resources, not through a file device, which would copy it.
FormDescription ReadFormResource(std::string_view resource) {
  const QResource stored(
      QStringLiteral(":/") +
      QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
  if (!stored.isValid() || !stored.data()) {  // a folder has no data
    throw EReadError("The program holds no form description " + String(resource) + ".");
  }
  // The view passed on points into this array, so it has to live until the description is read.
  const QByteArray document = stored.uncompressedData();
  return ReadFormDescription(
      std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
}

// Gives null, and creates nothing, for a class name that does not exactly match one of these
// three.
TObject* CreateControl(TForm& form, std::string_view class_name) {
  if (class_name == TLabel::kClassName) return new TLabel(&form);  // owned by the form
  if (class_name == TStringGrid::kClassName) return new TStringGrid(&form);
  if (class_name == TButton::kClassName) return new TButton(&form);
  return nullptr;
}

void SetName(TObject& component, const String& name) {
  if (auto* object = dynamic_cast<QObject*>(&component)) {
    object->setObjectName(QString::fromStdString(name));
  }
}

// Tries the grid's own settings, then a window's geometry, then the Qt property of that name; the
// first that knows the setting decides. For a Qt property, a failed write counts as an unfit
// value.
SettingResult ApplySetting(TObject& component, const StoredSetting& setting) {
  // A window's stored geometry is its size; its place on the screen is Left and Top.
  auto* object = dynamic_cast<QObject*>(&component);
  if (!object) return SettingResult::kUnknownSetting;
  if (auto* grid = dynamic_cast<TStringGrid*>(&component)) {
    const SettingResult result = grid->ApplyGridSetting(setting);
    // An unfit value ends here too; only a name that the grid does not know goes on to the steps
    // below.
    if (result != SettingResult::kUnknownSetting) return result;
  }
  auto* widget = qobject_cast<QWidget*>(object);
  // Must precede the property lookup, since QWidget's own geometry property would move the window
  // as well: a stored 10, 20, 300, 200 only resizes it to 300 by 200.
  if (widget && widget->isWindow() && setting.name == "geometry") {
    const auto* rect = std::get_if<StoredRect>(&setting.value);
    if (!rect) return SettingResult::kUnfitValue;
    widget->resize(rect->width, rect->height);
    return SettingResult::kApplied;
  }
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty(setting.name.c_str());
  if (index < 0) return SettingResult::kUnknownSetting;
  const QMetaProperty property = meta->property(index);
  // A read-only property is reported like one that does not exist.
  if (!property.isWritable()) return SettingResult::kUnknownSetting;
  return property.write(object, ToVariant(setting.value)) ? SettingResult::kApplied
                                                          : SettingResult::kUnfitValue;
}

// Links each widget to the one before it: A, B, C gives A to B, then B to C, in list order because
// each call builds on the chain so far. An entry that is no widget is skipped, so its neighbours
// are linked directly.
void SetTabOrder(std::span<TObject* const> controls) {
  QWidget* previous = nullptr;
  for (TObject* control : controls) {
    auto* widget = dynamic_cast<QWidget*>(control);
    if (previous && widget) QWidget::setTabOrder(previous, widget);
    if (widget) previous = widget;
  }
}

}  // namespace form_builder_platform
