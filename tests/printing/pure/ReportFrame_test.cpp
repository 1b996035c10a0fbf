#include "printing/frame/ReportFrame.h"

#include "FakeReportServices.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

void ExpectMarginsAreExactDecimals() {
  struct Case {
    const char* x;
    const char* y;
    MarginFactor fx, fy;
    int x0, y0;
  } cases[] = {
      {"1.25", "1.25", {}, {}, 125, -125},
      {"1.25", "1.25", {2, 1}, {3, 2}, 250, -187},  // a year page's large-page factors
      {"1.15", "1.15", {}, {}, 115, -115},          // not 114
      {"1.237", "", {}, {}, 123, 0},                 // empty is 0
      {"1.5", "2.0", {}, {}, 150, -200},
      {"-0.5", " 0.3 ", {}, {}, -50, -30},
      {"1.0", "1.0", {2, 1}, {11, 10}, 200, -110},
  };
  for (const auto& k : cases) {
    ReportControls c;
    c.xOffsetText = k.x;
    c.yOffsetText = k.y;
    Margins m = ReadMargins(c, k.fx, k.fy);
    EXPECT_EQ(m.x0, k.x0) << k.x;
    EXPECT_EQ(m.y0, k.y0) << k.y;
  }
}

TEST(ReportFrame, MarginsAreExactDecimals) { ExpectMarginsAreExactDecimals(); }

// The margins of OR2017.INI read the same where the C locale's point is ",".
TEST(ReportFrame, MarginsAreExactDecimalsUnderADecimalCommaLocale) {
  testing::ScopedLocale german(testing::kDecimalCommaLocale);
  ASSERT_TRUE(german.Active()) << german.Problem();
  ExpectMarginsAreExactDecimals();
}

TEST(ReportFrame, BadMarginNamesTheField) {
  for (const char* bad : {"abc", "1,5", "1.2.3", ".", "-"}) {
    ReportControls c;
    c.xOffsetText = "1";
    c.yOffsetText = bad;
    try {
      ReadMargins(c);
      ADD_FAILURE() << bad;
    } catch (const ReportInputError& e) {
      EXPECT_NE(std::string(e.what()).find("Top Margin"), std::string::npos) << bad;
    }
  }
  EXPECT_THROW(ParseReportYear("20x6"), ReportInputError);
  EXPECT_EQ(ParseReportYear(" 2026 "), 2026);
}

TEST(ReportFrame, CentringRoundsTowardZero) {
  EXPECT_EQ(CentreOffset(2100, 1001), 549);
  EXPECT_EQ(CentreOffset(2100, 2201), -50);
}

TEST(ReportFrame, NamesByPrinterLanguage) {
  ReportControls c;
  c.printerLanguage = 1;
  EXPECT_EQ(PrinterMonthName(c, 1), "Janvier");
  RecordedPage page;
  TCanvas canvas(page, kMeasurer, 300);
  EXPECT_EQ(DrawWeekdayHeader(canvas, c, 100, -200, 105, 48), -248);
  std::vector<std::string> header;
  for (auto* t : TextsOf(page)) header.push_back(t->text);
  EXPECT_EQ(header, (std::vector<std::string>{"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"}));
  EXPECT_EQ(TextsOf(page)[1]->x, 205);
  EXPECT_EQ(TextsOf(page)[0]->font.colour, kNavy);
  EXPECT_EQ(canvas.CurrentFont().colour, kBlack);

  c.printerLanguage = 0;
  c.weekStartsSunday = true;
  EXPECT_EQ(PrinterWeekday2(c, 0), "Su");
  c.printerLanguage = 7;  // outside the menu: English
  EXPECT_EQ(PrinterMonthName(c, 3), "March");
}

TEST(ReportFrame, ReportFontFallsBackToTheHiddenList) {
  RecordedPage page;
  TCanvas canvas(page, kMeasurer, 300);
  ReportControls c;
  c.fontListName = "DejaVu Serif";
  c.fontBoxName = "";
  c.italic = true;
  SetReportFont(canvas, c, 36);
  EXPECT_EQ(canvas.CurrentFont().name, "DejaVu Serif");
  EXPECT_TRUE(canvas.CurrentFont().bold);
  EXPECT_TRUE(canvas.CurrentFont().italic);
  c.fontBoxName = "Liberation Serif";
  SetReportFont(canvas, c, 36);
  EXPECT_EQ(canvas.CurrentFont().name, "Liberation Serif");
}

TEST(ReportFrame, GenerateCalendar) {
  auto texts = [](const PrintedMonthGrid& g, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(g.cells[static_cast<std::size_t>(i - 1)].text);
    return out;
  };
  PrintedMonthGrid feb = GenerateCalendar(2, 2021, false, 1);
  EXPECT_EQ(feb.cells[0].text, "1");
  EXPECT_EQ(feb.cells[27].text, "28");
  EXPECT_EQ(feb.cells[28].text, "1");
  EXPECT_EQ(feb.cells[28].colour, kSilver);
  EXPECT_EQ(feb.cells[41].text, "14");
  EXPECT_EQ(feb.weekNumbers, (std::array<int, 6>{5, 6, 7, 8, 9, 10}));

  PrintedMonthGrid augMonday = GenerateCalendar(8, 2021, false, 1);
  EXPECT_EQ(texts(augMonday, 1, 7), (std::vector<std::string>{"26", "27", "28", "29", "30", "31", "1"}));
  EXPECT_EQ(augMonday.cells[0].colour, kSilver);
  EXPECT_EQ(augMonday.cells[6].colour, kRed);
  PrintedMonthGrid augSunday = GenerateCalendar(8, 2021, true, 1);
  EXPECT_EQ(texts(augSunday, 1, 8), (std::vector<std::string>{"25", "26", "27", "28", "29", "30", "31", "1"}));
  EXPECT_EQ(augSunday.cells[7].colour, kRed);
  EXPECT_EQ(augSunday.cells[13].colour, kRed);  // Saturday 7 August

  EXPECT_EQ(GenerateCalendar(1, 2021, false, 1).weekNumbers[0], 53);
  EXPECT_EQ(GenerateCalendar(1, 2023, false, 1).weekNumbers[0], 52);
  EXPECT_EQ(GenerateCalendar(1, 2026, false, 1).weekNumbers[0], 1);
  EXPECT_EQ(GenerateCalendar(12, 2024, false, 1).weekNumbers[5], 1);
}

TEST(ReportFrame, MonthGridIsDrawnWithWeekNumbers) {
  RecordedPage page;
  TCanvas canvas(page, kMeasurer, 300);
  PrintedMonthGrid feb = GenerateCalendar(2, 2021, false, 1);
  EXPECT_EQ(DrawMonthGrid(canvas, feb, 100, -500, 105, 48), -500 - 6 * 48);
  auto texts = TextsOf(page);
  ASSERT_EQ(texts.size(), 48u);
  EXPECT_EQ(texts[7]->text, "(5)");
  EXPECT_EQ(texts[7]->x, 100 + 7 * 105);
  EXPECT_EQ(texts[7]->font.colour, kNavy);
  EXPECT_EQ(texts[8]->y, -548);
}

TEST(ReportFrame, ProtectedEndPreviewsThenPassesTheError) {
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
  ReportControls c;
  EXPECT_THROW(RunProtectedPage(printer, c, services,
                                [](TCanvas& canvas) {
                                  canvas.TextOut(0, 0, "half");
                                  throw std::runtime_error("calendar failed");
                                }),
               std::runtime_error);
  EXPECT_FALSE(printer.DocumentOpen());
  EXPECT_EQ(host.previews, 1);
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(TextsOf(printer.Pages()[0]).size(), 1u);
}

TEST(ReportFrame, PrintWithoutPrinterWarnsAndEnds) {
  FakeHost host;
  host.hasPrinter = false;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
  ReportControls c;
  c.ReportVariantFlag = 1;
  EXPECT_EQ(RunProtectedPage(printer, c, services, [](TCanvas& canvas) { canvas.TextOut(0, 0, "x"); }),
            PageOutcome::kPrintFailed);
  EXPECT_EQ(services.warnings, std::vector<std::string>{kNoDefaultPrinterText});
}

TEST(ReportFrame, CellFillPictureByShiftAndMissingPicture) {
  FakeServices services;
  services.pictures["Backgrounds\\MyBrushBitmap.bmp"] = SmallPicture();
  RecordedPage page;
  TCanvas canvas(page, kMeasurer, 300);
  ReportControls c;
  c.ReportPreviewFlag = 0;  // Shift held
  FillCells(canvas, c, services, [&] { canvas.FillRect({0, 0, 10, -10}); });
  c.ReportPreviewFlag = 1;
  FillCells(canvas, c, services, [&] { canvas.FillRect({0, 0, 10, -10}); });
  ASSERT_EQ(page.items.size(), 2u);
  EXPECT_EQ(std::get<FillItem>(page.items[0]).brush.style, Brush::Style::kPattern);
  const auto& solid = std::get<FillItem>(page.items[1]).brush;
  EXPECT_EQ(solid.style, Brush::Style::kSolid);
  EXPECT_EQ(solid.colour, kBlack);
  EXPECT_EQ(services.missing, std::vector<std::string>{"Backgrounds\\MyBrushBitmap2.bmp"});
  EXPECT_EQ(canvas.CurrentBrush().colour, kWhite);
  EXPECT_EQ(canvas.CurrentBrush().style, Brush::Style::kSolid);
}

}  // namespace
}  // namespace orbisal::printing
