// Lengths as a stored description gives them hold at 96 pixels per inch; a window on a screen of
// another resolution scales each of them by its dpi / 96 from the stored value, so that the
// layout keeps its proportions and nothing moves by a pixel at 96.
#pragma once

#include <windows.h>

class DpiScale {
 public:
  static constexpr int kDesignDpi = 96;

  constexpr explicit DpiScale(int dpi = kDesignDpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

  int Dpi() const { return dpi_; }
  // A stored length in this dpi's pixels, rounded to the nearest.
  int operator()(int length) const { return MulDiv(length, dpi_, kDesignDpi); }
  RECT operator()(const RECT& stored) const;

 private:
  int dpi_;
};

// The dpi of the monitor that shows the window, where Windows tells it per window (Windows 10
// from 1607), otherwise the screen's.
int WindowDpi(HWND window);

// A system metric, such as an icon's width, at `dpi`, where Windows tells it per dpi (Windows 10
// from 1607), otherwise at the screen's dpi.
int SystemMetricForDpi(int index, int dpi);
