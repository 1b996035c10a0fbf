#include "printing/pages/PerigeeApogeePage.h"

#include "core/texts/NameTexts.h"
#include "printing/frame/TextFit.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace orbisal::printing {

std::string TwelveHourText(DateTime value) {
  ClockTime t = DecodeTime(value);
  int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d %s", hour, t.minute, t.hour < 12 ? "am" : "pm");
  return text;
}

namespace {

struct Steps {
  int text, week, blockReturn, row;
};

struct Event {
  DateTime when = 0;
  double distance = 0;
  std::string text;
};

bool InChangeoverGap(const CivilDate& d, int changeover1752) {
  if (changeover1752 == 1) return d.year == 1752 && d.month == 9 && d.day >= 3 && d.day <= 13;
  return d.year == 1582 && d.month == 10 && d.day >= 5 && d.day <= 14;
}

// A list row: its colour and its texts at these offsets.
const std::vector<int> kRowStarts = {175, 290, 360, 460, 590, 830};
struct RowTexts {
  Colour colour;
  std::vector<std::string> texts;
};

RowTexts RowOf(const ReportControls& controls, const Event& e, bool perigee) {
  CivilDate d = DecodeDate(e.when);
  Colour colour = perigee ? (controls.ReportPreviewFlag == 1 ? kNavy : ReportColour(controls.reportColourIndex)) : kBlack;
  if (InChangeoverGap(d, controls.changeover1752)) colour = kGreen;
  const int language = PrinterLanguageOf(controls);
  std::string weekday, month;
  // One language for all seven days.
  LocalWeekday3(DayOfWeek(e.when) - 1, language, weekday);
  LocalMonth3(d.month, language, month);
  char day[8], year[8];
  std::snprintf(day, sizeof day, "%02d", d.day);
  std::snprintf(year, sizeof year, "%04d", d.year);
  return {colour, {weekday, day, month, year, "at " + TwelveHourText(e.when),
                   " - Distance: " + e.text + (perigee ? " >> PERIGEE <<" : " >> APOGEE  <<")}};
}

void DrawPage(TCanvas& c, const ReportControls& controls, const PerigeePageInput& in, const Margins& m, int Y) {
  const bool at360 = controls.printerDpi == 360;
  const Steps s = at360 ? Steps{42, 42, 344, 46} : Steps{38, 36, 288, 36};
  const int X0 = m.x0, Y0 = m.y0;
  SetReportFont(c, controls, 28);

  c.SetFontColour(kBlack);
  std::string title = std::to_string(Y);
  int y = at360 ? Y0 + 20 : Y0 + 40;
  c.TextOut(X0 + CentreOffset(2050, c.TextWidth(title)) - 65, y, title);

  y -= 185;
  c.SetFontSize(9);
  FitGridFont(c, controls, s.week, s.text, 75);
  int x = X0;
  for (int k = 1; k <= 12; ++k) {
    c.SetFontColour(kBlack);
    c.TextOut(x, y, PrinterMonthName(controls, k) + " " + std::to_string(Y));
    y -= s.text;
    y = DrawWeekdayHeader(c, controls, x, y, 75, s.text);
    PrintedMonthGrid grid = GenerateCalendar(k, Y, controls.weekStartsSunday, controls.changeover1752);
    y = DrawMonthGrid(c, grid, x, y, 75, s.week);
    if (k % 3 == 0) {
      x = X0;
      y -= 10;
    } else {
      x = X0 + (k % 3 == 1 ? 673 : 1346);
      y += s.blockReturn;
    }
  }

  y -= 35;
  c.SetFontSize(10);
  c.SetFontColour(kBlack);
  c.TextOut(CentreOffset(2060, c.TextWidth(in.homeTimeZoneText)), y, in.homeTimeZoneText);
  y -= 90;
  x = X0 + 40;

  const DateTime start = EncodeDate(Y, 1, 1);
  const DateTime end = start + (IsLeapYear(Y) ? 366 : 365);
  auto inYear = [Y](DateTime t) { return DecodeDate(t).year == Y; };
  std::optional<DateTime> previousPerigee, previousApogee;
  Event closest{0, 3000000, {}}, farthest{0, 0, {}};
  bool haveClosest = false, haveFarthest = false;
  DateTime cur = start;
  // The rows in order; a blank one (no texts) before the closest and the farthest.
  std::vector<RowTexts> rows;
  auto addRow = [&](const Event& e, bool perigee) { rows.push_back(RowOf(controls, e, perigee)); };
  while (cur <= end && in.apsides) {
    ApsisPair a = in.apsides->NextAfter(cur);
    if (inYear(a.perigee) && a.perigeeDistance < closest.distance) {
      closest = {a.perigee, a.perigeeDistance, a.perigeeText};
      haveClosest = true;
    }
    if (inYear(a.apogee) && a.apogeeDistance > farthest.distance) {
      farthest = {a.apogee, a.apogeeDistance, a.apogeeText};
      haveFarthest = true;
    }
    if (a.perigee < a.apogee && (!previousPerigee || a.perigee > *previousPerigee)) {
      // The list ends with the year: nothing of the next January.
      if (!inYear(a.perigee)) break;
      addRow({a.perigee, a.perigeeDistance, a.perigeeText}, true);
      if (a.apogee > a.perigee && inYear(a.apogee)) {
        addRow({a.apogee, a.apogeeDistance, a.apogeeText}, false);
      }
      cur = a.perigee + 15;
    } else {
      if (!previousApogee || a.apogee != *previousApogee) {
        if (!inYear(a.apogee)) break;
        addRow({a.apogee, a.apogeeDistance, a.apogeeText}, false);
      }
      if (a.perigee > a.apogee && inYear(a.perigee)) {
        addRow({a.perigee, a.perigeeDistance, a.perigeeText}, true);
      }
      cur = a.apogee + 15;
    }
    previousPerigee = a.perigee;
    previousApogee = a.apogee;
  }
  rows.push_back({kBlack, {}});
  if (haveClosest) addRow(closest, true);
  if (haveFarthest) addRow(farthest, false);

  std::vector<std::vector<std::string>> fields(kRowStarts.size());
  for (const RowTexts& row : rows)
    for (std::size_t f = 0; f < row.texts.size(); ++f) fields[f].push_back(row.texts[f]);
  std::vector<int> starts;
  for (int start : kRowStarts) starts.push_back(x + start);
  c.SetFontSize(at360 ? 9 : 10);
  FitFieldRows(c, fields, starts, X0 + 1905, s.row);
  for (const RowTexts& row : rows) {
    c.SetFontColour(row.colour);
    for (std::size_t f = 0; f < row.texts.size(); ++f) c.TextOut(starts[f], y, row.texts[f]);
    y -= s.row;
  }
}

}  // namespace

PerigeePageResult OneMonthWithAstroPDSZ(TPreviewPrinter& printer, const ReportControls& controls,
                                        ReportServices& services, const PerigeePageInput& input) {
  const int year = input.year < 1 ? 1 : input.year;
  PerigeePageResult result = RunPageWithMargins(printer, controls, services, [&](TCanvas& canvas, const Margins& m) {
    DrawPage(canvas, controls, input, m, year);
  });
  if (result.outcome != PageOutcome::kPrintFailed && input.refreshPlanets) input.refreshPlanets();
  return result;
}

}  // namespace orbisal::printing
