#include "feeds/gui/FeedsInstall.h"

#include <QCoreApplication>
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

void PutOnSheet(TForm1& form, TabPageIndex index, QWidget* page) {
  TTabSheet* sheet = form.Sheet(static_cast<int>(index));
  if (!sheet->layout()) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  sheet->layout()->addWidget(page);
}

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

// The Help tab's news pane (RichEdit1) and its "Close Window" button, as
// the Help tab made them; made here only where it did not.
QTextEdit* NewsPane(TForm1& form) {
  TTabSheet* help = form.Sheet(static_cast<int>(TabPageIndex::Help));
  if (!help) return nullptr;
  if (auto* pane = help->findChild<QTextEdit*>("RichEdit1")) return pane;
  auto* pane = new QTextEdit(help);
  pane->setObjectName("RichEdit1");
  pane->setReadOnly(true);
  pane->setGeometry(4, 159, 560, 247);
  auto* close = new QPushButton("Close Window", help);
  close->setObjectName("RichEditButton");
  close->adjustSize();
  close->move(564 - close->width(), 159 + 247 - close->height());
  pane->hide();
  close->hide();
  QObject::connect(close, &QPushButton::clicked, &form, [&form, pane, close] {
    pane->hide();
    close->hide();
    form.RemoveUpdateTrayIcon();
  });
  return pane;
}

void ShowNewsPane(TForm1& form, const std::string& text) {
  QTextEdit* pane = NewsPane(form);
  if (!pane) return;
  pane->setPlainText(QString::fromStdString(text));
  auto reveal = [pane] {
    pane->show();
    pane->raise();
    if (auto* close = pane->parentWidget()->findChild<QPushButton*>("RichEditButton")) {
      close->show();
      close->raise();
    }
  };
  reveal();
  // updateTrayIcon: the second tray icon, whose click (WMUpdateTrayIcon)
  // brings the pane forward on the Help tab.
  if (!form.updateTrayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
    auto* icon = new QSystemTrayIcon(form.windowIcon(), &form);
    icon->setToolTip("Orbisal News");
    QObject::connect(icon, &QSystemTrayIcon::activated, &form, [&form, reveal](QSystemTrayIcon::ActivationReason) {
      form.SetActivePage(static_cast<int>(TabPageIndex::Help));
      form.show();
      form.raise();
      reveal();
    });
    icon->show();
    form.updateTrayIcon = icon;
  }
}

// The timer's network steps, shown on the tabs and the Help tab's lines.
FeedsTimerServices* InstallTimerFeeds(TForm1& form, const std::filesystem::path& programFolder, Settings& settings,
                                      FeedsPages& pages) {
  auto* feeds = new FeedsTimerServices(programFolder, settings, &form);
  feeds->setObjectName("FeedsTimerServices");
  FeedsViews views;
  views.window = &form;
  views.weather = pages.weather;
  views.rss = pages.rss;
  views.ticker = pages.ticker;
  views.weatherTabActive = [&form] { return form.ActivePageIndex() == static_cast<int>(TabPageIndex::Weather); };
  views.providerShown = [&form](const std::string& provider) {
    form.weatherProviderName = QString::fromStdString(provider);
  };
  views.homeSlot = [&form] { return form.timerSettings.homeLocationSlot; };
  // The desk clock's weather block shows the home slot's copy. The clock
  // is found by name and filled through its invokable slot, so the feeds
  // need not link it; without a desk clock the copy waits in DeskClockCopy.
  views.deskClockWeather = [&form, programFolder](const DeskClockWeather& w) {
    QWidget* desk = form.findChild<QWidget*>("Form6");
    if (!desk) return;
    QString picture;
    if (!w.picture.empty()) {
      if (const auto path = PathResolver(programFolder).Resolve("Backgrounds\\" + w.picture))
        picture = QString::fromStdString(path->string());
    }
    QStringList lines;
    for (const std::string& line : w.lines) lines << QString::fromStdString(line);
    QMetaObject::invokeMethod(desk, "SetWeather", Q_ARG(QString, picture),
                              Q_ARG(QString, QString::fromStdString(w.summary)),
                              Q_ARG(QString, QString::fromStdString(w.highLow)), Q_ARG(QStringList, lines),
                              Q_ARG(uint, w.textColour), Q_ARG(uint, w.backColour));
  };
  // The conversions read the new rates; the RSS tab's line and the
  // conversion window's caption tell their date.
  views.ratesUpdated = [&form, rss = QPointer<RssTab>(pages.rss)](const std::string& date) {
    if (form.euroRatesWritten) form.euroRatesWritten(date);
    if (rss) rss->SetRatesDate(date);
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
    QSystemTrayIcon* tray = form.updateTrayIcon ? form.updateTrayIcon.data() : form.TrayIcon();
    if (!tray || !tray->isVisible() || !QSystemTrayIcon::supportsMessages()) return false;
    tray->showMessage(QString::fromStdString(title), QString::fromStdString(text), QSystemTrayIcon::Information);
    return true;
  };
  views.showNewsPane = [&form](const std::string& text) { ShowNewsPane(form, text); };
  feeds->SetViews(std::move(views));
  feeds->SetSchedule([&form] { return form.Schedule(); });
  form.timerFeeds = feeds;
  // The Help tab's weather line, below the backup line's place.
  if (TTabSheet* help = form.Sheet(static_cast<int>(TabPageIndex::Help)); help && !help->findChild<QLabel*>("Help15")) {
    auto* line = new QLabel(help);
    line->setObjectName("Help15");
    line->setTextFormat(Qt::PlainText);
    line->setGeometry(8, 300, TForm1::kClientWidth - 16, 24);
  }
  // A new home: the desk clock shows its weather at once.
  form.homeChanged.push_back([feeds = QPointer<FeedsTimerServices>(feeds)](const HomeLocationState&) {
    if (feeds) feeds->UpdateWeatherImages(Now());
  });
  return feeds;
}

}  // namespace

namespace {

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

void ShowWeatherMaps(TForm1& form) {
  if (auto* menu = form.findChild<QMenu*>("PopupMenu4")) menu->popup(form.geometry().topLeft() + QPoint(291, 341));
}

NewsTicker* InstallNewsTicker(TForm1& form, const std::filesystem::path& programFolder) {
  auto* ticker = new NewsTicker();
  auto opener = std::make_shared<DesktopWebOpener>(ticker);
  ticker->OnOpenLink([opener, programFolder](const std::string& link) { OpenWebSite(link, programFolder, *opener); });
  // In the rise and set band, in the second statistics line's place (the
  // Calendar tab moves that line up while the ticker shows); at the foot of
  // the page where the band is not there.
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Calendar));
  auto* band = sheet ? sheet->findChild<QFrame*>("Shape6") : nullptr;
  auto* line = band ? band->findChild<QLabel*>("Label102") : nullptr;
  auto* layout = band ? qobject_cast<QBoxLayout*>(band->layout()) : nullptr;
  const int at = layout && line ? layout->indexOf(line) : -1;
  if (at >= 0) {
    ticker->setWordWrap(true);
    ticker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ticker->setFixedHeight(ticker->fontMetrics().lineSpacing() * 2 + 2);
    layout->insertWidget(at + 1, ticker);
    ticker->OnShown([line = QPointer<QLabel>(line)](bool shown) {
      if (line) line->setVisible(!shown);
    });
  } else {
    ticker->setFixedHeight(ticker->fontMetrics().height() + 6);
    PutOnSheet(form, TabPageIndex::Calendar, ticker);
  }
  ticker->hide();  // until a feed has been read
  return ticker;
}

FeedsPages InstallFeedsPages(TForm1& form, const std::filesystem::path& programFolder, Settings& settings) {
  FeedsPages pages;

  auto* weather = new WeatherTab();
  weather->SetPictureFolder(programFolder);
  weather->SetUnits(WeatherUnits{!settings.WeatherCelsius, settings.WeatherSpeedMph});
  weather->SetWeatherPrevented(settings.PreventWeather);
  // The page is black: its texts are light.
  QPalette palette = weather->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  weather->setPalette(palette);
  // Until the first download, each favourite shows its offline text.
  const std::array<WeatherPlace, 8> places = FavouriteWeatherPlaces(programFolder);
  for (int slot = 1; slot <= 8; ++slot) weather->ShowSlot(slot, places[static_cast<std::size_t>(slot - 1)].name, {});
  // A prompt turned off also reaches the running timer; the weather is
  // then fetched at its next tick.
  weather->OnWeatherAllowed([weather, &settings, &form, programFolder] {
    settings.PreventWeather = false;
    form.timerSettings.preventWeather = false;
    if (MainTimerSchedule* schedule = form.Schedule()) schedule->weatherFetchRequested = true;
    weather->SetWeatherPrevented(false);
    WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventWeather:");
  });
  // The feed and unit choices are written at once and ask for fresh
  // weather at the next tick.
  weather->SetChoices(settings.WeatherFeed, settings.WeatherCelsius, settings.WeatherSpeedMph);
  const auto fetchAgain = [&form](bool secondService) {
    if (MainTimerSchedule* schedule = form.Schedule()) {
      schedule->weatherFeedYahoo = secondService;
      schedule->weatherDone = false;
      schedule->weatherFetchRequested = true;
    }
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
  PutOnSheet(form, TabPageIndex::Weather, weather);
  pages.weather = weather;

  auto* rss = new RssTab();
  rss->SetFeedList(LocalFeedList(programFolder, settings.FeedListAddress), ToRow(settings.RssFeedIndex));
  rss->SetRssPrevented(settings.PreventRss);
  // The choosers write their own keys at once; the form's save leaves them.
  // The chosen feed is fetched at once.
  auto chosen = std::make_shared<QPointer<FeedsTimerServices>>();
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
  rss->OnRssAllowed([rss, &settings, &form, programFolder] {
    settings.PreventRss = false;
    form.timerSettings.preventRss = false;
    rss->SetRssPrevented(false);
    WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventRSS:");
  });
  rss->SetRatesPrevented(settings.PreventCurrencies);
  rss->OnRatesAllowed([rss, &settings, &form, programFolder] {
    settings.PreventCurrencies = false;
    form.timerSettings.preventCurrencies = false;
    rss->SetRatesPrevented(false);
    WriteSettingKey(programFolder, settings, kDisableLabels, "OR2018.INI", "Internet", "PreventCurrencies:");
  });
  PutOnSheet(form, TabPageIndex::Rss, rss);
  pages.rss = rss;

  pages.ticker = InstallNewsTicker(form, programFolder);
  InstallWeatherMaps(form, programFolder);
  pages.timer = InstallTimerFeeds(form, programFolder, settings, pages);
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
