// Renders the main window at work, a row typed and its result, inside a window frame, to a PNG
// file for the README and the desktop metainfo; or, with --check, compares the picture it would
// draw with the committed one, so that a change to the window cannot leave that one stale. It
// types and clicks with real key and mouse events on the offscreen platform, so it needs no
// display. Run it with QT_SCALE_FACTOR=2 for a picture as wide as software centres ask for (at
// least 620 pixels).
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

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

// The share of pixels that may differ between the drawn picture and the committed one: glyph
// edges drawn by another version of the font or its renderer. A changed window differs in whole
// cells, captions or frames, far more.
constexpr double kDifferingPixelsAllowed = 0.005;

// Whether a pixel differs from the other by more than anti-aliasing does in any channel.
bool Differs(QRgb drawn, QRgb committed) {
  constexpr int kChannelTolerance = 48;
  return std::abs(qRed(drawn) - qRed(committed)) > kChannelTolerance ||
         std::abs(qGreen(drawn) - qGreen(committed)) > kChannelTolerance ||
         std::abs(qBlue(drawn) - qBlue(committed)) > kChannelTolerance;
}

// Compares the drawn picture with the committed one, saying how far they differ.
bool MatchesCommitted(const QImage& drawn, const QString& path) {
  const QImage committed = QImage(path).convertToFormat(QImage::Format_RGB32);
  if (committed.size() != drawn.size()) {
    std::fprintf(stderr, "%s is %d x %d pixels; the window draws %d x %d\n", qPrintable(path),
                 committed.width(), committed.height(), drawn.width(), drawn.height());
    return false;
  }
  const QImage current = drawn.convertToFormat(QImage::Format_RGB32);
  qint64 differing = 0;
  for (int y = 0; y < current.height(); ++y) {
    for (int x = 0; x < current.width(); ++x) {
      if (Differs(current.pixel(x, y), committed.pixel(x, y))) ++differing;
    }
  }
  const double share = static_cast<double>(differing) / (current.width() * current.height());
  std::fprintf(stderr, "%lld pixels (%.2f %%) differ from %s\n", static_cast<long long>(differing),
               share * 100, qPrintable(path));
  return share <= kDifferingPixelsAllowed;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: %s OUTPUT.png | %s --check COMMITTED.png\n", argv[0], argv[0]);
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QString path = QString::fromLocal8Bit(argv[argc - 1]);
  bool matches = true;
  const int exit_code = RunProgram(argc, argv, [&] {
    Application->CreateForm(Form1);
    Form1->show();
    TypeRowAndFind();
    const QImage picture = Framed(Form1).toImage();
    if (check) {
      matches = MatchesCommitted(picture, path);
    } else if (!picture.save(path)) {
      throw std::runtime_error("cannot write the picture");
    }
  });
  if (exit_code == 0 && !matches) {
    std::fprintf(stderr,
                 "The window has changed: redraw the picture with the screenshot target.\n");
    return 1;
  }
  return exit_code;
}
