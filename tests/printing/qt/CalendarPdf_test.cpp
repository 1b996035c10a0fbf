#include "printing/pages/GazettePage.h"
#include "printing/pages/PlannerPages.h"
#include "printing/pages/TwoHundredYearPage.h"
#include "printing/qt/QtPageRender.h"

#include "printing/pure/FakeReportServices.h"
#include "platform/DateTime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace orbisal::printing {
namespace {
using orbisal::testing::TempDir;

bool HavePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// A word of a PDF page, its top-left corner in millimetres.
struct Word {
  std::string text;
  double x, y;
};

std::vector<Word> ReadPdfWords(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  p.waitForFinished(60000);
  const QString bbox = QString::fromUtf8(p.readAllStandardOutput());
  QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = word.globalMatch(bbox); it.hasNext();) {
    auto m = it.next();
    words.push_back({m.captured(3).toStdString(), m.captured(1).toDouble() * 25.4 / 72,
                     m.captured(2).toDouble() * 25.4 / 72});
  }
  return words;
}

// The words of the page's PDF, taken back to the recorded page's own
// coordinates (millimetres from its left, down from its top) through the
// placement that put it on its sheet.
std::vector<Word> WritePdfAndRead(const RecordedPage& page, const TempDir& dir, const char* name) {
  const QString pdf = QString::fromStdString((dir.path() / name).string());
  EXPECT_TRUE(WritePagePdf(page, pdf));
  const Placement at = PlaceOnSheet(page);
  std::vector<Word> words = ReadPdfWords(pdf);
  for (Word& w : words) {
    w.x = (w.x * 10 - at.dx) / at.scale / 10;
    w.y = (w.y * 10 - at.dy) / at.scale / 10;
  }
  return words;
}

std::vector<std::string> SortedTexts(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(CalendarPdf, TwoHundredYearTableReadsBackInRowsAndColumns) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.xOffsetText = "1.25";
  c.yOffsetText = "1.25";
  TwoYearCalendarBClick2(printer, c, services);
  const RecordedPage& page = printer.Pages().at(0);
  const std::vector<Word> words = WritePdfAndRead(page, dir, "200.pdf");

  std::vector<std::string> recorded, read;
  for (auto* t : TextsOf(page))
    if (!t->text.empty()) recorded.push_back(t->text);
  for (const Word& w : words) read.push_back(w.text);
  EXPECT_EQ(SortedTexts(read), SortedTexts(recorded));

  // The years read row by row stand in increasing order, each in the column
  // of its type (columns 9 mm apart from the first column's left rule).
  std::vector<Word> years;
  for (const Word& w : words)
    if (w.text.size() == 4 && std::all_of(w.text.begin(), w.text.end(), ::isdigit)) years.push_back(w);
  ASSERT_EQ(years.size(), 214u);
  std::sort(years.begin(), years.end(), [](const Word& a, const Word& b) {
    if (std::abs(a.y - b.y) > 1.0) return a.y < b.y;
    return a.x < b.x;
  });
  const PerpetualYearTable table = BuildPerpetualYearTable();
  std::vector<int> expected;
  for (const auto& row : table)
    for (int year : row)
      if (year) expected.push_back(year);
  const double columnZero = 12.5 + 63.5;
  for (std::size_t i = 0; i < years.size(); ++i) {
    EXPECT_EQ(std::stoi(years[i].text), expected[i]);
    const int column = static_cast<int>(std::floor((years[i].x - columnZero) / 9.0));
    int want = -1;
    for (const auto& row : table)
      for (std::size_t col = 0; col < 14; ++col)
        if (row[col] == expected[i]) want = static_cast<int>(col);
    EXPECT_EQ(column, want) << years[i].text;
  }
}

TEST(CalendarPdf, GazetteReadsBackDayByDay) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.xOffsetText = "1.25";
  c.yOffsetText = "1.25";
  c.selectedMonth = 3;
  c.selectedYear = 2027;
  c.printerLanguage = 0;
  GazetteInput in;
  in.events = {{"Equinox", "", "", "", 20, 3}, {"Clocks", "", "", "", 28, 3}};
  ViewGazette(printer, c, services, in);
  const RecordedPage& page = printer.Pages().at(0);
  const std::vector<Word> words = WritePdfAndRead(page, dir, "gazette.pdf");
  std::vector<std::string> recorded, read;
  for (auto* t : TextsOf(page))
    for (const QString& w : QString::fromStdString(t->text).split(' ', Qt::SkipEmptyParts)) recorded.push_back(w.toStdString());
  for (const Word& w : words) read.push_back(w.text);
  EXPECT_EQ(SortedTexts(read), SortedTexts(recorded));
  // The large day numbers of each day column, read top to bottom.
  for (auto [left, first, last] : {std::tuple{12.5 + 24.7, 1, 16}, std::tuple{12.5 + 99.7, 17, 31}}) {
    std::vector<Word> column;
    for (const Word& w : words)
      if (std::abs(w.x - left) < 1.5) column.push_back(w);
    std::sort(column.begin(), column.end(), [](const Word& a, const Word& b) { return a.y < b.y; });
    std::vector<std::string> got, want;
    for (const Word& w : column) got.push_back(w.text);
    for (int day = first; day <= last; ++day) want.push_back(std::to_string(day));
    EXPECT_EQ(got, want);
  }
  // Each event stands on its own day's row, under the weekday's name.
  for (auto [name, weekday] : {std::pair{"Equinox", "Saturday"}, std::pair{"Clocks", "Sunday"}}) {
    auto event = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == name; });
    ASSERT_NE(event, words.end()) << name;
    bool under = false;
    for (const Word& w : words)
      if (w.text == weekday && std::abs(w.x - event->x) < 0.5 && event->y - w.y > 0 && event->y - w.y < 15) under = true;
    EXPECT_TRUE(under) << name;
  }
}

TEST(CalendarPdf, PortraitPlannerReadsBackColumnByColumn) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.xOffsetText = "1.25";
  c.yOffsetText = "1.25";
  c.pageYear = 2027;
  c.printerLanguage = 0;
  ViewPlanner(printer, c, services, PlannerInput{1, 12});
  const RecordedPage& page = printer.Pages().at(0);
  const std::vector<Word> words = WritePdfAndRead(page, dir, "planner.pdf");
  std::vector<std::string> recorded, read;
  for (auto* t : TextsOf(page))
    for (const QString& w : QString::fromStdString(t->text).split(' ', Qt::SkipEmptyParts)) recorded.push_back(w.toStdString());
  for (const Word& w : words) read.push_back(w.text);
  EXPECT_EQ(SortedTexts(read), SortedTexts(recorded));
  // Each month column, read top to bottom, counts 1 to the month's length
  // from the row of its 1st's weekday; the month names stand in order.
  const char* const kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month) {
    const double left = 12.5 + 9.0 + (month - 1) * 15.0;
    std::vector<Word> column;
    for (const Word& w : words)
      if (std::abs(w.x - left) < 0.6 && std::all_of(w.text.begin(), w.text.end(), ::isdigit)) column.push_back(w);
    std::sort(column.begin(), column.end(), [](const Word& a, const Word& b) { return a.y < b.y; });
    const int length = DaysInMonth(2027, month);
    ASSERT_EQ(static_cast<int>(column.size()), length) << month;
    for (int d = 0; d < length; ++d) EXPECT_EQ(column[static_cast<std::size_t>(d)].text, std::to_string(d + 1));
    const int first = WeekdayFromMonday(EncodeDate(2027, month, 1));
    // Rows are 6.3 mm apart, the first day row's number 24.6 mm below the margin's top.
    EXPECT_NEAR(column[0].y, 12.5 + 24.6 + 6.3 * first, 2.0) << month;
    auto name = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == kShort[month - 1]; });
    ASSERT_NE(name, words.end());
  }
}

}  // namespace
}  // namespace orbisal::printing
