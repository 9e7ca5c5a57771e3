// What a test can read of how the grids show where typing goes, stated once for every platform's
// window tests: each part, read as a pixel of the window, stands out from a plain cell by the
// contrast the row gives at least. The grid that has the focus draws its current cell unlike the
// other grid besides.
#pragma once

#include <vector>

#include "framework/common/contrast.h"

namespace cases {

enum class LookPart { kGridLine, kFocusedCurrentCell, kUnfocusedCurrentCell };

struct LookRule {
  const char* name;
  LookPart part;
  double least_contrast;
};

inline const std::vector<LookRule> kLookRules{
    {"GridLine", LookPart::kGridLine, kBoundaryContrast},
    {"FocusedCurrentCell", LookPart::kFocusedCurrentCell, kBoundaryContrast},
    {"UnfocusedCurrentCell", LookPart::kUnfocusedCurrentCell, kBoundaryContrast},
};

}  // namespace cases
