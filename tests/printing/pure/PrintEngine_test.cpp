#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include "FakeReportServices.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <variant>

namespace orbisal::printing {
namespace {

const FixedAdvanceMeasurer kMeasurer;

TEST(PageCanvas, DefaultsAndRules) {
  RecordedPage page;
  TCanvas c(page, kMeasurer, 600);
  c.TextOut(10, -20, "Hi");
  c.SetFontName("");  // an empty name leaves the name as it was
  c.SetFontSize(12);
  c.SetFontResolution(300);
  c.SetBrushColour(kSilver);  // from here on text is opaque
  c.TextOut(0, 0, "Box");
  c.SetBrushClear();
  c.TextOut(0, 0, "Clear");
  auto texts = TextsOf(page);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->font.name, "Arial");
  EXPECT_EQ(texts[0]->font.size, 10);
  EXPECT_EQ(texts[0]->font.colour, kWindowText);
  EXPECT_FALSE(texts[0]->opaque);
  EXPECT_EQ(texts[1]->font.name, "Arial");
  EXPECT_TRUE(texts[1]->opaque);
  EXPECT_EQ(texts[1]->background, kSilver);
  EXPECT_EQ(texts[1]->height, 50);  // size 12 at 300 is 50 units
  EXPECT_EQ(texts[1]->width, 3 * 25);
  EXPECT_FALSE(texts[2]->opaque);
}

TEST(PageCanvas, EmHeightIsSizeTimesResolutionOver72) {
  struct Case {
    int size, resolution, em;
  } cases[] = {{12, 300, 50}, {12, 360, 60}, {26, 300, 108}, {26, 360, 130}, {5, 360, 25}, {9, 300, 38}, {10, 600, 83}};
  for (const auto& k : cases) {
    Font f;
    f.size = k.size;
    f.resolution = k.resolution;
    EXPECT_EQ(f.EmHeight(), k.em) << k.size << " at " << k.resolution;
  }
}

TEST(PageCanvas, LinesFillsAndPictures) {
  RecordedPage page;
  TCanvas c(page, kMeasurer, 300);
  c.FillRect({0, 0, 10, -10});  // clear brush: nothing
  c.SetPenColour(kRed);
  c.MoveTo(1, 2);
  c.LineTo(3, 4);
  c.LineTo(5, 6);
  c.SetBrushColour(kNavy);
  c.FillRect({0, 0, 10, -10});
  c.Draw(5, -5, SmallPicture());
  c.Draw(5, -5, nullptr);
  c.StretchDraw({0, 0, 100, -100}, SmallPicture());
  ASSERT_EQ(page.items.size(), 5u);
  const auto& l1 = std::get<LineItem>(page.items[0]);
  const auto& l2 = std::get<LineItem>(page.items[1]);
  EXPECT_EQ((std::array{l1.x1, l1.y1, l1.x2, l1.y2}), (std::array{1, 2, 3, 4}));
  EXPECT_EQ((std::array{l2.x1, l2.y1, l2.x2, l2.y2}), (std::array{3, 4, 5, 6}));
  EXPECT_EQ(l1.pen.colour, kRed);
  EXPECT_EQ(std::get<FillItem>(page.items[2]).brush.colour, kNavy);
  EXPECT_TRUE(std::holds_alternative<BitmapItem>(page.items[3]));
  EXPECT_TRUE(std::holds_alternative<StretchItem>(page.items[4]));
}

TEST(PageCanvas, BgrColoursBecomeRgbInOnePlace) {
  EXPECT_EQ(ToRgb(kNavy), (RgbColour{0, 0, 128}));
  EXPECT_EQ(ToRgb(kRed), (RgbColour{255, 0, 0}));
  EXPECT_EQ(ToRgb(0x0098FF), (RgbColour{255, 152, 0}));  // orange
}

TEST(PaperSize, PageClassesByMillimetresWithinHalfAPercent) {
  constexpr Orientation P = Orientation::kPortrait, L = Orientation::kLandscape;
  struct Case {
    const char* name;
    PaperSize paper;
    Orientation o;
    bool large, shortPage, wide, largeLandscape;
  } cases[] = {
      {"A4", kPaperA4, P, false, false, false, false},
      {"A4 landscape", kPaperA4, L, false, true, true, false},
      {"A3", kPaperA3, P, true, false, true, false},
      {"A3 landscape", kPaperA3, L, false, false, true, true},
      {"A3 as a printer measures it", {296.9, 419.9}, P, true, false, true, false},
      {"A3 less 0.4 %", {295.9, 418.4}, P, true, false, true, false},
      {"A3 less 0.6 %", {295.2, 417.4}, P, false, false, false, false},
      {"A3 less 0.6 % landscape", {295.2, 417.4}, L, false, true, true, false},
      {"A4 less 0.4 %", {209.2, 295.9}, P, false, false, false, false},
      {"A4 less 0.6 %", {208.7, 295.2}, P, false, true, false, false},
      {"Letter", kPaperLetter, P, false, true, false, false},
      {"Letter landscape", kPaperLetter, L, false, true, false, false},
      {"Tabloid", {279.4, 431.8}, P, true, false, false, false},
      {"A2", kPaperA2, P, true, false, true, false},
      {"A2 landscape", kPaperA2, L, true, false, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const Sheet s = TurnedSheet(k.paper, k.o);
    EXPECT_EQ(IsLargePage(s), k.large);
    EXPECT_EQ(IsShortPage(s), k.shortPage);
    EXPECT_EQ(IsWidePage(s), k.wide);
    EXPECT_EQ(IsLargeLandscapePage(s), k.largeLandscape);
  }
  // The reference device still measures the sheet at 600 pixels per inch.
  EXPECT_EQ(ReferencePixels(kPaperA3, P), (PagePixels{7016, 9921}));
  EXPECT_EQ(ReferencePixels(kPaperA4, L), (PagePixels{7016, 4961}));
}

TEST(PaperSize, TheReportsPaper) {
  const PaperSize printersA3{296.9, 419.9};
  struct Case {
    const char* name;
    bool madeForA3;
    std::vector<PaperSize> offered;
    PaperSize expected;
  } cases[] = {
      {"A3 report, A3 offered", true, {kPaperA4, kPaperA3, kPaperLetter}, kPaperA3},
      {"A3 report, the printer's own A3", true, {kPaperA4, printersA3}, printersA3},
      {"A3 report, no A3", true, {kPaperA4, kPaperLetter}, kPaperLetter},
      {"other report", false, {kPaperA4, kPaperA3, kPaperLetter}, kPaperLetter},
  };
  for (const auto& k : cases) EXPECT_EQ(ReportPaper(k.madeForA3, k.offered, kPaperLetter), k.expected) << k.name;
  EXPECT_TRUE(SamePaper(printersA3, kPaperA3));
  EXPECT_TRUE(SamePaper({420, 297}, kPaperA3));  // either way round
  EXPECT_FALSE(SamePaper(kPaperA4, kPaperLetter));

  FakeHost host;
  host.paper = kPaperLetter;
  UseReportPaper(host, true);
  EXPECT_EQ(host.paper, kPaperA3);
  UseReportPaper(host, false);
  EXPECT_EQ(host.paper, kPaperA4);
}

TEST(PreviewPrinter, NoPrinterRecordsTheShortScreenPage) {
  // With no printer of any kind the page is the screen's 8.5 x 11 inches,
  // whatever paper a printer would have had: short and never large or wide.
  struct Case {
    Orientation o;
    PagePixels px;
    int widthUnits, heightUnits;
  } cases[] = {{Orientation::kPortrait, {5100, 6600}, 2159, 2794},
               {Orientation::kLandscape, {6600, 5100}, 2794, 2159}};
  for (const auto& k : cases) {
    FakeHost host;
    host.hasPrinter = false;
    host.paper = kPaperA3;
    host.border = {5, 5, 5, 5};
    TPreviewPrinter printer(k.o, kMeasurer, &host);
    printer.BeginDoc();
    EXPECT_EQ(printer.PhysicalPage(), k.px);
    const Sheet sheet = printer.PageSheet();
    EXPECT_TRUE(IsShortPage(sheet));
    EXPECT_FALSE(IsLargePage(sheet));
    EXPECT_FALSE(IsWidePage(sheet));
    EXPECT_FALSE(IsLargeLandscapePage(sheet));
    printer.GetCanvas().TextOut(0, 0, "x");
    printer.EndDoc();
    EXPECT_EQ(printer.Pages().at(0).widthUnits, k.widthUnits);
    EXPECT_EQ(printer.Pages().at(0).heightUnits, k.heightUnits);
    EXPECT_EQ(printer.Pages().at(0).border, Insets{});  // the screen shows it all
    printer.Preview();
    EXPECT_EQ(host.previews, 1);
    EXPECT_THROW(printer.Print(), PrintError);
    EXPECT_EQ(host.printed, 0);
  }
}

TEST(PreviewPrinter, DocumentRules) {
  FakeHost host;
  host.paper = kPaperA3;
  host.border = {3.53, 4.0, 3.53, 12.7};
  std::vector<std::string> status;
  TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
  printer.onStatus = [&](const std::string& s) { status.push_back(s); };
  printer.BeginDoc();
  EXPECT_EQ(printer.PhysicalPageHeight(), 9921);
  printer.GetCanvas().TextOut(0, 0, "x");
  printer.Preview();  // still open
  EXPECT_EQ(host.previews, 0);
  EXPECT_EQ(host.warnings, std::vector<std::string>{kPreviewFormErrorText});
  printer.EndDoc();
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(printer.Pages()[0].widthUnits, 2970);
  EXPECT_EQ(printer.Pages()[0].heightUnits, 4200);
  EXPECT_EQ(printer.Pages()[0].border, (Insets{35, 40, 35, 127}));
  EXPECT_EQ(status, (std::vector<std::string>{"Paginating page 1", "Pagination Complete"}));

  printer.BeginDoc();  // frees the page before; an undrawn page is dropped
  printer.EndDoc();
  EXPECT_TRUE(printer.Pages().empty());
}

// A page that writes the paper it was drawn for, as a report builder does.
void DrawPaperName(TPreviewPrinter& printer) {
  printer.BeginDoc();
  printer.GetCanvas().TextOut(0, 0, IsLargePage(printer.PageSheet()) ? "large" : "normal");
  printer.EndDoc();
}

TEST(PreviewPrinter, PaperChosenInTheDialogIsRecordedAgainAndPrinted) {
  struct Case {
    const char* name;
    bool accepted;
    std::optional<PaperSize> chosen;
    bool previewing, canRedraw;
    bool result;
    const char* printedText;  // nullptr: nothing printed
    bool paperChanged, warned;
  } cases[] = {
      {"same paper", true, std::nullopt, false, true, true, "normal", false, false},
      {"cancelled", false, std::nullopt, false, true, false, nullptr, false, false},
      {"A4 page, A3 chosen", true, kPaperA3, false, true, true, "large", true, false},
      {"A4 preview, A3 chosen", true, kPaperA3, true, true, true, "large", true, true},
      {"nothing can draw it again", true, kPaperA3, false, false, false, nullptr, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The preview window's own Print button prints while it is shown.
    struct PreviewingHost : FakeHost {
      std::function<void()> onShow;
      void ShowPreview(TPreviewPrinter&) override { onShow(); }
    } host;
    host.dialogAccepted = k.accepted;
    host.dialogPaper = k.chosen;
    TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
    DrawPaperName(printer);
    if (k.canRedraw) printer.redraw = [&] { DrawPaperName(printer); };
    bool result = false;
    host.onShow = [&] { result = printer.Print(); };
    if (k.previewing)
      printer.Preview();
    else
      result = printer.Print();
    EXPECT_EQ(result, k.result);
    EXPECT_EQ(host.dialogsOpenedOn, std::vector<PaperSize>{kPaperA4});
    EXPECT_EQ(host.printed, k.printedText ? 1 : 0);
    if (k.printedText) {
      ASSERT_EQ(host.printedPages.size(), 1u);
      EXPECT_EQ(TextsOf(host.printedPages[0]).at(0)->text, k.printedText);
      EXPECT_EQ(host.printedPages[0].heightUnits, k.chosen ? 4200 : 2970);
    }
    EXPECT_EQ(printer.PaperChanged(), k.paperChanged);
    EXPECT_EQ(host.warnings, k.warned ? std::vector<std::string>{kPaperChangedText} : std::vector<std::string>{});
  }
}

TEST(PageText, WordsOfALineAreKeptApart) {
  // Size 12 at 300: 50 units high, each character 25 wide, a gap of 8.
  struct Text {
    int x, y, size;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Text> texts;
    std::vector<int> widths;  // as kept
    std::vector<int> ys = {};  // where a smaller size moved a text to keep its baseline
  } cases[] = {
      {"apart", {{0, 0, 12, "Mo"}, {60, 0, 12, "Tu"}}, {50, 50}},
      {"touching", {{0, 0, 12, "Mo"}, {55, 0, 12, "Tu"}, {110, 0, 12, "We"}}, {47, 47, 50}},
      // 172 of 225 is less than four fifths: em 38 (9 x 19 = 171) instead,
      // its baseline (the fixed measurer's: the em below the top) kept.
      {"the nearest on the line", {{0, 0, 12, "Wednesday"}, {210, 0, 12, "x"}, {180, 0, 12, "y"}}, {171, 25, 22},
       {-12, 0, 0}},
      // A row below, or a small note under a large day number, is no
      // neighbour; nor is a text drawn over the same start.
      {"the next row", {{0, 0, 12, "Mo"}, {20, -45, 12, "Tu"}}, {50, 50}},
      {"a note under a day", {{0, 0, 36, "12"}, {100, -140, 8, "06:43"}}, {150, 82}},
      {"drawn over", {{0, 0, 12, "Mo"}, {0, 0, 12, "Tu"}}, {50, 50}},
      {"would need more than half", {{0, 0, 12, "Saturday"}, {80, 0, 12, "x"}}, {200, 25}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    RecordedPage page{2100, 2970, {}};
    TCanvas c(page, kMeasurer, 300);
    for (const Text& t : k.texts) {
      c.SetFontSize(t.size);
      c.TextOut(t.x, t.y, t.text);
    }
    KeepWordsApart(page, kMeasurer);
    const auto texts = TextsOf(page);
    ASSERT_EQ(texts.size(), k.widths.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i]->width, k.widths[i]) << texts[i]->text;
      const int measured = kMeasurer.TextWidth(texts[i]->font, texts[i]->text);
      EXPECT_DOUBLE_EQ(texts[i]->condense, static_cast<double>(k.widths[i]) / measured) << texts[i]->text;
      EXPECT_GE(texts[i]->condense, 0.8) << texts[i]->text;
      if (!k.ys.empty()) {
        EXPECT_EQ(texts[i]->y, k.ys[i]) << texts[i]->text;
      }
      const int em = static_cast<int>(std::lround(k.texts[i].size * 300 / 72.0));
      EXPECT_EQ(texts[i]->y - texts[i]->font.EmHeight(), k.texts[i].y - em) << "the baseline of " << texts[i]->text;
    }
  }
}

TEST(PageText, GridRowsGetASmallerFontUntilTheyKeepApart) {
  // The fixed measurer's glyphs are the lower three quarters of the em
  // (of an em of 50: 12 down to 50), and two letters or digits an em wide.
  // Between rows an eighth of the em less a hair stays clear (6 of 50),
  // after a text a quarter (13 of 50).
  struct Case {
    int size, dpi, rowPitch, nameStep, columnStep, fittedEm;
  } cases[] = {
      {12, 300, 48, 51, 75, 50},     // 38 high + 6 in 48; 50 + 13 across in 75
      {12, 360, 50, 56, 75, 57},     // 60: 45 + 8 > 50; 57: 43 + 7
      {12, 300, 48, 51, 60, 48},     // the columns bind: 48 + 12 in 60
      {12, 360, 50, 40, 75, 45},     // the month name's step binds: 34 + 6
      {24, 360, 100, 106, 210, 114}, // 86 + 14 in 100
  };
  for (const auto& k : cases) {
    RecordedPage page;
    TCanvas c(page, kMeasurer, k.dpi);
    c.SetFontSize(k.size);
    ReportControls controls;
    EXPECT_EQ(FitGridFont(c, controls, k.rowPitch, k.nameStep, k.columnStep), k.fittedEm)
        << k.size << " in " << k.rowPitch;
    EXPECT_EQ(c.CurrentFont().EmHeight(), k.fittedEm);
  }
}

TEST(PagePlacement, FitsTheDrawingIntoThePrintableAreaInsideTheMargins) {
  // A drawing 400 x 200 units from (100, -50).
  auto page = [](Insets border, int mx, int my) {
    RecordedPage p{2000, 3000, {}};
    p.items.push_back(FillItem{{100, -50, 500, -250}, Brush{Brush::Style::kSolid, kBlack, nullptr}});
    p.border = border;
    p.marginX = mx;
    p.marginY = my;
    return p;
  };
  struct Case {
    const char* name;
    RecordedPage page;
    SheetArea placed;
  } cases[] = {
      // Width binds: from edge to edge, centred down the sheet.
      {"whole sheet", page({}, 0, 0), {0, 1000, 2000, 1000}},
      {"inside the border", page({50, 40, 50, 60}, 0, 0), {50, 1015, 1900, 950}},
      {"margins on both sides", page({50, 40, 50, 60}, 150, 100), {200, 1090, 1600, 800}},
      // Margins that leave no room count as none.
      {"margins wider than the sheet", page({}, 1000, 0), {0, 1000, 2000, 1000}},
      {"negative margins stay on the sheet", page({}, -300, -300), {0, 1000, 2000, 1000}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const SheetArea placed = PlacedExtent(k.page);
    EXPECT_NEAR(placed.left, k.placed.left, 1e-9);
    EXPECT_NEAR(placed.top, k.placed.top, 1e-9);
    EXPECT_NEAR(placed.width, k.placed.width, 1e-9);
    EXPECT_NEAR(placed.height, k.placed.height, 1e-9);
  }
  // Height binds: a tall drawing is shrunk to the sheet's height and centred
  // across; a small one is enlarged.
  EXPECT_EQ(FitIntoArea({0, 0, 100, -600}, {0, 0, 1000, 1500}), (Placement{2.5, 375, 0}));
  EXPECT_EQ(FitIntoArea({0, 0, 1000, -6000}, {0, 0, 1000, 1500}), (Placement{0.25, 375, 0}));
  // A rule alone (no height) fits by its length; an empty page stays.
  EXPECT_EQ(FitIntoArea({10, -5, 210, -5}, {0, 0, 1000, 1500}), (Placement{5, -50, 750 - 25}));
  EXPECT_EQ(PlaceOnSheet(RecordedPage{2000, 3000, {}}), Placement{});
}

TEST(PagePlacement, TheFrameKeepsTheMarginsThePageDrawsWith) {
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
  ReportControls c;
  c.xOffsetText = "1.257";
  c.yOffsetText = "-0.5";
  RunProtectedPage(printer, c, services, [](TCanvas& canvas) { canvas.TextOut(0, 0, "x"); });
  EXPECT_EQ(printer.Pages().at(0).marginX, 125);
  EXPECT_EQ(printer.Pages().at(0).marginY, 0);  // above the top: none
  c.yOffsetText = "1";
  RunProtectedPage(printer, c, services, [&](TCanvas& canvas) {
    PageMargins(canvas, c, {2, 1}, {3, 2});  // a large page's factors
    canvas.TextOut(0, 0, "x");
  });
  EXPECT_EQ(printer.Pages().at(0).marginX, 251);
  EXPECT_EQ(printer.Pages().at(0).marginY, 150);
}

}  // namespace
}  // namespace orbisal::printing
