// Building a form from its stored description on Qt: the controls in their fields with their
// settings, and a bound event called by a real click.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "tests/framework/test_form.h"

namespace {

TEST(FormLoading, StoresControlsInFieldsAndBindsTheirEvents) {
  TTestForm form;
  BuildTestForm(form, TestFormDescription(kTestLabel + kTestButton));
  ASSERT_NE(form.Label1, nullptr);
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Label1->text(), "Числа:");
  EXPECT_EQ(form.Label1->buddy(), form.Button1);
  EXPECT_EQ(form.Button1->geometry(), QRect(16, 112, 75, 25));
  form.show();
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.senders, std::vector<TObject*>{form.Button1});
}

}  // namespace
