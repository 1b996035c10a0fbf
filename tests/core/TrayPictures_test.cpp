#include "core/gui/TrayPictures.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "support/TempDir.h"

namespace orbisal {
namespace {

// Points the icon loader at one folder of themes for the test's life.
class ThemeFolder {
 public:
  explicit ThemeFolder(const std::filesystem::path& folder)
      : paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
    QIcon::setThemeSearchPaths({QString::fromStdString(folder.string())});
    QIcon::setThemeName("hicolor");
  }
  ~ThemeFolder() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(theme_);
  }

 private:
  QStringList paths_;
  QString theme_;
};

// An installed hicolor theme holding the program's icon at 48 pixels.
void InstallIcon(const testing::TempDir& dir) {
  dir.Write("hicolor/index.theme",
            "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
  QImage icon(48, 48, QImage::Format_ARGB32);
  icon.fill(Qt::red);
  std::filesystem::create_directories(dir.path() / "hicolor/48x48/apps");
  ASSERT_TRUE(icon.save(QString::fromStdString((dir.path() / "hicolor/48x48/apps/orbisal.png").string())));
}

TEST(TrayPicture, TheNightPictureIsTheInstalledIconByName) {
  testing::TempDir dir;
  InstallIcon(dir);
  ThemeFolder theme(dir.path());
  const QIcon night = TrayPicture("NADICON");
  EXPECT_EQ(night.name().toStdString(), kProgramIconName);
  EXPECT_EQ(night.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::red));
  // The day and twilight pictures stay the drawn ones.
  for (const char* other : {"PADDAY", "PADTWI", "ZNIGHT", "WEBICON"}) {
    const QIcon drawn = TrayPicture(other);
    EXPECT_TRUE(drawn.name().isEmpty()) << other;
    EXPECT_FALSE(drawn.pixmap(16).isNull()) << other;
  }
}

TEST(TrayPicture, WithoutAnInstalledIconTheDrawnNightPictureStandsIn) {
  testing::TempDir dir;
  ThemeFolder theme(dir.path());
  const QIcon night = TrayPicture("NADICON");
  EXPECT_TRUE(night.name().isEmpty());
  const QImage image = night.pixmap(32).toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_NE(image.pixelColor(16, 16).alpha(), 0);  // the night-blue disc, not an empty picture
}

}  // namespace
}  // namespace orbisal
