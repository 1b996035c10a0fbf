/*
 * Checks a widget of eight blocks with five text lines each, along with the functions that build
 * its web addresses and place its compare window. The paint test fills the widget with rows and
 * counts the paint events that reach it on a real window. The press test calls the widget's press
 * handler and records the signals that come out. Slots and lines count from 1 while the row and
 * place arrays count from 0, so array entry 1 belongs to slot 2.
 */
#include "locations/gui/FavouriteBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QDeadlineTimer>
#include <QWindow>
#include <QUrlQuery>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orbisal {
namespace {

// Runs the event loop until `done` (false after 10 s without).
bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(10000);
  // The condition is tested before the deadline, so one that came true in the last round of events
  // still counts as met.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The rows of one refresh: each block its own colours, the third keeping
// daylight saving.
std::array<WorldClockRow, 8> ColouredRows() {
  std::array<WorldClockRow, 8> rows{};
  for (std::size_t n = 0; n < 8; ++n) {
    rows[n].city = "City " + std::to_string(n + 1);
    rows[n].distance = std::to_string(100 * n) + " km";
    rows[n].difference = "+" + std::to_string(n) + " hrs 0 mins";
    rows[n].dateText = "Thu 15 Jan";
    rows[n].time = "16:0" + std::to_string(n);
    // For n = 7 this gives 210, 200, 45: every channel stays within 0 to 255, and no two blocks
    // share a background, so a block filled from the wrong row would be noticed.
    rows[n].colours.background = {static_cast<int>(30 * n), 200, static_cast<int>(255 - 30 * n)};
    rows[n].colours.text = {n % 2 ? 255 : 0, n % 2 ? 255 : 0, n % 2 ? 255 : 0};
    rows[n].dstActive = n == 2;
  }
  return rows;
}

// Shown on a window already on the screen, as a page is at its first
// visit, every block and line is painted once, each block filled with its
// row's colour edge to edge.
TEST(FavouriteBlocks, ShownOnAShownWindowEachBlockIsPaintedOnceInItsColour) {
  // The window shows another page; this one is filled and laid out on its
  // hidden sheet, and then the window switches to it.
  QWidget window;
  window.resize(600, 160);
  auto* frame = new QVBoxLayout(&window);
  auto* pages = new QStackedWidget(&window);
  frame->addWidget(pages);
  pages->addWidget(new QWidget);
  auto* sheet = new QWidget;
  pages->addWidget(sheet);
  // Showing the window first lets its layout give the stack its real size, which the page then
  // copies by hand, as the sheet has no layout to size it.
  window.show();
  auto* page = new QWidget(sheet);
  page->resize(pages->size());
  auto* column = new QVBoxLayout(page);
  auto* blocks = new FavouriteBlocks(page);
  column->addWidget(blocks);
  const std::array<WorldClockRow, 8> rows = ColouredRows();
  blocks->ShowRows(rows, WorldClockInputs{});
  page->show();
  ASSERT_TRUE(RunUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
  // Handles the events still waiting from the window's own appearance before the counting begins.
  QApplication::processEvents();
  struct Counter : QObject {
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override {
      // A widget not yet in the map starts at 0. Returning false below lets the event go on to the
      // widget, so it still paints.
      if (event->type() == QEvent::Paint) ++paints[watched];
      return false;
    }
  } counter;
  std::vector<QWidget*> watched;
  for (int slot = 1; slot <= 8; ++slot) {
    // The block is reached as the parent of its first line, so the lines must stay direct children
    // of their block.
    watched.push_back(blocks->Line(slot, 1)->parentWidget());
    for (int line = 1; line <= 5; ++line) watched.push_back(blocks->Line(slot, line));
  }
  for (QWidget* w : watched) w->installEventFilter(&counter);
  pages->setCurrentIndex(1);
  ASSERT_TRUE(RunUntil([&] {
    return std::all_of(watched.begin(), watched.end(), [&](QWidget* w) { return counter.paints[w] > 0; });
  }));
  // One more round of events, so that a second paint still waiting would be counted too.
  QApplication::processEvents();
  for (QWidget* w : watched) EXPECT_EQ(counter.paints[w], 1) << w->objectName().toStdString();

  // The grab paints the widgets again, so it has to come after the counts are checked.
  const QImage shot = window.grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  for (std::size_t n = 0; n < 8; ++n) {
    QWidget* block = blocks->Line(static_cast<int>(n) + 1, 1)->parentWidget();
    const QRect r(block->mapTo(&window, QPoint()), block->size());
    const QColor expected(rows[n].colours.background.red, rows[n].colours.background.green,
                          rows[n].colours.background.blue);
    // QRect's right and bottom are the last pixels inside it, so all four corners belong to the
    // block. The picture is in device pixels, hence the ratio.
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      EXPECT_EQ(shot.pixelColor(corner * ratio), expected) << n;
  }
}

TEST(FavouriteBlocks, PagesAreBuiltFromCheckedAddressesAndEscapedTexts) {
  const QString factbook = "https://www.example.org/factbook/";
  // The first two letters of the code, in lower case, name the page: UKXX0085 gives uk.html. The
  // next case shows that a missing final slash is supplied.
  EXPECT_EQ(CountryPageUrl(factbook, "UKXX0085").toString(), "https://www.example.org/factbook/geos/uk.html");
  EXPECT_EQ(CountryPageUrl("https://www.example.org/factbook", "FRXX0076").toString(),
            "https://www.example.org/factbook/geos/fr.html");
  for (const char* code : {"XXXXXXXX", "U", "1X000000"}) EXPECT_TRUE(CountryPageUrl(factbook, code).isEmpty()) << code;
  EXPECT_TRUE(CountryPageUrl("javascript:alert(1)", "UKXX0085").isEmpty());
  EXPECT_TRUE(CountryPageUrl("", "UKXX0085").isEmpty());
  EXPECT_TRUE(CountryPageUrl("http://www.example.org/factbook/", "UKXX0085").isEmpty());  // https only

  // Unescaped, the & would end the q value and the # would start a fragment; the text must come
  // back whole and the fragment stay empty.
  const QString typed = "Land's End & Co #1 = 50% +";
  const QUrl search = MapSearchUrl("https://maps.example.com/", typed);
  EXPECT_EQ(search.path(), "/maps");
  EXPECT_EQ(QUrlQuery(search).queryItemValue("q", QUrl::FullyDecoded), typed);
  EXPECT_TRUE(search.fragment().isEmpty());

  EXPECT_EQ(ForecastPageUrl("https://weather.example.com", "UKXX0085").toString(),
            "https://weather.example.com/forecast/UKXX0085_c.html");
  EXPECT_TRUE(ForecastPageUrl("https://weather.example.com", "XXXXXXXX").isEmpty());
  EXPECT_TRUE(ForecastPageUrl("https://weather.example.com", "../a/b").isEmpty());
}

// Each line asks for its own thing: the country page (left) or a map search
// (other buttons), the coordinates or the forecast, the compare window.
TEST(FavouriteBlocks, EachLineAsksForItsPage) {
  FavouriteBlocks blocks;
  std::array<FavouriteBlockPlace, 8> places;
  // Longitudes count west as positive: 114.15° E is -114.15, and 0.13° W below is 0.1275.
  places[1] = {"22.28° N, 114.15° E", "CHXX0049", 22.28333, -114.15};
  places[2] = {"51.51° N, 0.13° W", "XXXXXXXX", 51.50722, 0.1275};
  blocks.SetPlaces(places);
  blocks.SetSites({"https://factbook.example.org/", "https://maps.example.com/", "https://weather.example.com/"});
  blocks.Line(2, 1)->setText("Hong Kong, Hong Kong");
  blocks.Line(2, 2)->setText(places[1].coordText);
  std::vector<QString> opened, messages;
  std::vector<std::pair<int, bool>> compares;
  QObject::connect(&blocks, &FavouriteBlocks::OpenPage,
                   [&](const QUrl& u) { opened.push_back(u.toString(QUrl::FullyEncoded)); });
  QObject::connect(&blocks, &FavouriteBlocks::ShowCoordinates, [&](const QString& t) { messages.push_back(t); });
  QObject::connect(&blocks, &FavouriteBlocks::CompareRequested, [&](int s, bool b) { compares.push_back({s, b}); });

  blocks.PressLine(2, 1, Qt::LeftButton);
  blocks.PressLine(2, 1, Qt::RightButton);
  blocks.PressLine(2, 2, Qt::RightButton);
  blocks.PressLine(3, 1, Qt::LeftButton);   // no code: no country page
  blocks.PressLine(3, 2, Qt::RightButton);  // nor a forecast
  // Five presses give three pages, as the two on slot 3 open nothing. The assertion stops the test
  // before a missing entry is indexed.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://factbook.example.org/geos/ch.html");
  EXPECT_TRUE(opened[1].startsWith("https://maps.example.com/maps?q=Hong%20Kong")) << opened[1].toStdString();
  EXPECT_EQ(opened[2], "https://weather.example.com/forecast/CHXX0049_c.html");

  blocks.PressLine(2, 2, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(),
            "Hong Kong, Hong Kong, 22.28° N, 114.15° E\n\nLatitude: 22.28333, Longitude: -114.15000");

  blocks.PressLine(4, 3, Qt::LeftButton);
  blocks.PressLine(4, 4, Qt::RightButton);
  blocks.PressLine(8, 5, Qt::MiddleButton);
  EXPECT_EQ(compares, (std::vector<std::pair<int, bool>>{{4, false}, {4, false}, {8, true}}));
}

TEST(FavouriteBlocks, TheCompareWindowOpensBesideTheMainWindow) {
  QWidget main, compare;
  main.resize(576, 454);
  compare.resize(394, 395);
  main.move(100, 50);
  PlaceCompareWindow(main, compare, true, QRect(0, 0, 800, 600));
  EXPECT_EQ(compare.pos(), QPoint(185, 80));
  // Puts the main window back, so the second case starts from the same place whatever the first
  // call did to it.
  main.move(100, 50);
  PlaceCompareWindow(main, compare, false, QRect(0, 0, 1600, 1200));
  EXPECT_EQ(main.x(), 288 + 20);
  // The main window now ends at 308 + 576 = 884, so the compare window at 892 stands 8 pixels to
  // its right, and its top is 30 below the 50 the main window was given.
  EXPECT_EQ(compare.pos(), QPoint(288 + 604, 80));
}

}  // namespace
}  // namespace orbisal
