#include "printing/qt/ReportsTab.h"

#include "printing/frame/ReportFrame.h"

#include "printing/pure/FakeReportServices.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orbisal::printing {
namespace {
using orbisal::testing::TempDir;

struct Notes : DiaryNotes {
  std::string Note(int, int) const override { return {}; }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TabRun {
  TempDir dir;
  Settings settings;
  FakeHost host;
  FakeServices services;
  Notes notes;
  FixedAdvanceMeasurer measurer;
  TPreviewPrinter portrait{Orientation::kPortrait, measurer, &host};
  TPreviewPrinter landscape{Orientation::kLandscape, measurer, &host};
  int year = 2015, month = 3;
  int returnsToToday = 0;
  std::vector<QString> messages;
  std::unique_ptr<ReportsTab> tab;
  TabRun() {
    std::ofstream(dir.path() / "OR2017.INI") << "[Print Preview]\r\nX Offset 1:=0.7\r\nX Offset 3:=0\r\n";
    settings.PrinterDpi = 300;
    settings.ReportSlots[1].XOffset = "0.7";
    settings.ReportSlots[3] = ReportSetting{"1.5", "2.0", "", 0, true, false};
    ReportsTabHost h;
    h.settings = &settings;
    h.programFolder = dir.path();
    h.portrait = &portrait;
    h.landscape = &landscape;
    h.services = &services;
    h.diaryNotes = &notes;
    h.selectedYear = [this] { return year; };
    h.selectedMonth = [this] { return month; };
    h.setSelectedDate = [this](int y, int m) {
      year = y;
      month = m;
    };
    h.eventsYear = [this] { return year; };
    h.returnToToday = [this] { ++returnsToToday; };
    h.shiftDown = [] { return false; };
    h.ctrlDown = [] { return false; };
    h.message = [this](const QString& text) { messages.push_back(text); };
    tab = std::make_unique<ReportsTab>(std::move(h));
  }
};

TEST(ReportsTab, SelectorShowsTheReportsControlsAndRestoresItsSlot) {
  TabRun run;
  run.tab->SelectReport(3);
  EXPECT_EQ(run.tab->ReportNumber(), 3);
  EXPECT_TRUE(run.tab->reportButton(3)->isChecked());
  EXPECT_FALSE(run.tab->reportButton(1)->isChecked());
  EXPECT_FALSE(run.tab->countList()->isVisibleTo(run.tab.get()));
  EXPECT_TRUE(run.tab->monthList()->isVisibleTo(run.tab.get()));
  EXPECT_EQ(run.tab->xOffsetEdit()->text(), "1.5");
  EXPECT_EQ(run.tab->monthList()->currentIndex(), 2);
  EXPECT_TRUE(run.tab->Controls().italic);
  EXPECT_EQ(run.services.missing.back(), "Backgrounds\\Report 03.jpg");  // no picture in this folder
  run.tab->SelectReport(26);
  EXPECT_TRUE(run.tab->countList()->isVisibleTo(run.tab.get()));
}

TEST(ReportsTab, PreviewRunsTheDiaryAndRestoresTheDate) {
  TabRun run;
  run.tab->SelectReport(3);
  run.tab->yearEdit()->setText(" 2016 ");
  run.tab->PreviewButton2010Click();
  EXPECT_EQ(run.host.previews, 1);
  ASSERT_EQ(run.portrait.Pages().size(), 1u);
  EXPECT_EQ(run.tab->yearEdit()->text(), "2016");
  EXPECT_EQ(run.year, 2016);
  EXPECT_EQ(run.month, 3);
  EXPECT_DOUBLE_EQ(run.tab->PrintOffsetX(), 1.5);
}

TEST(ReportsTab, The360DpiButtonChoosesThe360Diary) {
  TabRun run;
  run.tab->SelectReport(3);
  run.tab->DPIBut2Click();
  EXPECT_EQ(run.settings.PrinterDpi, 360);
  run.tab->PreviewButton2010Click();
  const TextItem* one = nullptr;
  for (auto* t : TextsOf(run.portrait.Pages().at(0)))
    if (t->text == "1" && !one) one = t;
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->y, -200 - 271 - 70 * 6);  // March 2015 starts on a Sunday
}

TEST(ReportsTab, EachReportOpensOnItsPaperAndPrintsOnThePaperChosen) {
  struct Case {
    const char* name;
    int report;
    std::vector<PaperSize> offered;
    std::optional<PaperSize> chosen;
    PaperSize openedOn, printedOn;
  } cases[] = {
      {"an (A3) report", 1, {kPaperA4, kPaperA3, kPaperLetter}, std::nullopt, kPaperA3, kPaperA3},
      {"an (A3) report printed on A4", 1, {kPaperA4, kPaperA3, kPaperLetter}, kPaperA4, kPaperA3, kPaperA4},
      {"an (A3) report, no A3 in the printer", 1, {kPaperA4, kPaperLetter}, std::nullopt, kPaperLetter, kPaperLetter},
      {"another report", 2, {kPaperA4, kPaperA3, kPaperLetter}, std::nullopt, kPaperLetter, kPaperLetter},
      {"another report printed on A3", 2, {kPaperA4, kPaperA3, kPaperLetter}, kPaperA3, kPaperLetter, kPaperA3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TabRun run;
    run.host.offered = k.offered;
    run.host.defaultPaper = kPaperLetter;
    run.host.paper = kPaperA4;  // whatever the last report left
    run.host.dialogPaper = k.chosen;
    // A page that writes the layout class it was drawn for.
    auto page = [&](TPreviewPrinter& p, TPreviewPrinter&, const ReportControls& c) {
      RunProtectedPage(p, c, run.services, [&p](TCanvas& canvas) {
        canvas.TextOut(0, 0, IsLargePage(p.PageSheet()) ? "large" : "normal");
      });
    };
    run.tab->RegisterBuilder("OneYearCalendarClick", page);
    run.tab->RegisterBuilder("OneMonthWithViewClick", page);
    run.tab->SelectReport(k.report);
    run.tab->PrintButton2010Click();
    EXPECT_EQ(run.host.dialogsOpenedOn, std::vector<PaperSize>{k.openedOn});
    ASSERT_EQ(run.host.printed, 1);
    const RecordedPage& printed = run.host.printedPages.at(0);
    EXPECT_EQ(printed.heightUnits, PageUnits(k.printedOn, Orientation::kPortrait).height);
    EXPECT_EQ(TextsOf(printed).at(0)->text, k.printedOn == kPaperA3 ? "large" : "normal");
    EXPECT_TRUE(run.host.warnings.empty());  // no preview was shown
  }
}

TEST(ReportsTab, MessagesForBadInputAndMissingReports) {
  TabRun run;
  run.tab->SelectReport(3);
  run.tab->yearEdit()->setText("20x6");
  run.tab->PreviewButton2010Click();
  run.tab->yearEdit()->setText("2015");
  run.tab->xOffsetEdit()->setText("wide");
  run.tab->PreviewButton2010Click();
  run.tab->SelectReport(11);
  run.tab->PrintButton2010Click();
  ASSERT_EQ(run.messages.size(), 3u);
  EXPECT_TRUE(run.messages[0].contains("Year"));
  EXPECT_TRUE(run.messages[1].contains("Left Margin"));
  EXPECT_EQ(run.messages[2].toStdString(), kNotAvailableText);
  EXPECT_EQ(run.host.previews, 0);
}

TEST(ReportsTab, ForcedSideViewComesBackWhenThePageFails) {
  TabRun run;
  run.settings.MiniCalendarMode = 4;
  int seen = -1;
  run.tab->RegisterBuilder("ThreeMonthNoViewClick", [&](TPreviewPrinter&, TPreviewPrinter&, const ReportControls&) {
    seen = run.settings.MiniCalendarMode;
    throw std::runtime_error("page failed");
  });
  run.tab->SelectReport(5);
  EXPECT_THROW(run.tab->PreviewButton2010Click(), std::runtime_error);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(run.settings.MiniCalendarMode, 4);
}

TEST(ReportsTab, BusyBeeWhileThePageIsMadeAndBackAfterAFailure) {
  TabRun run;
  std::vector<Qt::CursorShape> seen;
  run.tab->RegisterBuilder("ViewDiary", [&](TPreviewPrinter&, TPreviewPrinter&, const ReportControls&) {
    const QCursor* cursor = QApplication::overrideCursor();
    seen.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    throw std::runtime_error("page failed");
  });
  run.tab->SelectReport(3);
  EXPECT_THROW(run.tab->PreviewButton2010Click(), std::runtime_error);  // no bee in this folder
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(std::count(run.services.missing.begin(), run.services.missing.end(), "Icons\\BUSY_BEE.png"), 1);
  run.services.pictures["Icons\\BUSY_BEE.png"] = SmallPicture(16, 16);
  EXPECT_THROW(run.tab->PrintButton2010Click(), std::runtime_error);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(seen, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::BitmapCursor}));
}

TEST(ReportsTab, ARightPressOnTheYearArrowsReturnsToToday) {
  TabRun run;
  auto press = [](QWidget* w, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  };
  auto* on = run.tab->findChild<QToolButton*>("UpDown12");
  auto* back = run.tab->findChild<QToolButton*>("UpDown12Back");
  ASSERT_TRUE(on && back);
  press(on, Qt::RightButton);
  press(back, Qt::RightButton);
  EXPECT_EQ(run.returnsToToday, 2);
  EXPECT_EQ(run.tab->yearEdit()->text(), "2015");  // the arrows did not step
  press(on, Qt::LeftButton);
  EXPECT_EQ(run.returnsToToday, 2);
}

TEST(ReportsTab, SaveMarginsRewritesTheReportsSlot) {
  TabRun run;
  run.tab->SelectReport(3);
  run.tab->xOffsetEdit()->setText("1.25");
  run.tab->DPIBut2Click();  // the resolution is kept with the print settings
  ASSERT_TRUE(run.tab->SaveMarginsClick());
  std::string ini = ReadFile(run.dir.path() / "OR2017.INI");
  EXPECT_NE(ini.find("X Offset 3:=1.25"), std::string::npos);
  EXPECT_NE(ini.find("DPI:=360"), std::string::npos);
  EXPECT_NE(ini.find("X Offset 1:=0.7"), std::string::npos);
  EXPECT_EQ(run.settings.ReportSlots[3].XOffset, "1.25");
}

TEST(ReportsTab, AFailedSaveMarginsSaysSoAndKeepsTheFile) {
  TabRun run;
  run.tab->SelectReport(3);
  run.tab->xOffsetEdit()->setText("2.75");
  const std::string before = ReadFile(run.dir.path() / "OR2017.INI");
  {
    orbisal::testing::ScopedFileSizeLimit full(16);  // as a full disk would
    EXPECT_FALSE(run.tab->SaveMarginsClick());
  }
  EXPECT_EQ(ReadFile(run.dir.path() / "OR2017.INI"), before);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_TRUE(run.messages[0].contains("could not be saved"));
  // Once the disk takes it, the same click saves.
  ASSERT_TRUE(run.tab->SaveMarginsClick());
  EXPECT_NE(ReadFile(run.dir.path() / "OR2017.INI").find("X Offset 3:=2.75"), std::string::npos);
}

TEST(ReportsTab, PrinterLanguageIsStored) {
  TabRun run;
  run.tab->SetPrinterLanguage(-1);
  EXPECT_TRUE(run.settings.PrinterLanguageFlag);
  run.tab->SetPrinterLanguage(1);
  EXPECT_EQ(run.settings.PrinterLanguage, 1);
  EXPECT_FALSE(run.settings.PrinterLanguageFlag);
  EXPECT_NE(ReadFile(run.dir.path() / "OR2014.INI").find("Language:=1"), std::string::npos);
}

}  // namespace
}  // namespace orbisal::printing
