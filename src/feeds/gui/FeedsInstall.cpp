#include "feeds/gui/FeedsInstall.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QBoxLayout>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QStringList>
#include <QTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QLabel>
#include <QPointer>
#include <QPalette>
#include <QVBoxLayout>

#include <memory>
#include <string>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/pages/TabPages.h"
#include "core/settings/NewsFile.h"
#include "core/settings/Settings.h"
#include "core/startup/RunFirst.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/system/WebAddress.h"
#include "core/timer/MainTimer.h"
#include "feeds/FeedReader.h"
#include "feeds/gui/FavouritePlaces.h"
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/NewsTicker.h"
#include "feeds/net/FreshDownload.h"
#include "feeds/net/WeatherFeeds.h"
#include "feeds/gui/RssTab.h"
#include "feeds/gui/WeatherTab.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

namespace orbisal::feeds {
namespace {

void PutOnSheet(TForm1& form, TabPageIndex index, QWidget* page) { form.PutOnSheet(static_cast<int>(index), page); }

// The feed list when "Feed List: " names a file in the program folder; an
// address on the web is read when the feeds are downloaded, not here.
std::vector<RSSBlog> LocalFeedList(const std::filesystem::path& programFolder, const std::string& where) {
  if (where.rfind("http://", 0) == 0 || where.rfind("https://", 0) == 0) return {};
  const auto path = PathResolver(programFolder).Resolve(where);
  if (!path) return {};
  QFile file(QString::fromStdString(path->string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  FeedListRead list = ReadFeedList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                   FeedsTimerServices::FeedOptionsOf({}));
  return list.ok ? std::move(list.feeds) : std::vector<RSSBlog>{};
}

// "Feed:" and "Item:" count from 1 in OR2011.INI; the tab counts from 0.
int ToRow(int stored) { return stored > 0 ? stored - 1 : 0; }

// The news pane on the Help tab and, while the news is unread, the news
// icon in the tray, whose click (WMUpdateTrayIcon) brings the pane forward.
void ShowNewsPane(TForm1& form, FeedsPages& pages, const std::string& text) {
  if (pages.showNewsPane) pages.showNewsPane(text);
  if (!form.UpdateTrayIcon() && QSystemTrayIcon::isSystemTrayAvailable()) {
    auto* icon = new QSystemTrayIcon(form.windowIcon(), &form);
    icon->setToolTip("Orbisal News");
    QObject::connect(icon, &QSystemTrayIcon::activated, &form, [&form, &pages](QSystemTrayIcon::ActivationReason) {
      form.SetActivePage(static_cast<int>(TabPageIndex::Help));
      form.show();
      form.raise();
      if (pages.revealNewsPane) pages.revealNewsPane();
    });
    icon->show();
    form.SetUpdateTrayIcon(icon);
  }
}

// The timer's network steps, shown on the tabs and the Help tab's lines.
FeedsTimerServices* InstallTimerFeeds(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder,
                                      FeedsPages& pages) {
  auto* feeds = new FeedsTimerServices(programFolder, core.settings, &form);
  feeds->setObjectName("FeedsTimerServices");
  FeedsViews views;
  views.window = &form;
  // The steps show on the tabs once built, and keep the rest for then.
  views.weather = [&pages] { return pages.weather; };
  views.rss = [&pages] { return pages.rss; };
  views.ticker = pages.ticker;
  views.weatherTabActive = [&form] { return form.ActivePageIndex() == static_cast<int>(TabPageIndex::Weather); };
  // The window's caption on the Weather tab names the provider of the
  // forecast shown, the program's name alone until one has come in.
  auto provider = std::make_shared<QString>();
  views.providerShown = [provider](const std::string& name) { *provider = QString::fromStdString(name); };
  form.SetPageCaption(static_cast<int>(TabPageIndex::Weather), [provider] {
    return provider->isEmpty() ? QString(kProgramTitle) : QString("%1 - %2").arg(kProgramTitle, *provider);
  });
  MainTimerHost& timer = core.timer;
  views.homeSlot = [&timer] { return timer.settings.homeLocationSlot; };
  // The desk clock's weather block shows the home slot's copy; without a
  // desk clock the copy waits in DeskClockCopy.
  views.deskClockWeather = [&pages, programFolder](const DeskClockWeather& w) {
    if (!pages.showDeskClockWeather) return;
    QString picture;
    if (!w.picture.empty()) {
      if (const auto path = PathResolver(programFolder).Resolve("Backgrounds\\" + w.picture))
        picture = QString::fromStdString(path->string());
    }
    QStringList lines;
    for (const std::string& line : w.lines) lines << QString::fromStdString(line);
    pages.showDeskClockWeather(picture, QString::fromStdString(w.summary), QString::fromStdString(w.highLow), lines,
                               w.textColour, w.backColour);
  };
  // The conversions read the new rates; the RSS tab's line and the
  // conversion window's caption tell their date.
  views.ratesUpdated = [&pages](const std::string& date) {
    if (pages.ratesWritten) pages.ratesWritten(date);
    pages.ratesDate = date;
    if (pages.rss) pages.rss->SetRatesDate(date);
  };
  views.ask = [&form](const std::string& question) {
    return QMessageBox::question(form.isVisible() ? &form : nullptr, kProgramTitle, QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  views.tell = [&form](const std::string& message) {
    QMessageBox::information(form.isVisible() ? &form : nullptr, kProgramTitle, QString::fromStdString(message));
  };
  auto opener = std::make_shared<DesktopWebOpener>(&form);
  views.openWeb = [opener, programFolder](const std::string& address) {
    OpenWebSite(address, programFolder, *opener);
  };
  views.balloon = [&form](const std::string& title, const std::string& text) {
    QSystemTrayIcon* tray = form.UpdateTrayIcon() ? form.UpdateTrayIcon() : form.TrayIcon();
    if (!tray || !tray->isVisible() || !QSystemTrayIcon::supportsMessages()) return false;
    tray->showMessage(QString::fromStdString(title), QString::fromStdString(text), QSystemTrayIcon::Information);
    return true;
  };
  views.showNewsPane = [&form, &pages](const std::string& text) { ShowNewsPane(form, pages, text); };
  views.showHelp526 = [&core](const std::string& text) {
    if (core.backup.showHelpStatus) core.backup.showHelpStatus(text);
  };
  // The Help tab's weather line, below the backup line's place.
  auto* line = new QLabel(form.Sheet(static_cast<int>(TabPageIndex::Help)));
  line->setObjectName("Help15");
  line->setTextFormat(Qt::PlainText);
  line->setGeometry(8, 300, TForm1::kClientWidth - 16, 24);
  views.help15 = line;
  feeds->SetViews(std::move(views));
  feeds->SetSchedule([&timer] { return timer.Schedule(); });
  timer.links.feeds = feeds;
  // A new home: the desk clock shows its weather at once.
  core.homeChanged.push_back([feeds = QPointer<FeedsTimerServices>(feeds)](const HomeLocationState&) {
    if (feeds) feeds->UpdateWeatherImages(Now());
  });
  return feeds;
}

}  // namespace

namespace {

// The favourites' names measured in the bold font of the Weather tab's
// panels, as the tab's layout measured them when the tab was made at the
// start. The globes label the same favourites in that font, drawing each
// name as an outline; a glyph measured for the first time while a globe
// draws resets the font's sub-pixel offset that the outlines are loaded
// with, and the names would come out a shade different.
void MeasureFavouriteNames(const std::array<WeatherPlace, 8>& places) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (const WeatherPlace& place : places) metrics.horizontalAdvance(QString::fromStdString(place.name));
}

QMenu* InstallWeatherMaps(TForm1& form, const std::filesystem::path& programFolder) {
  auto* menu = new QMenu(&form);
  menu->setObjectName("PopupMenu4");
  auto opener = std::make_shared<DesktopWebOpener>(menu);
  for (int n = 1; n <= 17; ++n) {
    const std::string key = (n < 10 ? "Weather0" : "Weather") + std::to_string(n);
    QAction* item = menu->addAction(kWeatherMapItems[n - 1]);
    item->setObjectName(QString::fromStdString(key));
    QObject::connect(item, &QAction::triggered, menu, [opener, programFolder, key] {
      // The page as the news file gives it now.
      const auto news = PathResolver(programFolder).Resolve(kNewsFileName);
      if (!news) return;
      OpenWebSite(IniFile(*news, IniFile::Mode::kBatch).ReadString("Web", key, ""), programFolder, *opener);
    });
  }
  // The pages come with the news file, which a download may change.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, programFolder] {
    const auto news = PathResolver(programFolder).Resolve(kNewsFileName);
    const IniFile file(news.value_or(programFolder / kNewsFileName), IniFile::Mode::kBatch);
    for (QAction* item : menu->actions())
      item->setEnabled(!file.ReadString("Web", item->objectName().toStdString(), "").empty());
  });
  return menu;
}

}  // namespace

void ShowWeatherMaps(TForm1& form, FeedsPages& pages) {
  if (pages.weatherMaps) pages.weatherMaps->popup(form.geometry().topLeft() + QPoint(291, 341));
}

NewsTicker* InstallNewsTicker(const std::filesystem::path& programFolder) {
  auto* ticker = new NewsTicker();
  auto opener = std::make_shared<DesktopWebOpener>(ticker);
  ticker->OnOpenLink([opener, programFolder](const std::string& link) { OpenWebSite(link, programFolder, *opener); });
  // Two lines in the rise and set band, in the second statistics line's place.
  ticker->setWordWrap(true);
  ticker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ticker->setFixedHeight(ticker->fontMetrics().lineSpacing() * 2 + 2);
  ticker->hide();  // until a feed has been read
  return ticker;
}

FeedsPages& InstallFeedsPages(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder) {
  auto* owned = new FeedsPages;
  QObject::connect(&form, &QObject::destroyed, [owned] { delete owned; });
  FeedsPages& pages = *owned;
  Settings& settings = core.settings;
  MainTimerHost& timer = core.timer;

  // The Weather and RSS tabs are built at their first visit, or when the
  // network steps or a link first show something on them.
  // Until the first download, each favourite shows its offline text.
  const std::array<WeatherPlace, 8> places = FavouriteWeatherPlaces(programFolder);
  const int weatherIndex = static_cast<int>(TabPageIndex::Weather);
  form.AddPageBuilder(weatherIndex, [&form, &pages, &settings, &timer, programFolder, places] {
    auto* weather = new WeatherTab();
    weather->SetPictureFolder(programFolder);
    weather->SetUnits(WeatherUnits{!settings.WeatherCelsius, settings.WeatherSpeedMph});
    weather->SetWeatherPrevented(settings.PreventWeather);
    // The page is black: its texts are light.
    QPalette palette = weather->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    weather->setPalette(palette);
    for (int slot = 1; slot <= 8; ++slot) weather->ShowSlot(slot, places[static_cast<std::size_t>(slot - 1)].name, {});
    // A prompt turned off also reaches the running timer; the weather is
    // then fetched at its next tick.
    weather->OnWeatherAllowed([weather, &settings, &timer, programFolder] {
      settings.PreventWeather = false;
      timer.settings.preventWeather = false;
      if (MainTimerSchedule* schedule = timer.Schedule()) schedule->weatherFetchRequested = true;
      timer.Poke();
      weather->SetWeatherPrevented(false);
      WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventWeather:");
    });
    // The feed and unit choices are written at once and ask for fresh
    // weather at the next tick.
    weather->SetChoices(settings.WeatherFeed, settings.WeatherCelsius, settings.WeatherSpeedMph);
    const auto fetchAgain = [&timer](bool secondService) {
      if (MainTimerSchedule* schedule = timer.Schedule()) {
        schedule->weatherFeedYahoo = secondService;
        schedule->weatherDone = false;
        schedule->weatherFetchRequested = true;
      }
      timer.Poke();
    };
    weather->OnFeedChosen([weather, &settings, programFolder, fetchAgain](int feed) {
      if (feed == 2 && settings.WeatherAddress2.empty()) {
        weather->SetStatus(kNoSecondServiceText);
        weather->SetChoices(0, settings.WeatherCelsius, settings.WeatherSpeedMph);
        feed = 0;
      }
      settings.WeatherFeed = feed;
      WriteSettingKey(programFolder, settings, kWeatherMenus, "OR2014.INI", "Weather", "Feed:");
      fetchAgain(feed == 2);
    });
    weather->OnUnitsChosen([weather, &settings, programFolder, fetchAgain](bool celsius, bool mph) {
      settings.WeatherCelsius = celsius;
      settings.WeatherSpeedMph = mph;
      weather->SetUnits(WeatherUnits{!celsius, mph});
      WriteSettingKey(programFolder, settings, kWeatherMenus, "OR2014.INI", "Weather", "Temperature:");
      WriteSettingKey(programFolder, settings, kWeatherMenus, "OR2014.INI", "Weather", "Speed:");
      fetchAgain(settings.WeatherFeed == 2);
    });
    if (pages.timer) pages.timer->ShowOn(*weather);
    PutOnSheet(form, TabPageIndex::Weather, weather);
    pages.weather = weather;
  });
  pages.weatherTab = [&form, &pages, weatherIndex] {
    form.EnsurePageBuilt(weatherIndex);
    return pages.weather;
  };

  auto chosen = std::make_shared<QPointer<FeedsTimerServices>>();
  const int rssIndex = static_cast<int>(TabPageIndex::Rss);
  form.AddPageBuilder(rssIndex, [&form, &pages, &settings, &timer, programFolder, chosen] {
    auto* rss = new RssTab();
    rss->SetFeedList(LocalFeedList(programFolder, settings.FeedListAddress), ToRow(settings.RssFeedIndex));
    rss->SetRssPrevented(settings.PreventRss);
    // The choosers write their own keys at once; the save of every setting leaves them.
    // The chosen feed is fetched at once.
    rss->OnFeedChosen([&settings, programFolder, chosen](int row) {
      settings.RssFeedIndex = row + 1;
      WriteSettingKey(programFolder, settings, kRssChoosers, "OR2011.INI", "RSS", "Feed:");
      if (*chosen) (*chosen)->ChooseFeed(row);
    });
    rss->OnItemChosen([&settings, programFolder](int row) {
      settings.RssItemIndex = row + 1;
      WriteSettingKey(programFolder, settings, kRssChoosers, "OR2011.INI", "RSS", "Item:");
    });
    auto opener = std::make_shared<DesktopWebOpener>(rss);
    rss->OnOpenLink([opener, programFolder](const std::string& link) { OpenWebSite(link, programFolder, *opener); });
    rss->OnRssAllowed([rss, &settings, &timer, programFolder] {
      settings.PreventRss = false;
      timer.settings.preventRss = false;
      rss->SetRssPrevented(false);
      WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventRSS:");
    });
    rss->SetRatesPrevented(settings.PreventCurrencies);
    rss->OnRatesAllowed([rss, &settings, &timer, programFolder] {
      settings.PreventCurrencies = false;
      timer.settings.preventCurrencies = false;
      rss->SetRatesPrevented(false);
      WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventCurrencies:");
    });
    if (pages.ratesDate) rss->SetRatesDate(*pages.ratesDate);
    if (pages.timer) pages.timer->ShowOn(*rss);
    PutOnSheet(form, TabPageIndex::Rss, rss);
    pages.rss = rss;
  });

  // The window's first picture needs none of that font; every globe draws
  // in a paint after the window's first (the Calendar's first frame in a
  // step that paint queues behind this one).
  form.AfterFirstPaint([places] { MeasureFavouriteNames(places); });
  pages.ticker = InstallNewsTicker(programFolder);
  // The calendar takes the ticker into its band; one no page took goes
  // with the window.
  QObject::connect(&form, &QObject::destroyed, pages.ticker, [ticker = pages.ticker] {
    if (!ticker->parent()) delete ticker;
  });
  pages.weatherMaps = InstallWeatherMaps(form, programFolder);
  pages.timer = InstallTimerFeeds(form, core, programFolder, pages);
  // Started after a location data update was fetched: install it quietly
  // once the window is up.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1 && ParseStartParameter(arguments[1].toStdString()) == StartParameter::Locations) {
    QTimer::singleShot(0, pages.timer, [timer = QPointer<FeedsTimerServices>(pages.timer)] {
      if (timer) timer->SyncDataFilesSilent();
    });
  }
  *chosen = pages.timer;
  return pages;
}

}  // namespace orbisal::feeds
