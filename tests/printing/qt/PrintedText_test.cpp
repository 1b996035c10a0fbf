// The calendars read back from the PDF the program writes: every weekday
// name and day number a word of its own, no two words of a line touching,
// no row's glyphs touching the next row's, in the shipped report font and
// in Arial's, at both resolutions; and the twelve-month page on A3 filling
// its sheet with every day of the year.

#include "printing/qt/PdfText.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/QtPrintHost.h"
#include "printing/qt/RecordedInk.h"
#include "printing/qt/ReportPageCalls.h"

#include "printing/pure/CalendarPageChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {
using namespace pdftext;
using orbisal::testing::TempDir;

constexpr SheetBorder kPdfBorder{3.53, 3.53, 3.53, 3.53};

bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where a PDF word's glyphs are, from its box: the box is the font's full
// height (ascent over descent) at the size drawn, so the size, the baseline
// and then the word's own glyphs follow from the font's metrics.
struct Glyphs {
  double baseline, top, bottom;  // mm, down the sheet
};
Glyphs GlyphsOf(const Word& w, const QString& family) {
  QFont font(family);
  font.setBold(true);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF m(font);
  const double mmPerPixel = (w.bottom - w.top) / (m.ascent() + m.descent());
  const QRectF ink = m.tightBoundingRect(QString::fromStdString(w.text));
  const double baseline = w.top + m.ascent() * mmPerPixel;
  return {baseline, baseline + ink.top() * mmPerPixel, baseline + ink.bottom() * mmPerPixel};
}

// Checks every line and every pair of rows of `page`'s words.
void ExpectNothingTouches(const std::vector<Word>& words, const QString& family) {
  std::vector<std::pair<Word, Glyphs>> placed;
  for (const Word& w : words) placed.push_back({w, GlyphsOf(w, family)});
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto& [a, ga] = placed[i];
    for (std::size_t j = 0; j < placed.size(); ++j) {
      const auto& [b, gb] = placed[j];
      if (i == j) continue;
      const bool acrossShared = a.left < b.right && b.left < a.right;
      if (std::abs(ga.baseline - gb.baseline) < 0.2) {
        // One line: b to the right of a keeps clear of it.
        if (a.left < b.left) {
          EXPECT_GT(b.left, a.right) << a.text << " runs into " << b.text << " at " << a.top;
        }
      } else if (acrossShared && ga.baseline < gb.baseline) {
        // b in a row below a: its glyphs start under a's.
        EXPECT_GT(gb.top, ga.bottom) << a.text << " touches " << b.text << " below it at " << a.top;
      }
    }
  }
}

struct PageCase {
  const char* name;
  const char* builder;
  int report;
  PaperSize paper;
};
constexpr PageCase kCalendars[] = {
    {"12 Month Calendar (A3)", "OneYearCalendarClick", 1, kPaperA3},
    {"2 Year Horizontal (A3)", "TwoYearCalendarBClick", 23, kPaperA3},
    {"1 Month Calendar + View", "OneMonthWithViewClick", 2, kPaperA4},
};

TEST(PrintedText, CalendarWordsStandApartAtBothResolutions) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto builders = reportpages::Builders();
  for (const PageCase& k : kCalendars) {
    for (int dpi : {300, 360}) {
      for (const char* font : {"DejaVu Sans", "Arial"}) {
        SCOPED_TRACE(::testing::Message() << k.name << " at " << dpi << " in " << font);
        std::string builder = k.builder;
        if (builder == "OneYearCalendarClick" && dpi == 360) builder = "OneYearCalendar360Click";
        QtTextMeasurer measurer;
        FakeHost host;
        host.paper = k.paper;
        host.border = kPdfBorder;
        FakeServices services;
        TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
        ReportControls c;
        c.printerDpi = dpi;
        c.xOffsetText = c.yOffsetText = "0";
        c.fontBoxName = font;
        c.selectedYear = c.reportYear = 2027;
        c.selectedMonth = 2;
        builders.at(builder).run(printer, c, services, k.report);
        TempDir dir;
        const QString pdf = QString::fromStdString((dir.path() / "page.pdf").string());
        ASSERT_TRUE(WritePagePdf(printer.Pages().at(0), pdf));
        const PdfPage read = ReadPdf(pdf);
        // Every recorded word is a word of the PDF: none glued to another.
        EXPECT_EQ(WordCounts(read.words), RecordedWordCounts(printer.Pages().at(0)));
        const auto counts = WordCounts(read.words);
        const int months = k.report == 2 ? 1 : k.report == 23 ? 24 : 12;
        for (const char* day : {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}) EXPECT_EQ(counts.at(day), months) << day;
        ExpectNothingTouches(read.words, font == std::string("Arial") ? "Liberation Sans" : font);
      }
    }
  }
}

// How near the words of a printed page may come: on a line, a fifth of the
// smaller size between their glyphs (a space is about a third); from the
// row below, and from the rules and icons around them, a tenth.
constexpr double kLineGap = 0.2;
constexpr double kRowGap = 0.1;
constexpr double kRuleGap = 0.1;

// The month and the settings a page is drawn for: March 2026 (six weeks,
// the 1st a Sunday) as the program ships, and September 2027 with the week
// from Sunday in German, whose names are longer.
struct Setting {
  const char* name;
  int year, month;
  bool weekStartsSunday;
  int language;
};
constexpr Setting kSettings[] = {{"March2026", 2026, 3, false, -1}, {"September2027German", 2027, 9, true, 3}};

struct PageSetting {
  reportpages::ReachedPage page;
  Setting setting;
};
std::vector<PageSetting> EveryPageInEverySetting() {
  std::vector<PageSetting> all;
  for (const reportpages::ReachedPage& page : reportpages::EveryReachedPage())
    for (const Setting& setting : kSettings) all.push_back({page, setting});
  return all;
}

void PrintTo(const PageSetting& p, std::ostream* out) {
  *out << p.page.builder << " at " << p.page.dpi << ", " << p.setting.name;
}

class EveryPage : public ::testing::TestWithParam<PageSetting> {};

// Every page the Reports tab can make, on its own paper at its resolution,
// in the shipped report font and in Arial's widths, read back from its PDF:
// each recorded word a word of its own, no two of them crowding each other,
// none on a rule or an icon, none drawn much narrower than its font.
TEST_P(EveryPage, KeepsItsWordsApart) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const reportpages::ReachedPage& reached = GetParam().page;
  const Setting& setting = GetParam().setting;
  const auto builders = reportpages::Builders();
  const reportpages::BuilderCall& call = builders.at(reached.builder);
  for (const char* font : {"DejaVu Sans", "Arial"}) {
    SCOPED_TRACE(font);
    QtTextMeasurer measurer;
    FakeHost host;
    host.paper = reached.madeForA3 ? kPaperA3 : kPaperA4;
    host.border = kPdfBorder;
    FakeServices services;
    TPreviewPrinter printer(call.orientation, measurer, &host);
    ReportControls c;
    c.printerDpi = reached.dpi;
    c.xOffsetText = c.yOffsetText = "0";
    c.fontBoxName = font;
    c.selectedYear = c.reportYear = c.pageYear = setting.year;
    c.selectedMonth = setting.month;
    c.weekStartsSunday = setting.weekStartsSunday;
    c.printerLanguage = setting.language;
    call.run(printer, c, services, *reached.reports.begin());
    ASSERT_EQ(printer.Pages().size(), 1u);
    const RecordedPage& page = printer.Pages().front();
    TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "page.pdf").string());
    ASSERT_TRUE(WritePagePdf(page, pdf));
    const PdfPage read = ReadPdf(pdf);
    EXPECT_EQ(WordCounts(read.words), RecordedWordCounts(page));
    // A text is drawn narrower than its font only a little: where more
    // would be needed, a smaller size is.
    for (const TextItem* t : TextsOf(page)) EXPECT_GE(t->condense, 0.8) << t->text;
    const std::vector<std::string> crowded =
        CrowdedWords(InkOf(read.words, font == std::string("Arial") ? "Liberation Sans" : font), kLineGap, kRowGap);
    const std::vector<std::string> onRules = recordedink::TextsOnRulesOrIcons(page, measurer, kRuleGap);
    EXPECT_EQ(crowded.size(), 0u);
    EXPECT_EQ(onRules.size(), 0u);
    for (std::size_t i = 0; i < crowded.size() && i < 12; ++i) ADD_FAILURE() << crowded[i];
    for (std::size_t i = 0; i < onRules.size() && i < 12; ++i) ADD_FAILURE() << onRules[i];
  }
}

std::string PageName(const ::testing::TestParamInfo<PageSetting>& info) {
  std::string name;
  for (char ch : info.param.page.builder)
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name + "At" + std::to_string(info.param.page.dpi) + info.param.setting.name;
}
INSTANTIATE_TEST_SUITE_P(PrintedText, EveryPage, ::testing::ValuesIn(EveryPageInEverySetting()), PageName);

// The month blocks of a twelve-month page read from its PDF: each month's
// title, then its 42 day numbers in reading order.
struct MonthBlock {
  std::vector<std::string> cells;
};
std::vector<MonthBlock> MonthBlocks(const std::vector<Word>& words, int year) {
  std::vector<std::pair<const Word*, int>> titles;  // the month name's word and its number
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    for (int m = 1; m <= 12; ++m)
      if (words[i].text == checks::kMonthNames[m - 1] && words[i + 1].text == std::to_string(year))
        titles.push_back({&words[i], m});
  std::vector<MonthBlock> blocks(12);
  for (const auto& [title, month] : titles) {
    // The block reaches to the next title below in its column, and across
    // to the next column's.
    double below = 1e9, across = 1e9;
    for (const auto& [other, m] : titles) {
      if (std::abs(other->left - title->left) < 5 && other->top > title->top + 1) below = std::min(below, other->top);
      if (other->left > title->left + 5 && std::abs(other->top - title->top) < 5) across = std::min(across, other->left);
    }
    std::vector<const Word*> cells;
    for (const Word& w : words)
      if (IsNumber(w.text) && w.top > title->bottom && w.top < below && w.left >= title->left - 0.5 &&
          w.left < across)
        cells.push_back(&w);
    std::sort(cells.begin(), cells.end(), [](const Word* a, const Word* b) {
      if (std::abs(a->top - b->top) > 1) return a->top < b->top;
      return a->left < b->left;
    });
    for (const Word* w : cells) blocks[static_cast<std::size_t>(month - 1)].cells.push_back(w->text);
  }
  return blocks;
}

TEST(PrintedText, TwelveMonthsOnA3FromThePdfPrinter) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto builders = reportpages::Builders();
  for (int dpi : {300, 360}) {
    SCOPED_TRACE(::testing::Message() << dpi << " dpi");
    TempDir dir;
    QtTextMeasurer measurer;
    QtPrintHost host;
    FakeServices services;
    host.Printer().setOutputFormat(QPrinter::PdfFormat);
    UseReportPaper(host, true);
    const QString pdf = QString::fromStdString((dir.path() / "year.pdf").string());
    host.printDialog = [&](QPrinter& p) {
      p.setOutputFileName(pdf);
      return true;
    };
    TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
    ReportControls c;
    c.printerDpi = dpi;
    c.xOffsetText = c.yOffsetText = "0";
    c.fontBoxName = "DejaVu Sans";
    c.reportYear = 2027;
    c.ReportVariantFlag = 1;
    if (dpi == 300)
      OneYearCalendarClick(printer, c, services, 2027);
    else
      OneYearCalendar360Click(printer, c, services, 2027);
    const PdfPage read = ReadPdf(pdf);
    ASSERT_TRUE(SamePaper({read.widthMm, read.heightMm}, kPaperA3));

    // Twelve month titles, and every day of 2027 once, on its weekday.
    int titles = 0;
    for (std::size_t i = 0; i + 1 < read.words.size(); ++i)
      titles += read.words[i + 1].text == "2027" &&
                std::find(std::begin(checks::kMonthNames), std::end(checks::kMonthNames), read.words[i].text) !=
                    std::end(checks::kMonthNames);
    EXPECT_EQ(titles, 12);
    const std::vector<MonthBlock> blocks = MonthBlocks(read.words, 2027);
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(checks::kMonthNames[month - 1]);
      const std::vector<std::string>& cells = blocks[static_cast<std::size_t>(month - 1)].cells;
      ASSERT_EQ(cells.size(), 42u);
      const checks::ExpectedMonth expected = checks::ChronoMonth(month, 2027, false);
      for (std::size_t i = 0; i < 42; ++i) EXPECT_EQ(cells[i], expected.cells[i].text) << "cell " << i + 1;
    }
    EXPECT_EQ(WordCounts(read.words), RecordedWordCounts(printer.Pages().at(0)));
    ExpectNothingTouches(read.words, "DejaVu Sans");

    // The words fill the printable width, inside it.
    const SheetBorder border = host.CurrentBorder(Orientation::kPortrait);
    double left = 1e9, right = -1e9;
    for (const Word& w : read.words) {
      left = std::min(left, w.left);
      right = std::max(right, w.right);
    }
    const double printable = read.widthMm - border.left - border.right;
    EXPECT_GE(left, border.left - 0.3);
    EXPECT_LE(right, read.widthMm - border.right + 0.3);
    EXPECT_GE((right - left) / printable, 0.85);
  }
}

}  // namespace
}  // namespace orbisal::printing
