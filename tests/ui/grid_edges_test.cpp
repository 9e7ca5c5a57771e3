// The grids look the same at every scale: the sunken edge meets the cells without a gap, and
// every grid line is as wide as every other. The scales come from the runs at 150 % and 200 %.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "tests/support/main_window.h"

namespace {

class GridEdges : public MainWindowTest {
 protected:
  // The widths, in device pixels, of the runs of pixels unlike an empty cell along the middle of
  // the row, from the start of column `first` on.
  static std::vector<int> LineWidths(TStringGrid* grid, int first) {
    const QImage cells = grid->viewport()->grab().toImage();
    const qreal ratio = cells.devicePixelRatio();
    const QColor empty = grid->palette().color(QPalette::Base);
    const QRect cell = grid->visualRect(grid->model()->index(0, first));
    const int y = static_cast<int>(cell.center().y() * ratio);
    std::vector<int> widths;
    int run = 0;
    // From a pixel into the cell, past what rounding may leave of the line before it.
    for (int x = static_cast<int>((cell.x() + 1) * ratio); x < cells.width(); ++x) {
      if (cells.pixelColor(x, y) != empty) {
        ++run;
      } else if (run > 0) {
        widths.push_back(run);
        run = 0;
      }
    }
    if (run > 0) widths.push_back(run);
    return widths;
  }
};

TEST_F(GridEdges, EdgeMeetsTheCellsWithoutAGap) {
  for (TStringGrid* grid : {form_->StringGrid1, form_->StringGrid2}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    const QImage picture = grid->grab().toImage();
    const QColor background = form_->palette().color(QPalette::Button);
    int showing = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) showing += picture.pixelColor(x, y) == background;
    EXPECT_EQ(showing, 0) << "pixels of the form's background inside the grid";
  }
}

// Columns 1 to 4 of the result grid are empty and unselected: between them only the lines show.
TEST_F(GridEdges, EveryGridLineIsAsWideAsTheOthers) {
  const std::vector<int> widths = LineWidths(form_->StringGrid2, 1);
  ASSERT_EQ(widths.size(), 4u);
  for (int width : widths) EXPECT_EQ(width, widths.front());
}

}  // namespace
