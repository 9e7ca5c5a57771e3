// Where typing goes shows on the screen: the grid that has the keyboard focus draws its current
// cell unlike a grid that does not, and the focused button unlike an unfocused one, in each style
// and palette the program meets. The scales come from the runs at 150 % and 200 %.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <string>
#include <tuple>

#include "tests/cases/look_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

struct LookCase {
  const char* name;
  const char* style;
  bool dark;
};

void PrintTo(const LookCase& look, std::ostream* out) { *out << look.name; }

// A dark palette as desktops set it: light text on dark faces, a saturated selection.
QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

// The style and palette of one row, for the life of its test.
class StyleAndPalette {
 public:
  StyleAndPalette(const LookCase& look)
      : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
    QApplication::setStyle(look.style);
    QApplication::setPalette(look.dark ? DarkPalette() : QApplication::style()->standardPalette());
  }
  ~StyleAndPalette() {
    QApplication::setStyle(style_);
    QApplication::setPalette(palette_);
  }

 private:
  QString style_;
  QPalette palette_;
};

// The look comes first, so that the window is built in it.
class FocusLook : public StyleAndPalette,
                  public MainWindowTest,
                  public testing::WithParamInterface<LookCase> {
 protected:
  FocusLook() : StyleAndPalette(GetParam()) { QTest::qWait(0); }

  static QImage Picture(QWidget* widget, const QRect& area) { return widget->grab(area).toImage(); }
  static QImage CurrentCell(TStringGrid* grid) {
    return Picture(grid->viewport(), grid->visualRect(grid->currentIndex()));
  }
  static QImage WholeButton(QWidget* button) { return Picture(button, button->rect()); }
};

TEST_P(FocusLook, FocusedGridDrawsItsCurrentCellUnlikeAnUnfocusedGrid) {
  TForm1* form = form_.get();
  for (auto [grid, other] : {std::pair{form->StringGrid1, form->StringGrid2},
                             std::pair{form->StringGrid2, form->StringGrid1}}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    ClickCell(grid, 1);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    const QImage focused = CurrentCell(grid);
    ClickCell(other, 1);
    EXPECT_NE(CurrentCell(grid), focused);
  }
}

// Clicked, not reached by Tab: the case in which some styles show no focus at all.
TEST_P(FocusLook, ButtonFocusedByAClickShowsIt) {
  TForm1* form = form_.get();
  TypeRow({"1", "2", "3", "4", "5"});
  ClickCell(form->StringGrid2, 0);
  const QImage unfocused = WholeButton(form->Button1);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), form->Button1);
  EXPECT_NE(WholeButton(form->Button1), unfocused);
}

const auto kLooks = testing::Values(
    LookCase{"Fusion", "fusion", false}, LookCase{"FusionDark", "fusion", true},
    LookCase{"Windows", "windows", false}, LookCase{"WindowsDark", "windows", true});

INSTANTIATE_TEST_SUITE_P(Styles, FocusLook, kLooks, CaseName{});

// The shared look rules in each style and palette.
class LookRules : public StyleAndPalette,
                  public MainWindowTest,
                  public testing::WithParamInterface<std::tuple<LookCase, cases::LookRule>> {
 protected:
  LookRules() : StyleAndPalette(std::get<0>(GetParam())) { QTest::qWait(0); }

  // The colour of one pixel of a cell of row 0, `inset` pixels left of and above its far corner.
  static QColor CellPixel(TStringGrid* grid, int column, QPoint inset = {6, 6}) {
    const QRect cell = grid->visualRect(grid->model()->index(0, column));
    const QImage picture = grid->viewport()->grab().toImage();
    const QPoint at = cell.bottomRight() + QPoint(1, 1) - inset;
    return picture.pixelColor(at * picture.devicePixelRatio());
  }
  // The line after a cell of row 0, one pixel past the cell: the last device pixel of its section.
  static QColor LineAfter(TStringGrid* grid, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(0, column));
    const QImage picture = grid->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(qRound((cell.right() + 2) * ratio) - 1,
                              qRound(cell.center().y() * ratio));
  }
  QColor PixelOf(cases::LookPart part) const {
    switch (part) {
      case cases::LookPart::kGridLine:
        return LineAfter(form_->StringGrid1, 1);
      case cases::LookPart::kFocusedCurrentCell:
        return CellPixel(form_->StringGrid1, 0);
      case cases::LookPart::kUnfocusedCurrentCell:
        return CellPixel(form_->StringGrid2, 0);
    }
    return {};
  }
};

TEST_P(LookRules, PartStandsOutFromAPlainCell) {
  ASSERT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  const QColor plain = CellPixel(form_->StringGrid1, 2);
  const QColor part = PixelOf(std::get<1>(GetParam()).part);
  const auto rgb = [](const QColor& colour) {
    return Rgb{colour.red(), colour.green(), colour.blue()};
  };
  EXPECT_GE(ContrastRatio(rgb(part), rgb(plain)), std::get<1>(GetParam()).least_contrast)
      << part.name().toStdString() << " on " << plain.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Styles, LookRules, testing::Combine(kLooks, testing::ValuesIn(cases::kLookRules)),
    [](const testing::TestParamInfo<std::tuple<LookCase, cases::LookRule>>& row) {
      return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
    });

}  // namespace
