#include "core/exception.h"

namespace core {

// Out-of-line destructors give each class one home for its type information, so that an
// exception thrown in one library is caught by its type in another.
Exception::~Exception() = default;
EConvertError::~EConvertError() = default;

}  // namespace core
