#include "printing/pages/AstronomyRiseSetSources.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/pages/YearCalendarPages.h"
#include "printing/qt/PreviewDialog.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/QtPrintHost.h"

#include "printing/pure/FakeReportServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace orbisal::printing {
namespace {
using orbisal::testing::TempDir;

struct NoNotes : DiaryNotes {
  std::string Note(int, int day) const override { return day == 60 ? "Dentist at nine" : ""; }
};

ReportControls DiaryControls() {
  ReportControls c;
  c.xOffsetText = "1.5";
  c.yOffsetText = "1.2";
  c.pageYear = 2015;
  c.selectedYear = 2015;
  c.selectedMonth = 3;
  c.reportColourIndex = 4;
  return c;
}

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool HavePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

TEST(PageReplay, OriginFlipAndOpaqueText) {
  RecordedPage page{500, 500, {}};
  FixedAdvanceMeasurer measurer;
  TCanvas c(page, measurer, 300);
  // Dots in two corners make the drawing the whole sheet: placed as drawn.
  c.SetBrushColour(kBlack);
  c.FillRect({0, 0, 1, -1});
  c.FillRect({499, -499, 500, -500});
  c.SetBrushColour(kNavy);
  c.FillRect({100, -100, 200, -200});
  c.SetBrushColour(kSilver);
  c.SetFontColour(kRed);
  c.TextOut(300, -300, "W");
  c.Draw(10, -490, SmallPicture(20, 30));
  QImage image = RenderPageImage(page, 254);  // one pixel per unit
  EXPECT_EQ(image.size(), QSize(500, 500));
  EXPECT_EQ(image.pixelColor(150, 150), QColor(0, 0, 128));
  EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::white));
  // The opaque cell starts at the text's top-left corner.
  EXPECT_EQ(image.pixelColor(301, 301), QColor(192, 192, 192));
  // The picture's bottom-left corner stands on its point.
  EXPECT_EQ(image.pixelColor(15, 485), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(15, 455), QColor(Qt::white));
}

TEST(PageReplay, PdfTextAndTitlePlace) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  NoNotes notes;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ViewDiary360(printer, DiaryControls(), services, notes);
  const RecordedPage& page = printer.Pages().at(0);
  QString pdf = QString::fromStdString((dir.path() / "diary.pdf").string());
  ASSERT_TRUE(WritePagePdf(page, pdf));

  QString bbox = RunTool("pdftotext", {"-bbox", pdf, "-"});
  QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::multiset<std::string> pdfWords;
  const Placement at = PlaceOnSheet(page);
  double titleX = -1, titleY = -1;
  for (auto it = word.globalMatch(bbox); it.hasNext();) {
    auto m = it.next();
    std::string w = m.captured(5).toStdString();
    pdfWords.insert(w);
    if (w == "Diary") {
      titleX = m.captured(1).toDouble() * 254 / 72;
      titleY = m.captured(2).toDouble() * 254 / 72;
    }
  }
  std::multiset<std::string> listWords;
  for (auto* t : TextsOf(page)) {
    for (const QString& w : QString::fromStdString(t->text).split(' ', Qt::SkipEmptyParts))
      listWords.insert(w.toStdString());
  }
  EXPECT_EQ(pdfWords, listWords);
  // Recorded at (150, -120), it stands where the placement puts that point;
  // the page's left edge is the title's, 15 mm (the left margin) in.
  EXPECT_NEAR(titleX, at.dx + at.scale * 150, 5);
  EXPECT_NEAR(titleY, at.dy + at.scale * 120, 5);
  EXPECT_NEAR(PlacedExtent(page).left, 150, 0.01);
}

// The words of a PDF with their top-left corners in millimetres, taken back
// to the recorded page's own coordinates (x from its left, y down from its
// top) through the placement that put the page on its sheet.
struct PdfWord {
  std::string text;
  double x, y;
};
std::vector<PdfWord> PdfWords(const QString& pdf, const RecordedPage& page) {
  const Placement at = PlaceOnSheet(page);
  QString bbox = RunTool("pdftotext", {"-bbox", pdf, "-"});
  QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(bbox); it.hasNext();) {
    auto m = it.next();
    QString text = m.captured(5);
    text.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&");
    const double x = m.captured(1).toDouble() * 254 / 72, y = m.captured(2).toDouble() * 254 / 72;  // units
    words.push_back({text.toStdString(), (x - at.dx) / at.scale / 10, (y - at.dy) / at.scale / 10});
  }
  return words;
}

// The recorded texts split into words, placed as the PDF's words are.
std::vector<PdfWord> RecordedWords(const RecordedPage& page) {
  std::vector<PdfWord> words;
  for (auto* t : TextsOf(page)) {
    double x = t->x / 10.0;
    for (const QString& w : QString::fromStdString(t->text).split(' ', Qt::SkipEmptyParts)) {
      words.push_back({w.toStdString(), x, -t->y / 10.0});
      x += 0.001;  // the words of one text keep their order
    }
  }
  return words;
}

TEST(PageReplay, RiseSetPageReadsBackFromItsPdf) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ReportControls c;
  c.xOffsetText = "1.2";
  c.yOffsetText = "1.0";
  c.selectedYear = 2026;
  c.selectedMonth = 3;
  RiseSetSettings place;  // Paris
  place.latitude = 48.8567;
  place.longitude = -2.3508;
  place.timeZone = 1;
  AstronomyRiseSetSources sources(place, false);
  DayCells cells = DayCellsOf(GenerateCalendar(3, 2026, false, 1));
  RiseSetPageInput in;
  in.phases = LibraryPhaseMarks(place, 3, 2026, true);
  in.cells = &cells;
  in.sources = &sources;
  in.homeTimeZoneText = "Paris, France: UTC+01:00";
  OneMonthWithAstroPDSX(printer, c, services, in);
  const RecordedPage& page = printer.Pages().at(0);
  QString pdf = QString::fromStdString((dir.path() / "riseset.pdf").string());
  ASSERT_TRUE(WritePagePdf(page, pdf));

  // The recorded texts in reading order: by line from the top, then from the
  // left; the PDF's words in the same order.
  std::vector<PdfWord> recorded = RecordedWords(page);
  std::vector<PdfWord> read = PdfWords(pdf, page);
  auto inReadingOrder = [](auto& words) {
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
      if (std::lround(a.y * 2) != std::lround(b.y * 2)) return a.y < b.y;
      return a.x < b.x;
    });
    std::vector<std::string> texts;
    for (const auto& w : words) texts.push_back(w.text);
    return texts;
  };
  ASSERT_EQ(read.size(), recorded.size());
  EXPECT_EQ(inReadingOrder(read), inReadingOrder(recorded));
  // The title, "March 2026", recorded at (120, -100 - 75 + 98 - 20).
  auto title = std::find_if(read.begin(), read.end(), [](const PdfWord& w) { return w.text == "March"; });
  ASSERT_NE(title, read.end());
  EXPECT_NEAR(title->x, 12.0, 0.5);
  EXPECT_NEAR(title->y, 9.7, 0.5);
}

// Words read column by column (a column is everything from one of
// `columnLeftMm` to the next), then line by line: words less than 1 mm
// apart in height share a line, read from the left.
template <typename W>
std::vector<std::string> ColumnReadingOrder(std::vector<W> words, const std::vector<double>& columnLeftMm) {
  auto column = [&](const W& w) {
    int c = 0;
    while (c + 1 < static_cast<int>(columnLeftMm.size()) && w.x >= columnLeftMm[static_cast<std::size_t>(c + 1)]) ++c;
    return c;
  };
  std::stable_sort(words.begin(), words.end(), [&](const W& a, const W& b) {
    if (column(a) != column(b)) return column(a) < column(b);
    return a.y < b.y;
  });
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < words.size();) {
    std::size_t j = i;
    while (j < words.size() && column(words[j]) == column(words[i]) && words[j].y - words[i].y < 1.0) ++j;
    std::stable_sort(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(j),
                     [](const W& a, const W& b) { return a.x < b.x; });
    for (std::size_t k = i; k < j; ++k) texts.push_back(words[k].text);
    i = j;
  }
  return texts;
}

TEST(PageReplay, YearCalendarsReadBackFromTheirPdf) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  struct Case {
    const char* name;
    PaperSize paper;
    int dpi;
    bool threeYears;
    const char* topMargin;
    std::vector<double> columnsMm;  // between one month column's week numbers and the next column
  } cases[] = {
      {"year300", kPaperA4, 300, false, "1.25", {0, 110}},
      {"year360", kPaperA4, 360, false, "0.5", {0, 110}},  // its rows need a narrow top margin on A4
      {"threeyears", kPaperA4, 300, true, "1.25", {0, 77, 144}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    QtTextMeasurer measurer;
    FakeHost host;
    host.paper = k.paper;
    FakeServices services;
    TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
    ReportControls c;
    c.printerDpi = k.dpi;
    c.xOffsetText = "1.25";
    c.yOffsetText = k.topMargin;
    if (k.threeYears)
      ThreeYearVerticalClick(printer, c, services, 2027);
    else if (k.dpi == 300)
      OneYearCalendarClick(printer, c, services, 2027);
    else
      OneYearCalendar360Click(printer, c, services, 2027);
    const RecordedPage& page = printer.Pages().at(0);
    QString pdf = QString::fromStdString((dir.path() / (std::string(k.name) + ".pdf")).string());
    ASSERT_TRUE(WritePagePdf(page, pdf));
    std::vector<PdfWord> recorded = RecordedWords(page);
    std::vector<PdfWord> read = PdfWords(pdf, page);
    ASSERT_EQ(read.size(), recorded.size());
    const std::vector<std::string> fromPdf = ColumnReadingOrder(read, k.columnsMm);
    EXPECT_EQ(fromPdf, ColumnReadingOrder(recorded, k.columnsMm));
    // The month lines in the order the page sets them out.
    std::vector<std::string> months;
    for (std::size_t i = 0; i + 1 < fromPdf.size(); ++i)
      if (fromPdf[i + 1] == "2026" || fromPdf[i + 1] == "2027" || fromPdf[i + 1] == "2028") months.push_back(fromPdf[i]);
    const std::vector<std::string> twelve =
        k.threeYears ? std::vector<std::string>{"January", "February", "March", "April", "May", "June", "July",
                                                "August", "September", "October", "November", "December"}
                     : std::vector<std::string>{"January", "March",  "May",   "July",    "September", "November",
                                                "February", "April", "June", "August", "October",   "December"};
    std::vector<std::string> expected;
    for (int year = 0; year < (k.threeYears ? 3 : 1); ++year) expected.insert(expected.end(), twelve.begin(), twelve.end());
    EXPECT_EQ(months, expected);
  }
}

struct PdfPrinterRun {
  QtTextMeasurer measurer;
  QtPrintHost host;
  FakeServices services;
  NoNotes notes;
  TPreviewPrinter printer{Orientation::kPortrait, measurer, &host};
  std::vector<QString> warnings;
  PdfPrinterRun() {
    host.warn = [this](const QString& text, const QString&) { warnings.push_back(text); };
    // No printer queue here: the PDF printer is the reference.
    host.Printer().setOutputFormat(QPrinter::PdfFormat);
  }
};

TEST(PageReplay, PrintsToAPdfPrinter) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  PdfPrinterRun run;
  run.host.Printer().setPageSize(QPageSize(QPageSize::A4));
  QString out = QString::fromStdString((dir.path() / "printed.pdf").string());
  run.host.printDialog = [&](QPrinter& p) {
    p.setOutputFileName(out);
    return true;
  };
  ReportControls c = DiaryControls();
  c.ReportVariantFlag = 1;
  EXPECT_EQ(ViewDiary(run.printer, c, run.services, run.notes).outcome, PageOutcome::kPrinted);
  ASSERT_TRUE(QFile::exists(out));
  EXPECT_TRUE(RunTool("pdftotext", {out, "-"}).contains("Diary 2015"));
}

TEST(PageReplay, ThePdfPrinterDrawsEveryCopyChosen) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  PdfPrinterRun run;
  run.host.Printer().setPageSize(QPageSize(QPageSize::A4));
  QString out = QString::fromStdString((dir.path() / "copies.pdf").string());
  run.host.printDialog = [&](QPrinter& p) {
    p.setOutputFileName(out);
    p.setCopyCount(3);
    return true;
  };
  ReportControls c = DiaryControls();
  c.ReportVariantFlag = 1;
  EXPECT_EQ(ViewDiary(run.printer, c, run.services, run.notes).outcome, PageOutcome::kPrinted);
  EXPECT_TRUE(QRegularExpression(R"(Pages:\s+3\b)").match(RunTool("pdfinfo", {out})).hasMatch());
  EXPECT_EQ(RunTool("pdftotext", {out, "-"}).count("Diary 2015"), 3);
}

TEST(PageReplay, PaperChangedInTheDialogIsRecordedAgainAndPrinted) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  struct Case {
    const char* name;
    bool fromThePreview;
    QPageSize::PageSizeId chosen;
    const char* pdfPaper;
    std::vector<QString> warnings;
  } cases[] = {
      // Print on the Reports tab: no preview was seen, so nothing to say.
      {"A4 page, A3 chosen", false, QPageSize::A3, "(A3)", {}},
      {"A4 page, Letter chosen", false, QPageSize::Letter, "(letter)", {}},
      // The preview's Print: the page shown is not the page printed.
      {"A4 preview, A3 chosen", true, QPageSize::A3, "(A3)", {QString(kPaperChangedText)}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TempDir dir;
    PdfPrinterRun run;
    run.host.Printer().setPageSize(QPageSize(QPageSize::A4));
    QString out = QString::fromStdString((dir.path() / "changed.pdf").string());
    std::vector<QPageSize> openedOn;
    run.host.printDialog = [&](QPrinter& p) {
      openedOn.push_back(p.pageLayout().pageSize());
      p.setOutputFileName(out);
      p.setPageSize(QPageSize(k.chosen));
      return true;
    };
    PageOutcome printed = PageOutcome::kNotPrinted;
    if (k.fromThePreview) {
      run.host.preview = [&](TPreviewPrinter& printer) { printed = printer.Print() ? PageOutcome::kPrinted : printed; };
      ViewDiary(run.printer, DiaryControls(), run.services, run.notes);
    } else {
      ReportControls c = DiaryControls();
      c.ReportVariantFlag = 1;
      printed = ViewDiary(run.printer, c, run.services, run.notes).outcome;
    }
    EXPECT_EQ(printed, PageOutcome::kPrinted);
    ASSERT_EQ(openedOn.size(), 1u);  // one dialog, on the paper recorded
    EXPECT_EQ(openedOn[0].id(), QPageSize::A4);
    EXPECT_EQ(run.warnings, k.warnings);
    EXPECT_TRUE(run.printer.PaperChanged());
    // The page now on record is the one for the chosen sheet, and it printed.
    EXPECT_EQ(run.printer.Pages().at(0).heightUnits,
              static_cast<int>(std::lround(QPageSize(k.chosen).size(QPageSize::Millimeter).height() * 10)));
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_TRUE(RunTool("pdfinfo", {out}).contains(k.pdfPaper));
    EXPECT_TRUE(RunTool("pdftotext", {out, "-"}).contains("Diary 2015"));
  }
}

TEST(PageReplay, ThePdfPrinterOffersA3A4AndLetter) {
  PdfPrinterRun run;
  EXPECT_FALSE(run.host.HasQueue());
  EXPECT_EQ(run.host.OfferedPapers(), (std::vector<PaperSize>{kPaperA3, kPaperA4, kPaperLetter}));
  const PaperSize byCountry = run.host.DefaultPaper();
  EXPECT_TRUE(byCountry == kPaperA4 || byCountry == kPaperLetter);
  // A report made for A3 opens on A3, any other on the default.
  UseReportPaper(run.host, true);
  EXPECT_EQ(run.host.Printer().pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_TRUE(SamePaper(run.host.CurrentPaper(), kPaperA3));
  UseReportPaper(run.host, false);
  EXPECT_TRUE(SamePaper(run.host.CurrentPaper(), byCountry));
  // Its border is the one the pages are placed inside.
  const SheetBorder border = run.host.CurrentBorder(Orientation::kPortrait);
  const QMarginsF margins = run.host.Printer().pageLayout().margins(QPageLayout::Millimeter);
  EXPECT_EQ(border, (SheetBorder{margins.left(), margins.top(), margins.right(), margins.bottom()}));
}

TEST(PageReplay, PdfPrinterWithA3RecordsTheLargeLayout) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDir dir;
  PdfPrinterRun run;
  run.host.Printer().setPageSize(QPageSize(QPageSize::A3));
  QString out = QString::fromStdString((dir.path() / "a3.pdf").string());
  run.host.printDialog = [&](QPrinter& p) {
    p.setOutputFileName(out);
    return true;
  };
  run.printer.BeginDoc();
  EXPECT_TRUE(IsLargePage(run.printer.PageSheet()));
  EXPECT_EQ(run.printer.PhysicalPageHeight(), 9921);
  EXPECT_EQ(run.printer.Pages().at(0).heightUnits, 4200);
  run.printer.GetCanvas().TextOut(100, -100, "A3 page");
  run.printer.EndDoc();
  EXPECT_TRUE(run.printer.Print());
  EXPECT_TRUE(RunTool("pdfinfo", {out}).contains("(A3)"));
}

TEST(PageReplay, NoPrinterAtAll) {
  PdfPrinterRun run;
  run.host.noPrinterAtAll = true;
  ReportControls c = DiaryControls();
  c.ReportVariantFlag = 1;
  EXPECT_EQ(ViewDiary(run.printer, c, run.services, run.notes).outcome, PageOutcome::kPrintFailed);
  EXPECT_EQ(run.services.warnings, std::vector<std::string>{kNoDefaultPrinterText});
}

TEST(PreviewWindow, ShowsThePageAndSaves) {
  TempDir dir;
  QtTextMeasurer measurer;
  FakeHost host;
  FakeServices services;
  NoNotes notes;
  TPreviewPrinter printer(Orientation::kPortrait, measurer, &host);
  ViewDiary(printer, DiaryControls(), services, notes);
  PreviewDialog dialog(printer);
  QTimer::singleShot(0, &dialog, [&] {
    dialog.FitWidth();
    double width = dialog.Zoom();
    dialog.FitPage();
    EXPECT_LT(dialog.Zoom(), width);
    // The steps from a fitted size meet the paper's own size and twice it.
    for (int k = 0; k < 10 && dialog.Zoom() < 1.0; ++k) dialog.ZoomIn();
    EXPECT_DOUBLE_EQ(dialog.Zoom(), 1.0);
    dialog.ZoomIn();
    dialog.ZoomIn();
    EXPECT_DOUBLE_EQ(dialog.Zoom(), 2.0);
    dialog.ZoomOut();
    EXPECT_DOUBLE_EQ(dialog.Zoom(), 1.5);
    dialog.accept();
  });
  dialog.exec();
  for (const char* name : {"page.pdf", "page.png", "page.jpg"}) {
    QString path = QString::fromStdString((dir.path() / name).string());
    EXPECT_TRUE(dialog.SaveTo(path)) << name;
    EXPECT_GT(QFile(path).size(), 1000) << name;
  }
  QImage png(QString::fromStdString((dir.path() / "page.png").string()));
  EXPECT_EQ(png.width(), 2480);  // A4 at 300 per inch
}

}  // namespace
}  // namespace orbisal::printing
