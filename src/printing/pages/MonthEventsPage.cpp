#include "printing/pages/MonthEventsPage.h"

#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

#include <algorithm>

namespace orbisal::printing {

namespace {

// The event list: two columns of 25 from (x0, y) to `right`; the names in
// the printer language come from the slot's own day and month, so every
// language prints. The list's font fits its rows and date fields; a name
// too long for its column is set smaller.
void DrawEvents(TCanvas& c, const ReportControls& controls, const std::vector<EventLine>& events, int x0, int y,
                int pitch, int w, int right) {
  const bool locale = PrinterLanguageFlag(controls);
  const int language = PrinterLanguageOf(controls);
  struct Row {
    std::string weekday, day, month, name;
    bool dated;
  };
  std::vector<Row> rows;
  std::vector<std::vector<std::string>> fields(3);
  std::vector<std::string> undated;
  for (int i = 1; i <= 50; ++i) {
    const EventLine empty;
    const EventLine& e = static_cast<std::size_t>(i) <= events.size() ? events[static_cast<std::size_t>(i - 1)] : empty;
    Row row{"", "", "", e.name, e.dayText != ">>"};
    if (locale || !row.dated || e.day <= 0 || e.month < 1 || e.month > 12) {
      row.weekday = e.weekdayText;
      row.month = e.monthText;
    } else {
      const int day = std::min(e.day, DaysInMonth(controls.selectedYear, e.month));
      LocalWeekday3(DayOfWeek(EncodeDate(controls.selectedYear, e.month, day)) - 1, language, row.weekday);
      LocalMonth3(e.month, language, row.month);
    }
    row.day = row.dated ? e.dayText : ">" + e.monthText;
    fields[0].push_back(row.weekday);
    (row.dated ? fields[1] : undated).push_back(row.day);
    if (row.dated) fields[2].push_back(row.month);
    rows.push_back(std::move(row));
  }
  const std::vector<std::string> widest = WidestTexts(c, fields);
  const std::vector<std::string> widestUndated = WidestTexts(c, {undated});
  FitFont(c, [&](const TCanvas& t) {
    return FitsDown(t, {kLineSample}, pitch * w) && FitsColumns(t, widest, {0, 113 * w, 175 * w}, 285 * w) &&
           FitsColumns(t, widestUndated, {113 * w}, 285 * w);
  });
  const int top = y;
  int x = x0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    c.TextOut(x, y, row.weekday);
    c.TextOut(x + 113 * w, y, row.day);
    if (row.dated) c.TextOut(x + 175 * w, y, row.month);
    TextOutWithin(c, x + 285 * w, y, row.name, i < 25 ? x0 + 1000 * w : right);
    y -= pitch * w;
    if (i == 24) {
      x = x0 + 1000 * w;
      y = top;
    }
  }
}

void DrawMarks(TCanvas& c, const std::vector<PhaseMark>& phases, const std::array<PictureRef, 4>& icons,
               const std::string& text, Colour colour, int x, int y, int w) {
  if (colour == kSilver) return;
  const int v = DayNumberOfText(text);
  if (v == 0) return;
  for (std::size_t n = 0; n < phases.size() && n < 5; ++n) {
    if (phases[n].day != v) continue;
    c.SetFontSize(8 * w);
    c.SetFontColour(kNavy);
    c.TextOut(x + 65 * w, y - 162 * w, phases[n].time);
    if (phases[n].icon >= 0 && phases[n].icon <= 3) c.Draw(x, y - 205 * w, icons[static_cast<std::size_t>(phases[n].icon)]);
    return;
  }
}

void DrawReference(TCanvas& c, const ReportControls& controls, const MonthEventsInput& in, const Margins& m, bool large) {
  const int w = large ? 2 : 1;
  const int X0 = m.x0;
  const int Y0 = m.y0 - (large ? 100 : 50);
  const int GT = Y0 - 270 * w;
  const int P = (controls.printerDpi == 300 ? 32 : 45) - (large ? 2 : 0);
  const int s = controls.printerDpi == 360 ? 0 : 20;
  const int month = controls.selectedMonth;
  const bool lower = month == 3 || month == 6 || month >= 10;

  SetReportFont(c, controls, large ? 64 : 36);
  std::string title = PrinterMonthTitle(controls);
  const int d = large ? (lower ? 70 : 98) : (lower ? 100 : 108);
  TitleInBand(c, title, {X0, Y0 + (large ? 70 : 100), X0 + 1905 * w, Y0 - (large ? 280 : 100)}, [&](const TCanvas& t) {
    return TextPlace{controls.centred ? X0 + CentreOffset(2050 * w, t.TextWidth(title)) - 65 : X0, Y0 - s + d};
  });

  c.SetPenColour(kBlack);
  c.Line(X0, Y0 + (large ? 70 : 100), X0 + 1905 * w, Y0 + (large ? 70 : 100));
  c.Line(X0, Y0 - (large ? 280 : 100), X0 + 1905 * w, Y0 - (large ? 280 : 100));

  if (in.pictureMode) c.StretchDraw({X0, GT, X0 + 1905 * w, Y0 - 1560 * w}, in.monthPicture);
  c.SetPenColour(in.pictureMode ? kWhite : kBlack);
  for (int i = 0; i <= 6; ++i) c.Line(X0, GT - 215 * w * i, X0 + 1905 * w, GT - 215 * w * i);
  for (int j = 0; j <= 7; ++j) c.Line(X0 + 272 * w * j, GT, X0 + 272 * w * j, GT - 1290 * w);

  c.SetFontSize(18 * w);
  c.SetFontColour(kNavy);
  for (int col = 0; col < 7; ++col) {
    int monday = controls.weekStartsSunday ? (col + 6) % 7 : col;
    c.TextOut(X0 + 50 + 275 * w * col, GT + 100 * w, PrinterWeekday2Monday(controls, monday));
  }

  DayCells empty;
  DayCells& cells = in.cells ? *in.cells : empty;
  int x = X0 + 15 * w, y = GT;
  for (int j = 1; j <= 42; ++j) {
    Colour& colour = cells.colour[static_cast<std::size_t>(j - 1)];
    if (in.pictureMode) {
      if (colour == kNavy || colour == kWhite || colour == kBlack) colour = kWhite;
    } else if (colour == kNavy || colour == kWhite) {
      colour = kBlack;
    }
    if (WeekendCell(j, controls.weekStartsSunday) && colour != kSilver) colour = kRed;
    c.SetFontColour(colour);
    c.SetFontSize(14 * w);
    c.TextOut(x, y, cells.text[static_cast<std::size_t>(j - 1)]);
    if (!in.pictureMode)
      DrawMarks(c, in.phases, large ? in.largePhaseIcons : in.phaseIcons, cells.text[static_cast<std::size_t>(j - 1)],
                colour, x, y, w);
    if (j % 7 != 0) {
      x += 272 * w;
    } else {
      y -= 215 * w;
      x = X0 + 15 * w;
    }
  }

  y = GT - 1290 * w - (large ? 60 : 40);
  c.SetFontSize(11 * w);
  c.SetFontColour(kBlack);
  std::string heading = "Events: " + in.schemeName.value_or("");
  c.TextOut(CentreOffset(2060 * w, c.TextWidth(heading)), y, heading);

  c.SetFontColour(ReportColour(controls.reportColourIndex));
  c.SetFontSize((controls.printerDpi == 360 ? 9 : 8) * w);
  DrawEvents(c, controls, in.events, X0, y - 80 * w, P, w, X0 + 1905 * w);
}

void DrawView(TCanvas& c, const ReportControls& controls, const MonthEventsInput& in, const Margins& m) {
  const int X0 = m.x0, Y0 = m.y0;
  const int R = controls.printerDpi == 360 ? 215 : 180;
  const int GT = Y0 - 270;
  const int P = controls.printerDpi == 300 ? 38 : 45;
  const int s = controls.printerDpi == 360 ? 0 : 20;
  const int month = controls.selectedMonth;
  const bool lower = month == 3 || month == 6 || month >= 10;

  c.StretchDraw({X0, GT, X0 + 1905, GT - 6 * R}, in.monthPicture);
  SetReportFont(c, controls, 36);
  std::string title = PrinterMonthTitle(controls);
  TitleInBand(c, title, {X0, Y0 + 100, X0 + 1905, Y0 - 100}, [&](const TCanvas& t) {
    return TextPlace{controls.centred ? X0 + CentreOffset(2050, t.TextWidth(title)) - 65 : X0,
                     Y0 - s + (lower ? 100 : 107)};
  });
  c.SetPenColour(kBlack);
  c.Line(X0, Y0 + 100, X0 + 1905, Y0 + 100);
  c.Line(X0, Y0 - 100, X0 + 1905, Y0 - 100);
  c.SetPenColour(kWhite);
  for (int i = 0; i <= 6; ++i)
    for (int d : {0, -1, 1}) c.Line(X0, GT - R * i + d, X0 + 1905, GT - R * i + d);
  for (int j = 0; j <= 7; ++j)
    for (int d : {0, 1, -1}) c.Line(X0 + 272 * j + d, GT, X0 + 272 * j + d, GT - 6 * R);

  c.SetFontSize(18);
  c.SetFontColour(kNavy);
  for (int col = 0; col < 7; ++col) {
    int monday = controls.weekStartsSunday ? (col + 6) % 7 : col;
    c.TextOut(X0 + 50 + 272 * col, GT + 100, PrinterWeekday2Monday(controls, monday));
  }

  DayCells empty;
  DayCells& cells = in.cells ? *in.cells : empty;
  c.SetFontSize(14);
  int x = X0 + 15, y = GT;
  for (int j = 1; j <= 42; ++j) {
    Colour& colour = cells.colour[static_cast<std::size_t>(j - 1)];
    if (colour == kNavy || colour == kWhite) colour = kBlack;
    if (WeekendCell(j, controls.weekStartsSunday) && colour != kSilver) colour = kRed;
    c.SetFontColour(colour == kBlack ? kWhite : colour);
    c.TextOut(x, y, cells.text[static_cast<std::size_t>(j - 1)]);
    if (j % 7 != 0) {
      x += 272;
    } else {
      y -= R;
      x = X0 + 15;
    }
  }

  y = GT - 6 * R - 70;
  c.SetFontSize(11);
  c.SetFontColour(kBlack);
  std::string heading = "Events: " + in.schemeName.value_or("");
  c.TextOut(CentreOffset(2060, c.TextWidth(heading)), y, heading);
  c.SetFontColour(controls.ReportPreviewFlag != 0 ? ReportColour(controls.reportColourIndex) : kNavy);
  c.SetFontSize(9);
  DrawEvents(c, controls, in.events, X0, y - 85, P, 1, X0 + 1905);
}

}  // namespace

MonthEventsResult OneMonthWithEventsX(TPreviewPrinter& printer, const ReportControls& controls,
                                      ReportServices& services, const MonthEventsInput& input) {
  MonthEventsResult result;
  ReadMargins(controls);  // a bad margin makes no page
  bool large = false;
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& canvas) {
    large = IsLargePage(printer.PageSheet());
    result.margins = large ? PageMargins(canvas, controls, {2, 1}, {11, 10}) : ReadMargins(controls);
    DrawReference(canvas, controls, input, result.margins, large);
  });
  return result;
}

MonthEventsResult OneMonthWithEventsAndView(TPreviewPrinter& printer, const ReportControls& controls,
                                            ReportServices& services, const MonthEventsInput& input) {
  return RunPageWithMargins(printer, controls, services,
                            [&](TCanvas& canvas, const Margins& m) { DrawView(canvas, controls, input, m); });
}

}  // namespace orbisal::printing
