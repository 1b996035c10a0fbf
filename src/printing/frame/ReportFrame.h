#pragma once

// The frame every report page stands on: margins, the report font, the
// centred title, month and weekday names in the printer language, the
// weekday header, the month grid, and the protected end that ends the
// document and previews or prints it whatever happened while drawing.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportContext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbisal::printing {

// Bad input a page cannot be drawn from (a margin or year that is not a
// number): the message names the field; no page is made.
class ReportInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kNoDefaultPrinterText =
    "There is no default printer currently selected!\rYou must install one before using this feature.";

// A margin text in centimetres, kept exactly: millionths of a centimetre.
// Empty is 0; anything but an optionally signed decimal number (point as the
// separator) is nothing.
std::optional<std::int64_t> ParseCentimetres(std::string_view text);

// A page's large-page factor as a fraction (1.1 is 11/10), so scaled
// margins truncate exactly.
struct MarginFactor {
  int numerator = 1;
  int denominator = 1;
};

struct Margins {
  double printOffsetX = 0;  // centimetres, after the factor
  double printOffsetY = 0;
  int x0 = 0;               // Trunc(PrintOffsetX x 100)
  int y0 = 0;               // -Trunc(PrintOffsetY x 100)
};
// Throws ReportInputError naming "Left Margin" or "Top Margin".
Margins ReadMargins(const ReportControls& controls, MarginFactor fx = {}, MarginFactor fy = {});

// ReadMargins, and the page on `canvas` keeps them from the printable
// area's edges. Every page starts with the margins of the settings; a page
// with large-page factors reads them again through this.
Margins PageMargins(TCanvas& canvas, const ReportControls& controls, MarginFactor fx = {}, MarginFactor fy = {});

// The year of the Reports tab's year edit; throws ReportInputError when it is
// not a whole number.
int ParseReportYear(std::string_view text);

// (W - w) div 2, rounding toward zero.
inline int CentreOffset(int centringWidth, int textWidth) { return (centringWidth - textWidth) / 2; }

// The report font: the page's size, the hidden list's name then the font
// box's (an empty name leaves the one before), bold or bold italic.
void SetReportFont(TCanvas& canvas, const ReportControls& controls, int size, bool alwaysBold = true);

// A printer language outside -1 to 3 prints English.
int PrinterLanguageOf(const ReportControls& controls);
inline bool PrinterLanguageFlag(const ReportControls& controls) { return PrinterLanguageOf(controls) == -1; }
std::string PrinterMonthName(const ReportControls& controls, int month);         // long, 1..12
std::string PrinterWeekday2(const ReportControls& controls, int sundayIndex);    // 0 = Sunday
std::string PrinterWeekday2Monday(const ReportControls& controls, int mondayIndex);  // 0 = Monday
// The month's name and year in the printer language, as the month pages title themselves.
std::string PrinterMonthTitle(const ReportControls& controls);

// Whether day cell j (1..42, seven to a row) stands in a weekend column.
inline bool WeekendCell(int j, bool weekStartsSunday) {
  return weekStartsSunday ? (j % 7 == 1 || j % 7 == 0) : (j % 7 == 6 || j % 7 == 0);
}
// Months whose names hang lower under the month pages' title line.
inline bool LowTitleMonth(int month) { return month == 3 || month == 6 || month >= 10; }
// The day a cell's text shows (1..99), or 0 for a blank or any other text.
int DayNumberOfText(const std::string& text);

// Seven two-letter names from `x` a column step apart at `y`, navy, in
// week order; then black and the y of the next row.
int DrawWeekdayHeader(TCanvas& canvas, const ReportControls& controls, int x, int y, int columnStep, int rowPitch);

struct PrintedGridCell {
  std::string text;
  Colour colour = kBlack;
};
struct PrintedMonthGrid {
  std::array<PrintedGridCell, 42> cells;
  std::array<int, 6> weekNumbers{};
};
// The 42 cells and six week numbers of a month in Gregorian reckoning, redone
// in the reformed reckoning for the years around the changeover.
PrintedMonthGrid GenerateCalendar(int month, int year, bool weekStartsSunday, int changeover1752);
// The month in Gregorian reckoning for every year, without the redo.
PrintedMonthGrid PlainMonthGrid(int month, int year, bool weekStartsSunday, int changeover1752);
// The month in the reckoning that counts Julian dates before the changeover
// and Gregorian after it, the changeover month laid out by hand.
PrintedMonthGrid ReformedMonthGrid(int month, int year, bool weekStartsSunday, int changeover1752);
// A month block's texts keep clear of each other: the canvas font comes
// down (TextFit) until the glyphs of a grid row (day numbers and the week
// number in brackets) keep the gap from the next row's `rowPitch` below, a
// month name's descenders as much from the weekday capitals `nameStep`
// below it, and every weekday name and two-digit day, with the gap after
// it, fits the `columnStep` across. The layouts' sizes fit their steps in
// Arial at 300 dpi; a wider or taller font, or the larger text of 360 dpi,
// is brought down to them. Returns the em in force.
int FitGridFont(TCanvas& canvas, const ReportControls& controls, int rowPitch, int nameStep, int columnStep);

// Draws the grid the standard way; returns the y after the last row.
int DrawMonthGrid(TCanvas& canvas, const PrintedMonthGrid& grid, int columnStart, int y, int columnStep,
                  int rowStep);

enum class PageOutcome { kPreviewed, kPrinted, kNotPrinted, kPrintFailed };

// Begins the document, runs `draw` on its canvas, and always ends it and
// previews (variant 0, or `previewOnly`) or prints it. A print that finds no
// printer shows the no-printer warning and ends there. An error thrown by
// `draw` goes on to the caller after the preview or print. While the page is
// previewed or printed, other paper chosen in the print dialog runs `draw`
// again for that sheet.
PageOutcome RunProtectedPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const std::function<void(TCanvas&)>& draw, bool previewOnly = false);

struct PageResult {
  Margins margins;  // PrintOffsetX and PrintOffsetY for the caller to keep
  PageOutcome outcome = PageOutcome::kPreviewed;
};
// Reads the margins with no factor (a bad one throws ReportInputError and
// makes no page), then runs `draw` as RunProtectedPage does.
PageResult RunPageWithMargins(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                              const std::function<void(TCanvas&, const Margins&)>& draw);

// The cell fill of the planners and diaries: the brush picture of the
// Shift choice as a pattern; a missing picture fills solid black and is
// reported. The brush is solid white again afterwards.
void FillCells(TCanvas& canvas, const ReportControls& controls, ReportServices& services,
               const std::function<void()>& fills);

}  // namespace orbisal::printing
