#include "printing/pages/PlannerPages.h"

#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

struct PortraitLayout {
  int p, gridTop, firstRowTop, gridBottom;
  int lineEnd;      // the horizontal lines' right end, from L
  bool rightByCount;  // the right border follows the columns
  int bandTop, bandStep;
  std::array<int, 4> bands;  // Saturday from, to; Sunday from, to (below the band's y)
  int nameSize, nameY;
  int labelSize, labelY;
  std::array<int, 7> labelOffsets;
  int leftLabelX, rightLabelX;
  std::array<int, 3> daySizes;  // counts 1-4, 5-8, 9-12
  int dayY;
  int titleY, titleWidth;
};

std::string ShortMonth(const ReportControls& controls, int month) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    ShortMonthName(month, text);
  else
    LocalMonth3(month, PrinterLanguageOf(controls), text);
  return text;
}

// The fill outside the months takes the picture Shift chose (`shift`).
void FillOutsideCells(TCanvas& c, const ReportControls& controls, ReportServices& services, bool shift,
                      const std::vector<Rect>& cells) {
  ReportControls choice = controls;
  choice.ReportPreviewFlag = shift ? 0 : 1;
  FillCells(c, choice, services, [&] {
    for (const Rect& r : cells) c.FillRect(r);
  });
}

struct MonthOfColumn {
  int month, year, first, days;
};
MonthOfColumn NthMonth(int startMonth, int year, int n) {
  int month = startMonth + n;
  while (month > 12) {
    month -= 12;
    ++year;
  }
  return {month, year, WeekdayFromMonday(EncodeDate(year, month, 1)), DaysInMonth(year, month)};
}

int ClampCount(int count) { return std::clamp(count, 1, 12); }

void DrawPortrait(TCanvas& c, const ReportControls& controls, ReportServices& services, const PlannerInput& in,
                  const Margins& m, const PortraitLayout& P, bool large, bool shift) {
  const int L = m.x0, T = m.y0;
  const int count = ClampCount(in.monthCount);
  const int startMonth = std::clamp(in.startMonth, 1, 12);
  const int cw = PlannerColumnWidth(count, large);
  const int p = P.p;
  const int right = P.rightByCount ? L + 175 + count * cw : L + 1975;

  SetReportFont(c, controls, P.nameSize);
  c.SetPenColour(kBlack);
  c.SetBrushColour(kSilver);
  for (int week = 0; week < 5; ++week) {
    const int y0 = T + P.bandTop - week * P.bandStep;
    c.FillRect({L, y0 - P.bands[0], L + P.lineEnd, y0 - P.bands[1]});
    c.FillRect({L, y0 - P.bands[2], L + P.lineEnd, y0 - P.bands[3]});
  }
  auto verticals = [&] {
    c.SetPenColour(kBlack);
    std::vector<int> xs = {L, L + 85};
    for (int j = 1; j <= count; ++j) xs.push_back(L + 85 + j * cw);
    xs.push_back(right);
    for (int x : xs) c.Line(x, T + P.gridTop, x, T + P.gridBottom);
  };
  if (P.rightByCount) verticals();

  // The cells: the names' row above the days' rows, the labels' columns
  // either side of the months' (the right one ending at the right border or
  // 90 after the last month). Each text fits its cells and stays where the
  // layout puts it as far as they allow.
  const int rightLabels = L + 85 + count * cw;
  const int rightLabelsEnd = P.rightByCount ? right : L + 1975;
  auto rowCell = [&](int row, int left, int cellRight) {
    const int top = T + P.firstRowTop - row * p;
    return Rect{left, top, cellRight, top - p};
  };
  c.SetBrushColour(kWhite);
  c.SetFontColour(kNavy);
  c.SetFontSize(P.nameSize);
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(ShortMonth(controls, (startMonth + i - 2) % 12 + 1));
  FitCells(c, names, std::min(cw, 1800), P.gridTop - P.firstRowTop, kCellPad);
  const InkBand nameInk = InkOf(c, names);
  for (int i = 1; i <= count; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i - 1)];
    const Rect cell{L + 85 + (i - 1) * cw, T + P.gridTop, L + 85 + i * cw, T + P.firstRowTop};
    const TextPlace at = KeepInCell(c, {L + 30 + cw / 2 + (i - 1) * cw, T + P.nameY}, name, nameInk, cell, kRuleGap);
    c.TextOut(at.x, at.y, name);
  }

  std::vector<std::string> labels;
  for (int k = 0; k < 7; ++k) labels.push_back(PrinterWeekday2Monday(controls, k));
  c.SetFontSize(P.labelSize);
  FitCells(c, labels, std::min(85, rightLabelsEnd - rightLabels), p, kCellPad);
  const InkBand labelInk = InkOf(c, labels);
  for (int week = 0; week < 6; ++week) {
    const int days = week < 5 ? 7 : 2;
    for (auto [x, left, cellRight] : {std::array<int, 3>{L + P.leftLabelX, L, L + 85},
                                      std::array<int, 3>{L + P.rightLabelX, rightLabels, rightLabelsEnd}}) {
      for (int k = 0; k < days; ++k) {
        c.SetBrushColour(k >= 5 ? kSilver : kWhite);
        const std::string& label = labels[static_cast<std::size_t>(k)];
        const TextPlace at =
            KeepInCell(c, {x, T + P.labelY - week * P.bandStep - P.labelOffsets[static_cast<std::size_t>(k)]}, label,
                       labelInk, rowCell(week * 7 + k, left, cellRight), kRuleGap);
        c.TextOut(at.x, at.y, label);
      }
    }
  }

  const int daySize = P.daySizes[static_cast<std::size_t>(count <= 4 ? 0 : count <= 8 ? 1 : 2)];
  std::vector<Rect> outside;
  c.SetFontColour(ReportColour(controls.reportColourIndex));
  c.SetFontSize(daySize);
  FitCells(c, {"00"}, cw, p, kCellPad);
  const InkBand dayInk = c.Ink("0123456789");
  for (int i = 1; i <= count; ++i) {
    const MonthOfColumn mc = NthMonth(startMonth, controls.pageYear, i - 1);
    const int x = L + 84 + (i - 1) * cw;
    for (int row = 0; row < 37; ++row) {
      if (row >= mc.first && row < mc.first + mc.days) continue;
      const int top = T + P.firstRowTop - row * p;
      outside.push_back({x + 1, top, x + cw + 1, top - p});
    }
    for (int d = 0; d < mc.days; ++d) {
      const int weekday = (mc.first + d) % 7;
      c.SetBrushColour(weekday >= 5 ? kSilver : kWhite);
      const std::string day = std::to_string(d + 1);
      const TextPlace at = KeepInCell(c, {L + 90 + (i - 1) * cw, T + P.dayY - p * (mc.first + d)}, day, dayInk,
                                      rowCell(mc.first + d, L + 85 + (i - 1) * cw, L + 85 + i * cw), kRuleGap);
      c.TextOut(at.x, at.y, day);
    }
  }
  // One picture for the page: a missing one is said once.
  FillOutsideCells(c, controls, services, shift, outside);

  verticals();
  for (int k = 1; k <= 39; ++k) {
    const int y = T + P.gridTop - (k - 1) * p;
    const bool sunday = k == 9 || k == 16 || k == 23 || k == 30 || k == 37;
    for (int d : sunday ? std::vector<int>{-1, 0, 1} : std::vector<int>{0}) c.Line(L, y + d, L + P.lineEnd, y + d);
  }

  c.SetBrushColour(kWhite);
  c.SetFontSize(24);
  c.SetFontColour(kBlack);
  const bool spanning = startMonth + count > 13;
  const std::string title = std::to_string(controls.pageYear) + (spanning ? " - " + std::to_string(controls.pageYear + 1) : "");
  c.TextOut(controls.centred ? L + CentreOffset(P.titleWidth, c.TextWidth(title)) - 65 : L, T + P.titleY, title);
}

}  // namespace

int PlannerColumnWidth(int count, bool large) {
  static constexpr std::array<int, 12> kWidths = {1800, 900, 600, 450, 360, 300, 257, 225, 200, 180, 163, 150};
  const int w = kWidths[static_cast<std::size_t>(ClampCount(count) - 1)];
  return large ? 2 * w : w;
}

PlannerResult ViewPlanner(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const PlannerInput& in) {
  PlannerResult result;
  result.ReportPreviewFlag = controls.ReportPreviewFlag;
  const PageResult page = RunPageWithMargins(printer, controls, services, [&](TCanvas& c, const Margins& m) {
    const PortraitLayout P{63,  -170, -233, -2564, 1975, false, -547, 441, {1, 64, 64, 126},
                           10,  -176, 9,    -243,  {0, 63, 125, 189, 252, 315, 377},
                           14,  1900, {8, 7, 6}, -246, -25, 2100};
    DrawPortrait(c, controls, services, in, m, P, false, controls.ReportPreviewFlag == 1);
  });
  result.margins = page.margins;
  result.outcome = page.outcome;
  return result;
}

PlannerResult ViewPlanner360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const PlannerInput& in) {
  PlannerResult result;
  // Inverted, the flag is 1 exactly when Shift was held.
  result.ReportPreviewFlag = controls.ReportPreviewFlag == 0 ? 1 : 0;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& c) {
    const Sheet page = printer.PageSheet();
    // The wide bands are two rows of the large geometry deep: on wide paper
    // that is not large (A3) they would shade Monday and Tuesday too, so
    // they come with the large geometry only.
    const bool large = IsLargePage(page), wide = large && IsWidePage(page);
    if (large) result.margins = PageMargins(c, controls, {9, 2}, {3, 2});
    const int p = large ? 140 : 70;
    PortraitLayout P{p, -190, large ? -330 : -260, large ? -5510 : -2850, wide ? 3775 : 1975, true,
                     large ? -1029 : -609, large ? 980 : 490,
                     wide ? std::array<int, 4>{1, 141, 141, 280} : std::array<int, 4>{1, 71, 71, 140},
                     large ? 14 : 10, large ? -215 : -195, large ? 11 : 9, large ? -370 : -270,
                     {0, p, 2 * p, 3 * p, 4 * p, 5 * p, 6 * p}, large ? 3 : 10,
                     large ? (wide ? 3688 : 1889) : (wide ? 3695 : 1896),
                     large ? std::array<int, 3>{10, 9, 8} : std::array<int, 3>{8, 7, 6}, large ? -331 : -275, 0,
                     wide ? 3900 : 2100};
    DrawPortrait(c, controls, services, in, result.margins, P, large, result.ReportPreviewFlag == 1);
  });
  return result;
}

PlannerResult ViewPlanner360X(TPreviewPrinter& landscape, const ReportControls& controls, ReportServices& services,
                              const PlannerInput& in) {
  PlannerResult result;
  result.ReportPreviewFlag = controls.ReportPreviewFlag == 0 ? 1 : 0;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(landscape, controls, services, [&](TCanvas& c) {
    const bool large = IsLargeLandscapePage(landscape.PageSheet());
    if (large) result.margins = PageMargins(c, controls, {17, 10}, {1, 1});
    const int p = large ? 146 : controls.printerDpi == 360 ? 74 : 64;
    const int L = result.margins.x0;
    const int T = result.margins.y0 - (large ? 230 : 150);
    const int rowHeight = large ? 300 : 134;
    const int x0 = L + (large ? 123 : 111);
    const int bound = L + (large ? 37 : 38) * p;
    const int xg = L + (large ? 124 : 112);
    const int xr = L + 37 * p + (large ? 87 : 75);
    const int bodyBottom = T - (large ? 3667 : 1675);
    const int startMonth = std::clamp(in.startMonth, 1, 12);

    // Every text stays where the layout puts it as far as its cell allows:
    // the weekday labels in the header rows above and below the grid, the
    // month names in the columns either side, the days in their cells.
    const int headerBottom = T - (large ? 3735 : 1742);
    const int lowTop = T - (large ? 3668 : 1675);
    std::vector<std::string> labels, months;
    for (int k = 0; k < 7; ++k) labels.push_back(PrinterWeekday2Monday(controls, k));
    SetReportFont(c, controls, large ? 11 : 8);
    FitCells(c, labels, p - 1, std::min(67, lowTop - headerBottom), kCellPad);
    const InkBand labelInk = InkOf(c, labels);
    c.SetFontColour(kNavy);
    const int headerDrop = large ? 3666 : 1675;
    for (int y : {T - (large ? 5 : 10), T - (large ? 5 : 10) - headerDrop}) {
      int x = L + (large ? 166 : 118);
      const int rowTop = y > T - headerDrop ? T : lowTop, rowBottom = y > T - headerDrop ? T - 67 : headerBottom;
      for (int week = 0; week < 6; ++week) {
        const int days = week < 5 ? 7 : 2;
        for (int k = 0; k < days; ++k) {
          if (k == 5 || k == 6) {
            c.SetBrushColour(kSilver);
            const Rect r = k == 5 ? (large ? Rect{x + 5 * p - 47, y + 5, x + 6 * p - 47, y - 62}
                                           : Rect{x + 5 * p - 11, y + 10, x + 6 * p - 12, y - 57})
                                  : (large ? Rect{x + 6 * p - 48, y + 5, x + 7 * p - 48, y - 62}
                                           : Rect{x + 6 * p - 12, y + 10, x + 7 * p - 13, y - 57});
            c.FillRect(r);
          } else {
            c.SetBrushColour(kWhite);
          }
          const int j = 7 * week + k;
          const Rect cell{xg + j * (p - 1), rowTop, xg + (j + 1) * (p - 1), rowBottom};
          const std::string& label = labels[static_cast<std::size_t>(k)];
          const TextPlace at = KeepInCell(c, {x + k * p, y}, label, labelInk, cell, kRuleGap);
          c.TextOut(at.x, at.y, label);
        }
        x += 7 * p - 7;
      }
    }

    c.SetBrushColour(kWhite);
    const int language = PrinterLanguageOf(controls);
    const int leftNames = L + (large ? 12 : 18);
    for (int r = 0; r < 12; ++r) {
      std::string name;
      LocalMonth3((startMonth + r - 1) % 12 + 1, language, name);
      months.push_back(name);
    }
    SetReportFont(c, controls, large ? 11 : 8);
    FitCells(c, months, 123, rowHeight, kCellPad);
    const InkBand monthInk = InkOf(c, months);
    c.SetFontColour(kNavy);
    for (auto [x, left] : {std::array<int, 2>{leftNames, L}, std::array<int, 2>{leftNames + 38 * p - (large ? 64 : 0), xr}}) {
      for (int r = 0; r < 12; ++r) {
        const std::string& name = months[static_cast<std::size_t>(r)];
        const int top = T - 67 - r * rowHeight;
        const TextPlace at = KeepInCell(c, {x, T - (large ? 184 : 116) - r * (large ? 300 : 133)}, name, monthInk,
                                        {left, top, left + 123, top - rowHeight}, kRuleGap);
        c.TextOut(at.x, at.y, name);
      }
    }
    c.SetFontColour(kBlack);

    std::vector<Rect> outside;
    c.SetFontSize(large ? 10 : 6);
    FitCells(c, {"00"}, p - 1, rowHeight, kCellPad);
    const InkBand dayInk = c.Ink("0123456789");
    c.SetFontColour(ReportColour(controls.reportColourIndex));
    for (int r = 0; r < 12; ++r) {
      const MonthOfColumn mc = NthMonth(startMonth, controls.pageYear, r);
      const int top = T - 67 - rowHeight * r;
      auto cell = [&](int k) {
        const int left = x0 + k * (p - 1);
        return Rect{left + 1, top, left + p, top - rowHeight};
      };
      for (int k = 0; k < mc.first; ++k) outside.push_back(cell(k));
      for (int d = 0; d < mc.days; ++d) {
        const int k = mc.first + d;
        const int left = x0 + k * (p - 1);
        if (k % 7 >= 5) {
          c.SetBrushColour(kSilver);
          c.FillRect(cell(k));
        } else {
          c.SetBrushColour(kWhite);
        }
        const int dx = d + 1 < 10 ? (large ? 57 : 28) : (large ? 49 : 20);
        const std::string day = std::to_string(d + 1);
        const TextPlace at = KeepInCell(c, {left + dx, top - 7}, day, dayInk, cell(k), kRuleGap);
        c.TextOut(at.x, at.y, day);
      }
      for (int k = mc.first + mc.days; x0 + k * (p - 1) < bound; ++k) outside.push_back(cell(k));
    }
    FillOutsideCells(c, controls, services, result.ReportPreviewFlag == 1, outside);

    c.SetPenColour(kBlack);
    c.SetBrushColour(kWhite);
    c.Line(L, T - 67, L, bodyBottom);
    for (int r = 0; r <= 12; ++r) c.Line(L, T - 67 - r * rowHeight, L + 123, T - 67 - r * rowHeight);
    for (int k = 0; k <= 37; ++k) c.Line(xg + k * (p - 1), T - 67, xg + k * (p - 1), bodyBottom);
    c.Line(xr + 123, T - 67, xr + 123, bodyBottom);
    for (int r = 0; r <= 12; ++r) c.Line(xr, T - 67 - r * rowHeight, xr + 123, T - 67 - r * rowHeight);
    for (int r = 0; r <= 12; ++r) c.Line(L + 112, T - 67 - r * rowHeight, xr, T - 67 - r * rowHeight);
    c.Line(xg, headerBottom, xg + 37 * p - 37, headerBottom);
    c.Line(xg, T, xg + 37 * p - 37, T);
    for (int k = 0; k <= 37; ++k) c.Line(xg + k * (p - 1), T, xg + k * (p - 1), T - 67);
    for (int k = 0; k <= 37; ++k) c.Line(xg + k * (p - 1), lowTop, xg + k * (p - 1), headerBottom);

    // The rows run twelve months from the start month: the title names the
    // years they span.
    c.SetFontSize(large ? 36 : 24);
    c.SetFontColour(kBlack);
    const std::string title = std::to_string(controls.pageYear) +
                              (startMonth > 1 ? " - " + std::to_string(controls.pageYear + 1) : "");
    const int W = large ? 5880 : controls.printerDpi == 360 ? 3076 : 2705;
    c.TextOut(controls.centred ? L + CentreOffset(W, c.TextWidth(title)) - 65 : L, T + (large ? 220 : 160), title);
  });
  return result;
}

}  // namespace orbisal::printing
