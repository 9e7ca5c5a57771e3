// On Qt a component is Qt's object, which owns its children and destroys them with itself.
#pragma once

#include <QObject>

#include "framework/common/basic_types.h"

using TComponent = QObject;
