/*
 * Renders month grids into off-screen images and compares them pixel by pixel. One grid lives
 * through the whole list of changes, while a new one is made for each comparison. The picture is
 * never reset between steps, so the changes add up and a later step also runs with the earlier
 * ones in force.
 */
#include "calendar/gui/MonthGridWidget.h"

#include <gtest/gtest.h>

#include <QImage>

#include "calendar/CalendarGrid.h"

#include <functional>
#include <string>

namespace orbisal {
namespace {

// March 2026 from a Monday: the 1st on the Sunday, today the 10th.
MonthGridPicture March() {
  MonthGridPicture picture;
  for (int k = 0; k < 42; ++k) {
    // Cell 6 gives 1, the Sunday of the first row. Cells 0 to 5 give -5 to 0, and adding
    // February's 28 days makes them 23 to 28; cells 37 to 41 give 32 to 36, shown as 1 to 5.
    const int day = k - 5;
    MonthGridCell& cell = picture.cells[static_cast<std::size_t>(k)];
    cell.DayText = std::to_string(day >= 1 && day <= 31 ? day : day < 1 ? day + 28 : day - 31);
    cell.Colour = day >= 1 && day <= 31 ? kGridWeekdayColour : kGridOtherMonthColour;
  }
  picture.headers = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  picture.weekNumbers = {9, 10, 11, 12, 13, 14};
  picture.selectedCell = 14;
  picture.todayCell = 14;
  return picture;
}

QImage Painted(MonthGridWidget& grid) {
  QImage image(grid.size(), QImage::Format_RGB32);
  // A new QImage starts with undefined pixels, so without this fill a spot the grid leaves
  // unpainted could differ by chance.
  image.fill(Qt::gray);
  grid.render(&image);
  return image;
}

// A grid that keeps its pixels paints as one made afresh for the same
// picture, size and font, after each change and when it is set again alike.
TEST(MonthGridWidget, PaintsAsAFreshGridAfterEveryChange) {
  MonthGridWidget kept;
  kept.resize(260, 150);
  MonthGridPicture picture = March();
  kept.SetPicture(picture);
  (void)Painted(kept);
  const struct {
    const char* step;
    std::function<void(MonthGridPicture&, MonthGridWidget&)> change;
  } steps[] = {
      {"set again alike", [](MonthGridPicture&, MonthGridWidget&) {}},
      {"a note only", [](MonthGridPicture& p, MonthGridWidget&) { p.notes[20] = "Equinox"; }},
      {"another day selected", [](MonthGridPicture& p, MonthGridWidget&) { p.selectedCell = 20; }},
      {"today hidden", [](MonthGridPicture& p, MonthGridWidget&) { p.todayCell = -1; }},
      {"an event day", [](MonthGridPicture& p, MonthGridWidget&) { p.marks[22] = kGridMarkEvent; }},
      {"a day's colour", [](MonthGridPicture& p, MonthGridWidget&) { p.cells[27].Colour = kGridSelectedColour; }},
      {"a day's text", [](MonthGridPicture& p, MonthGridWidget&) { p.cells[27].DayText = "22"; }},
      {"a header", [](MonthGridPicture& p, MonthGridWidget&) { p.headers[0] = "M"; }},
      {"a week number", [](MonthGridPicture& p, MonthGridWidget&) { p.weekNumbers[5] = 15; }},
      {"no week numbers", [](MonthGridPicture& p, MonthGridWidget&) { p.showWeekNumbers = false; }},
      {"resized", [](MonthGridPicture&, MonthGridWidget& g) { g.resize(300, 160); }},
      {"a larger font", [](MonthGridPicture&, MonthGridWidget& g) {
         QFont font = g.font();
         font.setPointSizeF(font.pointSizeF() * 1.3);
         g.setFont(font);
       }},
  };
  for (const auto& s : steps) {
    s.change(picture, kept);
    kept.SetPicture(picture);
    MonthGridWidget fresh;
    // Size and font come from the kept grid because the last two steps change them there and not
    // in the picture.
    fresh.resize(kept.size());
    fresh.setFont(kept.font());
    fresh.SetPicture(picture);
    EXPECT_TRUE(Painted(kept) == Painted(fresh)) << s.step;
    // Nothing has changed since the line above, so this round checks a repaint from an unchanged
    // state.
    EXPECT_TRUE(Painted(kept) == Painted(fresh)) << s.step << ", again";
  }
}

}  // namespace
}  // namespace orbisal
