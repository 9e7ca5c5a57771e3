// Each benchmark file registers its cases here, so that main() decides what runs.
#pragma once

namespace bench {

void RegisterTextToInteger();
void RegisterIntegerToText();
void RegisterAddLastOdd();

}  // namespace bench
