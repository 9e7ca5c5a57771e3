// How the desktop knows the program: the icon MAINICON on the application and its window, and
// the names by which the desktop entry is matched to the running program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTextStream>

#include "framework/main_icon.h"
#include "framework/qt/application_title.h"
#include "framework/qt/t_application.h"
#include "tests/support/main_window.h"

namespace {

class DesktopIdentity : public MainWindowTest {};

// The keys of the [Desktop Entry] group of the desktop entry made by the build.
QMap<QString, QString> DesktopEntry() {
  QFile file(QStringLiteral(ARRAYS_DESKTOP_ENTRY));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QMap<QString, QString> keys;
  QTextStream in(&file);
  QString group;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith('[')) group = line;
    const qsizetype equals = line.indexOf('=');
    if (group == "[Desktop Entry]" && equals > 0) keys[line.left(equals)] = line.mid(equals + 1);
  }
  return keys;
}

QImage Pixels(const IconImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.size, image.size,
                QImage::Format_ARGB32_Premultiplied);
}

// One picture at the sizes a desktop draws, 16 to 64 pixels, each the square image that the build
// rendered from the icon's drawing, pixel for pixel, whose rounded corners are transparent, so
// that it sits on any panel's colour.
TEST_F(DesktopIdentity, MainIconHoldsOnePictureAtTheDesktopsSizesWithAlpha) {
  const QStringList rendered = QStringLiteral(ARRAYS_PROGRAM_ICON_PNGS).split('|');
  ASSERT_EQ(MAINICON.size(), static_cast<std::size_t>(rendered.size()));
  QList<int> sizes;
  for (std::size_t index = 0; index < MAINICON.size(); ++index) {
    const IconImage& image = MAINICON[index];
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.size * image.size));
    const QImage pixels = Pixels(image);
    EXPECT_EQ(pixels, QImage(rendered[static_cast<qsizetype>(index)])
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << rendered[static_cast<qsizetype>(index)].toStdString();
    EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0) << image.size;
    EXPECT_EQ(qAlpha(pixels.pixel(image.size / 2, image.size / 2)), 255) << image.size;
    sizes.append(image.size);
  }
  EXPECT_EQ(sizes, QList<int>({16, 24, 32, 48, 64}));
}

TEST_F(DesktopIdentity, WindowShowsTheApplicationIconAndSetsNoneOfItsOwn) {
  const QIcon application = QApplication::windowIcon();
  ASSERT_FALSE(application.isNull());
  QList<QSize> sizes;
  for (const IconImage& image : MAINICON) sizes.append(QSize(image.size, image.size));
  EXPECT_EQ(application.availableSizes(), sizes);
  EXPECT_EQ(application.pixmap(QSize(32, 32), 1.0)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied),
            Pixels(MAINICON[2]));
  EXPECT_FALSE(form_->testAttribute(Qt::WA_SetWindowIcon));
  EXPECT_EQ(form_->windowIcon().cacheKey(), application.cacheKey());
}

// On Wayland the window's app id is the desktop file name. On X11 the window class is the
// application name, which is the title made from the executable's name (Qt's xcb platform gives
// the program WM_CLASS "arrays", "arrays").
TEST_F(DesktopIdentity, DesktopEntryMatchesTheRunningProgram) {
  const QMap<QString, QString> entry = DesktopEntry();
  ASSERT_FALSE(entry.isEmpty()) << ARRAYS_DESKTOP_ENTRY;
  const QString id = QFileInfo(QStringLiteral(ARRAYS_DESKTOP_ENTRY)).completeBaseName();
  EXPECT_EQ(QGuiApplication::desktopFileName(), id);
  EXPECT_EQ(entry["Icon"], id);
  EXPECT_EQ(QCoreApplication::applicationName(),
            DefaultTitle(QCoreApplication::applicationFilePath()));
  const QString title = DefaultTitle("/usr/bin/" + entry["Exec"].section(' ', 0, 0));
  EXPECT_EQ(entry["StartupWMClass"], title);
  // The launcher is named as the program is known; the taskbar shows the title, which panels that
  // label entries by icon name find as the window's icon name.
  EXPECT_EQ(entry["Name"], "Arrays");
  EXPECT_EQ(form_->windowIconText(), Application->Title());
  // Qt adds a set display name to every window caption.
  EXPECT_EQ(form_->windowTitle(), "Form1");
}

}  // namespace
