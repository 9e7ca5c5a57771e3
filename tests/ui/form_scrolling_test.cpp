// A window made smaller than its controls scrolls as people expect: by lines, with the wheel,
// to the control that takes the focus, and with the corner between its bars painted.
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "tests/cases/form_scrolling.h"
#include "tests/support/case_name.h"
#include "tests/support/main_window.h"

namespace {

class FormScrolling : public MainWindowTest {
 protected:
  FormScrolling() { form_->resize(200, 60); }

  QScrollBar* Bar(Qt::Orientation orientation) const {
    for (auto* bar : form_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
      if (bar->orientation() == orientation) return bar;
    return nullptr;
  }
  // The area of the form that the bars leave for its controls.
  QRect Visible() const { return QRect(0, 0, Bar(Qt::Vertical)->x(), Bar(Qt::Horizontal)->y()); }
  int Line() const { return form_->fontMetrics().lineSpacing(); }
};

TEST_F(FormScrolling, ArrowClickMovesByALineOfText) {
  QScrollBar* bar = Bar(Qt::Vertical);
  ASSERT_TRUE(bar && bar->isVisible());
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.pageStep = bar->pageStep();
  const QRect down =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, down.center());
  EXPECT_EQ(bar->value(), std::min(Line(), bar->maximum()));
}

struct WheelCase {
  const char* name;
  // The widget under the mouse by object name, or none for the form's bare face; Qt names the
  // cell area of a grid (the first found is the source grid's) "qt_scrollarea_viewport".
  const char* over;
};

void PrintTo(const WheelCase& row, std::ostream* out) { *out << row.name; }

class WheelOver : public FormScrolling, public testing::WithParamInterface<WheelCase> {};

// One notch down, as the window system delivers it (spontaneous, so that a control that does not
// scroll itself passes it on to its parent).
TEST_P(WheelOver, ScrollsTheForm) {
  QScrollBar* bar = Bar(Qt::Vertical);
  ASSERT_TRUE(bar && bar->isVisible());
  QWidget* target = GetParam().over ? form_->findChild<QWidget*>(GetParam().over) : form_.get();
  const QPoint at = GetParam().over ? target->rect().center() : QPoint(150, 10);
  QWheelEvent notch(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&notch);
  QApplication::instance()->notify(target, &notch);
  EXPECT_GE(bar->value(), std::min(Line(), bar->maximum()));
  EXPECT_EQ(form_->Label1->y(), 8 - bar->value());
}

INSTANTIATE_TEST_SUITE_P(
    Places, WheelOver,
    testing::Values(WheelCase{"BareFace", nullptr}, WheelCase{"Label", "Label1"},
                    WheelCase{"GridWithNothingToScroll", "qt_scrollarea_viewport"}),
    CaseName{});

TEST_F(FormScrolling, TabToAHiddenButtonScrollsItIntoView) {
  ClickCell(form_->StringGrid2, 0);
  ASSERT_FALSE(Visible().contains(form_->Button1->geometry()));
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->Button1);
  EXPECT_TRUE(Visible().contains(form_->Button1->geometry()));
  // And back up to the source grid at the top.
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->StringGrid1);
  EXPECT_GE(form_->StringGrid1->y(), 0);
}

// The square between the two bars is the form's face colour, not whatever control lies beneath.
TEST_F(FormScrolling, CornerBetweenTheBarsIsPainted) {
  const QRect corner(Visible().bottomRight() + QPoint(1, 1),
                     QSize(Bar(Qt::Vertical)->width(), Bar(Qt::Horizontal)->height()));
  ASSERT_TRUE(form_->StringGrid1->geometry().intersects(corner));
  const QImage picture = form_->grab().toImage();
  const QColor face = form_->palette().color(QPalette::Button);
  const QColor seen = picture.pixelColor(corner.center() * picture.devicePixelRatio());
  EXPECT_EQ(seen.name(), face.name());
}

class SharedFormScrolling : public FormScrolling,
                            public testing::WithParamInterface<cases::FormScrolling> {
 protected:
  QWidget* ControlOf(cases::Control control) const {
    switch (control) {
      case cases::Control::kStringGrid1:
        return form_->StringGrid1;
      case cases::Control::kStringGrid2:
        return form_->StringGrid2;
      case cases::Control::kButton1:
        return form_->Button1;
    }
    return nullptr;
  }
};

TEST_P(SharedFormScrolling, ShowsTheBarsItNeedsAndTheFocusedControl) {
  const cases::FormScrolling& row = GetParam();
  form_->resize(row.width, row.height);
  for (const cases::Step& step : row.steps) RunStep(step);
  const QScrollBar* across = Bar(Qt::Horizontal);
  const QScrollBar* down = Bar(Qt::Vertical);
  const bool horizontal = across && across->isVisible();
  const bool vertical = down && down->isVisible();
  EXPECT_EQ(horizontal, row.horizontal_bar);
  EXPECT_EQ(vertical, row.vertical_bar);
  QWidget* control = ControlOf(row.focus);
  ASSERT_EQ(QApplication::focusWidget(), control);
  const QRect place = control->geometry();
  const cases::Box visible{0, 0, row.width - (vertical ? down->width() : 0),
                           row.height - (horizontal ? across->height() : 0)};
  EXPECT_TRUE(cases::ShownAsFarAsItFits(
      {place.left(), place.top(), place.right() + 1, place.bottom() + 1}, visible))
      << place.x() << "," << place.y() << " " << place.width() << " x " << place.height();
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedFormScrolling, testing::ValuesIn(cases::kFormScrolling),
                         CaseName{});

}  // namespace
