// Draws the program's desktop icon at each size of the hicolor icon theme
// from its SVG (data/desktop/orbisal.svg, written by
// scripts/datagen/make_icon.py), and puts the SVG itself beside them as the
// scalable one:
//
//   orbisal_icongen <orbisal.svg> <hicolor folder>
//     -> <hicolor folder>/16x16/apps/orbisal.png ... 256x256/apps/orbisal.png
//        <hicolor folder>/scalable/apps/orbisal.svg

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <orbisal.svg> <hicolor folder>\n", argv[0]);
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QDir theme(QString::fromLocal8Bit(argv[2]));
  QSvgRenderer renderer(source);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s is not an SVG picture this renderer reads\n", argv[1]);
    return 1;
  }
  // The sizes the desktops ask the theme for: menus and panels (16-32),
  // launchers and docks (48-64), software centres (128, 256).
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QString("%1x%1/apps").arg(size);
    if (!theme.mkpath(folder)) {
      std::fprintf(stderr, "cannot make %s\n", qPrintable(theme.filePath(folder)));
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString target = theme.filePath(folder + "/orbisal.png");
    if (!image.convertToFormat(QImage::Format_ARGB32).save(target, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
      return 1;
    }
  }
  const QString scalable = theme.filePath("scalable/apps/orbisal.svg");
  theme.mkpath("scalable/apps");
  QFile::remove(scalable);
  if (!QFile::copy(source, scalable)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(scalable));
    return 1;
  }
  return 0;
}
