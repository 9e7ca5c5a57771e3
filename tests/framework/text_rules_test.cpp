// The application object's rules that need no window: the default title, the error box's final
// period, the start-up show state, the last-resort text and when an error text is too long for
// a label.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QRegularExpression>
#include <array>
#include <cstdlib>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/exception.h"
#include "framework/common/error_text.h"
#include "framework/common/last_resort_text.h"
#include "framework/common/long_text.h"
#include "framework/common/show_state.h"
#include "framework/qt/application_title.h"
#include "tests/support/case_name.h"

namespace outer::inner {
// Stands outside the anonymous namespace on purpose: inside it, the encoded name would carry the
// anonymous namespace as a component, and the row could not count as plain. Its encoding is
// N5outer5inner10PlainErrorE, which has to decode to outer::inner::PlainError.
class PlainError {};
}  // namespace outer::inner

namespace {

struct TitleCase {
  const char* name;
  QString path;
  QString title;
};

class DefaultTitleOf : public testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleOf, Executable) { EXPECT_EQ(DefaultTitle(GetParam().path), GetParam().title); }

// The rows fix an order: directories are dropped first, the name is cut at its first point, then
// every character but the first is lowered. "/usr/local/bin/MyArrays" gives "MyArrays", then
// "Myarrays". "/opt/app.d/ARRAYS" would come out wrong if the cut came before the directories were
// dropped, and ".hidden" has nothing before its point, so its title is empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, DefaultTitleOf,
    testing::Values(TitleCase{"UpperCase", "ARRAYS.EXE", "Arrays"},
                    TitleCase{"LowerCase", "arrays.exe", "arrays"},
                    TitleCase{"CutAtTheFirstPoint", "Arrays.V2.exe", "Arrays"},
                    TitleCase{"NoExtension", "arrays", "arrays"},
                    TitleCase{"Directories", "/usr/local/bin/MyArrays", "Myarrays"},
                    TitleCase{"PointInADirectory", "/opt/app.d/ARRAYS", "Arrays"},
                    TitleCase{"Cyrillic", "/opt/МАССИВЫ.bin", "Массивы"},
                    TitleCase{"FirstCharacterKeepsItsCase", "/bin/aRRAYS", "arrays"},
                    TitleCase{"NameStartsWithPoint", "/bin/.hidden", ""}),
    CaseName{});

#ifndef _WIN32
TEST(DefaultTitle, BackslashIsPartOfALinuxFileName) {
  // Only the slash separates directories here, so the file name is all of C:\APPS\ARRAYS; its
  // first character stays and the rest is lowered.
  EXPECT_EQ(DefaultTitle("/tmp/C:\\APPS\\ARRAYS"), "C:\\apps\\arrays");
}
#endif

struct PeriodCase {
  const char* name;
  std::string message;
  std::string shown;
};

class ErrorBoxText : public testing::TestWithParam<PeriodCase> {};

TEST_P(ErrorBoxText, EndsAsTheRuleSays) {
  EXPECT_EQ(WithFinalPeriod(GetParam().message), GetParam().shown);
}

// The rows lie on both sides of a boundary in character codes: endings up to the point (0x2E),
// such as tab, space, "!", ")", "," and "-", are left alone, while the slash (0x2F) and what lies
// above it get a period, "?" and ":" included. The Cyrillic and emoji rows end in UTF-8 bytes
// above 0x7F, which are negative where char is signed, so a plain signed comparison would leave
// them without their period. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText,
    testing::Values(PeriodCase{"Letter", "'x' is not a valid integer value",
                               "'x' is not a valid integer value."},
                    PeriodCase{"Digit", "code 7", "code 7."}, PeriodCase{"Point", "done.", "done."},
                    PeriodCase{"Exclamation", "stop!", "stop!"},
                    PeriodCase{"ClosingParenthesis", "(x)", "(x)"}, PeriodCase{"Comma", "a,", "a,"},
                    PeriodCase{"Space", "a ", "a "}, PeriodCase{"HyphenMinus", "a-", "a-"},
                    PeriodCase{"Tab", "a\t", "a\t"}, PeriodCase{"Question", "why?", "why?."},
                    PeriodCase{"Colon", "a:", "a:."}, PeriodCase{"Slash", "a/", "a/."},
                    PeriodCase{"Cyrillic", "ошибка", "ошибка."},
                    PeriodCase{"Emoji", "a\U0001F600", "a\U0001F600."},
                    PeriodCase{"Empty", "", ""}),
    CaseName{});

TEST(ShowStateFor, LauncherCommands) {
  EXPECT_EQ(ShowStateFor(3), ShowState::kMaximized);
  for (int command : {2, 6, 7, 11}) {
    EXPECT_EQ(ShowStateFor(command), ShowState::kMinimizedInactive) << command;
  }
  // Besides the ordinary values, these are the gaps around the minimising and maximising commands,
  // so a range test in place of exact values would fail here.
  for (int command : {0, 1, 4, 5, 8, 9, 10}) {
    EXPECT_EQ(ShowStateFor(command), ShowState::kNormal) << command;
  }
#ifndef _WIN32
  EXPECT_EQ(ShowStateFor(LauncherShowCommand()), ShowState::kNormal);
#endif
}

// Formats into a buffer of exactly `buffer_size` characters and copies the result into a string
// before that buffer goes out of scope. The address of the local `anchor` stands for the place of
// the error.
std::string LastResort(std::string_view class_name, std::string_view message,
                       std::size_t buffer_size = 512) {
  std::vector<char> buffer(buffer_size);
  const int anchor = 0;
  return std::string(FormatLastResort(buffer, class_name, "arrays", &anchor, message));
}

TEST(LastResortText, FollowsTheTemplate) {
  const std::string text = LastResort("std::bad_alloc", "std::bad_alloc");
  // The address differs from run to run, so the pattern asks only for 16 upper-case hexadecimal
  // digits.
  const QRegularExpression form(
      "^Exception std::bad_alloc in module arrays at [0-9A-F]{16}\\.\r\nstd::bad_alloc\\.\r\n$");
  EXPECT_TRUE(form.match(QString::fromStdString(text)).hasMatch()) << text;
  EXPECT_TRUE(LastResort("E", "done.").ends_with(".\r\ndone.\r\n"));
  EXPECT_TRUE(LastResort("E", "why?").ends_with("why?.\r\n"));
  EXPECT_TRUE(LastResort("E", "a!").ends_with("a!.\r\n"));  // its own rule, not the error box's
  // An empty message gets no period of its own: the point matched here ends the first line, and a
  // bare line end follows.
  EXPECT_TRUE(LastResort("E", "").ends_with(".\r\n\r\n"));
}

// A message longer than the room is cut; the text still ends as the template says.
TEST(LastResortText, CutsAMessageTooLongForItsBuffer) {
  // The first line takes 51 characters, from "Exception E" to its line end, and the closing period
  // with its line end takes 3, so 46 of the 1000 x's remain in a buffer of 100.
  const std::string text = LastResort("E", std::string(1000, 'x'), 100);
  EXPECT_EQ(text.size(), 100U);
  EXPECT_TRUE(text.ends_with("xxx.\r\n")) << text;
  // Ten characters hold just "Exception " with its space. When even the first line has no room,
  // the text is simply cut at the buffer's end, without the closing period and line end.
  EXPECT_EQ(LastResort("ClassNameLongerThanTheBuffer", "m", 10), "Exception ");
}

namespace local {
class HiddenError {};
}  // namespace local

template <class T>
class TemplateError {};

struct ClassNameCase {
  const char* name;
  // A reference, since std::type_info cannot be copied; the objects that typeid yields last until
  // the program ends, so the rows may keep it.
  const std::type_info& type;
  bool plain;  // no template: decoded without the heap
};

// Without this, GoogleTest would print a failing row as raw bytes.
void PrintTo(const ClassNameCase& row, std::ostream* out) { *out << row.name; }

class ClassNameWithoutHeap : public testing::TestWithParam<ClassNameCase> {};

// A class is named as the compiler's own decoder names it, or not at all; never half decoded.
TEST_P(ClassNameWithoutHeap, ReadsAsTheDecoderReadsIt) {
  std::array<char, 256> buffer{};
  const std::string_view decoded = DecodePlainClassName(GetParam().type.name(), buffer);
  if (!GetParam().plain) {
    EXPECT_TRUE(decoded.empty()) << decoded;
    return;
  }
  int status = 0;
  // With a null buffer the decoder allocates its result with malloc, hence the std::free below.
  // The status is asserted before the comparison because a failed decoding returns null, which
  // must not be read as a string.
  char* const expected = abi::__cxa_demangle(GetParam().type.name(), nullptr, nullptr, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(decoded, expected);
  std::free(expected);
  // Each plain name in the rows is longer than five characters, the shortest being std::bad_alloc
  // with 14, so the decoder has to return nothing rather than a cut name.
  EXPECT_TRUE(DecodePlainClassName(GetParam().type.name(), std::span(buffer).first(5)).empty())
      << "a name longer than its room is cut";
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassNameWithoutHeap,
    testing::Values(ClassNameCase{"BadAlloc", typeid(std::bad_alloc), true},
                    ClassNameCase{"BadArrayNewLength", typeid(std::bad_array_new_length), true},
                    ClassNameCase{"OutOfRange", typeid(std::out_of_range), true},
                    ClassNameCase{"ConvertError", typeid(core::EConvertError), true},
                    ClassNameCase{"ThreeNamespacesDeep", typeid(outer::inner::PlainError), true},
                    ClassNameCase{"InAnAnonymousNamespace", typeid(local::HiddenError), false},
                    ClassNameCase{"Template", typeid(TemplateError<int>), false},
                    ClassNameCase{"StandardTemplate", typeid(std::vector<int>), false},
                    ClassNameCase{"Builtin", typeid(int), false}),
    CaseName{});

// Encodings that look plain but are not whole: refused, not read past their end.
TEST(ClassNameWithoutHeap, RefusesWhatIsNotAWholeName) {
  std::array<char, 256> buffer{};
  // Each string breaks one rule of the encoding: "St99x" promises 99 characters and has one,
  // "N4core" lacks its closing E, "St9bad_allocX" goes on after a whole name, "03abc" has a length
  // with a leading zero, and "3a-b" has the right length but a character that no identifier may
  // hold.
  for (const char* encoded :
       {"", "N", "NE", "N4coreE4", "St", "St99x", "N4core", "St9bad_allocX", "03abc", "3a-b"}) {
    EXPECT_TRUE(DecodePlainClassName(encoded, buffer).empty()) << encoded;
  }
}

struct LabelCase {
  const char* name;
  std::u16string text;
  bool fits;
};

class ErrorTextInALabel : public testing::TestWithParam<LabelCase> {};

TEST_P(ErrorTextInALabel, FitsOnlyWhenShortAndBreakable) {
  EXPECT_EQ(long_text::FitsALabel(std::u16string_view(GetParam().text)), GetParam().fits);
}

std::u16string Repeated(std::u16string_view part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Three limits are tried at their edges, with the other two kept well within bounds: an unbroken
// run of 72 characters fits and 73 do not; 200 parts of 10 make 2000 characters, which fit, and
// one more does not; 20 line breaks fit and 21 do not. The 800 characters joined by no-break
// spaces fit because such a space ends a run, leaving runs of 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorTextInALabel,
    testing::Values(LabelCase{"Short", u"'x' is not a valid integer value.", true},
                    LabelCase{"RunAsWideAsTheLabel", std::u16string(72, u'7'), true},
                    LabelCase{"RunWiderThanTheLabel", std::u16string(73, u'7'), false},
                    LabelCase{"RunsBetweenNoBreakSpaces", Repeated(u"1234567\u00A0", 100), true},
                    LabelCase{"AsLongAsALabelTakes", Repeated(u"123456789 ", 200), true},
                    LabelCase{"Longer", Repeated(u"123456789 ", 200) + u"1", false},
                    LabelCase{"TwentyLineBreaks", Repeated(u"1\n", 20), true},
                    LabelCase{"MoreLineBreaks", Repeated(u"1\n", 21), false}),
    CaseName{});

}  // namespace
