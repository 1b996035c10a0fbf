#pragma once

// The main form: one window of a fixed 576 x 454 client area holding the
// multi-row tab strip and the 22 tab pages, the tray icon with its menu, and
// the roads by which the program ends (Exit, the end of the session).
// Closing the window only hides it; the tray icon brings it back. Where the
// desktop has no tray, closing minimises the window instead, so it stays
// reachable.

#include "core/pages/TabPages.h"
#include "platform/qt/ScreenSaver.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QImage;
class QLabel;
class QMenu;
class QSessionManager;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;

namespace orbisal {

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
  // click, the main timer, the start-up). While the tab-show guard is set it
  // runs the active page's show handler without the window appearing.
  void Details1Click();
  // A second copy of the program asked this one to come to the front: shown
  // and centred for its 576 x 480 frame, keeping its size.
  void ShowFromOtherInstance();
  // Exit: ends the program with exit code 1.
  void About1Click();
  // The About box (the tools' own once they set it).
  void Close1Click();
  void SetAboutBox(std::function<void()> box) { aboutBox_ = std::move(box); }

  // The tray icon: (re)adds it, and shows the picture named `name` (see
  // TrayPicture) with the window's caption as tip. AddTrayIcon is true when
  // a tray took the icon.
  bool AddTrayIcon();
  void SetTrayPicture(const QString& name);
  // The main timer's re-add: the icon shown again where it is gone, its
  // picture set again only when another took its place; otherwise nothing,
  // not even a repaint.
  bool KeepTrayIcon();
  bool TrayAvailable() const;
  // The icon theme's picture of the program, where the desktop has one, in
  // place of the drawn one the start gives every window and the tray: looked
  // up once, after the window's first paint (or at once for a start in the
  // tray). The theme's lookup reads its folders, which the first paint does
  // not wait for.
  void UseThemedProgramIcon();
  // Work the window's first picture does not need: run once, in the order
  // given, in one step queued at the window's first paint (before anything
  // that paint queues itself), or queued at once when the window has painted.
  // A start in the tray runs them with RunAfterFirstPaint.
  void AfterFirstPaint(std::function<void()> step);
  void RunAfterFirstPaint();
  QSystemTrayIcon* TrayIcon() const { return tray_; }
  // Set by the start-up when no tray took the icon at the first attempt.
  void SetTrayIconAddedLate(bool late) { trayIconAddedLate_ = late; }
  bool TrayIconAddedLate() const { return trayIconAddedLate_; }
  // The main menu's "Reset TaskBar Icon".
  void ResetTaskBarIcon1Click();
  // "Prevent Screen Saver", in the tray menu (PreventScreenSaver1) and the
  // main menu (PreventScreenSaver2): a click on either asks for the
  // desktop's screen saver to be held off or let start again
  // (ScreenSaverClicked; the main timer's status keeps the state). Both
  // carry one check mark, which ShowScreenSaverChecks brings in line with
  // the hold. Hidden where the desktop offers no screen-saver service.
  void PreventScreenSaver1Click();
  void ShowScreenSaverChecks(bool checked);
  QAction* PreventScreenSaver1Item() const { return preventScreenSaver1_; }
  QAction* PreventScreenSaver2Item() const { return preventScreenSaver2_; }
  ScreenSaver& ScreenSaverHold() { return screenSaver_; }
  // The update and news notices' own tray icon, put up by the feeds
  // subsystem; empty while there is none. RemoveUpdateTrayIcon takes it
  // away and leaves the main icon alone; the window's end runs it too.
  void SetUpdateTrayIcon(QSystemTrayIcon* icon);
  QSystemTrayIcon* UpdateTrayIcon() const;
  bool NewsIconShown() const { return UpdateTrayIcon() != nullptr; }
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
  // Puts `page` on the sheet of page `index`, filling it edge to edge (below
  // what is already there).
  void PutOnSheet(int index, QWidget* page);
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
  // Pages are filled when first shown, not at the start: each subsystem adds
  // its part of a page's content as a builder, and the page's builders run
  // once, in the order they were added, just before the page is first shown
  // (a click on its tab, SetActivePage, the window's show). A builder added
  // to a page already built runs at once. EnsurePageBuilt builds a page
  // without showing it, for a link that must act on the page's widgets.
  void AddPageBuilder(int index, std::function<void()> builder);
  void EnsurePageBuilt(int index);
  bool IsPageBuilt(int index) const { return index >= 0 && index < kTabPageCount && built_[index]; }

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
  // Added to the centred top (a panel along the top of a small screen).
  void SetScreenYOffset(int offset) { screenYOffset_ = offset; }
  int ScreenYOffset() const { return screenYOffset_; }

  // The window's caption for a page that sets no caption of its own: the
  // program's name and the home's "city, country".
  QString DefaultCaption() const;
  void SetHomeCountryText(const QString& text) { homeCountryText_ = text; }
  const QString& HomeCountryText() const { return homeCountryText_; }

  // The window's behaviour as the options set it: "One Click To Open" (a
  // single click on the tray icon opens) and "Auto-Centre View" (page show
  // handlers centre the window).
  void SetOneClickOpen(bool on) { oneClickOpen_ = on; }
  void SetAutoCentre(bool on) { autoCentre_ = on; }
  // The hidden start (see Details1Click).
  void SetTabShowGuard(bool on) { tabShowGuard_ = on; }
  bool TabShowGuard() const { return tabShowGuard_; }

  // Set before every halt: the show command and the tray are dead from then on.
  void SetProgramStopping() { programStopping_ = true; }
  bool ProgramStopping() const { return programStopping_; }
  // The timers stop when the program ends (Exit, the end of the session, a
  // halt): TimersStopping comes once, the first time.
  void StopTimers();

  // Exit and the end of the session store the run-at-start entry through
  // `writeRunAtStartValue` under the rule of RunValueDueAtExit.
  struct ExitRule {
    int startCount = 0;
    bool runAtStartup = false;
    int windowsVersionIndex = 100;  // this desktop counts as "newer than any known"
    std::function<void()> writeRunAtStartValue;
  };
  void SetExitRule(ExitRule rule) { exitRule_ = std::move(rule); }
  // The options' part of the rule, as they change.
  void SetExitRuleOptions(int startCount, bool runAtStartup) {
    exitRule_.startCount = startCount;
    exitRule_.runAtStartup = runAtStartup;
  }
  const ExitRule& Exit() const { return exitRule_; }
  static bool RunValueDueAtExit(int startCount, bool runAtStartup, int windowsVersionIndex) {
    return startCount == 1 && runAtStartup && windowsVersionIndex < 11;
  }

 signals:
  // A click on a tab is about to leave page `from` for page `to`.
  void PageChanging(int from, int to);
  // Page `index` has just been built (its builders have run).
  void PageBuilt(int index);
  // A page's show handler has run, whether the user or the program chose it
  // (its last step).
  void PageShown(int index);
  // The stacked pages show another page.
  void CurrentPageChanged(int index);
  // A click on a tab chose the page, after its show handler and caption.
  void PageChosen(int index);
  // "Prevent Screen Saver" was chosen in either menu.
  void ScreenSaverClicked();
  // The program is ending: every timer stops.
  void TimersStopping();

 protected:
  // The page shown with the window is built before the window appears.
  void setVisible(bool visible) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  friend class TTabSheet;  // a drag on a bare page hands the placement to the user
  void BuildPages();
  void RunBuilders(int index, const std::vector<std::function<void()>>& builders);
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
  std::array<std::vector<std::function<void()>>, kTabPageCount> builders_;
  std::array<bool, kTabPageCount> built_{};
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* trayMenu_ = nullptr;   // PopupMenu1
  QMenu* mainMenu_ = nullptr;   // MainMenu1, shown as the window's context menu
  QString trayPictureName_ = "NADICON";
  // The picture last given to the tray icon, and the name it shows.
  QIcon trayIcon_;
  QString trayIconName_;
  // The program's icon, which is also the tray's night picture: made once
  // (its icon theme lookup is the costly part of a tray picture).
  QIcon programIcon_;
  bool themedIconAsked_ = false;
  bool firstPainted_ = false;
  std::vector<std::function<void()>> afterFirstPaint_;
  QIcon TrayPictureOf(const QString& name) const;
  void ShowTrayPicture();
  bool sessionEnding_ = false;  // the session manager asked to save: a quit may follow
  QPoint placed_;             // the frame position last asked for
  bool placePending_ = false;  // ... and not yet reported by the desktop
  QAction* preventScreenSaver1_ = nullptr;
  QAction* preventScreenSaver2_ = nullptr;
  ScreenSaver screenSaver_;
  bool trayIconAddedLate_ = false;
  QPointer<QSystemTrayIcon> updateTrayIcon_;
  std::function<void()> aboutBox_;
  int screenYOffset_ = 0;
  QString homeCountryText_;
  bool oneClickOpen_ = false;
  bool autoCentre_ = false;
  bool tabShowGuard_ = false;
  bool programStopping_ = false;
  bool timersStopped_ = false;
  ExitRule exitRule_;
};

}  // namespace orbisal
