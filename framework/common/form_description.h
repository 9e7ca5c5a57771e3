// A form's stored description as read from its resource: the form's settings, then each control
// with its settings, in the stored order, and the tab order of the controls.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/exception.h"
#include "framework/common/basic_types.h"

struct StoredRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const StoredRect&, const StoredRect&) = default;
};

// The parts of a font that the description sets; what it leaves out comes from the parent.
struct StoredFont {
  std::optional<String> family;
  std::optional<std::int32_t> point_size;
  std::optional<bool> bold;
  std::optional<bool> italic;
  friend bool operator==(const StoredFont&, const StoredFont&) = default;
};

// The name of another control of the same form, such as the control a label stands for.
struct ControlName {
  String name;
  friend bool operator==(const ControlName&, const ControlName&) = default;
};

using StoredValue = std::variant<std::int32_t, bool, String, StoredRect, StoredFont, ControlName>;

struct StoredSetting {
  String name;
  StoredValue value;
};

struct ControlDescription {
  String class_name;
  String name;
  std::vector<StoredSetting> settings;
};

struct FormDescription {
  String class_name;  // the form class, such as TForm1
  String name;        // the form object, such as Form1
  std::vector<StoredSetting> settings;
  std::vector<ControlDescription> controls;  // in creation order
  std::vector<String> tab_order;             // names of controls, first to last
};

// What became of one stored setting given to a control.
enum class SettingResult { kApplied, kUnknownSetting, kUnfitValue };

// The error of a form whose stored description cannot be built: a malformed description, a
// class, setting or event the framework does not know, or a field or handler of the wrong type.
class EReadError : public core::Exception {
 public:
  using core::Exception::Exception;
  ~EReadError() override;
};
