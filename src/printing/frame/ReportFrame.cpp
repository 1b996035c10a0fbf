#include "printing/frame/ReportFrame.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/MonthGrid.h"
#include "core/texts/NameTexts.h"
#include "printing/frame/TextFit.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace orbisal::printing {

std::optional<std::int64_t> ParseCentimetres(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty()) return 0;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t whole = 0, fraction = 0;
  int fractionDigits = 0, digits = 0;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    ++digits;
    if (!point) {
      if (whole > 100000000) return std::nullopt;  // no paper is a kilometre wide
      whole = whole * 10 + (c - '0');
    } else if (fractionDigits < 6) {
      fraction = fraction * 10 + (c - '0');
      ++fractionDigits;
    }
  }
  if (digits == 0) return std::nullopt;
  for (; fractionDigits < 6; ++fractionDigits) fraction *= 10;
  std::int64_t micro = whole * 1000000 + fraction;
  return negative ? -micro : micro;
}

namespace {

std::int64_t ReadField(const std::string& text, const char* field) {
  auto value = ParseCentimetres(text);
  if (!value) throw ReportInputError(std::string(field) + " must be a number of centimetres, such as 1.5: \"" + text + "\"");
  return *value;
}

void Scale(std::int64_t micro, MarginFactor f, double& offset, int& units) {
  std::int64_t scaled = micro * f.numerator;
  offset = static_cast<double>(scaled) / f.denominator / 1e6;
  units = static_cast<int>(scaled / (static_cast<std::int64_t>(f.denominator) * 10000));
}

}  // namespace

Margins ReadMargins(const ReportControls& controls, MarginFactor fx, MarginFactor fy) {
  std::int64_t x = ReadField(controls.xOffsetText, "Left Margin");
  std::int64_t y = ReadField(controls.yOffsetText, "Top Margin");
  Margins m;
  Scale(x, fx, m.printOffsetX, m.x0);
  int yUnits = 0;
  Scale(y, fy, m.printOffsetY, yUnits);
  m.y0 = -yUnits;
  return m;
}

Margins PageMargins(TCanvas& canvas, const ReportControls& controls, MarginFactor fx, MarginFactor fy) {
  Margins m = ReadMargins(controls, fx, fy);
  canvas.SetPageMargins(m.x0, m.y0);
  return m;
}

int ParseReportYear(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  bool negative = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  if (t.empty() || t.size() > 6) throw ReportInputError("Year must be a whole number: \"" + std::string(text) + "\"");
  int year = 0;
  for (char c : t) {
    if (c < '0' || c > '9') throw ReportInputError("Year must be a whole number: \"" + std::string(text) + "\"");
    year = year * 10 + (c - '0');
  }
  return negative ? -year : year;
}

void SetReportFont(TCanvas& canvas, const ReportControls& controls, int size, bool alwaysBold) {
  canvas.SetFontSize(size);
  canvas.SetFontName(controls.fontListName);
  canvas.SetFontName(controls.fontBoxName);
  canvas.SetFontStyle(alwaysBold, controls.italic);
}

int PrinterLanguageOf(const ReportControls& controls) {
  int language = controls.printerLanguage;
  return language < -1 || language > 3 ? kLanguageEnglish : language;
}

std::string PrinterMonthName(const ReportControls& controls, int month) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    LongMonthName(month, text);
  else
    LocalLongMonthName(month, PrinterLanguageOf(controls), text);
  return text;
}

std::string PrinterWeekday2(const ReportControls& controls, int sundayIndex) {
  std::string text;
  if (PrinterLanguageFlag(controls)) {
    ShortWeekdayName(sundayIndex, text);
    text = CutToCapacity(text, 2);
  } else {
    LocalWeekday2(sundayIndex, PrinterLanguageOf(controls), text);
  }
  return text;
}

std::string PrinterWeekday2Monday(const ReportControls& controls, int mondayIndex) {
  std::string text;
  if (PrinterLanguageFlag(controls))
    TwoLetterWeekdayName(mondayIndex, text);
  else
    LocalWeekday2Monday(mondayIndex, PrinterLanguageOf(controls), text);
  return text;
}

int DrawWeekdayHeader(TCanvas& canvas, const ReportControls& controls, int x, int y, int columnStep, int rowPitch) {
  canvas.SetFontColour(kNavy);
  for (int column = 0; column < 7; ++column) {
    int sundayIndex = controls.weekStartsSunday ? column : (column + 1) % 7;
    canvas.TextOut(x + column * columnStep, y, PrinterWeekday2(controls, sundayIndex));
  }
  canvas.SetFontColour(kBlack);
  return y - rowPitch;
}

PrintedMonthGrid GenerateCalendar(int month, int year, bool weekStartsSunday, int changeover1752) {
  bool early = changeover1752 == 1 ? year <= 1753 : year <= 1582;
  return early ? ReformedMonthGrid(month, year, weekStartsSunday, changeover1752)
               : PlainMonthGrid(month, year, weekStartsSunday, changeover1752);
}

PrintedMonthGrid PlainMonthGrid(int month, int year, bool weekStartsSunday, int changeover1752) {
  PrintedMonthGrid grid;
  CalendarMode gregorian{0, static_cast<std::uint8_t>(changeover1752)};
  MonthGridData data = GetMonthGrid(month, year, weekStartsSunday, gregorian);
  int s = data.FirstWeekday;
  int p = data.PrevMonthLength;
  int leadIn = weekStartsSunday ? s + 1 : s;
  // A week starting on Sunday with the 1st on a Sunday opens with a whole
  // row of the month before.
  std::size_t k = 0;
  for (int day = p - leadIn + 1; day <= p; ++day) grid.cells[k++] = {std::to_string(day), kSilver};
  for (int day = 1; day <= data.MonthLength; ++day) {
    int weekday = (s + day - 1) % 7;  // 0 = Monday
    grid.cells[k++] = {std::to_string(day), weekday >= 5 ? kRed : kBlack};
  }
  for (int day = 1; k < grid.cells.size(); ++day) grid.cells[k++] = {std::to_string(day), kSilver};
  grid.weekNumbers = data.WeekNumbers;
  return grid;
}

PrintedMonthGrid ReformedMonthGrid(int month, int year, bool weekStartsSunday, int changeover1752) {
  PrintedMonthGrid grid;
  MonthGridCells cells;
  BuildMonthGrid(weekStartsSunday, changeover1752 == 1, month, year, cells, grid.weekNumbers);
  for (std::size_t i = 0; i < cells.size(); ++i) grid.cells[i] = {cells[i].DayText, cells[i].Colour};
  return grid;
}

int FitGridFont(TCanvas& canvas, const ReportControls& controls, int rowPitch, int nameStep, int columnStep) {
  std::vector<std::string> across = {"00"};
  std::vector<std::string> nameAndHeader = {"Jy"};
  for (int day = 0; day < 7; ++day) {
    across.push_back(PrinterWeekday2(controls, day));
    nameAndHeader.push_back(across.back());
  }
  return FitFont(canvas, [&](const TCanvas& c) {
    return FitsDown(c, {"(0123456789)"}, rowPitch) && FitsDown(c, nameAndHeader, nameStep) &&
           FitsAcross(c, across, columnStep);
  });
}

int DrawMonthGrid(TCanvas& canvas, const PrintedMonthGrid& grid, int columnStart, int y, int columnStep,
                  int rowStep) {
  int x = columnStart;
  for (std::size_t k = 0; k < grid.cells.size(); ++k) {
    canvas.SetFontColour(grid.cells[k].colour);
    canvas.TextOut(x, y, grid.cells[k].text);
    x += columnStep;
    if ((k + 1) % 7 == 0) {
      canvas.SetFontColour(kNavy);
      canvas.TextOut(x, y, "(" + std::to_string(grid.weekNumbers[k / 7]) + ")");
      canvas.SetFontColour(kBlack);
      y -= rowStep;
      x = columnStart;
    }
  }
  return y;
}

PageOutcome RunProtectedPage(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                             const std::function<void(TCanvas&)>& draw, bool previewOnly) {
  std::exception_ptr failure;
  auto record = [&] {
    printer.BeginDoc();
    try {
      TCanvas& canvas = printer.GetCanvas();
      canvas.SetFontResolution(controls.printerDpi);
      // The settings' margins; a margin that is no number was refused
      // before the page started.
      const auto x = ParseCentimetres(controls.xOffsetText), y = ParseCentimetres(controls.yOffsetText);
      canvas.SetPageMargins(static_cast<int>(x.value_or(0) / 10000), -static_cast<int>(y.value_or(0) / 10000));
      draw(canvas);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    printer.EndDoc();
  };
  record();
  printer.redraw = record;
  struct Forget {
    TPreviewPrinter& p;
    ~Forget() { p.redraw = nullptr; }
  } forget{printer};
  PageOutcome outcome = PageOutcome::kPreviewed;
  if (controls.ReportVariantFlag == 0 || previewOnly) {
    printer.Preview();
  } else {
    try {
      outcome = printer.Print() ? PageOutcome::kPrinted : PageOutcome::kNotPrinted;
    } catch (const PrintError&) {
      services.Warn(kNoDefaultPrinterText);
      outcome = PageOutcome::kPrintFailed;
    }
  }
  if (failure) std::rethrow_exception(failure);
  return outcome;
}

PageResult RunPageWithMargins(TPreviewPrinter& printer, const ReportControls& controls, ReportServices& services,
                              const std::function<void(TCanvas&, const Margins&)>& draw) {
  PageResult result;
  result.margins = ReadMargins(controls);
  result.outcome = RunProtectedPage(printer, controls, services, [&](TCanvas& canvas) { draw(canvas, result.margins); });
  return result;
}

void FillCells(TCanvas& canvas, const ReportControls& controls, ReportServices& services,
               const std::function<void()>& fills) {
  const std::string file =
      controls.ReportPreviewFlag == 0 ? "Backgrounds\\MyBrushBitmap.bmp" : "Backgrounds\\MyBrushBitmap2.bmp";
  PictureRef picture = services.LoadPicture(file);
  if (picture && !picture->Empty()) {
    canvas.SetBrushPattern(picture);
  } else {
    // A missing fill picture must not end the program in the middle of a page.
    services.ReportMissingFile(file);
    canvas.SetBrushColour(kBlack);
    canvas.SetBrushPattern(nullptr);
  }
  struct Restore {
    TCanvas& c;
    ~Restore() {
      c.SetBrushPattern(nullptr);
      c.SetBrushColour(kWhite);
    }
  } restore{canvas};
  fills();
}

std::string PrinterMonthTitle(const ReportControls& controls) {
  return PrinterMonthName(controls, controls.selectedMonth) + " " + std::to_string(controls.selectedYear);
}

int DayNumberOfText(const std::string& text) {
  int v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
    if (v > 99) return 0;
  }
  return v;
}


}  // namespace orbisal::printing
