#include "printing/pages/PhenomenaPages.h"

#include "astronomy/library/LunarLibrary.h"
#include "core/texts/NameTexts.h"
#include "core/texts/TimeTexts.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

std::string TwoDigitText(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

bool RemovedByChangeover(int day, int month, int year, int changeover1752) {
  if (changeover1752 == 1) return year == 1752 && month == 9 && day >= 3 && day <= 13;
  return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

int PageYear(const ReportControls& controls) { return controls.reportYear < 1 ? 1 : controls.reportYear; }

void DrawHead(TCanvas& c, const ReportControls& controls, const Margins& m, const std::string& title, int W, int Wz,
              const std::string& zone) {
  SetReportFont(c, controls, 21);
  c.TextOut(controls.centred ? m.x0 + CentreOffset(W, c.TextWidth(title)) - 65 : m.x0, m.y0 + 50, title);
  c.SetPenColour(kBlack);
  c.SetFontColour(kBlack);
  c.SetFontSize(8);
  c.TextOut(CentreOffset(Wz, c.TextWidth(zone)), m.y0 - 65, zone);
}

// Twelve small months in a column from (x, y0 - 160).
void DrawSmallMonths(TCanvas& c, const ReportControls& controls, int x, int top, int year, int weekNumberGap) {
  const int pitch = controls.printerDpi == 360 ? 54 : 48;
  c.SetFontSize(6);
  FitGridFont(c, controls, pitch / 2, pitch / 2, 60);
  int y = top;
  for (int month = 1; month <= 12; ++month) {
    c.SetFontColour(kBlack);
    c.TextOut(x, y, PrinterMonthName(controls, month) + " " + std::to_string(year));
    DrawWeekdayHeader(c, controls, x, y - pitch / 2, 60, 0);
    y -= pitch;
    const PrintedMonthGrid grid = GenerateCalendar(month, year, controls.weekStartsSunday, controls.changeover1752);
    for (std::size_t k = 0; k < grid.cells.size(); ++k) {
      const int column = static_cast<int>(k % 7);
      c.SetFontColour(grid.cells[k].colour);
      c.TextOut(x + 60 * column, y, grid.cells[k].text);
      if (column == 6) {
        c.SetFontColour(kNavy);
        c.TextOut(x + 360 + weekNumberGap, y, "(" + std::to_string(grid.weekNumbers[k / 7]) + ")");
        c.SetFontColour(kBlack);
        y -= pitch / 2;
      }
    }
    y -= 14;
  }
}

// A list row's texts from an entry's Julian day: the local date and the
// time on the nearest minute (an exact half to the even one). A minute that
// rounds up to midnight moves the entry to the next day.
struct EntryTexts {
  int day = 0, month = 0, year = 0;
  std::string weekday, date, time;
  bool removed = false;
};

EntryTexts TextsOfJulianDay(const ReportControls& controls, double jd) {
  EntryTexts e;
  double fraction = 0;
  lunar::JulToGreg(e.day, e.month, e.year, jd, fraction);
  int hour = static_cast<int>(fraction * 24);
  int minute = static_cast<int>(std::nearbyint((fraction * 24 - hour) * 60));
  if (minute == 60) {
    minute = 0;
    ++hour;
  }
  e.removed = RemovedByChangeover(e.day, e.month, e.year, controls.changeover1752);
  if (hour >= 24) {
    hour = 0;
    if (IsValidDate(e.year, e.month, e.day)) {
      const CivilDate next = DecodeDate(EncodeDate(e.year, e.month, e.day) + 1);
      e.day = next.day;
      e.month = next.month;
      e.year = next.year;
    }
  }
  const int language = PrinterLanguageOf(controls);
  if (IsValidDate(e.year, e.month, e.day)) LocalWeekday3(DayOfWeek(EncodeDate(e.year, e.month, e.day)) - 1, language, e.weekday);
  std::string month;
  LocalMonth3(e.month, language, month);
  e.date = TwoDigitText(e.day) + "  " + month;
  FormatHourMinute(hour, minute, 1, e.time);
  return e;
}

struct ListStyle {
  int fontSize;
  int xStart;                      // from x0
  std::array<bool, 13> newColumn;  // a month's first entry opens the next column
  int columnStep;
  std::array<int, 4> offsets;      // weekday, date, time, description
  int rowStep;
  int monthGap;                    // before the first entry of a month that opens no column
};

void DrawPhenomenaList(TCanvas& c, const ReportControls& controls, const planets::PhenomenaTable* table,
                       const Margins& m, const ListStyle& s, int pageWidth, int pageHeight) {
  c.SetFontSize(s.fontSize);
  c.SetFontColour(kBlack);
  if (!table) return;
  const int top = m.y0 - 160;
  const int bottom = -pageHeight;
  const int last = table->nextFree - 1 < planets::PhenomenaTable::kCapacity ? table->nextFree - 1
                                                                             : planets::PhenomenaTable::kCapacity;
  // The rows in order: their texts, and whether a new column or a month's
  // gap comes first.
  struct Row {
    EntryTexts e;
    std::string description;
    bool newColumn = false, monthGap = false;
  };
  std::vector<Row> rows;
  std::array<bool, 13> started{};
  int columns = 1, rowsInColumn = 0, gapsInColumn = 0, tallest = 0;
  std::vector<std::vector<std::string>> fields(4);
  for (int i = 1; i <= last; ++i) {
    const planets::Phenomenon& p = table->entries[static_cast<std::size_t>(i)];
    Row row{TextsOfJulianDay(controls, static_cast<double>(p.julianDay)), ", " + p.secondText};
    const int month = row.e.month;
    if (month >= 1 && month <= 12 && !started[static_cast<std::size_t>(month)]) {
      started[static_cast<std::size_t>(month)] = true;
      row.newColumn = s.newColumn[static_cast<std::size_t>(month)];
      row.monthGap = !row.newColumn && month > 1;
    }
    if (row.newColumn) {
      ++columns;
      rowsInColumn = gapsInColumn = 0;
    }
    gapsInColumn += row.monthGap ? 1 : 0;
    tallest = std::max(tallest, ++rowsInColumn * s.rowStep + gapsInColumn * s.monthGap);
    fields[0].push_back(row.e.weekday);
    fields[1].push_back(row.e.date);
    fields[2].push_back(row.e.time);
    fields[3].push_back(row.description);
    rows.push_back(std::move(row));
  }
  // A list is the page: where its tallest column leaves room below, the
  // rows spread down the sheet, up to half as far apart again, and the
  // font grows with them by up to a quarter as far as the fields allow.
  // The layout is an A4 one, scaled to its sheet: the room below is the
  // sheet's height at the A4 width.
  const double designWidth = pageWidth > pageHeight ? 2970 : 2100;
  const double room = designWidth * pageHeight / pageWidth + top - 2 * c.TextHeight();
  double spread = 1;
  if (tallest > 0) spread = std::clamp(room / tallest, 1.0, 1.5);
  const int rowStep = static_cast<int>(s.rowStep * spread), monthGap = static_cast<int>(s.monthGap * spread);
  // The font fits the rows and the fields; the description ends an em
  // before the next column's first field, so the columns stand apart
  // further than the words of a row, the last column's before the sheet's
  // edge.
  c.SetFontSize(s.fontSize * std::min(spread, 1.25));
  const int lastX = m.x0 + s.xStart + (columns - 1) * s.columnStep;
  const int end = std::min(s.columnStep > 0 ? s.columnStep + s.offsets[0] - c.CurrentFont().EmHeight() : pageWidth,
                           pageWidth - lastX);
  const std::vector<int> at =
      FitPushedFields(c, fields, {s.offsets[0], s.offsets[1], s.offsets[2], s.offsets[3]}, end, rowStep);
  const int rowHeight = c.TextHeight();
  int x = m.x0 + s.xStart, y = top;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (row.newColumn) {
      y = top;
      x += s.columnStep;
    } else if (row.monthGap) {
      y -= monthGap;
    }
    const bool more = i + 1 < rows.size();
    // The last row that fits gives way to the count of what did not.
    if (y - rowHeight < bottom || (more && y - rowStep - rowHeight < bottom)) {
      c.SetFontColour(kBlack);
      c.TextOut(x + at[0], std::max(y, bottom + rowHeight), NotFittedText(static_cast<int>(rows.size() - i)));
      return;
    }
    c.SetFontColour(row.e.removed ? kGreen : kBlack);
    c.TextOut(x + at[0], y, row.e.weekday);
    c.TextOut(x + at[1], y, row.e.date);
    c.TextOut(x + at[2], y, row.e.time);
    c.TextOut(x + at[3], y, row.description);
    y -= rowStep;
    c.SetFontColour(kBlack);
  }
}

template <typename Draw>
PageResult RunListPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                       const Draw& draw, bool previewOnly = false) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    draw(c, result.margins, printer.Pages().back().widthUnits, printer.Pages().back().heightUnits);
  }, previewOnly);
  return result;
}

std::array<bool, 13> Months(std::initializer_list<int> months) {
  std::array<bool, 13> set{};
  for (int m : months) set[static_cast<std::size_t>(m)] = true;
  return set;
}

}  // namespace

std::string NotFittedText(int count) {
  return std::to_string(count) + (count == 1 ? " more entry did not fit on the page." : " more entries did not fit on the page.");
}

PageResult MoonPhaseCalendarClick5(TPreviewPrinter& portrait, const ReportControls& controls,
                                   ReportServices& services, const PhenomenaPageInput& in) {
  return RunListPage(portrait, controls, services, [&](TCanvas& c, const Margins& m, int width, int height) {
    const int year = PageYear(controls);
    const int L = controls.printerDpi == 360 ? 38 : 32;
    DrawHead(c, controls, m, "Moon Phenomena " + std::to_string(year), 2100, 2060, in.homeTimeZoneText);
    DrawSmallMonths(c, controls, m.x0, m.y0 - 160, year, 45);
    DrawPhenomenaList(c, controls, in.table, m, ListStyle{6, 0, Months({7}), 730, {515, 595, 715, 795}, L - 11, L - 8},
                      width, height);
  });
}

PageResult MoonPhaseCalendarClick5C(TPreviewPrinter& portrait, const ReportControls& controls,
                                    ReportServices& services, const PhenomenaPageInput& in) {
  return RunListPage(portrait, controls, services, [&](TCanvas& c, const Margins& m, int width, int height) {
    const int year = PageYear(controls);
    const int L = controls.printerDpi == 360 ? 38 : 32;
    DrawHead(c, controls, m, "Sun Phenomena " + std::to_string(year), 2050, 2060, in.homeTimeZoneText);
    DrawSmallMonths(c, controls, m.x0 + 100, m.y0 - 160, year, 60);
    DrawPhenomenaList(c, controls, in.table, m, ListStyle{9, 290, Months({}), 0, {505, 615, 790, 905}, L + 16, L - 8},
                      width, height);
  });
}

PageResult MoonPhaseCalendarClick5B(TPreviewPrinter& landscape, const ReportControls& controls,
                                    ReportServices& services, const PhenomenaPageInput& in) {
  return RunListPage(landscape, controls, services, [&](TCanvas& c, const Margins& m, int width, int height) {
    const int year = PageYear(controls);
    const bool at360 = controls.printerDpi == 360;
    const int L = at360 ? 38 : 32;
    const int W = at360 ? 3200 : 2700;
    DrawHead(c, controls, m, "Sun & Moon Phenomena " + std::to_string(year), W, W, in.homeTimeZoneText);
    const ListStyle style = at360 ? ListStyle{6, -575, Months({4, 7, 10}), 750, {600, 680, 800, 880}, L - 11, L - 8}
                                  : ListStyle{6, -575, Months({4, 7, 10}), 650, {600, 660, 760, 820}, L - 4, L - 8};
    DrawPhenomenaList(c, controls, in.table, m, style, width, height);
  });
}

int EclipseKindOfItem(int item) {
  switch (item) {
    case 4:
      return planets::kSolarEclipses;
    case 5:
      return planets::kLunarEclipses;
    case 6:
      return planets::kTotalSolarEclipses;
    default:
      return planets::kTotalLunarEclipses;
  }
}

PageResult MoonPhaseCalendarClick5D(TPreviewPrinter& landscape, const ReportControls& controls,
                                    ReportServices& services, const EclipsePageInput& in) {
  return RunListPage(
      landscape, controls, services,
      [&](TCanvas& c, const Margins& m, int width, int height) {
        static const char* const kTitles[] = {"Solar Eclipses", "Lunar Eclipses", "Total Solar Eclipses",
                                              "Total Lunar Eclipses"};
        const bool at360 = controls.printerDpi == 360;
        const int L = at360 ? 38 : 32;
        const int W = at360 ? 3200 : 2700;
        DrawHead(c, controls, m, kTitles[in.kind >= 0 && in.kind <= 3 ? in.kind : 3], W, W, in.homeTimeZoneText);
        c.SetFontSize(6);
        c.SetFontColour(kBlack);
        if (!in.dates || !in.texts) return;
        const int top = m.y0 - 160;
        const int bottom = -height;
        const int language = PrinterLanguageOf(controls);
        // Each row's fields: weekday, date, year, time and the eclipse.
        std::vector<std::vector<std::string>> rows(planets::kEclipseListSize), fields(5);
        for (std::size_t i = 0; i < planets::kEclipseListSize; ++i) {
          if ((*in.texts)[i].empty()) continue;
          const DateTime at = (*in.dates)[i];
          const CivilDate d = DecodeDate(at);
          const ClockTime t = DecodeTime(at);
          std::string weekday, month, time;
          LocalWeekday3(DayOfWeek(at) - 1, language, weekday);
          LocalMonth3(d.month, language, month);
          FormatHourMinute(t.hour, t.minute, 1, time);
          rows[i] = {weekday, TwoDigitText(d.day) + "  " + month, TwoDigitText(d.year), "at  " + time,
                     ", " + (*in.texts)[i]};
          for (std::size_t f = 0; f < 5; ++f) fields[f].push_back(rows[i][f]);
        }
        // Three columns 1005 apart: the font fits the rows and the fields,
        // a narrow field pushing the later ones right; the last column's
        // eclipses end before the sheet's edge.
        const std::vector<int> at =
            FitPushedFields(c, fields, {600, 680, 800, 880, 1000}, std::min(1005 + 600, width - (m.x0 - 575 + 2010)), L - 5);
        const int rowHeight = c.TextHeight();
        int x = m.x0 - 575, y = top;
        for (std::size_t i = 0; i < planets::kEclipseListSize; ++i) {
          const std::string& text = (*in.texts)[i];
          int rest = 0;
          for (std::size_t j = i; j < planets::kEclipseListSize; ++j) rest += (*in.texts)[j].empty() ? 0 : 1;
          const bool lastOfColumn = i == 49 || i == 99;
          if (!text.empty() && (y - rowHeight < bottom || (rest > 1 && !lastOfColumn && y - (L - 5) - rowHeight < bottom))) {
            c.TextOut(x + at[0], std::max(y, bottom + rowHeight), NotFittedText(rest));
            return;
          }
          if (!text.empty())
            for (std::size_t f = 0; f < 5; ++f) c.TextOut(x + at[f], y, rows[i][f]);
          if (i == 49 || i == 99) {
            y = top;
            x += 1005;
          } else {
            y -= L - 5;
          }
        }
      });
}

}  // namespace orbisal::printing
