// The base classes of the framework's objects: TObject raises events and is their Sender;
// TComponent owns what it makes. On Qt both are Qt's objects, which own their children.
#pragma once

#include <QObject>
#include <functional>

using TObject = QObject;
using TComponent = QObject;

// An event handler: one argument, the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
