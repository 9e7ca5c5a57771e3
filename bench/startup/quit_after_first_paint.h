// Ends a start-up measurement: the application quits once a window has been painted for the
// first time. Only the start-up benchmarks use it; the shipped program has no such hook.
#pragma once

class QWidget;

// Watches `window`'s paint events. At the first one, a zero-time timer is started that quits the
// application; it fires after the whole window has been painted and flushed to the screen.
void QuitAfterFirstPaint(QWidget* window);
