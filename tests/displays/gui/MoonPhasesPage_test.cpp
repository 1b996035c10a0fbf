#include "displays/gui/MoonPhasesPage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <filesystem>
#include <fstream>
#include <vector>

#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <algorithm>
#include <set>
#include <string>

namespace orbisal {
namespace {

RiseSetSettings Utc() {
  RiseSetSettings home;
  home.daylightRule = 2;
  return home;
}

void Click(QWidget* widget) {
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// The row's phase picture, found by its row number.
QLabel* RowPicture(MoonPhasesPage& page, int n) { return page.findChild<QLabel*>(QString("Moon%1Img").arg(n)); }

TEST(MoonPhasesPage, RowClickOpensItsDateAndEmptyRowsDoNothing) {
  MoonPhasesPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(Utc());
  std::vector<CivilDate> opened;
  page.openDate = [&](CivilDate d) { opened.push_back(d); };
  page.resize(570, 408);
  page.MoonPhaseDisplayBX(2024, 1);  // January 2024: four phases, row 5 empty
  ASSERT_TRUE(page.Tab().dates[4].Empty());

  QLabel* first = RowPicture(page, 1);
  QLabel* fifth = RowPicture(page, 5);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(fifth, nullptr);
  Click(fifth);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(fifth->cursor().shape(), Qt::ArrowCursor);
  // An empty row shows no picture (its blank square would stand out on the background).
  EXPECT_TRUE(fifth->pixmap().isNull());
  EXPECT_FALSE(first->pixmap().isNull());
  Click(first);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (CivilDate{2024, 1, 4}));  // last quarter, 4 January
}

TEST(MoonPhasesPage, BrightnessBarLightensTheBackgroundWithinItsRange) {
  MoonPhasesPage page(ORBISAL_INSTALL_TREE);
  page.resize(576, 390);
  QPixmap grey(576, 390);
  grey.fill(QColor(100, 100, 100));
  page.SetBackground(grey);
  std::vector<int> said;
  page.brightnessChanged = [&](int v) { said.push_back(v); };
  const auto corner = [&] { return QColor(page.grab().toImage().pixel(560, 380)).red(); };
  const int before = corner();
  page.SetBrightness(50);
  EXPECT_EQ(corner(), before + 50);
  page.SetBrightness(200);
  EXPECT_EQ(page.Brightness(), 75);
  EXPECT_TRUE(said.empty());  // only the user's moves are told
  auto* bar = page.findChild<QSlider*>("TrackBar3");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isHidden());
  page.Image22Click();
  EXPECT_FALSE(bar->isHidden());
  bar->setValue(-20);
  EXPECT_EQ(said, std::vector<int>{-20});
  EXPECT_EQ(corner(), before - 20);
}

// The background is stretched over the page as one drawing of the picture
// at the page's place would stretch it, at either scale, painted again after
// a change of size.
TEST(MoonPhasesPage, BackgroundIsStretchedAsDrawnInPlace) {
  QImage source(57, 41, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
  const QPixmap picture = QPixmap::fromImage(source.convertToFormat(QImage::Format_RGB888));
  QWidget parent;
  parent.resize(620, 430);
  auto* page = new MoonPhasesPage(ORBISAL_INSTALL_TREE, &parent);
  page->SetBackground(QPixmap::fromImage(source));
  for (const QSize size : {QSize(576, 390), QSize(590, 401)}) {
    page->setGeometry(QRect(QPoint(7, 5), size));
    for (const qreal ratio : {1.0, 2.0}) {
      QImage shown(parent.size() * ratio, QImage::Format_RGB32);
      shown.setDevicePixelRatio(ratio);
      parent.render(&shown);
      QImage expected(shown.size(), QImage::Format_RGB32);
      expected.setDevicePixelRatio(ratio);
      QPainter painter(&expected);
      painter.translate(7, 5);
      painter.drawPixmap(QRect(QPoint(), size), picture);
      painter.end();
      // Left of the rows and below the brightness button only the picture shows.
      const QRect strip(QPoint(7 + 30, 5 + 30) * ratio, QPoint(7 + 130, 5 + size.height() - 1) * ratio);
      EXPECT_EQ(shown.copy(strip), expected.copy(strip)) << size.width() << " at " << ratio;
    }
  }
}

// A background read ahead on the helper thread shows the same pixels as the
// picture given at once, at the size the sheet gives the page and at
// another; of the files given, the first that decodes is shown. Both kinds
// of picture: one the window's pixmaps keep as it is (the stock JPEG) and
// one with an alpha channel.
TEST(MoonPhasesPage, BackgroundReadAheadEqualsThePictureGivenAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path folder = dir.path().toStdString();
  const std::filesystem::path broken = folder / "broken.jpg";
  std::ofstream(broken) << "not a picture";
  QImage translucent(61, 43, QImage::Format_ARGB32);
  for (int y = 0; y < translucent.height(); ++y)
    for (int x = 0; x < translucent.width(); ++x) translucent.setPixel(x, y, qRgba(x * 4, y * 5, 90, 128 + x));
  const std::filesystem::path png = folder / "translucent.png";
  ASSERT_TRUE(translucent.save(QString::fromStdString(png.string())));
  const std::filesystem::path jpeg = std::filesystem::path(ORBISAL_INSTALL_TREE) / "Backgrounds" / "Lunar Surface.JPG";
  for (const std::filesystem::path& file : {jpeg, png}) {
    const auto sheet = [](QWidget& widget, MoonPhasesPage*& page) {
      widget.resize(600, 400);
      auto* layout = new QVBoxLayout(&widget);
      layout->setContentsMargins(0, 0, 0, 0);
      page = new MoonPhasesPage(ORBISAL_INSTALL_TREE, &widget);
      layout->addWidget(page);
      page->SetBrightness(20);
    };
    QWidget atOnce, ahead;
    MoonPhasesPage *given = nullptr, *read = nullptr;
    sheet(atOnce, given);
    sheet(ahead, read);
    given->SetBackground(QPixmap(QString::fromStdString(file.string())));
    read->ReadBackground({broken, file}, folder, QSize(600, 400));
    EXPECT_TRUE(read->ReadingBackground());
    for (QWidget* w : {&atOnce, &ahead}) w->layout()->activate();
    ASSERT_EQ(read->size(), QSize(600, 400));
    EXPECT_EQ(ahead.grab().toImage(), atOnce.grab().toImage()) << file;
    for (MoonPhasesPage* page : {given, read}) page->resize(631, 417);
    EXPECT_EQ(read->grab().toImage(), given->grab().toImage()) << file;
    EXPECT_FALSE(read->ReadingBackground());
    EXPECT_EQ(read->BackgroundFile(), file);
  }
}

TEST(MoonPhasesPage, MissingPictureIsReportedOnce) {
  MoonPhasesPage page("/nonexistent-program-folder");
  std::vector<std::string> problems;
  page.report = [&](const std::string& p) { problems.push_back(p); };
  page.SetHome(Utc());
  page.MoonPhaseDisplayBX(2024, 1);
  page.MoonPhaseDisplayBX(2024, 2);
  std::set<std::string> distinct(problems.begin(), problems.end());
  EXPECT_EQ(distinct.size(), problems.size());
  EXPECT_FALSE(problems.empty());
}

// The rows show the program folder's phase pictures, read as the general
// image reader reads them and scaled to the row.
TEST(MoonPhasesPage, RowPicturesAreTheProgramFoldersPicturesScaled) {
  MoonPhasesPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(Utc());
  page.MoonPhaseDisplayBX(2024, 1);
  std::set<std::string> seen;
  for (int n = 1; n <= 15; ++n) {
    const std::string& name = page.Tab().rows[static_cast<std::size_t>(n - 1)].picture;
    if (page.Tab().dates[static_cast<std::size_t>(n - 1)].Empty()) continue;
    std::string file = name;
    std::replace(file.begin(), file.end(), '\\', '/');
    const QImage expected = QPixmap(QString(ORBISAL_INSTALL_TREE) + "/" + QString::fromStdString(file))
                                .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    ASSERT_FALSE(expected.isNull()) << name;
    const QImage shown = RowPicture(page, n)->pixmap().toImage();
    EXPECT_EQ(shown.format(), expected.format()) << name;
    EXPECT_EQ(shown, expected) << name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 4u);  // all four phases
}

// The phase pictures lie on black panels (the Calendar tab's view, the
// rows here): each has black corners, the full moon's too.
TEST(MoonPhasesPage, PhasePicturesHaveBlackCorners) {
  for (const char* name : {"MOON1", "MOON1b", "MOON2", "MOON2b", "MOON3", "MOON4", "MOON4b", "MOON5"}) {
    const QImage picture(QString(ORBISAL_INSTALL_TREE) + "/Backgrounds/" + name + ".BMP");
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::black)) << name;
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), QColor(Qt::black)) << name;
  }
}

}  // namespace
}  // namespace orbisal
