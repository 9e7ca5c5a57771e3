/*
 * Returns its own return address, which lies in the calling handler, so it must not be inlined.
 */
#include "framework/common/program_frame.h"

const void* CatchAddress() noexcept { return __builtin_return_address(0); }
