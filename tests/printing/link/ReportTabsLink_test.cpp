#include "printing/link/ReportTabsLink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/CalendarController.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/pages/TabPages.h"
#include "locations/gui/LocationsLinks.h"
#include "core/startup/StartupSequence.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/EventsTabs.h"
#include "planets/Phenomena.h"
#include "core/settings/SettingsFiles.h"
#include "printing/qt/PreviewDialog.h"
#include "printing/qt/ReportEngines.h"
#include "printing/qt/ReportsTab.h"
#include "printing/reports/ReportDispatch.h"
#include "printing/qt/PdfText.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/RecordedInk.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orbisal::printing {
namespace {

namespace fs = std::filesystem;

// The main window with the Calendar, Events and Reports tabs on a copy of
// the shipped program folder, linked as the program links them.
struct ReportWindow {
  orbisal::testing::TempDir dir;
  ProgramCore core;
  std::unique_ptr<ReportEngines> reports;
  TForm1 form;
  LocationsLinks locations;
  CalendarTabs* tabs = nullptr;
  EventsTabs* events = nullptr;
  CalendarDiaryPages* diary = nullptr;

  explicit ReportWindow(const char* programFolder = ORBISAL_SHIPPED_DATA) {
    fs::copy(programFolder, dir.path(), fs::copy_options::recursive);
    StartupResult started;
    started.selected = {2026, 3, 10};
    started.settings.MiniCalendarMode = kViewDailyDiary;
    core.selected = {2026, 3, 10};
    reports = std::make_unique<ReportEngines>(dir.path(), &form);
    ReportsWiring wiring;
    wiring.year = [this] { return core.selected.year; };
    wiring.month = [this] { return core.selected.month; };
    InstallReportsTab(*reports, form.Sheet(static_cast<int>(TabPageIndex::Reports)), core.settings, wiring);
    tabs = &InstallCalendarTabs(form, core, locations, *reports, started, dir.path(), {});
    events = new EventsTabs(form, core, dir.path(), EventsHome{}, {});
    events->Start();
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Events));
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::EventEditor));
    diary = &LinkEventsAndDiaryToCalendar(form, core, *tabs, dir.path(), *events, {});
    LinkReportsToTabs(*reports, core, *tabs, *events, diary);
    // The Planets tab's phenomena generator, as the program hands it over.
    reports->runPhenomenaList = [](int kind, const std::string& yearText) {
      planets::GeneratePhenomena(planets::SharedPhenomenaTable(), std::stoi(yearText), kind, planets::SkyPlace{51.5, 0, 0});
    };
  }
  ReportEngines::TabInputs& Inputs() { return reports->inputs; }
};

TEST(ReportTabsLink, DayCellsOfTheCalendarsMonthOnly) {
  ReportWindow w;
  ASSERT_TRUE(w.Inputs().dayCells);
  auto march = w.Inputs().dayCells(3, 2026);
  ASSERT_TRUE(march.has_value());
  // 1 March 2026 is a Sunday: the Monday-first grid shows it in cell 7; the
  // selected 10 March (cell 16) carries the selection's colour.
  EXPECT_EQ(march->text[6], "1");
  EXPECT_EQ(march->text[15], "10");
  EXPECT_TRUE(march->colour[15] == kWhite || march->colour[15] == kNavy);
  EXPECT_FALSE(w.Inputs().dayCells(4, 2026).has_value());
  EXPECT_FALSE(w.Inputs().dayCells(3, 2025).has_value());
}

TEST(ReportTabsLink, ThisYearsEventsSchemeAndTheEventsYear) {
  ReportWindow w;
  ASSERT_TRUE(w.Inputs().activeEvents && w.Inputs().schemeName && w.Inputs().setEventsYear);
  std::vector<EventLine> lines = w.Inputs().activeEvents(2026);
  EXPECT_EQ(lines.size(), 50u);
  auto christmas = std::find_if(lines.begin(), lines.end(), [](const EventLine& e) { return e.name == "Christmas Day"; });
  ASSERT_NE(christmas, lines.end());
  EXPECT_EQ(christmas->day, 25);
  EXPECT_EQ(christmas->month, 12);
  ASSERT_TRUE(w.Inputs().schemeName().has_value());
  EXPECT_FALSE(w.Inputs().schemeName()->empty());
  // The Reports tab's year buttons move the Events tab's year with them.
  w.Inputs().setEventsYear(2027);
  EXPECT_EQ(w.Inputs().eventsYear(), 2027);
  EXPECT_EQ(w.form.findChild<QSpinBox*>("UpDown5")->value(), 2027);
  // Another year's table is read for a page of that year.
  EXPECT_EQ(w.events->Model().Year(), 2027);
  w.Inputs().activeEvents(2028);
  EXPECT_EQ(w.events->Model().Year(), 2028);
}

TEST(ReportTabsLink, TheDiaryPrintsWhatIsTypedBeforeItIsSaved) {
  ReportWindow w;
  ASSERT_NE(w.diary, nullptr);
  auto* memo = w.form.findChild<QPlainTextEdit*>("TransMemo2_2010");
  ASSERT_NE(memo, nullptr);
  memo->insertPlainText("dentist at nine");
  ASSERT_TRUE(w.Inputs().diaryStore && w.Inputs().typedDiaryNotes);
  DiaryStoreNotes notes(*w.Inputs().diaryStore(), w.Inputs().typedDiaryNotes());
  EXPECT_EQ(notes.Note(2026, 69), "dentist at nine");  // 10 March
  // The files on disk do not hold it yet.
  DiaryStore saved(w.dir.path());
  saved.Load();
  EXPECT_EQ(DiaryStoreNotes(saved).Note(2026, 69), "");
}

TEST(ReportTabsLink, TheYearArrowsRightPressReturnsTheCalendarToToday) {
  ReportWindow w;
  ASSERT_TRUE(w.Inputs().returnToToday);
  const QDate before = QDate::currentDate();
  w.Inputs().returnToToday();
  const QDate after = QDate::currentDate();
  const CivilDate selected = w.tabs->calendar->Selected();
  const QDate shown(selected.year, selected.month, selected.day);
  EXPECT_TRUE(shown == before || shown == after);
  // The Reports tab's year follows the calendar.
  EXPECT_EQ(w.reports->tab->yearEdit()->text(), QString::number(shown.year()));
}

TEST(ReportTabsLink, ThePerigeePagePrintsTheYearTypedIntoTheYearBox) {
  ReportWindow w;
  int previews = 0;
  w.reports->host.preview = [&previews](TPreviewPrinter&) { ++previews; };
  ReportsTab& tab = *w.reports->tab;
  tab.SelectReport(22);
  tab.phenomenaList()->setCurrentIndex(3);  // "Perigee"
  tab.yearEdit()->setText("2031");          // typed, not stepped: the selected year stays 2026
  ASSERT_EQ(w.core.selected.year, 2026);
  tab.PreviewButton2010Click();
  EXPECT_EQ(previews, 1);
  const RecordedPage& page = w.reports->PreviewPrinter1.Pages().at(0);
  EXPECT_EQ(TextsOf(page).at(0)->text, "2031");
}

// Clicks Preview on the Reports tab with the keys held, as the user does;
// a page that ends in a message box instead of its preview is noted and the
// box closed, so the run goes on.
struct PreviewClicks {
  ReportWindow& w;
  ReportsTab& tab;
  QPushButton* preview;
  std::vector<std::string> boxes;
  const TPreviewPrinter* shown = nullptr;
  RecordedPage page;
  int previews = 0;
  QTimer closer;
  explicit PreviewClicks(ReportWindow& window)
      : w(window), tab(*window.reports->tab), preview(tab.findChild<QPushButton*>("PreviewButton2010")) {
    w.reports->host.preview = [this](TPreviewPrinter& printer) {
      ++previews;
      shown = &printer;
      page = printer.Pages().empty() ? RecordedPage{} : printer.Pages().front();
    };
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.push_back(box->text().toStdString());
        box->done(0);
      }
    });
    closer.start(20);
    w.form.show();
    if (auto* tabs = w.form.findChild<QTabWidget*>()) tabs->setCurrentIndex(static_cast<int>(TabPageIndex::Reports));
  }
  void Click(bool shift, bool ctrl) {
    previews = 0;
    shown = nullptr;
    boxes.clear();
    Qt::KeyboardModifiers keys;
    if (shift) keys |= Qt::ShiftModifier;
    if (ctrl) keys |= Qt::ControlModifier;
    QTest::mouseClick(preview, Qt::LeftButton, keys);
  }
};

TEST(ReportTabsLink, EveryReportPreviewsItsPageByResolutionShiftAndCtrl) {
  ReportWindow w;
  PreviewClicks run(w);
  ASSERT_NE(run.preview, nullptr);
  // A year typed into the year box, not the selected date's year.
  run.tab.yearEdit()->setText("2031");
  for (int report = 1; report <= kReportCount; ++report) {
    run.tab.SelectReport(report);
    const int items = report == 22 ? run.tab.phenomenaList()->count() : 1;
    for (int dpi : {300, 360}) {
      if (dpi == 300) run.tab.DPIBut1Click(); else run.tab.DPIBut2Click();
      for (int item = 0; item < items; ++item) {
        if (report == 22) run.tab.phenomenaList()->setCurrentIndex(item);
        for (bool shift : {false, true})
          for (bool ctrl : {false, true}) {
            DispatchInput in;
            in.report = report;
            in.printerDpi = dpi;
            in.shift = shift;
            in.ctrl = ctrl;
            in.phenomenaItem = item;
            const DispatchPlan plan = PlanReport(in);
            if (plan.builder.empty()) continue;  // said so by a message; checked with the tab's own tests
            SCOPED_TRACE(::testing::Message() << ReportByNumber(report)->caption << " " << dpi << " dpi item " << item
                                            << (shift ? " Shift" : "") << (ctrl ? " Ctrl" : "") << " -> "
                                            << plan.builder);
            run.Click(shift, ctrl);
            EXPECT_EQ(run.previews, 1);
            EXPECT_TRUE(run.boxes.empty()) << (run.boxes.empty() ? "" : run.boxes.front());
            EXPECT_GT(TextsOf(run.page).size(), 10u);
            // The wide pages are drawn on the landscape engine.
            const bool landscape = plan.builder.rfind("Landscape1Month", 0) == 0 || plan.builder == "ViewPlanner360X" ||
                                   plan.builder == "MoonPhaseCalendarClick5B" || plan.builder == "MoonPhaseCalendarClick5D";
            EXPECT_EQ(run.shown, landscape ? &w.reports->PreviewPrinter2 : &w.reports->PreviewPrinter1);
            // The year calendars and the yearly moon phases print the year
            // box, whatever the resolution or Shift.
            if (report == 1 || report == 4) {
              bool typedYear = false;
              for (const TextItem* t : TextsOf(run.page)) typedYear = typedYear || t->text.find("2031") != std::string::npos;
              EXPECT_TRUE(typedYear);
            }
            // The planners that read Shift the other way round leave the
            // flag inverted, and the tab keeps it.
            if (plan.builder == "ViewPlanner360" || plan.builder == "ViewPlanner360X")
              EXPECT_EQ(run.tab.ReportPreviewFlag(), shift ? 1 : 0);
            else
              EXPECT_EQ(run.tab.ReportPreviewFlag(), plan.ReportPreviewFlag);
          }
      }
    }
  }
}

TEST(ReportTabsLink, TheInvertedFlagOfAPlannerReachesTheNextPageThatReadsTheTab) {
  ReportWindow w;
  PreviewClicks run(w);
  run.tab.SelectReport(13);  // "Landscape Planner (A3)"
  run.Click(false, false);
  EXPECT_EQ(run.tab.ReportPreviewFlag(), 0);
  EXPECT_EQ(run.tab.Controls().ReportPreviewFlag, 0);  // what the Julian tab's year page reads
  run.Click(true, false);
  EXPECT_EQ(run.tab.Controls().ReportPreviewFlag, 1);
}

TEST(ReportTabsLink, PictureAndLandscapeMonthGridsBringTheEventsTabToTheSelectedYear) {
  for (int report : {12, 9, 10}) {  // "View + 1 Month Grid", "1 Month Landscape", "1 Month Small"
    ReportWindow w;
    PreviewClicks run(w);
    // The selected date moved on while the Events tab still holds 2026.
    w.core.selected.year = 2027;
    ASSERT_EQ(w.events->Model().Year(), 2026);
    run.tab.SelectReport(report);
    run.Click(false, false);
    EXPECT_EQ(run.previews, 1);
    EXPECT_EQ(w.events->Model().Year(), 2027) << "report " << report;
    EXPECT_EQ(w.form.findChild<QSpinBox*>("UpDown5")->value(), 2027);
  }
}

// Every report previewed as a new user finds it, with the shipped settings
// (margins of 0, DejaVu Sans) and the PDF printer: the "(A3)" reports on A3,
// the others on the printer's own paper, each saved from its preview as the
// Save button does. The PDF has that paper; the page fills its printable
// area where it binds; every word lies inside it and is a word of its own.
// With ORBISAL_REPORT_PDFS naming a folder the PDFs are also kept there.
TEST(ReportTabsLink, EveryReportPreviewsOnItsOwnPaper) {
  if (!pdftext::HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ReportWindow w(ORBISAL_INSTALL_TREE_DIR);
  ASSERT_TRUE(ReadSettingsFiles(w.dir.path(), w.core.settings).ok());
  ReportsTab& tab = *w.reports->tab;
  QtPrintHost& host = w.reports->host;
  ASSERT_FALSE(host.HasQueue());
  const char* keep = std::getenv("ORBISAL_REPORT_PDFS");
  QString pdf;
  RecordedPage shown;
  int previews = 0;
  host.preview = [&](TPreviewPrinter& printer) {
    ++previews;
    shown = printer.Pages().at(0);
    PreviewDialog dialog(printer);
    EXPECT_TRUE(dialog.SaveTo(pdf));
  };
  for (int report = 1; report <= kReportCount; ++report) {
    tab.SelectReport(report);
    for (int dpi : {300, 360}) {
      if (dpi == 300) tab.DPIBut1Click(); else tab.DPIBut2Click();
      DispatchInput in;
      in.report = report;
      in.printerDpi = dpi;
      if (PlanReport(in).builder.empty()) continue;
      SCOPED_TRACE(::testing::Message() << ReportByNumber(report)->caption << " at " << dpi);
      EXPECT_EQ(tab.xOffsetEdit()->text(), "0");
      const QString name = QString("report%1_%2.pdf").arg(report, 2, 10, QChar('0')).arg(dpi);
      pdf = QString::fromStdString((w.dir.path() / name.toStdString()).string());
      previews = 0;
      tab.PreviewButton2010Click();
      ASSERT_EQ(previews, 1);
      const PaperSize paper = MadeForA3(report) ? kPaperA3 : host.DefaultPaper();
      const pdftext::PdfPage read = pdftext::ReadPdf(pdf);
      EXPECT_TRUE(SamePaper({read.widthMm, read.heightMm}, paper)) << read.widthMm << " x " << read.heightMm;
      const SheetArea printable = PrintableArea(shown), placed = PlacedExtent(shown);
      EXPECT_GE(std::max(placed.width / printable.width, placed.height / printable.height), MadeForA3(report) ? 0.85 : 0.8);
      const SheetBorder border =
          host.CurrentBorder(read.widthMm > read.heightMm ? Orientation::kLandscape : Orientation::kPortrait);
      for (const pdftext::Word& word : read.words) {
        // A word's box is its font's full height (its glyphs stay inside),
        // its width the PDF font's advances, a hair off the measured.
        EXPECT_GE(word.left, border.left - 0.3) << word.text;
        EXPECT_LE(word.right, read.widthMm - border.right + 0.3) << word.text;
        EXPECT_GE(word.top, border.top - 1.5) << word.text;
        EXPECT_LE(word.bottom, read.heightMm - border.bottom + 1.5) << word.text;
      }
      EXPECT_EQ(pdftext::WordCounts(read.words), pdftext::RecordedWordCounts(shown));
      // Read back, no two words crowd each other: a fifth of an em between
      // neighbours on a line, a tenth between rows; none comes within a
      // tenth of an em of a rule or an icon, none is squeezed much.
      const auto crowded = pdftext::CrowdedWords(pdftext::InkOf(read.words, "DejaVu Sans"), 0.2, 0.1);
      const auto onRules = recordedink::TextsOnRulesOrIcons(shown, QtTextMeasurer(), 0.1);
      EXPECT_EQ(crowded.size(), 0u);
      EXPECT_EQ(onRules.size(), 0u);
      for (std::size_t i = 0; i < crowded.size() && i < 12; ++i) ADD_FAILURE() << crowded[i];
      for (std::size_t i = 0; i < onRules.size() && i < 12; ++i) ADD_FAILURE() << onRules[i];
      for (const TextItem* t : TextsOf(shown)) EXPECT_GE(t->condense, 0.8) << t->text;
      if (keep) QFile::copy(pdf, QString::fromLocal8Bit(keep) + "/" + name);
    }
  }
}

}  // namespace
}  // namespace orbisal::printing
