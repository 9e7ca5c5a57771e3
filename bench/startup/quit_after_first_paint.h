// Ends a start-up measurement: the process ends once a window has been painted for the first
// time. Only the start-up benchmarks use it; the shipped program has no such hook.
#pragma once

class QWidget;

// Watches `window`'s paint events. At the first one, a zero-time timer is started that fires
// after the whole window has been painted and flushed to the display. It then writes the
// process's memory at that moment to the file named by STARTUP_MEMORY_FILE, if set (the peak
// resident size, then every mapping with its resident size), and ends the process at once, so
// that the time measured from outside runs from the start to the first paint.
void QuitAfterFirstPaint(QWidget* window);
