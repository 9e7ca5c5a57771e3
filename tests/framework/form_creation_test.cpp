// Making a form through the application object when memory runs out as the application stores
// the form: the form is gone, and neither the program's reference nor the main form points at
// it, so that the last resort, which reads the main form while its box is shown, finds none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/framework.h"

namespace {

// Armed by a form as its construction ends: the allocation after it, the application's as it
// stores the form, fails.
bool fail_next_allocation = false;

}  // namespace

void* operator new(std::size_t size) {
  if (fail_next_allocation) {
    fail_next_allocation = false;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// The compiler, seeing free() under delete, would warn of a mismatch that the replacement pair
// itself rules out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

class FormStoredWithoutMemory : public TForm {
 public:
  explicit FormStoredWithoutMemory(TComponent* owner = nullptr) : TForm(owner) {
    fail_next_allocation = true;
  }
};

TEST(FormCreation, AFormThatCannotBeStoredIsSetNowhere) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  FormStoredWithoutMemory* form = nullptr;
  EXPECT_THROW(Application->CreateForm(form), std::bad_alloc);
  EXPECT_FALSE(fail_next_allocation) << "the application stored the form without allocating";
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
