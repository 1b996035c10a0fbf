#include "platform/qt/StandardIconOnDemand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "support/TempDir.h"

namespace orbisal {
namespace {

constexpr QStyle::StandardPixmap kDetailedView = QStyle::SP_FileDialogDetailedView;

// Every size, screen scale, mode and state a paint may ask for, between and
// around the sizes of the pictures (16, 32 and 128): each pick of the
// picture and each scaling of it up or down.
TEST(StandardIconOnDemand, HandsOutThePixmapsOfTheStylesOwnIcon) {
  QStyle& style = *QApplication::style();
  ASSERT_TRUE(DecodesOnDemand(style, kDetailedView)) << style.name().toStdString();
  const QIcon own = style.standardIcon(kDetailedView);
  const QIcon ours = StandardIconOnDemand(style, kDetailedView);
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
      EXPECT_EQ(ours.availableSizes(mode, state), own.availableSizes(mode, state)) << mode << " " << state;
      for (int extent : {8, 16, 17, 24, 32, 40, 64, 128, 200}) {
        const QSize size(extent, extent);
        EXPECT_EQ(ours.actualSize(size, mode, state), own.actualSize(size, mode, state)) << extent;
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
          const QPixmap expected = own.pixmap(size, ratio, mode, state);
          const QPixmap got = ours.pixmap(size, ratio, mode, state);
          EXPECT_EQ(got.devicePixelRatio(), expected.devicePixelRatio()) << extent << " @" << ratio;
          EXPECT_EQ(got.toImage(), expected.toImage()) << "mode " << mode << " state " << state << " " << extent
                                                       << " @" << ratio;
        }
      }
    }
  }
}

// A painter on an image of a screen's scale, as a button paints its icon.
TEST(StandardIconOnDemand, PaintsAsTheStylesOwnIcon) {
  QStyle& style = *QApplication::style();
  const QIcon own = style.standardIcon(kDetailedView);
  const QIcon ours = StandardIconOnDemand(style, kDetailedView);
  auto painted = [](const QIcon& icon, QRect place, qreal ratio, QIcon::Mode mode) {
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, place, Qt::AlignCenter, mode);
    return image;
  };
  for (QRect place : {QRect(3, 0, 16, 16), QRect(0, 1, 22, 17), QRect(2, 2, 36, 36)})
    for (qreal ratio : {1.0, 2.0})
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        EXPECT_EQ(painted(ours, place, ratio, mode), painted(own, place, ratio, mode))
            << place.width() << "x" << place.height() << " @" << ratio << " mode " << mode;
}

// An icon theme with a picture of its own for the icon: the style shows
// the theme's, and so does the icon handed out here.
TEST(StandardIconOnDemand, AnIconThemesOwnPictureIsTheStyles) {
  testing::TempDir dir;
  dir.Write("ours/index.theme", "[Icon Theme]\nName=ours\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(QColor(200, 30, 30));
  std::filesystem::create_directories(dir.path() / "ours/16x16");
  ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "ours/16x16/view-list-details.png").string())));
  const QStringList paths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({QString::fromStdString(dir.path().string())});
  QIcon::setThemeName("ours");
  QStyle& style = *QApplication::style();
  const bool onDemand = DecodesOnDemand(style, kDetailedView);
  const QImage shown = StandardIconOnDemand(style, kDetailedView).pixmap(QSize(16, 16), 1.0).toImage();
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(paths);
  EXPECT_FALSE(onDemand);
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), picture);
}

}  // namespace
}  // namespace orbisal
