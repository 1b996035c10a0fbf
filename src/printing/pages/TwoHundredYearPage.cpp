#include "printing/pages/TwoHundredYearPage.h"

#include "core/texts/NameTexts.h"
#include "platform/DateTime.h"
#include "printing/frame/TextFit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orbisal::printing {

PerpetualYearTable BuildPerpetualYearTable() {
  PerpetualYearTable table{};
  int row = 0, previousColumn = 99;
  for (int year = kFirstPerpetualYear; year <= kLastPerpetualYear; ++year) {
    const int w = WeekdayFromMonday(EncodeDate(year, 1, 1));
    const int column = 2 * w + (IsLeapYear(year) ? 2 : 1);
    if (column <= previousColumn && year != kFirstPerpetualYear) ++row;
    previousColumn = column;
    if (row < static_cast<int>(table.size())) table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)] = year;
  }
  return table;
}

int PerpetualKeyLetter(int month, int column) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = 0;
  for (int m = 1; m < month; ++m) days += m == 2 && column % 2 == 0 ? 29 : kLengths[m - 1];
  return ((column - 1) / 2 + days) % 7;
}

namespace {

// Januaries that begin on Monday to Sunday.
constexpr std::array<int, 7> kGridYears = {2007, 2008, 2014, 2015, 2016, 2005, 2006};
constexpr std::array<int, 7> kMondayFirstHeader = {0, 75, 145, 225, 300, 375, 450};
constexpr std::array<int, 7> kSundayFirstHeader = {0, 75, 150, 220, 300, 375, 450};
const char* const kMonthLengths[12] = {"31", "28/9", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};

std::string ShortMonth(const ReportControls& controls, int month) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    ShortMonthName(month, text);
  else
    LocalMonth3(month, PrinterLanguageOf(controls), text);
  return text;
}

}  // namespace

PageResult TwoYearCalendarBClick2(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services) {
  return RunPageWithMargins(printer, controls, services, [&](TCanvas& c, const Margins& m) {
    const bool at360 = controls.printerDpi == 360;
    const int R = at360 ? 45 : 39;
    const int M = at360 ? 60 : 40;
    const int drop = at360 ? 6 : 10;
    const int shorten = at360 ? 0 : 240;
    const int indent = at360 ? 5 : 10;
    const int x0 = m.x0, y0 = m.y0;
    const bool sunday = controls.weekStartsSunday;

    c.SetFontStyle(true, controls.italic);
    c.SetFontName("Arial");
    c.SetFontName(controls.fontListName);
    c.SetFontName(controls.fontBoxName);
    c.SetFontColour(kBlack);

    int y = y0;
    for (int k = 0; k < 7; ++k) {
      if (!sunday && k == 6) y -= 32;
      if (sunday && k >= 5) y -= 40;
      c.SetFontSize(16);
      c.SetFontColour(kBlack);
      const std::string letter(1, static_cast<char>('A' + k));
      c.TextOut(x0, y, letter);
      const int letterBottom = c.Ink(letter).bottom;
      c.SetFontSize(10);
      // The names stand 70 apart where they are closest; they come under
      // the letter's glyphs with the gap kept.
      FitGridFont(c, controls, R, R, 70);
      std::vector<std::string> names;
      for (int day = 0; day < 7; ++day) names.push_back(PrinterWeekday2(controls, day));
      y -= std::max(72, letterBottom + Ems(c, kGapDown) - InkOf(c, names).top);
      c.SetFontColour(kNavy);
      for (int column = 0; column < 7; ++column) {
        const int sundayIndex = sunday ? column : (column + 1) % 7;
        const int offset = (sunday ? kSundayFirstHeader : kMondayFirstHeader)[static_cast<std::size_t>(column)];
        c.TextOut(x0 + offset, y, PrinterWeekday2(controls, sundayIndex));
      }
      y -= R;
      c.SetFontColour(kBlack);
      const PrintedMonthGrid grid =
          GenerateCalendar(1, kGridYears[static_cast<std::size_t>(k)], sunday, controls.changeover1752);
      // A Sunday-first G opens with a whole row of December: it is left out.
      const std::size_t first = sunday && k == 6 ? 7 : 0;
      for (std::size_t j = first; j < grid.cells.size(); ++j) {
        c.SetFontColour(grid.cells[j].colour);
        if (grid.cells[j].colour != kSilver) c.TextOut(x0 + 75 * static_cast<int>(j % 7), y, grid.cells[j].text);
        if ((j + 1) % 7 == 0) y -= R;
      }
      y -= 5;
    }

    c.SetPenColour(kBlack);
    for (int j = 0; j <= 14; ++j) c.Line(x0 + 635 + 90 * j, y0 - 17, x0 + 635 + 90 * j, y0 - 2787 + shorten);
    c.SetBrushColour(kSilver);
    for (int i = 0; i < 7; ++i) c.FillRect({x0 + 726 + 180 * i, y0 - 18, x0 + 814 + 180 * i, y0 - 2067});
    // From here on texts stand on white, so years in the shaded columns stay readable.
    c.SetBrushColour(kWhite);
    for (int i = 0; i <= 37; ++i) c.Line(x0 + 635, y0 - 17 - 54 * i, x0 + 1895, y0 - 17 - 54 * i);
    for (int x : {x0 + 545, x0 + 1985}) c.Line(x, y0 - 2067, x, y0 - 2787 + shorten);

    // The key's rows M high: the month, fourteen letters and the month's
    // length, each in its cell of 90 across, in one size that fits them.
    std::vector<std::string> keyTexts(std::begin(kMonthLengths), std::end(kMonthLengths));
    for (int month = 1; month <= 12; ++month) keyTexts.push_back(ShortMonth(controls, month));
    for (char letter = 'A'; letter <= 'G'; ++letter) keyTexts.push_back(std::string(1, letter));
    c.SetFontSize(8);
    FitCells(c, keyTexts, 90, M, kCellPad);
    const double keySize = c.CurrentFont().size;
    const InkBand keyInk = InkOf(c, keyTexts);
    auto keyCell = [&](int month, int left) {
      const int top = y0 - 2067 - M * (month - 1);
      return Rect{left, top, left + 90, top - M};
    };
    auto keyText = [&](int x, int month, int cellLeft, const std::string& text) {
      const TextPlace at =
          KeepInCell(c, {x, y0 - 2069 - M * (month - 1)}, text, keyInk, keyCell(month, cellLeft), kRuleGap);
      c.TextOut(at.x, at.y, text);
    };
    c.SetFontColour(kBlack);
    for (int month = 1; month <= 12; ++month) {
      keyText(x0 + 551, month, x0 + 545, ShortMonth(controls, month));
      keyText(x0 + 1900, month, x0 + 1895, kMonthLengths[month - 1]);
    }

    // The years in cells 90 by 54.
    const PerpetualYearTable table = BuildPerpetualYearTable();
    std::vector<std::string> years;
    for (const auto& row : table)
      for (int year : row)
        if (year != 0) years.push_back(std::to_string(year));
    c.SetFontSize(7);
    FitCells(c, WidestTexts(c, {years}), 90, 54, kCellPad);
    const InkBand yearInk = InkOf(c, {"0123456789"});
    for (std::size_t r = 0; r < table.size(); ++r)
      for (std::size_t col = 0; col < 14; ++col)
        if (table[r][col] != 0) {
          const int left = x0 + 635 + 90 * static_cast<int>(col), top = y0 - 17 - 54 * static_cast<int>(r);
          const std::string year = std::to_string(table[r][col]);
          const TextPlace at =
              KeepInCell(c, {left + indent, top - drop}, year, yearInk, {left, top, left + 90, top - 54}, kRuleGap);
          c.TextOut(at.x, at.y, year);
        }

    c.SetFontSize(keySize);
    c.SetFontColour(kNavy);
    for (int month = 1; month <= 12; ++month)
      for (int column = 1; column <= 14; ++column)
        keyText(x0 + 665 + 90 * (column - 1), month, x0 + 635 + 90 * (column - 1),
                std::string(1, static_cast<char>('A' + PerpetualKeyLetter(month, column))));

    for (int i = 0; i <= 12; ++i) c.Line(x0 + 545, y0 - 2067 - M * i, x0 + 1985, y0 - 2067 - M * i);
  });
}

}  // namespace orbisal::printing
