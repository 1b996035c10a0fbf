/*
 * Tests the moon page's day and minute bars, its choice and loading of pictures, and the scaling
 * and reading of those pictures. The page takes its time from the replaceable now function and
 * tells of failures through report, so a test can pick day or night and collect the messages. Most
 * tests read the real pictures in the install tree; the one that deletes a file works on a copy.
 */
#include "displays/gui/MoonPage.h"
#include "displays/MoonBitmapFile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <filesystem>

namespace orbisal {
namespace {

RiseSetSettings London() {
  RiseSetSettings home;
  home.latitude = 51.5;
  home.daylightRule = 2;
  return home;
}

TEST(MoonPage, DayBarReachesTheLastDayOfALeapYear) {
  MoonPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(London());
  // The clock is replaced before SetChosenInstant, because the bars take their starting values
  // from it.
  page.now = [] { return EncodeDateTime(2024, 3, 1, 21, 30); };
  page.SetChosenInstant(true);
  EXPECT_EQ(page.DayBar()->maximum(), 365);
  // 1 March 2024 is day 31 + 29 + 1 = 61 of the year, and the bar counts from 0.
  EXPECT_EQ(page.DayBar()->value(), 60);
  EXPECT_EQ(page.MinuteBar()->value(), 21 * 60 + 30);
  page.DayBar()->setValue(365);
  EXPECT_EQ(DecodeDate(page.Instant()), (CivilDate{2024, 12, 31}));
  EXPECT_FALSE(page.Picture().isNull());
  EXPECT_EQ(page.Picture().width(), 412);
}

TEST(MoonPage, AMissingPictureKeepsTheLastOneAndIsReported) {
  const std::filesystem::path folder =
      std::filesystem::path(std::getenv("ORBISAL_TEST_TMP") ? std::getenv("ORBISAL_TEST_TMP") : "/tmp") /
      "moon-page-missing";
  // Leftovers of a stopped run must go first, as copy_file fails on a target that already exists.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Moons");
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORBISAL_INSTALL_TREE) / "Moons"))
    std::filesystem::copy_file(entry.path(), folder / "Moons" / entry.path().filename());
  MoonPage page(folder);
  page.SetHome(London());
  std::vector<std::string> problems;
  page.report = [&](const std::string& p) { problems.push_back(p); };
  page.now = [] { return EncodeDateTime(2024, 1, 20, 2, 0); };  // night: the black scheme
  page.UpdateMoonWindow2016();
  const QImage before = page.Picture();
  ASSERT_FALSE(before.isNull());
  EXPECT_TRUE(problems.empty());

  // The day's pictures are gone: the night picture stays and the loss is said.
  std::filesystem::remove(folder / "Moons" / "Light_Blue_Moon_Bright1x.bmp");
  // Noon picks the day scheme, which needs the file just removed.
  page.now = [] { return EncodeDateTime(2024, 1, 20, 12, 0); };
  page.UpdateMoonWindow2016();
  EXPECT_EQ(page.Picture(), before);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("Light_Blue_Moon_Bright1x.bmp"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(MoonPage, SmallPictureIsAQuarterOfTheLargeOne) {
  MoonPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(London());
  QImage picture = page.MoonPictureFor(true, 37.5, 12.5, 1);
  ASSERT_EQ(picture.width(), 412);
  // The percentage is a change in side length: -75 leaves 412 * 0.25 = 103, and +100 then doubles
  // that to 206. At -100 nothing would remain, so the call refuses and leaves the picture as it
  // was.
  ASSERT_TRUE(ResizeGraphicByPercent(picture, -75));
  EXPECT_EQ(picture.size(), QSize(103, 103));
  ASSERT_TRUE(ResizeGraphicByPercent(picture, 100));
  EXPECT_EQ(picture.size(), QSize(206, 206));
  EXPECT_FALSE(ResizeGraphicByPercent(picture, -100));
  EXPECT_EQ(picture.size(), QSize(206, 206));
  // The day scheme's background colours the corners.
  EXPECT_EQ(page.MoonPictureFor(true, 37.5, 12.5, 1).pixel(0, 0) & 0xFFFFFFu, 0x99CCFFu);
}


// The page's scaled picture has the pixels of the pixmap scaled whole: for
// the moon in each scheme at both of the page's sizes, for a picture with
// one pixel not quite opaque, and for one of another format.
TEST(MoonPage, ScaledPictureHasThePixelsOfThePixmapScaled) {
  MoonPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(London());
  std::vector<QImage> pictures;
  for (int scheme : {0, 1, 2}) pictures.push_back(page.MoonPictureFor(scheme != 1, 37.5 + scheme * 20, 12.5 - scheme * 40, scheme));
  QImage translucent = pictures[0].copy();
  // Alpha 254 is one step below opaque, enough to make the picture count as translucent.
  translucent.setPixel(200, 3, qRgba(10, 20, 30, 254));
  pictures.push_back(translucent);
  // This format has three bytes to the pixel and no alpha, unlike the 32-bit format of the
  // comparison.
  pictures.push_back(pictures[1].convertToFormat(QImage::Format_RGB888));
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    ASSERT_FALSE(pictures[k].isNull());
    for (int size : {270, 288}) {
      const QImage expected =
          QPixmap::fromImage(pictures[k]).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
      const QImage shown = ScaledMoonPicture(pictures[k], size).toImage();
      EXPECT_EQ(shown.size(), expected.size()) << k << " at " << size;
      // Both sides are brought to one format first, so that only pixel values are compared and not
      // how they are stored.
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
          << k << " at " << size;
    }
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The shipped moon pictures, read directly, have the pixels the general
// image reader gives them.
TEST(MoonPictures, TheShippedPicturesReadAsTheImageReaderReadsThem) {
  const std::filesystem::path moons = std::filesystem::path(ORBISAL_INSTALL_TREE) / "Moons";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(moons)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<MoonBitmap> plain = ReadPlainBmp(entry.path());
    ASSERT_TRUE(plain.has_value());
    // In this format each pixel is one 32-bit word with alpha on top, which can be compared
    // directly with what at returns.
    const QImage image = QImage(QString::fromStdString(entry.path().string())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(plain->width, plain->height), image.size());
    for (int y = 0; y < image.height(); ++y) {
      // Rows are fetched one by one from the top, so at must count y downwards too, whatever the
      // row order in the file.
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(plain->at(x, y), row[x]) << x << ", " << y;
    }
    ++read;
  }
  // Without the count an empty folder would pass, as the loop would check nothing.
  EXPECT_EQ(read, 8);
}

}  // namespace
}  // namespace orbisal
