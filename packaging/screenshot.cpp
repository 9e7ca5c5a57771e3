// Renders the main window at work, a row typed and its result, inside a window frame, to a PNG
// file for the README and the desktop metainfo. It types and clicks with real key and mouse
// events on the offscreen platform, so it needs no display. Run it with QT_SCALE_FACTOR=2 for a
// picture as wide as software centres ask for (at least 620 pixels).
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "framework/common/program_frame.h"
#include "framework/qt/t_application.h"
#include "ui/unit1.h"

namespace {

// The row typed into the source grid: its result shows odd numbers raised by the last odd one.
const char* const kRow[] = {"7", "-2", "10", "3", "15"};

void TypeRowAndFind() {
  QApplication::setActiveWindow(Form1);
  if (!QTest::qWaitForWindowActive(Form1)) throw std::runtime_error("the window is not active");
  Form1->StringGrid1->setFocus();
  for (const char* text : kRow) {
    for (const char* character = text; *character; ++character) {
      QTest::keyClick(QApplication::focusWidget(), *character);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

// The window's picture in a frame drawn by the application's style: a border and a title bar
// with the icon, the caption and the buttons of the form's title bar.
QPixmap Framed(QWidget* window) {
  const QPixmap client = window->grab();
  QStyle* style = window->style();
  QStyleOptionTitleBar title;
  title.initFrom(window);
  title.state |= QStyle::State_Active;
  title.text = window->windowTitle();
  title.icon = window->windowIcon();
  title.titleBarState = Qt::WindowActive;
  title.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  title.subControls = QStyle::SC_All;
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &title, window);
  const int title_height = style->pixelMetric(QStyle::PM_TitleBarHeight, &title, window);
  const QSize size(window->width() + 2 * border, window->height() + title_height + border);

  QPixmap framed(size * client.devicePixelRatio());
  framed.setDevicePixelRatio(client.devicePixelRatio());
  framed.fill(window->palette().color(QPalette::Window));
  QPainter painter(&framed);
  QStyleOptionFrame frame;
  frame.initFrom(window);
  frame.state |= QStyle::State_Active;
  frame.rect = QRect(QPoint(0, 0), size);
  frame.lineWidth = border;
  style->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, window);
  title.rect = QRect(border, border, window->width(), title_height - border);
  style->drawComplexControl(QStyle::CC_TitleBar, &title, &painter, window);
  painter.drawPixmap(border, title_height, client);
  return framed;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QString output = QString::fromLocal8Bit(argv[1]);
  return RunProgram(argc, argv, [&] {
    Application->CreateForm(Form1);
    Form1->show();
    TypeRowAndFind();
    if (!Framed(Form1).save(output)) throw std::runtime_error("cannot write the picture");
  });
}
