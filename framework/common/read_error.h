// The error of a form whose stored description cannot be built: a malformed description, a
// class, setting or event the framework does not know, or a field or handler of the wrong type.
#pragma once

#include "core/exception.h"

class EReadError : public core::Exception {
 public:
  using core::Exception::Exception;
  ~EReadError() override;
};
