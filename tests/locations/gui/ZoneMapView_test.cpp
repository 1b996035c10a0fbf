#include "locations/gui/ZoneMapView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>

#include "support/TempDir.h"

namespace orbisal {
namespace {

QImage Painted(ZoneMapView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  view.render(&image);
  return image;
}

// A picture given by its file takes the dragging's size from the file at
// once and draws as the decoded picture does; a missing or unreadable file
// draws as no picture.
TEST(ZoneMapView, APictureFileDrawsAsItsPicture) {
  testing::TempDir dir;
  QImage picture(90, 40, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2, y * 5, 90));
  const QString file = QString::fromStdString((dir.path() / "zones.bmp").string());
  ASSERT_TRUE(picture.save(file));
  std::ofstream(dir.path() / "broken.bmp") << "BM not a picture";
  struct Case {
    const char* what;
    QString file;
    QImage decoded;
  };
  const Case cases[] = {
      {"a picture", file, QImage(file)},
      {"missing", QString::fromStdString((dir.path() / "missing.bmp").string()), QImage()},
      {"unreadable", QString::fromStdString((dir.path() / "broken.bmp").string()), QImage()},
      {"no name", QString(), QImage()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoneMapView lazy, decoded;
    lazy.resize(60, 30);
    decoded.resize(60, 30);
    lazy.SetPictureFile(c.file, -7, -3);
    decoded.SetPicture(c.decoded, -7, -3);
    EXPECT_EQ(lazy.Pan().pictureWidth, c.decoded.width());
    EXPECT_EQ(lazy.Pan().pictureHeight, c.decoded.height());
    EXPECT_EQ(Painted(lazy), Painted(decoded));
  }
}

}  // namespace
}  // namespace orbisal
