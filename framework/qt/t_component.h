// On Qt a component is Qt's object, which owns its children and destroys them with itself.
#pragma once

#include <QObject>

#include "framework/common/t_object.h"

using TComponent = QObject;
