// Texts pasted into a cell's editor that are longer than the editor's control takes by default,
// or than the editor holds at all: nothing is cut, the cell keeps the whole text, and an editor
// that cannot hold it stands empty and says so to the eye and to a screen reader.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cstddef>
#include <string>

#include "framework/win32/clipboard.h"
#include "framework/win32/utf16.h"
#include "tests/support/case_name.h"
#include "tests/win32/grid_window.h"

namespace {

// What a screen reader hears as the description of the window's accessible object.
std::wstring AccessibleDescription(HWND window) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return L"(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR description = nullptr;
  std::wstring text;
  if (accessible->get_accDescription(self, &description) == S_OK && description) {
    text = description;
    SysFreeString(description);
  }
  accessible->Release();
  return text;
}

struct PasteCase {
  const char* name;
  std::size_t length;
  bool edited;  // whether the editor holds the text, or stands empty and says why
};

class Win32PasteWindow : public testing::Test {
 protected:
  void Paste(const std::string& text) {
    ASSERT_TRUE(CopyToClipboard(nullptr, text));
    window_.Key('V', false, true);
  }
  int EditorLength() { return GetWindowTextLengthW(window_.StringGrid1().Editor()); }

  GridWindow window_;
};

class Win32Paste : public Win32PasteWindow, public testing::WithParamInterface<PasteCase> {};

// The cell takes the text whole; an editor that cannot hold it stands empty and says why, also
// when opened again; Enter leaves the text as it was, and what is typed then replaces it.
TEST_P(Win32Paste, TheCellTakesTheWholeText) {
  const std::string text(GetParam().length, '7');
  window_.Key(VK_F2);
  Paste(text);
  ASSERT_NE(window_.StringGrid1().Editor(), nullptr);
  const int shown = GetParam().edited ? static_cast<int>(text.size()) : 0;
  EXPECT_EQ(EditorLength(), shown);
  const std::wstring notice = AccessibleDescription(window_.StringGrid1().Editor());
  if (GetParam().edited) {
    EXPECT_EQ(notice.find(L"Текст слишком длинный"), std::wstring::npos) << FromUtf16(notice);
  } else {
    const std::wstring length = ToUtf16(std::to_string(text.size()));
    EXPECT_NE(notice.find(L"Текст слишком длинный для правки ("), std::wstring::npos)
        << FromUtf16(notice);
    std::wstring digits;
    for (const wchar_t character : notice) {
      if (character >= L'0' && character <= L'9') digits += character;
    }
    EXPECT_EQ(digits, length) << FromUtf16(notice);
  }
  window_.Key(VK_RETURN);
  EXPECT_TRUE(window_.StringGrid1().Cells(0, 0) == text);

  window_.Key(VK_F2);
  ASSERT_NE(window_.StringGrid1().Editor(), nullptr);
  EXPECT_EQ(EditorLength(), shown);
  window_.Key(VK_RETURN);
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0).size(), text.size());

  window_.Key(VK_F2);
  window_.Key(VK_BACK);
  window_.Type("42");
  window_.Key(VK_RETURN);
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0),
            GetParam().edited ? text.substr(0, text.size() - 1) + "42" : "42");
}

INSTANTIATE_TEST_SUITE_P(Lengths, Win32Paste,
                         testing::Values(PasteCase{"AsLongAsTheEditorHolds", 10'000, true},
                                         PasteCase{"OneMore", 10'001, false},
                                         PasteCase{"BeyondTheControlsOwnLimit", 40'000, false},
                                         PasteCase{"HundredMillion", 100'000'000, false}),
                         CaseName{});

// Esc after such a paste puts back what the cell held.
TEST_F(Win32PasteWindow, EscPutsBackWhatTheCellHeld) {
  window_.Type("7");
  window_.Key(VK_RETURN);
  window_.Key(VK_F2);
  Paste(std::string(2'000'000, '8'));
  EXPECT_EQ(GetWindowTextLengthW(window_.StringGrid1().Editor()), 0);
  window_.Key(VK_ESCAPE);
  EXPECT_EQ(window_.StringGrid1().Cells(0, 0), "7");
}

}  // namespace
