// The feeds against the answers the real services send, recorded in their
// exact formats and served over TLS by a loopback server that the client
// trusts for this test only: what the Weather tab, the five-day window, the
// RSS tab, the ticker and the conversions show of them.
#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSslSocket>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/gui/TabStrip.h"
#include "core/pages/TabPages.h"
#include "feeds/ServiceAddresses.h"
#include "feeds/Fixtures.h"
#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "platform/DateTime.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"
#include "tools/ConversionWindowModel.h"
#include "tools/EuroConv.h"

namespace orbisal::feeds {
namespace {

namespace fs = std::filesystem;
using testing::FeedFixture;

QByteArray Bytes(const std::string& s) { return QByteArray::fromStdString(s); }

// With ORBISAL_SCREENSHOTS set to a folder, the window is saved there once
// it is laid out as on screen.
void Snapshot(QWidget& widget, const QString& name) {
  const char* folder = std::getenv("ORBISAL_SCREENSHOTS");
  if (!folder) return;
  QCoreApplication::processEvents();
  widget.grab().save(QString(folder) + "/" + name + ".png");
}

// The program's window font (its entry sets it before any window).
struct ProgramFont {
  ProgramFont() : saved(QApplication::font()) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
  }
  ~ProgramFont() { QApplication::setFont(saved); }
  QFont saved;
};

void Wait(const std::function<bool()>& done) {
  QDeadlineTimer limit(30000);
  while (!done() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Shows(const QWidget& w, const QString& text) {
  for (const QLabel* label : w.findChildren<QLabel*>())
    if (label->text().contains(text) && label->isVisibleTo(&w)) return true;
  return false;
}

struct RecordedServices : ::testing::Test {
  ProgramFont font;
  testing::TempDir dir;
  QByteArray cert = Bytes(FeedFixture("selfsigned.pem"));
  testing::TrustedCertificate trust{cert};
  testing::LoopbackHttpServer server{cert, Bytes(FeedFixture("selfsigned.key"))};
  ProgramCore core;
  TForm1 form;
  FeedsPages* pages = nullptr;
  tools::ConversionRegistry registry;
  tools::EuroConv euro{registry};

  void SetUp() override {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    ASSERT_TRUE(server.Listening());
    const fs::path shipped = ORBISAL_SHIPPED_DATA;
    dir.Write("Data/Memorised Locations_4.TXT", testing::ReadShipped("Data/Memorised Locations_4.TXT"));
    dir.Write("EURORATE2.INI", testing::ReadShipped("EURORATE2.INI"));
    fs::create_directories(dir.path() / "Backgrounds");
    for (const auto& e : fs::directory_iterator(fs::path(ORBISAL_INSTALL_TREE_DIR) / "Backgrounds"))
      if (e.path().extension() == ".BMP") fs::copy_file(e.path(), dir.path() / "Backgrounds" / e.path().filename());

    // The program's own request, sent to the loopback server for Open-Meteo's.
    std::string weather = kDefaultWeatherTemplate;
    weather.replace(0, std::string("https://api.open-meteo.com").size(), server.Url("").toStdString());
    server.Answer("/v1/forecast", Bytes(FeedFixture("openmeteo-eight.json")));
    server.Answer("/stats/eurofxref/eurofxref-daily.xml", Bytes(FeedFixture("ecb-current.xml")));
    server.Answer("/netscape/rss-0.91.xml", Bytes(FeedFixture("feed-rss091-doctype.xml")));
    server.Answer("/blog/feed/", Bytes(FeedFixture("feed-rss2-published.xml")));
    server.Answer("/journal/atom.xml", Bytes(FeedFixture("feed-atom-xmlbase.xml")));
    server.Answer("/feeds.opml",
                  "<?xml version=\"1.0\"?><opml version=\"2.0\"><body>"
                  "<outline text=\"Caf\xC3\xA9 Lune\" xmlUrl=\"/netscape/rss-0.91.xml\"/>"
                  "<outline text=\"Sky &amp; Telescope Notes\" xmlUrl=\"/blog/feed/\"/>"
                  "<outline text=\"Night Sky Journal\" xmlUrl=\"/journal/atom.xml\"/></body></opml>");

    core.settings.WeatherAddress1 = weather;
    core.settings.WeatherCelsius = true;
    core.settings.WeatherSpeedMph = true;
    core.settings.RatesAddress = server.Url("/stats/eurofxref/eurofxref-daily.xml").toStdString();
    core.settings.FeedListAddress = server.Url("/feeds.opml").toStdString();
    core.settings.RssFeedIndex = 1;
    euro.ReadEuroRates(shipped / "EURORATE2.INI");
    pages = &InstallFeedsPages(form, core, dir.path());
    pages->ratesWritten = [this](const std::string&) { euro.ReadEuroRates(dir.path() / "EURORATE2.INI"); };
    ASSERT_TRUE(core.timer.links.feeds);
    pages->timer->SetFirstServiceFormat(ForecastFormat::kOpenMeteo);
  }

  int FetchWeather() {
    int failed = -1;
    core.timer.links.feeds->ReadWeatherSlots(false, [&](int slot) { failed = slot; });
    Wait([&] { return failed >= 0; });
    if (failed == 0) core.timer.links.feeds->WeatherSucceeded(EncodeDateTime(2026, 12, 29, 9, 46, 0), 180);
    else core.timer.links.feeds->WeatherFailed(failed, false);
    return failed;
  }
};

TEST_F(RecordedServices, TheWeatherTabAndTheFiveDayWindowShowTheRecordedForecast) {
  ASSERT_EQ(FetchWeather(), 0) << pages->timer->Weather().SlotError(1);
  EXPECT_EQ(server.Requests().size(), 1);  // eight places, one request
  // Built after the fetch, the tab shows what it fetched.
  EXPECT_EQ(pages->weather, nullptr);
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Weather));
  ASSERT_NE(pages->weather, nullptr);
  WeatherTab& tab = *pages->weather;
  // London, from an answer of 927 bytes: 5 °C overcast, 7 mph from the WSW.
  EXPECT_TRUE(Shows(tab, "5\u00B0C"));
  EXPECT_TRUE(Shows(tab, "Overcast"));
  EXPECT_TRUE(Shows(tab, "High: 7\u00B0C, Low: 2\u00B0C"));
  EXPECT_TRUE(Shows(tab, "Wind: 7 mph WSW"));
  EXPECT_FALSE(Shows(tab, WeatherTab::kOfflineText));  // all eight
  EXPECT_TRUE(Shows(tab, "Weather data by Open-Meteo.com"));

  form.SetActivePage(static_cast<int>(TabPageIndex::Weather));
  form.show();
  Snapshot(form, "weather-tab");
  // Chosen again by a click, the tab names the forecast's provider in the caption.
  form.SetActivePage(static_cast<int>(TabPageIndex::Location));
  QTest::mouseClick(form.Tabs(), Qt::LeftButton, {},
                    form.Tabs()->TabRect(static_cast<int>(TabPageIndex::Weather)).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - Weather data by Open-Meteo.com");

  ASSERT_TRUE(tab.OpenFiveDays(3));
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "5-Day Forecast: London" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shows(*window, "Tue 29 Dec"));
  EXPECT_TRUE(Shows(*window, "Sat 2 Jan"));
  EXPECT_TRUE(Shows(*window, "High: 7\u00B0C"));
  EXPECT_TRUE(Shows(*window, "Low: -1\u00B0C"));  // Fri 1 Jan: -0.8
  Snapshot(*window, "five-day-window");
  window->close();

  // The service refuses the next request: the panels keep their weather and
  // the status line says who failed and why.
  server.Answer("/v1/forecast", Bytes(FeedFixture("openmeteo-error.json")), 400);
  EXPECT_EQ(FetchWeather(), 1);
  EXPECT_TRUE(Shows(tab, ">> Download error! Replace Dubai or try again later! <<\n"
                         "The weather service refused the request: Latitude must be in range of -90 to 90\u00b0."));
  EXPECT_TRUE(Shows(tab, "High: 7\u00B0C, Low: 2\u00B0C"));
  Snapshot(form, "weather-tab-refused");
}

TEST_F(RecordedServices, TodaysRatesAndTheCurrenciesNoLongerPublished) {
  core.timer.links.feeds->UpdateExchangeRates();
  Wait([&] { return euro.RatesDateText() == "2026-12-28"; });
  // Built after the rates came, the RSS tab tells their date.
  EXPECT_EQ(pages->rss, nullptr);
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Rss));
  ASSERT_NE(pages->rss, nullptr);
  auto* line = pages->rss->findChild<QPushButton*>("Label64");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "Euro reference rates of 2026-12-28");
  EXPECT_TRUE(euro.HasUsableRate("ISK"));
  EXPECT_TRUE(euro.HasUsableRate("USD"));
  EXPECT_FALSE(euro.HasUsableRate("RUB"));  // never with today's date
  const auto notes = tools::NotAvailableLines(euro.RatesNotAvailable());
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "Russian Roubles: not available\n(last rate Factory rates of November 2018)");
  const tools::TConvTypeInfo* pound = registry.FindType(euro.EuroFamily(), "British Pounds");
  const tools::TConvTypeInfo* krona = registry.FindType(euro.EuroFamily(), "Icelandic Krona");
  ASSERT_TRUE(pound && krona);
  EXPECT_NEAR(registry.Convert(1, pound->Type(), krona->Type()), 146.10 / 0.83863, 1e-3);
}

TEST_F(RecordedServices, TheRssTabShowsFeedsAsPeoplePublishThem) {
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Rss));
  RssTab& tab = *pages->rss;
  auto* list = tab.findChild<QListWidget*>();
  auto* chooser = tab.findChild<QComboBox*>("ComboBox14");
  ASSERT_TRUE(list && chooser);
  pages->timer->DownloadFeedsClick();
  Wait([&] { return list->count() > 0; });
  ASSERT_EQ(chooser->count(), 3);
  EXPECT_EQ(chooser->itemText(0), "Caf\u00e9 Lune");

  // RSS 0.91 with its DOCTYPE and undeclared HTML entities.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "La com\u00e8te de d\u00e9cembre");
  EXPECT_TRUE(Shows(tab, "Visible \u00e0 l'\u0153il nu apr\u00e8s le coucher du Soleil."));
  EXPECT_EQ(pages->ticker->text(), "La com\u00e8te de d\u00e9cembre");

  // RSS 2.0: HTML entities decoded, the relative link made whole.
  std::vector<std::string> opened;
  tab.OnOpenLink([&](const std::string& link) { opened.push_back(link); });
  chooser->setCurrentIndex(1);
  Wait([&] { return list->count() == 3; });
  EXPECT_EQ(list->item(0)->text(), "Caf\u00e9 astronomy \u2013 a night out");
  EXPECT_TRUE(Shows(tab, "Meet us at the caf\u00e9 at dusk \u2026 bring binoculars & a flask."));
  EXPECT_FALSE(Shows(tab, "<p>"));
  auto* open = [&] {
    for (QPushButton* b : tab.findChildren<QPushButton*>())
      if (b->text() == "Open the article") return b;
    return static_cast<QPushButton*>(nullptr);
  }();
  ASSERT_NE(open, nullptr);
  open->click();
  list->setCurrentRow(1);  // no link: its permanent guid
  open->click();
  EXPECT_EQ(opened, (std::vector<std::string>{server.Url("/2026/12/29/cafe-astronomy/").toStdString(),
                                              "https://blog.example.org/2026/12/28/moon-mars/"}));

  // Atom under xml:base.
  chooser->setCurrentIndex(2);
  Wait([&] { return list->count() == 2 && list->item(0)->text().startsWith("Geminids"); });
  EXPECT_EQ(list->item(0)->text(), "Geminids & friends");
  list->setCurrentRow(0);
  open->click();
  EXPECT_EQ(opened.back(), "https://journal.example.net/2026/12/geminids.html");
  form.SetActivePage(static_cast<int>(TabPageIndex::Rss));
  form.show();
  Snapshot(form, "rss-tab");
}

}  // namespace
}  // namespace orbisal::feeds
