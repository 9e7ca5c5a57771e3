// A cell given a new text, by the Find command or by typing, is painted again at once; a cell
// given the text it holds is not. (That a screen reader hears each new text is checked against a
// running program over the accessibility bus, where Qt's bridge is active.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>

#include "tests/support/main_window.h"

namespace {

// What of a widget is painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject* /*object*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

class CellUpdates : public MainWindowTest {
 protected:
  CellUpdates() { QApplication::processEvents(); }  // the window's first paints

  static QRect CellOf(TStringGrid* grid, int column) {
    return grid->visualRect(grid->model()->index(0, column));
  }
};

TEST_F(CellUpdates, AWrittenCellIsPaintedAgain) {
  TStringGrid* grid = form_->StringGrid2;
  const PaintWatch watch(grid->viewport());
  grid->SetCells(3, 0, "42");
  QApplication::processEvents();
  EXPECT_TRUE(watch.painted.intersects(CellOf(grid, 3)));
}

TEST_F(CellUpdates, TheSameTextAgainIsNotPaintedAgain) {
  TStringGrid* grid = form_->StringGrid2;
  grid->SetCells(1, 0, "10");
  QApplication::processEvents();
  const PaintWatch watch(grid->viewport());
  grid->SetCells(1, 0, "10");
  QApplication::processEvents();
  EXPECT_FALSE(watch.painted.intersects(CellOf(grid, 1)));
}

}  // namespace
