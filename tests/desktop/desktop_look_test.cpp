// The window takes its look from the desktop: the colours of the system palette and the
// system's interface font, of which the form stores only the point size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <QWindow>

#include "tests/support/main_window.h"

namespace {

class DesktopLook : public MainWindowTest {
 protected:
  QList<QWidget*> Widgets() const {
    QList<QWidget*> widgets = form_->findChildren<QWidget*>();
    widgets.prepend(form_.get());
    return widgets;
  }
};

TEST_F(DesktopLook, NoControlSetsColoursOfItsOwn) {
  for (QWidget* widget : Widgets()) {
    SCOPED_TRACE(widget->metaObject()->className() + (" " + widget->objectName().toStdString()));
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette));
    EXPECT_TRUE(widget->styleSheet().isEmpty());
  }
}

// A palette unlike any default: the form's background must be its button colour, an empty cell
// the base colour; a colour written into the code would show instead.
TEST_F(DesktopLook, PaintsWithTheSystemPalette) {
  const QPalette original = QApplication::palette();
  QPalette palette = original;
  palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
  palette.setColor(QPalette::Window, QColor(0x65, 0x43, 0x21));
  palette.setColor(QPalette::Base, QColor(0x9a, 0xbc, 0xde));
  QApplication::setPalette(palette);
  QTest::qWait(0);  // the palette change reaches the widgets as events

  const QImage picture = form_->grab().toImage();
  const QRect grid = form_->StringGrid2->geometry();
  const QRect cell = form_->StringGrid2->visualRect(form_->StringGrid2->model()->index(0, 2));
  const QPoint in_cell = grid.topLeft() + form_->StringGrid2->viewport()->pos() + cell.center();
  // The picture has the screen's device pixels; the points are in the window's own.
  const qreal ratio = picture.devicePixelRatio();
  const QColor background =
      picture.pixelColor(QPoint(form_->width() - 4, form_->height() - 4) * ratio);
  const QColor cell_colour = picture.pixelColor(in_cell * ratio);
  QApplication::setPalette(original);

  EXPECT_EQ(background.name(), "#123456");
  EXPECT_EQ(cell_colour.name(), "#9abcde");
}

TEST_F(DesktopLook, FormStoresOnlyThePointSizeOfTheSystemFont) {
  EXPECT_EQ(form_->font().resolveMask(), QFont::SizeResolved);
  EXPECT_EQ(form_->font().pointSize(), 8);
  EXPECT_EQ(form_->font().family(), QApplication::font().family());
  for (QWidget* widget : form_->findChildren<QWidget*>()) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont));
  }
}

// The Wayland suites run on weston, which draws no frames: there Qt draws the window's title bar
// and border (tests/desktop/compositor_frames_test.py checks sway, which draws them itself).
TEST_F(DesktopLook, QtFramesTheWindowOnWaylandWhereTheCompositorDrawsNoFrames) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) GTEST_SKIP();
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
  EXPECT_GT(form_->windowHandle()->frameMargins().top(), 0);
}

}  // namespace
