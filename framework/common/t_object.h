// The root of the framework's objects, the same on every platform: what raises an event and is
// passed to its handler as Sender, and the type of such a handler.
#pragma once

#include <functional>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event handler: one argument, the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
