// Decodes an Earth picture (JPEG) with Qt's reader, as the program would at
// run time, and writes its pixels for the Sundial to read undecoded.
//
//   orbisal_earthpixels <picture.jpg> <pixels file>
#include "displays/EarthPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orbisal_earthpixels <picture.jpg> <pixels file>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QImage rgb = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull()) {
    std::fprintf(stderr, "orbisal_earthpixels: cannot read %s\n", argv[1]);
    return 1;
  }
  orbisal::EarthPicture picture;
  picture.width = rgb.width();
  picture.height = rgb.height();
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    picture.pixels.insert(picture.pixels.end(), line, line + picture.width);
  }
  if (!orbisal::WriteEarthPixels(argv[2], picture)) {
    std::fprintf(stderr, "orbisal_earthpixels: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
