// The framework's basic types, the same on every platform: its text type, the root of its objects,
// which raises events and is passed to their handlers as Sender, the type of such a handler, and a
// form's stored font.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Cell texts, captions and messages as UTF-8, converted to and from each platform's own text type
// where the platform is called.
using String = std::string;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event handler: one argument, the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The parts of a font that a form's description sets; what it leaves out is the desktop's.
struct StoredFont {
  std::optional<String> family;
  std::optional<std::int32_t> point_size;
  std::optional<bool> bold;
  std::optional<bool> italic;
};
