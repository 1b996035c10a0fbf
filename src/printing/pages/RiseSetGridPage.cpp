#include "printing/pages/RiseSetGridPage.h"

#include "printing/frame/TextFit.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace orbisal::printing {

namespace {

std::string ClockText(int hour, int minute, bool hour24Clock) {
  char text[16];
  if (hour24Clock)
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  else
    std::snprintf(text, sizeof text, "%d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace

DayCells DayCellsOf(const PrintedMonthGrid& grid) {
  DayCells cells;
  for (std::size_t i = 0; i < cells.text.size(); ++i) {
    cells.text[i] = grid.cells[i].text;
    cells.colour[i] = grid.cells[i].colour;
  }
  return cells;
}

std::vector<PhaseMark> PhaseMarksOfLocalPhases(const std::vector<LocalPhase>& phases, bool hour24Clock) {
  std::vector<PhaseMark> marks;
  for (const LocalPhase& p : phases) {
    ClockTime t = DecodeTime(p.instant);
    marks.push_back({DecodeDate(p.instant).day, p.kind / 2, ClockText(t.hour, t.minute, hour24Clock)});
  }
  return marks;
}

std::vector<PhaseMark> PhaseMarksOfLibraryPhases(const std::vector<StandardPhase>& phases, bool hour24Clock,
                                                 const std::function<int(int day, int hour)>& dstHour) {
  std::vector<PhaseMark> marks;
  for (const StandardPhase& p : phases) {
    int day = p.day;
    int hour = dstHour ? dstHour(p.day, p.hour) : p.hour;
    if (hour >= 24) {  // the saving hour carried the phase into the next day
      hour -= 24;
      ++day;
    }
    marks.push_back({day, p.kind, ClockText(hour, p.minute, hour24Clock)});
  }
  return marks;
}

std::string LitPercentText(double fraction) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(std::nearbyint(fraction * 100)));
  return text;
}

namespace {

void DrawPage(TCanvas& c, const ReportControls& controls, const RiseSetPageInput& in, const Margins& m) {
  const int month = controls.selectedMonth;
  const int year = controls.selectedYear;
  const CalendarMode gregorian{0, 0};
  const int jan1 = WeekdayOfJanuaryFirst(year, gregorian);
  const bool at360 = controls.printerDpi == 360;
  const int rowStep = at360 ? 45 : 38;
  const int X0 = m.x0;
  const int Y0 = m.y0 - 75;

  SetReportFont(c, controls, 36);
  std::string title = PrinterMonthName(controls, month) + " " + std::to_string(year);
  const int lift = in.libraryMember || at360 ? 0 : 20;
  const bool lower = month == 3 || month == 6 || month >= 10;
  const int titleY = Y0 + (lower ? 98 : 108) - lift;
  const int centring = in.libraryMember ? 2050 : 2100;
  TitleInBand(c, title, {X0, Y0 + 100, X0 + 1905, Y0 - 100}, [&](const TCanvas& t) {
    return TextPlace{controls.centred ? X0 + CentreOffset(centring, t.TextWidth(title)) - 95 : X0, titleY};
  });

  c.SetPenColour(kBlack);
  c.Line(X0, Y0 + 100, X0 + 1905, Y0 + 100);
  c.Line(X0, Y0 - 100, X0 + 1905, Y0 - 100);
  for (int k = 0; k <= 6; ++k) c.Line(X0, Y0 - 260 - 170 * k, X0 + 1907, Y0 - 260 - 170 * k);
  for (int k = 0; k <= 7; ++k) c.Line(X0 + 272 * k, Y0 - 260, X0 + 272 * k, Y0 - 1280);

  c.SetFontSize(18);
  c.SetFontColour(kNavy);
  for (int column = 0; column < 7; ++column) {
    int monday = controls.weekStartsSunday ? (column + 6) % 7 : column;
    c.TextOut(X0 + 50 + 272 * column, Y0 - 154, PrinterWeekday2Monday(controls, monday));
  }

  c.SetFontColour(kBlack);
  DayCells empty;
  DayCells& cells = in.cells ? *in.cells : empty;
  for (int i = 1; i <= 42; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const int x = X0 + 15 + 272 * ((i - 1) % 7);
    const int y = Y0 - 260 - 170 * ((i - 1) / 7);
    c.SetFontSize(12);
    Colour& colour = cells.colour[k];
    if (colour == kWhite || colour == kNavy) colour = kBlack;
    const bool weekend = controls.weekStartsSunday ? (i % 7 == 1 || i % 7 == 0) : (i % 7 == 6 || i % 7 == 0);
    if (weekend && colour != kSilver) colour = kRed;
    c.SetFontColour(colour);
    c.TextOut(x, y, cells.text[k]);
    c.SetFontSize(8);
    c.SetFontColour(kNavy);
    if (colour == kSilver) continue;
    int v = 0;
    try {
      v = cells.text[k].empty() ? 0 : std::stoi(cells.text[k]);
    } catch (const std::exception&) {
      v = 0;
    }
    for (std::size_t n = 0; n < in.phases.size() && n < 5; ++n) {
      const PhaseMark& p = in.phases[n];
      if (p.day != v || v == 0) continue;
      c.TextOut(x + 65, y - 117, p.time);
      if (p.icon >= 0 && p.icon <= 3 && in.sources) c.Draw(x, y - 160, in.sources->PhaseIcon(p.icon));
      break;
    }
  }

  c.SetFontSize(10);
  c.SetFontColour(kBlack);
  c.TextOut(CentreOffset(2060, c.TextWidth(in.homeTimeZoneText)), Y0 - 1315, in.homeTimeZoneText);

  const int firstWeekday = WeekdayOfFirstOfMonth(month, year, jan1, gregorian);
  const int days = DaysInMonthOfYear(month, year, gregorian);
  const int x = X0 + 15;
  int y = in.libraryMember ? Y0 - 1405 : Y0 - 1395;
  const int pitch = in.libraryMember ? rowStep : rowStep - 2;
  const int language = PrinterLanguageOf(controls);
  // Each day's row: weekday, day, month, year, the sun's times, the moon's
  // and the lit part, at these offsets.
  const std::vector<int> starts = {0, 115, 185, 285, 445, 1148, 1765};
  std::vector<std::vector<std::string>> rows;
  for (int d = 1; d <= days; ++d) {
    std::string sun = in.sources ? in.sources->SunText(d, month, year) : std::string();
    if (sun == "Above") sun = ">-- Sun Above Horizon! --<";
    if (sun == "Below") sun = ">-- Sun Below Horizon! --<";
    std::string moon = in.sources ? in.sources->MoonText(d, month, year) : std::string();
    std::string lit = LitPercentText(in.sources ? in.sources->LitFraction(d, month, year) : 0);
    const int sundayIndex = (firstWeekday + d) % 7;
    std::string weekday, monthName;
    if (PrinterLanguageFlag(controls)) {
      ShortWeekdayName(sundayIndex, weekday);
      ShortMonthName(month, monthName);
    } else {
      LocalWeekday3(sundayIndex, language, weekday);
      LocalMonth3(month, language, monthName);
    }
    char day[16];
    std::snprintf(day, sizeof day, "%02d", d);
    rows.push_back({weekday, day, monthName, std::to_string(year) + " - ", sun, moon, lit});
  }
  std::vector<std::vector<std::string>> fields(starts.size());
  for (const auto& row : rows)
    for (std::size_t f = 0; f < row.size(); ++f) fields[f].push_back(row[f]);
  c.SetFontSize(10);
  FitFieldRows(c, fields, starts, 1905, pitch);
  for (std::size_t d = 1; d <= rows.size(); ++d) {
    c.SetFontColour(d % 2 == 0 ? kBlack
                               : controls.ReportPreviewFlag == 1 ? kNavy : ReportColour(controls.reportColourIndex));
    for (std::size_t f = 0; f < starts.size(); ++f) c.TextOut(x + starts[f], y, rows[d - 1][f]);
    y -= pitch;
  }
}

}  // namespace

RiseSetPageResult OneMonthWithAstroPDSX(TPreviewPrinter& printer, const ReportControls& controls,
                                        ReportServices& services, const RiseSetPageInput& input) {
  return RunPageWithMargins(printer, controls, services,
                            [&](TCanvas& canvas, const Margins& m) { DrawPage(canvas, controls, input, m); });
}

}  // namespace orbisal::printing
