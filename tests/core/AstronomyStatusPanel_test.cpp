#include "core/gui/AstronomyStatusPanel.h"

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace orbisal {
namespace {

QString TextOf(QWidget* root, const char* name) {
  const auto* label = root->findChild<QLabel*>(name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

TEST(AstronomyStatusPanel, StatusTextsReachTheirLabelsEachRunAndOnShow) {
  ProgramCore core;
  TForm1 form;
  // Stand-ins for the page's lists and another tab's own status label,
  // which that tab adds to the set.
  QWidget* astronomy = form.Sheet(static_cast<int>(TabPageIndex::Astronomy));
  auto* layout = new QVBoxLayout(astronomy);
  auto* lists = new QWidget(astronomy);
  layout->addWidget(lists);
  auto* events = new QLabel(form.Sheet(static_cast<int>(TabPageIndex::Events)));
  events->setObjectName("EventLabel193");
  core.statusLabels.Collect(form.Sheet(static_cast<int>(TabPageIndex::Events)));
  int earlierShows = 0;
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Astronomy), [&earlierShows] { ++earlierShows; });
  bool earlierStatus = false;
  MainTimerHost& timer = core.timer;
  timer.links.minuteStatusShown.push_back([&earlierStatus](const MinuteStatus&) { earlierStatus = true; });

  InstallStatusLabels(form, core);
  // The panel is made with its page; the minute's texts until then reach
  // the labels that are there.
  EXPECT_EQ(form.findChild<AstronomyStatusPanel*>(), nullptr);
  timer.status.texts.AstroLabel6 = "Sunrise: 08:05";
  timer.status.texts.EventLabel193 = "Tuesday, 29 December 2026 at 07:33";
  timer.ShowMinuteStatus();
  EXPECT_EQ(events->text(), "Tuesday, 29 December 2026 at 07:33");
  // Built, the page shows the latest texts at once.
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Astronomy));
  auto* panel = form.findChild<AstronomyStatusPanel*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(layout->indexOf(panel), 0);
  EXPECT_EQ(layout->indexOf(lists), 1);
  EXPECT_EQ(TextOf(astronomy, "AstroLabel6"), "Sunrise: 08:05");

  timer.status.texts.AstroLabel6 = "Sunrise: 08:06";
  timer.status.texts.SolarEclipseLabel = "Next Solar Eclipse: 26 Jan 2028";
  timer.status.texts.EventLabel193 = "Tuesday, 29 December 2026 at 07:34";
  timer.status.texts.Label261 = "Moonrise: 23:28";
  timer.ShowMinuteStatus();
  EXPECT_TRUE(earlierStatus);
  EXPECT_EQ(TextOf(astronomy, "AstroLabel6"), "Sunrise: 08:06");
  EXPECT_EQ(TextOf(astronomy, "SolarEclipseLabel"), "Next Solar Eclipse: 26 Jan 2028");
  EXPECT_EQ(events->text(), "Tuesday, 29 December 2026 at 07:34");
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::About));
  EXPECT_EQ(TextOf(form.Sheet(static_cast<int>(TabPageIndex::About)), "Label261"), "Moonrise: 23:28");
  // A line with no text leaves no gap in the column.
  EXPECT_FALSE(astronomy->findChild<QLabel*>("AstroLabel6")->isHidden());
  EXPECT_TRUE(astronomy->findChild<QLabel*>("AstroLabel7")->isHidden());

  // Showing the page takes the latest texts at once, after the earlier hook.
  timer.status.texts.AstroLabel6 = "Sunrise: 08:07";
  form.SetActivePage(static_cast<int>(TabPageIndex::Astronomy));
  EXPECT_EQ(earlierShows, 1);
  EXPECT_EQ(TextOf(astronomy, "AstroLabel6"), "Sunrise: 08:07");
}

// The ticks before the Astronomy tab is built leave its apsis texts out;
// building the tab makes them at once.
TEST(AstronomyStatusPanel, ApsisTextsLeftOutUntilTheTabIsBuiltCatchUp) {
  ProgramCore core;
  TForm1 form;
  MainTimerHost& timer = core.timer;
  InstallStatusLabels(form, core);
  timer.statusSettings.apsidesWanted = false;
  timer.status.Run(Now(), true, true, timer.statusSettings);
  EXPECT_TRUE(timer.status.texts.AstroLabel642.empty());
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Astronomy));
  EXPECT_TRUE(timer.statusSettings.apsidesWanted);
  QWidget* astronomy = form.Sheet(static_cast<int>(TabPageIndex::Astronomy));
  const QString perihelion = TextOf(astronomy, "AstroLabel642"), perigee = TextOf(astronomy, "AstroLabel528");
  EXPECT_TRUE(perihelion.startsWith("Next Perihelion: ")) << perihelion.toStdString();
  EXPECT_TRUE(perigee.startsWith("Next Perigee: ")) << perigee.toStdString();
}

// With a cache folder, the searches made for the tab are kept there: a later
// start builds the tab from them without searching, with the same texts;
// a damaged file is searched again and written anew.
TEST(AstronomyStatusPanel, ApsisSearchesAreKeptForTheNextStart) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::filesystem::path cache = folder.path().toStdString();
  const DateTime now = Now();
  auto start = [&](int expectedSearches) {
    ProgramCore core;
    TForm1 form;
    MainTimerHost& timer = core.timer;
    InstallStatusLabels(form, core, cache);
    timer.statusSettings.apsidesWanted = false;
    timer.status.Run(now, true, true, timer.statusSettings);
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Astronomy));
    EXPECT_EQ(timer.status.KeptSearchesChanges(), expectedSearches);
    QWidget* astronomy = form.Sheet(static_cast<int>(TabPageIndex::Astronomy));
    return std::vector<QString>{TextOf(astronomy, "AstroLabel642"), TextOf(astronomy, "AstroLabel528"),
                                TextOf(astronomy, "AstroLabel800")};
  };
  const std::vector<QString> searched = start(2);
  EXPECT_TRUE(searched[0].startsWith("Next Perihelion: ")) << searched[0].toStdString();
  ASSERT_TRUE(std::filesystem::exists(cache / "ApsisSearches.cache"));
  EXPECT_EQ(start(0), searched);
  {
    std::ofstream damaged(cache / "ApsisSearches.cache", std::ios::binary | std::ios::trunc);
    damaged << "Orbisal apsis searches 1\nsun 1 2\n";
  }
  EXPECT_EQ(start(2), searched);
  EXPECT_EQ(start(0), searched);
}

TEST(AstronomyStatusPanel, HoldsEveryAstronomyLabelInOrder) {
  AstronomyStatusPanel panel;
  const auto labels = panel.widget()->findChildren<QLabel*>();
  const auto& names = AstronomyStatusLabelNames();
  ASSERT_EQ(static_cast<std::size_t>(labels.size()), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(labels[static_cast<qsizetype>(i)]->objectName().toStdString(), names[i]);
    EXPECT_EQ(panel.Labels().Find(names[i]), labels[static_cast<qsizetype>(i)]);
  }
}

}  // namespace
}  // namespace orbisal
