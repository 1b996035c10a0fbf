#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include "FakeReportServices.h"

#include <gtest/gtest.h>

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

TEST(PaperSize, PageClasses) {
  struct Case {
    const char* name;
    PaperSize paper;
    Orientation o;
    PagePixels px;
    bool large, shortPage, wide, largeLandscape;
  } cases[] = {
      {"A4", kPaperA4, Orientation::kPortrait, {4961, 7016}, false, false, false, false},
      {"A4 landscape", kPaperA4, Orientation::kLandscape, {7016, 4961}, false, true, true, false},
      // A3 measures 9921 at 600 per inch: wide, but below the large layouts.
      {"A3", kPaperA3, Orientation::kPortrait, {7016, 9921}, false, false, true, false},
      {"A3 landscape", kPaperA3, Orientation::kLandscape, {9921, 7016}, false, false, true, false},
      {"Letter", kPaperLetter, Orientation::kPortrait, {5100, 6600}, false, true, false, false},
      {"Letter landscape", kPaperLetter, Orientation::kLandscape, {6600, 5100}, false, true, false, false},
      {"A2", kPaperA2, Orientation::kPortrait, {9921, 14031}, true, false, true, false},
      {"A2 landscape", kPaperA2, Orientation::kLandscape, {14031, 9921}, false, false, true, true},
      {"A3 plus a little", {297.2, 420.2}, Orientation::kPortrait, {7020, 9926}, true, false, true, false},
  };
  for (const auto& k : cases) {
    PagePixels px = ReferencePixels(k.paper, k.o);
    EXPECT_EQ(px, k.px) << k.name;
    EXPECT_EQ(IsLargePage(px), k.large) << k.name;
    EXPECT_EQ(IsShortPage(px), k.shortPage) << k.name;
    EXPECT_EQ(IsWidePage(px), k.wide) << k.name;
    EXPECT_EQ(IsLargeLandscapePage(px, k.o), k.largeLandscape) << k.name;
  }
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
    TPreviewPrinter printer(k.o, kMeasurer, &host);
    printer.BeginDoc();
    EXPECT_EQ(printer.PhysicalPage(), k.px);
    EXPECT_TRUE(IsShortPage(printer.PhysicalPage()));
    EXPECT_FALSE(IsLargePage(printer.PhysicalPage()));
    EXPECT_FALSE(IsWidePage(printer.PhysicalPage()));
    EXPECT_FALSE(IsLargeLandscapePage(printer.PhysicalPage(), k.o));
    printer.GetCanvas().TextOut(0, 0, "x");
    printer.EndDoc();
    EXPECT_EQ(printer.Pages().at(0).widthUnits, k.widthUnits);
    EXPECT_EQ(printer.Pages().at(0).heightUnits, k.heightUnits);
    printer.Preview();
    EXPECT_EQ(host.previews, 1);
    EXPECT_THROW(printer.Print(), PrintError);
    EXPECT_EQ(host.printed, 0);
  }
}

TEST(PreviewPrinter, DocumentRules) {
  FakeHost host;
  host.paper = kPaperA3;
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
  EXPECT_EQ(status, (std::vector<std::string>{"Paginating page 1", "Pagination Complete"}));

  printer.BeginDoc();  // frees the page before; an undrawn page is dropped
  printer.EndDoc();
  EXPECT_TRUE(printer.Pages().empty());
}

TEST(PreviewPrinter, PrintChecksThePaper) {
  struct Case {
    const char* name;
    std::optional<PrintChoice> choice;
    bool result;
    int printed;
    bool paperChanged;
  } cases[] = {
      {"same paper", PrintChoice{kPaperA4, 2}, true, 1, false},
      {"cancelled", std::nullopt, false, 0, false},
      {"A4 page to A3", PrintChoice{kPaperA3, 1}, false, 0, true},
  };
  for (const auto& k : cases) {
    FakeHost host;
    host.dialogChoice = k.choice;
    TPreviewPrinter printer(Orientation::kPortrait, kMeasurer, &host);
    printer.BeginDoc();
    printer.GetCanvas().TextOut(0, 0, "x");
    printer.EndDoc();
    EXPECT_EQ(printer.Print(), k.result) << k.name;
    EXPECT_EQ(host.printed, k.printed) << k.name;
    EXPECT_EQ(printer.PaperChanged(), k.paperChanged) << k.name;
    EXPECT_EQ(host.warnings.size(), k.paperChanged ? 1u : 0u) << k.name;
  }
}

}  // namespace
}  // namespace orbisal::printing
