// A long seeded run of random keys and clicks over the whole window: typed characters of every
// kind, editing and movement keys, clicks on the cells of both grids and on "Найти". Throughout
// it the program does not crash or hang, never writes the source grid, and changes the result
// grid only by a successful Find, to the row computed from the source texts.
//
// ARRAYS_RANDOM_SEED=<number> repeats a run; a failure names its seed and the step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/add_last_odd.h"
#include "core/exception.h"
#include "core/integer_text.h"
#include "tests/support/main_window.h"
#include "tests/support/modal_boxes.h"

namespace {

constexpr int kSteps = 5000;
constexpr std::uint32_t kDefaultSeed = 20'240'611;

std::uint32_t Seed() {
  const QByteArray chosen = qgetenv("ARRAYS_RANDOM_SEED");
  bool valid = false;
  const std::uint32_t seed = chosen.toUInt(&valid);
  return valid ? seed : kDefaultSeed;
}

// What Find must do with a source row: show `row`, or fail with `error` in one box.
struct FindOutcome {
  QString error;
  QStringList row;
};

FindOutcome ExpectedFind(const QStringList& source) {
  std::vector<std::int32_t> values;
  for (const QString& text : source) {
    const QByteArray bytes = text.toUtf8();
    try {
      values.push_back(core::TextToInteger(
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    } catch (const core::EConvertError&) {
      return {"'" + text + "' is not a valid integer value.", {}};
    }
  }
  core::AddLastOdd(values);
  FindOutcome outcome;
  for (const std::int32_t value : values) {
    outcome.row << QString::fromStdString(core::IntegerToText(value));
  }
  return outcome;
}

// Characters a user may type, digits the most often so that whole numbers come about.
const QStringList kCharacters = [] {
  QStringList characters;
  for (char digit = '0'; digit <= '9'; ++digit) {
    for (int weight = 0; weight < 6; ++weight) characters << QString(QChar(digit));
  }
  characters << "-"
             << "-"
             << "+"
             << " "
             << "$"
             << "x"
             << "X"
             << "a"
             << "F"
             << "z"
             << "."
             << ","
             << "%"
             << "<"
             << "Ж"
             << "ё"
             << "数"
             << "é"
             << "\u00A0"
             << "\u200E"
             << "🙂"
             << "\u0085"
             << "\x01";  // the last two the editor declines
  return characters;
}();

struct Step {
  enum Kind { kCharacter, kNumber, kKey, kClickSource, kClickResult, kClickFind } kind;
  QString text;  // the character typed, or the number typed key by key and followed by Tab
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int column = 0;

  std::string Describe() const {
    switch (kind) {
      case kCharacter:
        return "type U+" + QString::number(text.at(0).unicode(), 16).toStdString() + " '" +
               text.toStdString() + "'";
      case kNumber:
        return "type '" + text.toStdString() + "', Tab";
      case kKey:
        return "key 0x" + QString::number(key, 16).toStdString() +
               (modifiers ? " with modifiers" : "");
      case kClickSource:
        return "click source cell " + std::to_string(column);
      case kClickResult:
        return "click result cell " + std::to_string(column);
      case kClickFind:
        return "click Find";
    }
    return {};
  }
};

Step RandomStep(std::mt19937& random) {
  const auto pick = [&](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys = {
      {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
      {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_Return, Qt::NoModifier},
      {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
      {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
      {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
      {Qt::Key_Right, Qt::ShiftModifier},  {Qt::Key_Home, Qt::NoModifier},
      {Qt::Key_End, Qt::NoModifier},       {Qt::Key_Escape, Qt::NoModifier},
      {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Delete, Qt::NoModifier}};
  const int roll = pick(100);
  if (roll < 35) {
    return {Step::kCharacter, kCharacters.at(pick(int(kCharacters.size()))), Qt::Key_unknown,
            Qt::NoModifier, 0};
  }
  if (roll < 55) {
    const auto value = static_cast<std::int32_t>(random());
    const int digits = 1 + pick(10);  // most numbers short, some at the limits
    const std::int32_t shown = digits == 10 ? value : value % 100'000;
    return {Step::kNumber, QString::fromStdString(core::IntegerToText(shown)), Qt::Key_unknown,
            Qt::NoModifier, 0};
  }
  if (roll < 85) {
    const auto& [key, modifiers] = kKeys.at(static_cast<std::size_t>(pick(int(kKeys.size()))));
    return {Step::kKey, {}, key, modifiers, 0};
  }
  if (roll < 93) return {Step::kClickSource, {}, Qt::Key_unknown, Qt::NoModifier, pick(5)};
  if (roll < 96) return {Step::kClickResult, {}, Qt::Key_unknown, Qt::NoModifier, pick(5)};
  return {Step::kClickFind, {}, Qt::Key_unknown, Qt::NoModifier, 0};
}

class RandomEvents : public MainWindowTest {
 protected:
  void Perform(const Step& step) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = form_.get();
    switch (step.kind) {
      case Step::kCharacter:
        SendCharacter(focus, step.text);
        break;
      case Step::kNumber:
        TypeKeys(step.text);
        Key(Qt::Key_Tab);
        break;
      case Step::kKey:
        QTest::keyClick(focus, step.key, step.modifiers);
        break;
      case Step::kClickSource:
        ClickCell(form_->StringGrid1, step.column);
        break;
      case Step::kClickResult:
        ClickCell(form_->StringGrid2, step.column);
        break;
      case Step::kClickFind:
        ClickFind();
        break;
    }
  }
};

TEST_F(RandomEvents, KeepTheSourceAndShowOnlyComputedResults) {
  const std::uint32_t seed = Seed();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (ARRAYS_RANDOM_SEED repeats it)");
  std::mt19937 random(seed);
  int finds = 0;
  QObject::connect(form_->Button1, &QAbstractButton::clicked, form_.get(), [&] { ++finds; });
  int succeeded = 0;
  int failed = 0;

  for (int index = 0; index < kSteps && !HasFailure(); ++index) {
    const Step step = RandomStep(random);
    SCOPED_TRACE("step " + std::to_string(index) + ": " + step.Describe());
    const QStringList source = Row(form_->StringGrid1);
    const QStringList result = Row(form_->StringGrid2);
    const int focused = form_->StringGrid1->Col();
    const FindOutcome expected = ExpectedFind(source);
    const int finds_before = finds;

    const std::vector<ShownBox> boxes = CloseBoxesShownBy([&] { Perform(step); });

    if (finds == finds_before) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Row(form_->StringGrid2), result);
      // Typing changes the focused cell only, the one before the step or after it.
      for (int column = 0; column < 5; ++column) {
        if (column == focused || column == form_->StringGrid1->Col()) continue;
        EXPECT_EQ(QString::fromStdString(form_->StringGrid1->Cells(column, 0)), source[column])
            << "column " << column;
      }
      continue;
    }
    ASSERT_EQ(finds - finds_before, 1);
    EXPECT_EQ(Row(form_->StringGrid1), source);  // Find never writes the source
    if (expected.error.isEmpty()) {
      ++succeeded;
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Row(form_->StringGrid2), expected.row);
    } else {
      ++failed;
      ASSERT_EQ(boxes.size(), 1U);
      EXPECT_EQ(boxes[0].text, expected.error);
      EXPECT_EQ(Row(form_->StringGrid2), result);
    }
  }
  // The run met both outcomes of Find.
  EXPECT_GT(succeeded, 0);
  EXPECT_GT(failed, 0);
  RecordProperty("finds_succeeded", succeeded);
  RecordProperty("finds_failed", failed);
}

}  // namespace
