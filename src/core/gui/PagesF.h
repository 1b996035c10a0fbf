#pragma once

// The main form: one window of a fixed 576 x 454 client area holding the
// multi-row tab strip and the 22 tab pages, the tray icon with its menu, and
// the roads by which the program ends (Exit, the end of the session).
// Closing the window only hides it; the tray icon brings it back. Where the
// desktop has no tray, closing minimises the window instead, so it stays
// reachable.

#include "astronomy/calendar/MonthGrid.h"
#include "core/options/Appearance.h"
#include "core/options/OptionsTab.h"
#include "core/pages/TabPages.h"
#include "core/settings/Settings.h"
#include "core/timer/MainTimer.h"
#include "core/timer/MinuteStatus.h"
#include "platform/qt/ScreenSaver.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QLabel;
class QMenu;
class QSessionManager;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;

namespace orbisal {

namespace printing {
struct ReportEngines;
}
struct HomeLocationState;
class FormTimerServices;
class TabStrip;

// A tab page. Its background follows `BackColor` while the page is shown;
// an invalid colour means the desktop's own, and `paintsItself` leaves the
// background alone entirely.
class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  explicit TTabSheet(QWidget* parent = nullptr);
  void SetBackColor(const QColor& colour);
  QColor BackColor() const { return backColor_; }
  void SetPaintsItself(bool paintsItself);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QColor backColor_;
  bool paintsItself_ = false;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 576;
  static constexpr int kClientHeight = 454;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The command that shows the main window (tray item "Orbisal 2019", tray
  // click, the main timer, the start-up). While `tabShowGuard` is set it runs
  // the active page's show handler without the window appearing.
  void Details1Click();
  // A second copy of the program asked this one to come to the front: shown
  // and centred for its 576 x 480 frame, keeping its size.
  void ShowFromOtherInstance();
  // Exit: ends the program with exit code 1.
  void About1Click();
  // The About box.
  void Close1Click();

  // The tray icon: (re)adds it, and shows the picture named `name` (see
  // TrayPicture) with the window's caption as tip. AddTrayIcon is true when
  // a tray took the icon.
  bool AddTrayIcon();
  void SetTrayPicture(const QString& name);
  bool TrayAvailable() const;
  QSystemTrayIcon* TrayIcon() const { return tray_; }
  // The main menu's "Reset TaskBar Icon".
  void ResetTaskBarIcon1Click();
  // "Prevent Screen Saver", in the tray menu (PreventScreenSaver1) and the
  // main menu (PreventScreenSaver2): holds the desktop's screen saver off or
  // lets it start again. Both carry one check mark, which the minute's
  // status brings back in line with the hold. Hidden where the desktop
  // offers no screen-saver service.
  void PreventScreenSaver1Click();
  void ShowScreenSaverChecks(bool checked);
  QAction* PreventScreenSaver1 = nullptr;
  QAction* PreventScreenSaver2 = nullptr;
  ScreenSaver screenSaver;
  // Set by the start-up when no tray took the icon at the first attempt.
  bool trayIconAddedLate = false;
  // The update and news notices' own tray icon, put up by the feeds
  // subsystem; empty while there is none. RemoveUpdateTrayIcon takes it
  // away and leaves the main icon alone; the window's end runs it too.
  QPointer<QSystemTrayIcon> updateTrayIcon;
  bool NewsIconShown() const { return !updateTrayIcon.isNull(); }
  void RemoveUpdateTrayIcon();

  // Clears the highlight of every tab; a page's show handler then marks its
  // own tab.
  void UnhighlightTabs();
  // A double click on a bare part of the window moves it to half its client
  // size from the screen's corner.
  void FormDblClick();

  // Pages. SetActivePage is the program's own switch: only the new page's
  // show handler runs. A click on a tab also runs the before- and
  // after-change steps.
  int ActivePageIndex() const;
  void SetActivePage(int index);
  TTabSheet* Sheet(int index) const;
  TabStrip* Tabs() const { return tabs_; }
  // The tray menu and the window menu, for the subsystems that add items.
  QMenu* PopupMenu1() const { return trayMenu_; }
  QMenu* MainMenu1() const { return mainMenu_; }
  // Another subsystem's part of a page's show handler, run where the
  // handler's own steps go.
  void SetPageShowHook(int index, std::function<void()> hook);
  // Another subsystem's caption of the window while its page is chosen (the
  // Location tab's chosen city); a page without one shows the default.
  void SetPageCaption(int index, std::function<QString()> caption);
  // The hook in place, so a later one can run it before its own.
  std::function<void()> PageShowHook(int index) const {
    return index >= 0 && index < kTabPageCount ? showHooks_[index] : std::function<void()>{};
  }
  // Switches the Julian display off; every show handler ends with it. The
  // calendar subsystem installs what it means for its controls.
  std::function<void()> clearJulianCalendar;
  // The Planets tab's refresh (the main timer's planets step): hidden
  // pickers take `now` first; the caption shows seconds with `withSeconds`.
  // Whether the user has the pickers out, and the tab's line with the home
  // location. All set by the planets subsystem when it puts its pages up.
  std::function<void(DateTime now, bool withSeconds)> displayPlanets2016;
  std::function<bool()> planetsPickersShown;
  std::function<void(const std::string&)> planetsHomeCaptionShown;
  // The Astronomy tab's sun and moon places (every real-time tick) and, on a
  // refresh tick, its eclipse list and dates; set by the planets subsystem.
  std::function<void(bool refreshTick)> refreshAstronomyLists;
  // The main timer's return to today (the PC clock jumped) and day change
  // (midnight passed), as the calendar installs them.
  // The main timer's downloads, weather and feeds, set by the feeds when
  // they put their pages up (owned by the window as a child object); unset,
  // the timer's own defaults run (nothing connected, nothing read).
  MainTimerServices* timerFeeds = nullptr;
  // EURORATE2.INI was rewritten with the rates of `date`: the conversions
  // read it again (set by the tools).
  std::function<void(const std::string& date)> euroRatesWritten;
  std::function<void()> returnToToday;
  std::function<void()> dayChanged;
  // The main timer snoozed or switched off alarm 1..4 (the alarm controls follow).
  std::function<void(int slot)> alarmChanged;
  // The main timer's daylight states of the favourites (slots 1..8) and the
  // home, whenever one changes, for the world clocks.
  std::function<void(const std::array<bool, 8>&, bool)> daylightStatesChanged;
  // The main timer's clock check with the time server (see MainTimerServices).
  std::function<std::string()> synchronisePcClock;
  // What the alarm clocks end the session through, as the tools install it
  // (their power commands); unset, logind is asked directly.
  std::shared_ptr<LoginManager> alarmSessionManager;
  // The About box, as the tools install it (Close1Click).
  std::function<void()> aboutBox;
  // The main timer's every-tick New Year countdown, as the clocks install it.
  std::function<void()> updateAboutCountdown;
  // A new home chosen on the Location tab reaches every tab that shows the
  // home's sky, seasons or events now, not at the next start: each
  // subsystem adds its part here as it puts its tabs up.
  std::vector<std::function<void(const HomeLocationState&)>> homeChanged;

  // Puts the window's frame (title bar and border included) with its
  // top-left corner at (left, top), whether or not it is shown yet.
  void PlaceWindow(int left, int top);
  // The left edge of the frame: the one last asked for until the desktop
  // has put the window there.
  int FrameLeft() const;
  // Placement values, in screen coordinates of the window's screen.
  int CentredLeft() const;
  int CentredTop() const;
  int HiddenStartTop() const;

  // The window's caption for a page that sets no caption of its own.
  QString DefaultCaption() const;

  // Shared state the window reads (owned by the start-up and the settings).
  bool programStopping = false;  // set before every halt: the show command and the tray are dead
  bool tabShowGuard = false;     // hidden start (see Details1Click)
  bool oneClickOpen = false;     // "One Click To Open": a single click on the tray icon opens
  bool autoCentre = false;       // "Auto-Centre View": page show handlers centre the window
  int screenYOffset = 0;         // added to the centred top
  int startCount = 0;
  bool runAtStartup = false;
  int windowsVersionIndex = 100;  // this desktop counts as "newer than any known"
  QString homeCountryText;
  // The About page's picture, and its fade-in from black when the page is
  // chosen (65 steps, without holding up the window).
  void SetAboutPicture(const QImage& picture);
  void FadeOut();
  // Version lines of the About and Help pages.
  void SetVersionTexts(const QString& about83, const QString& help19);
  // The Weather tab's provider credit (`WeatherProviderName`), empty until
  // a forecast has come in.
  QString weatherProviderName;
  int selectedYear = 0, selectedMonth = 0, selectedDay = 0;
  // Stores the run-at-start entry; called on Exit and at the end of the
  // session under the rule of RunValueDueAtExit.
  std::function<void()> writeRunAtStartValue;
  // Called once when the program is ending (Exit or the session's end),
  // after `programStopping` is set: timers stop here.
  std::function<void()> stopTimers;

  // The main timer: StartMainTimer makes the schedule with the four alarm
  // clocks, runs its first tick by hand and starts `Timer1` (once a second).
  // Timer1Timer is one tick.
  void StartMainTimer(const std::filesystem::path& programFolder, const std::array<AlarmClockSlot, 4>& alarms = {});
  void Timer1Timer();
  MainTimerSchedule* Schedule() const { return schedule_.get(); }
  MainTimerSettings timerSettings;
  QTimer* Timer1 = nullptr;
  // The print engines PreviewPrinter1 (portrait) and PreviewPrinter2
  // (landscape) and the Reports tab; made by the program's entry.
  std::unique_ptr<printing::ReportEngines> reports;
  // The sun and moon status of each tick: its inputs (the home location and
  // the options), its texts, and the tabs' parts of it (hooks). After each
  // run `minuteStatusShown` lets the tabs take their texts.
  // The settings in force: the start-up's, as the tabs have changed them
  // since; TForm1::SaveAllSettings writes these.
  Settings settings;
  MinuteStatusSettings statusSettings;
  MinuteStatus minuteStatus;
  MinuteStatusHooks statusHooks;
  std::function<void(const MinuteStatus&)> minuteStatusShown;
  // The Help tab's last-backup line (">> Last Backup: ... <<") and the diary
  // reload after a diary restore, installed by the tabs that show them.
  std::function<void(const std::string&)> lastBackupShown;
  std::function<void()> reloadDiaries;
  // The tabs that show the calendar font, the band colours, the header
  // pictures, the month picture or the clock colours follow each change the
  // Options tab makes through these (each tab adds its own).
  std::vector<AppearanceEffects*> appearanceFollowers;
  // The same for the Options tab's switches that act on other tabs (the RSS
  // and currency notices, the Julian month, the sundial button, the clock
  // faces, the mini calendar, the week start, the Moon tab's switch).
  std::vector<OptionsEffects*> optionFollowers;
  // The Options tab's preview month: the Calendar tab's date change passes
  // its cells here while CalendarRefreshFlag is set.
  std::function<void(const MonthGridCells&)> PrefCalDisplay;
  // The Calendar and Julian tabs take each change of the options from here.
  std::function<void(const Settings&)> calendarSettingsChanged;

  static bool RunValueDueAtExit(int startCount, bool runAtStartup, int windowsVersionIndex) {
    return startCount == 1 && runAtStartup && windowsVersionIndex < 11;
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  friend class TTabSheet;  // a drag on a bare page hands the placement to the user
  void BuildPages();
  void BuildMenus();
  void PageControl1Changing(int from, int to);
  void PageControl1Change(int index);
  void TabSheetShow(int index);
  void WMQueryEndSession(QSessionManager& manager);
  void WMEndSession();
  void Stop();

  TabStrip* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::array<TTabSheet*, kTabPageCount> sheets_{};
  std::array<std::function<void()>, kTabPageCount> showHooks_;
  std::array<std::function<QString()>, kTabPageCount> pageCaptions_;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* trayMenu_ = nullptr;   // PopupMenu1
  QMenu* mainMenu_ = nullptr;   // MainMenu1, shown as the window's context menu
  QString trayPictureName_ = "NADICON";
  bool sessionEnding_ = false;
  QLabel* aboutImg_ = nullptr;  // AboutImg
  QTimer* fade_ = nullptr;
  int fadeStep_ = 0;  // the session manager asked to save: a quit may follow
  std::unique_ptr<FormTimerServices> timerServices_;
  std::unique_ptr<MainTimerSchedule> schedule_;
  QPoint placed_;             // the frame position last asked for
  bool placePending_ = false;  // ... and not yet reported by the desktop
};

}  // namespace orbisal
