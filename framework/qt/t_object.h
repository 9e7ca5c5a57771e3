// The base class of everything that raises events; an event handler receives its sender as one.
#pragma once

#include <QObject>

using TObject = QObject;
