// Build tool: writes a C++ source that defines MAINICON as the pixels of the given square PNG
// images, decoded here once, so that the program shows its icon without an image decoder (Qt
// would load every image-format plugin to read a PNG at start-up).
//
//   icon_pixels OUTPUT IMAGE.png...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("Usage: icon_pixels OUTPUT IMAGE.png...\n", stderr);
    return 2;
  }
  QString arrays;
  QString images;
  for (int index = 2; index < argc; ++index) {
    const QImage image = QImage(QString::fromLocal8Bit(argv[index]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() != image.height()) {
      std::fprintf(stderr, "icon_pixels: %s is not a square image\n", argv[index]);
      return 1;
    }
    const QString name = QStringLiteral("kPixels%1").arg(index - 2);
    arrays += QStringLiteral("constexpr std::uint32_t %1[] = {").arg(name);
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Eight words, 96 characters, a line.
        arrays += (column++ % 8 == 0 ? QStringLiteral("\n    ") : QStringLiteral(" "));
        arrays += QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
      }
    }
    arrays += QStringLiteral("\n};\n");
    images += QStringLiteral("    {%1, %2},\n").arg(image.width()).arg(name);
  }
  QFile output(QString::fromLocal8Bit(argv[1]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  QTextStream(&output) << "// Made by the build from the icon's PNG images.\n"
                          "#include \"framework/main_icon.h\"\n\n"
                          "namespace {\n\n"
                       << arrays << "\nconstexpr IconImage kImages[] = {\n"
                       << images
                       << "};\n\n"
                          "}  // namespace\n\n"
                          "const std::span<const IconImage> MAINICON = kImages;\n";
  return output.error() == QFileDevice::NoError ? 0 : 1;
}
