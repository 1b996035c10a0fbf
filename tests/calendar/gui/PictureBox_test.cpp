#include "calendar/gui/PictureBox.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/TempDir.h"

namespace orbisal {
namespace {

QImage Filled(QColor colour) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A box reads its file when it is first drawn or its picture asked for, not
// when it is given the file: a month picture hidden behind the globe costs
// no memory, and whoever asks later (the Julian tab, a report) gets the
// file's picture; a missing file leaves the box empty.
TEST(PictureBox, ReadsItsFileWhenThePictureIsFirstNeeded) {
  testing::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "month.png").string());
  ASSERT_TRUE(Filled(Qt::red).save(file));
  PictureBox box;
  box.Load(file);
  ASSERT_TRUE(Filled(Qt::blue).save(file));
  ASSERT_FALSE(box.Pixmap().isNull());
  EXPECT_EQ(box.Pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
  // Read once: the picture stays what it was read as.
  ASSERT_TRUE(Filled(Qt::green).save(file));
  EXPECT_EQ(box.Pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

  box.Load(QString::fromStdString((dir.path() / "missing.png").string()));
  EXPECT_TRUE(box.Pixmap().isNull());
  box.Load(QString());
  EXPECT_TRUE(box.Pixmap().isNull());
}

}  // namespace
}  // namespace orbisal
