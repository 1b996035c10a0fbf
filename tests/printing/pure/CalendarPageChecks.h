#pragma once

// Reading calendar pages back from their display lists, and what an
// independent calendar (<chrono>) says a month grid holds.

#include "FakeReportServices.h"
#include "printing/engine/DisplayList.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orbisal::printing::checks {

namespace chr = std::chrono;

inline const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

struct ExpectedCell {
  std::string text;
  Colour colour;
};
struct ExpectedMonth {
  std::vector<ExpectedCell> cells;  // 42
  std::vector<int> weeks;           // 6
};

inline int IsoWeek(chr::sys_days monday) {
  const chr::year_month_day thursday{monday + chr::days{3}};
  const chr::sys_days firstOfIsoYear = chr::sys_days{thursday.year() / 1 / 1};
  return static_cast<int>((chr::sys_days{thursday} - firstOfIsoYear).count() / 7) + 1;
}

inline ExpectedMonth ChronoMonth(int month, int year, bool weekStartsSunday) {
  const chr::sys_days first{chr::year{year} / chr::month{static_cast<unsigned>(month)} / 1};
  const unsigned weekday = chr::weekday{first}.c_encoding();  // 0 = Sunday
  int lead = weekStartsSunday ? static_cast<int>(weekday) : static_cast<int>((weekday + 6) % 7);
  if (weekStartsSunday && lead == 0) lead = 7;  // a Sunday 1st opens row 2
  const chr::sys_days start = first - chr::days{lead};
  ExpectedMonth e;
  for (int k = 0; k < 42; ++k) {
    const chr::sys_days day = start + chr::days{k};
    const chr::year_month_day ymd{day};
    const unsigned wd = chr::weekday{day}.c_encoding();
    Colour colour = static_cast<unsigned>(ymd.month()) != static_cast<unsigned>(month) ? kSilver
                    : (wd == 0 || wd == 6)                                             ? kRed
                                                                                       : kBlack;
    e.cells.push_back({std::to_string(static_cast<unsigned>(ymd.day())), colour});
    if (k % 7 == 0) e.weeks.push_back(IsoWeek(start + chr::days{k + (weekStartsSunday ? 1 : 0)}));
  }
  return e;
}

// 0 = Sunday.
inline unsigned WeekdayOf(int year, int month, int day) {
  return chr::weekday{chr::sys_days{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                    chr::day{static_cast<unsigned>(day)}}}
      .c_encoding();
}

struct Page {
  std::vector<const TextItem*> texts;
  std::multimap<std::pair<int, int>, const TextItem*> at;
  std::vector<const LineItem*> lines;
  std::vector<const FillItem*> fills;
  std::vector<const StretchItem*> pictures;
  explicit Page(const RecordedPage& page) {
    texts = TextsOf(page);
    for (auto* t : texts) at.emplace(std::make_pair(t->x, t->y), t);
    for (const auto& item : page.items) {
      if (auto* l = std::get_if<LineItem>(&item)) lines.push_back(l);
      if (auto* f = std::get_if<FillItem>(&item)) fills.push_back(f);
      if (auto* s = std::get_if<StretchItem>(&item)) pictures.push_back(s);
    }
  }
  const TextItem* Find(const std::string& text) const {
    for (auto* t : texts)
      if (t->text == text) return t;
    return nullptr;
  }
  std::vector<const TextItem*> FindAll(const std::string& text) const {
    std::vector<const TextItem*> found;
    for (auto* t : texts)
      if (t->text == text) found.push_back(t);
    return found;
  }
  // The first non-empty text at the point.
  const TextItem* At(int x, int y) const {
    auto [from, to] = at.equal_range({x, y});
    for (auto it = from; it != to; ++it)
      if (!it->second->text.empty()) return it->second;
    return nullptr;
  }
  // The first non-empty text within `tolerance` of the point across and
  // down: a text the layout placed, moved off a rule it came too near.
  const TextItem* Near(int x, int y, int tolerance) const {
    for (auto* t : texts)
      if (!t->text.empty() && std::abs(t->x - x) <= tolerance && std::abs(t->y - y) <= tolerance) return t;
    return nullptr;
  }
  // The texts whose glyphs lie inside `cell` (page y up), `pad` ems clear
  // of its sides: the fixed measurer's glyphs, the lower three quarters of
  // the em across the text's advances.
  std::vector<const TextItem*> InCell(const Rect& cell, double pad) const {
    std::vector<const TextItem*> found;
    for (auto* t : texts) {
      if (t->text.empty()) continue;
      const double p = pad * t->font.EmHeight();
      const double top = t->y - t->font.EmHeight() / 4, bottom = t->y - t->font.EmHeight();
      if (t->x >= cell.left + p && t->x + t->width <= cell.right - p && top <= cell.top - p &&
          bottom >= cell.bottom + p)
        found.push_back(t);
    }
    return found;
  }
};

// The grid below a month's name line: the cells from `firstRowDrop` under
// it, `columnStep` across and `rowStep` down, the week number after each row.
inline void ExpectGrid(const Page& page, int month, int year, bool weekStartsSunday, int columnStep, int firstRowDrop,
                       int rowStep) {
  const std::string name = std::string(kMonthNames[month - 1]) + " " + std::to_string(year);
  SCOPED_TRACE(name);
  const TextItem* line = page.Find(name);
  ASSERT_NE(line, nullptr);
  const ExpectedMonth e = ChronoMonth(month, year, weekStartsSunday);
  for (int row = 0; row < 6; ++row) {
    const int y = line->y - firstRowDrop - row * rowStep;
    for (int column = 0; column < 7; ++column) {
      const TextItem* cell = page.At(line->x + column * columnStep, y);
      const ExpectedCell& want = e.cells[static_cast<std::size_t>(row * 7 + column)];
      ASSERT_NE(cell, nullptr) << "row " << row << " column " << column;
      EXPECT_EQ(cell->text, want.text) << "row " << row << " column " << column;
      EXPECT_EQ(cell->font.colour, want.colour) << "row " << row << " column " << column;
    }
    const TextItem* week = page.At(line->x + 7 * columnStep, y);
    ASSERT_NE(week, nullptr) << "row " << row;
    EXPECT_EQ(week->text, "(" + std::to_string(e.weeks[static_cast<std::size_t>(row)]) + ")");
    EXPECT_EQ(week->font.colour, kNavy);
  }
}

// An engine on a fake host with the given paper, margins 1.25 cm.
struct PageRun {
  FixedAdvanceMeasurer measurer;
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer{Orientation::kPortrait, measurer, &host};
  TPreviewPrinter landscape{Orientation::kLandscape, measurer, &host};
  ReportControls controls;
  PageRun(PaperSize paper, int dpi, bool sunday = false) {
    host.paper = paper;
    controls.printerDpi = dpi;
    controls.weekStartsSunday = sunday;
    controls.xOffsetText = "1.25";
    controls.yOffsetText = "1.25";
  }
  Page Portrait() const { return Page(printer.Pages().at(0)); }
  Page Landscape() const { return Page(landscape.Pages().at(0)); }
};

}  // namespace orbisal::printing::checks
