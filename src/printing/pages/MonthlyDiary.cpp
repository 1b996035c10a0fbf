#include "printing/pages/MonthlyDiary.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "printing/frame/TextFit.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisal::printing {

// Offsets below the top margin T are positive numbers here: y = T - offset.
struct DiaryLayout {
  int rowPitch;                  // one day row
  int headerTop;                 // the first horizontal line
  int rowTop;                    // top of row 0
  std::vector<std::pair<int, int>> weekendBands;  // (top, bottom) of week 0
  int weekStep;                  // 7 rows
  int monthNameY;
  std::array<int, 7> labelY;     // Monday to Sunday of week 0
  std::array<int, 2> lastLabelY; // Monday and Tuesday of rows 35 and 36
  int leadingTop;                // top of the leading fill of row 0
  int leadingLeft;
  int dayNumberY;
  int noteOneLineY;
  int noteFirstY;
  int noteSecondY;
  int gridBottom;                // the long vertical lines end here
  bool fourVerticalsFirst;       // all four verticals under the fills
  int outerRedrawTop;            // the right-hand verticals redrawn over the fills
  int outerRedrawBottom;
};

const DiaryLayout& DiaryLayout300() {
  static const DiaryLayout layout{63,   170,  233,  {{548, 611}, {611, 673}}, 441, 176,
                                  {239, 302, 364, 428, 491, 554, 616},     {2443, 2506},
                                  234,  85,   240,  237,  236,  266,  2564, true, 190, 2464};
  return layout;
}

const DiaryLayout& DiaryLayout360() {
  static const DiaryLayout layout{70,   190,  260,  {{610, 749}},  490, 195,
                                  {270, 340, 410, 480, 550, 620, 690}, {2720, 2790},
                                  260,  86,   271,  264,  264,  298,  2850, false, 190, 2850};
  return layout;
}

namespace {

constexpr int kRows = 37;
constexpr int kRight = 1975;

std::string_view CharactersOf(std::string_view text, std::size_t first, std::size_t count) {
  // Notes are cut by characters, not bytes, so a name with accents is not
  // split inside a letter.
  std::size_t start = 0, index = 0;
  while (start < text.size() && index < first) {
    ++start;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    ++index;
  }
  std::size_t end = start;
  for (std::size_t n = 0; end < text.size() && n < count; ++n) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(start, end - start);
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void DrawPage(TCanvas& c, const ReportControls& controls, ReportServices& services, const DiaryNotes& notes,
              const DiaryLayout& lay, const Margins& m) {
  const int L = m.x0;
  const int T = m.y0;
  const int year = controls.pageYear;
  const int month = controls.selectedMonth;
  SetReportFont(c, controls, 24);
  c.SetFontResolution(360);

  // Weekend bands under everything.
  c.SetBrushColour(kSilver);
  for (int week = 0; week < 5; ++week)
    for (auto [top, bottom] : lay.weekendBands)
      c.FillRect({L, T - top - lay.weekStep * week, L + kRight, T - bottom - lay.weekStep * week});

  c.SetBrushColour(kWhite);
  c.SetPenColour(kBlack);
  auto vertical = [&](int x, int top, int bottom) {
    c.MoveTo(x, T - top);
    c.LineTo(x, T - bottom);
  };
  auto horizontal = [&](int y) {
    c.MoveTo(L, y);
    c.LineTo(L + kRight, y);
  };
  vertical(L, lay.headerTop, lay.gridBottom);
  vertical(L + 85, lay.headerTop, lay.gridBottom);
  if (lay.fourVerticalsFirst) {
    vertical(L + 1885, lay.headerTop, lay.gridBottom);
    vertical(L + kRight, lay.headerTop, lay.gridBottom);
  }
  for (int i = 0; i <= 38; ++i) {
    int y = T - lay.headerTop - lay.rowPitch * i;
    horizontal(y);
    if (i == 8 || i == 15 || i == 22 || i == 29 || i == 36) {  // under each Sunday: a thick line
      horizontal(y - 1);
      horizontal(y + 1);
    }
  }

  // Month name, centred in the header row.
  c.SetFontSize(10);
  c.SetFontColour(kNavy);
  std::string monthName = PrinterMonthName(controls, month);
  TitleInBand(c, monthName, {L + 85, T - lay.headerTop, L + 1885, T - lay.rowTop}, [&](const TCanvas& t) {
    return TextPlace{L + CentreOffset(1985, t.TextWidth(monthName)), T - lay.monthNameY};
  });

  // The rows' cells across: the labels' columns on both sides (85 and 90
  // wide), the day's number from 85 to where the note starts at 152.
  auto rowCell = [&](int row, int left, int right) {
    const int top = T - lay.rowTop - lay.rowPitch * row;
    return Rect{L + left, top, L + right, top - lay.rowPitch};
  };

  // Weekday labels on both sides, in a size that fits the narrower column.
  std::vector<std::string> labels;
  for (int weekday = 0; weekday < 7; ++weekday) labels.push_back(PrinterWeekday2Monday(controls, weekday));
  c.SetFontSize(9);
  FitCells(c, labels, 85, lay.rowPitch, kCellPad);
  const InkBand labelInk = InkOf(c, labels);
  for (int row = 0; row < kRows; ++row) {
    int weekday = row % 7;
    int y = row < 35 ? T - lay.labelY[static_cast<std::size_t>(weekday)] - lay.weekStep * (row / 7)
                     : T - lay.lastLabelY[static_cast<std::size_t>(row - 35)];
    c.SetBrushColour(row < 35 && weekday >= 5 ? kSilver : kWhite);
    const std::string& label = labels[static_cast<std::size_t>(weekday)];
    for (auto [x, left, right] : {std::array<int, 3>{10, 0, 85}, std::array<int, 3>{1896, 1885, kRight}}) {
      const TextPlace at = KeepInCell(c, {L + x, y}, label, labelInk, rowCell(row, left, right), kRuleGap);
      c.TextOut(at.x, at.y, label);
    }
  }

  c.SetFontSize(8);
  c.SetFontColour(kBlack);
  const int first = WeekdayOfFirstOfMonth(month, year, WeekdayOfJanuaryFirst(year, {0, 0}), {0, 0});
  const int days = DaysInMonthOfYear(month, year, {0, 0});

  auto rowRect = [&](int row, int rowTop, int left) {
    int top = T - rowTop - lay.rowPitch * row;
    return Rect{L + left, top, L + 1885, top - lay.rowPitch};
  };
  FillCells(c, controls, services, [&] {
    for (int row = 0; row < first; ++row) c.FillRect(rowRect(row, lay.leadingTop, lay.leadingLeft));
  });

  c.SetBrushColour(kWhite);
  const Colour dayColour = ReportColour(controls.reportColourIndex);
  // The day numbers end the gap before the notes; a note line too long for
  // the row is set smaller, clear of the labels' rule.
  c.SetFontSize(9);
  FitFont(c, [&](const TCanvas& t) { return FitsColumns(t, {"00"}, {92}, 152) && FitsDown(t, {"00"}, lay.rowPitch); });
  const double daySize = c.CurrentFont().size;
  const InkBand dayInk = c.Ink("0123456789");
  const int noteRight = L + 1885 - 1;
  for (int d = 0; d < days; ++d) {
    int row = first + d;
    int rowY = lay.rowPitch * row;
    c.SetFontSize(daySize);
    c.SetBrushColour(row % 7 >= 5 ? kSilver : kWhite);
    c.SetFontColour(dayColour);
    const std::string day = std::to_string(d + 1);
    const TextPlace at = KeepInCell(c, {L + 92, T - lay.dayNumberY - rowY}, day, dayInk, rowCell(row, 85, 152), kRuleGap);
    c.TextOut(at.x, at.y, day);
    c.SetFontSize(5);
    c.SetFontColour(kBlack);
    std::string note = notes.Note(year, DayNumberOfYear(d + 1, month, year, {0, 0}));
    if (note.empty()) continue;
    if (CharacterCount(note) < 128) {
      TextOutWithin(c, L + 152, T - lay.noteOneLineY - rowY, note, noteRight);
    } else {
      // Two lines as the layout puts them, as far apart as keeps their
      // glyphs clear, lifted off the row's bottom rule.
      const InkBand line = c.Ink(kLineSample);
      const int pitch = std::max(lay.noteSecondY - lay.noteFirstY, line.Height() + Ems(c, kGapDown));
      const Rect cell = rowCell(row, 152, 1885);
      int firstY = T - lay.noteFirstY - rowY;
      const int lift = cell.bottom + Ems(c, kRuleGap) + 1 + line.bottom - (firstY - pitch);
      if (lift > 0) firstY = std::min(firstY + lift, cell.top - Ems(c, kRuleGap) - 1 + line.top);
      TextOutWithin(c, L + 152, firstY, CharactersOf(note, 0, 128), noteRight);
      TextOutWithin(c, L + 152, firstY - pitch, CharactersOf(note, 128, 127), noteRight);
    }
  }

  FillCells(c, controls, services, [&] {
    for (int row = first + days; row < kRows; ++row) c.FillRect(rowRect(row, lay.rowTop, 85));
  });
  const int endY = T - lay.rowTop - lay.rowPitch * (first + days);
  c.SetPenColour(kBlack);
  c.MoveTo(L + 84, endY);
  c.LineTo(L + kRight, endY);

  // The lines the fills covered.
  c.SetBrushColour(kWhite);
  vertical(L, lay.headerTop, lay.gridBottom);
  vertical(L + 85, lay.headerTop, lay.gridBottom);
  horizontal(T - lay.headerTop);
  horizontal(T - lay.rowTop);
  vertical(L + 1885, lay.outerRedrawTop, lay.outerRedrawBottom);
  vertical(L + kRight, lay.outerRedrawTop, lay.outerRedrawBottom);

  c.SetFontSize(24);
  c.SetFontColour(kBlack);
  std::string title = "Diary " + std::to_string(year);
  int x = controls.centred ? L + CentreOffset(2100, c.TextWidth(title)) - 65 : L;
  c.TextOut(x, T, title);
}

}  // namespace

DiaryPageResult ViewDiary(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const DiaryNotes& notes, const DiaryLayout& layout) {
  ReportControls fixed = controls;
  fixed.printerDpi = 360;  // both diaries reckon their fonts at 360 per inch
  return RunPageWithMargins(printer, fixed, services, [&](TCanvas& canvas, const Margins& margins) {
    DrawPage(canvas, controls, services, notes, layout, margins);
  });
}

DiaryPageResult ViewDiary(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                          const DiaryNotes& notes) {
  return ViewDiary(printer, controls, services, notes, DiaryLayout300());
}

DiaryPageResult ViewDiary360(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const DiaryNotes& notes) {
  return ViewDiary(printer, controls, services, notes, DiaryLayout360());
}

}  // namespace orbisal::printing
