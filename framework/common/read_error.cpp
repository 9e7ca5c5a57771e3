/*
 * Gives the error's virtual destructor its single definition, outside the header.
 */
#include "framework/common/read_error.h"

EReadError::~EReadError() = default;
