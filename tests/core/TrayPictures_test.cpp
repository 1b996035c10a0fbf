#include "core/gui/TrayPictures.h"

#include "core/gui/PagesF.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QSystemTrayIcon>
#include <QTest>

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

// The start gives the window and the tray the drawn picture; the theme's
// own takes its place once the window has been painted.
TEST(TrayPicture, TheWindowTakesTheInstalledIconAfterItsFirstPaint) {
  testing::TempDir dir;
  InstallIcon(dir);
  ThemeFolder theme(dir.path());
  const QIcon before = QGuiApplication::windowIcon();
  QGuiApplication::setWindowIcon(DrawnTrayPicture("NADICON"));
  {
    TForm1 form;
    EXPECT_TRUE(form.windowIcon().name().isEmpty());
    ASSERT_NE(form.TrayIcon(), nullptr);
    EXPECT_TRUE(form.TrayIcon()->icon().name().isEmpty());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.windowIcon().name().isEmpty(); }));
    EXPECT_EQ(form.windowIcon().name().toStdString(), kProgramIconName);
    EXPECT_EQ(form.TrayIcon()->icon().name().toStdString(), kProgramIconName);
    EXPECT_EQ(QGuiApplication::windowIcon().name().toStdString(), kProgramIconName);
  }
  QGuiApplication::setWindowIcon(before);
}

}  // namespace
}  // namespace orbisal
