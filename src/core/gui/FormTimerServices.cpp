/*
 * Does the work the main timer's schedule asks for but that needs the window, the sound player,
 * the desktop or the system bus. The constructor hooks the run log and the planets step into the
 * timer host's status; after that the schedule calls in through the overrides. State is shared
 * through `timer_`, the core's own host: its settings, status and links are read afresh at each
 * call, so a subsystem may install its link after this object is made. Network and weather steps
 * are passed to the linked feeds, or else to the base class.
 */
#include "core/gui/FormTimerServices.h"

#include "core/backup/DataBackup.h"
#include "core/diagnostics/Logs.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "platform/PathResolver.h"
#include "platform/qt/ScreenInfo.h"
#include "platform/qt/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QPushButton>
#include <QTimer>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>

namespace orbisal {
namespace {

// Counted down once per 1000 ms timeout in EndSession; reaching zero counts as consent.
constexpr int kSessionEndCountdown = 30;  // seconds

// systemd-logind's manager on the system bus.
class LogindManager final : public LoginManager {
 public:
  // The single argument is logind's "interactive" flag: true lets it ask the user to authorise the
  // request instead of refusing at once.
  bool PowerOff(std::string& error) override { return Call("PowerOff", {true}, error); }
  bool Hibernate(std::string& error) override { return Call("Hibernate", {true}, error); }
  // Unlike the other two requests this one takes a session id, not a flag. Without an id it fails
  // before the bus is touched, leaving a text for the caller to show.
  bool TerminateSession(std::string& error) override {
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (session.isEmpty()) {
      error = "this desktop session is not known to logind";
      return false;
    }
    return Call("TerminateSession", {session}, error);
  }

 private:
  // Waits for the reply, so the calling thread stands still meanwhile. On failure `error` holds
  // the reason; on success it is left as it was, so callers should pass it in empty.
  static bool Call(const char* method, const QVariantList& arguments, std::string& error) {
    QDBusInterface manager("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                           QDBusConnection::systemBus());
    if (!manager.isValid()) {
      error = manager.lastError().message().toStdString();
      return false;
    }
    const QDBusMessage reply = manager.callWithArgumentList(QDBus::Block, method, arguments);
    // A refusal, such as authorisation denied, comes back as an ordinary reply of error type and
    // not as an exception, so it has to be looked for here.
    if (reply.type() == QDBusMessage::ErrorMessage) {
      error = reply.errorMessage().toStdString();
      return false;
    }
    return true;
  }
};

}  // namespace

// The planets hook captures `this` and is stored in the timer host, so it must not run once this
// object is gone.
FormTimerServices::FormTimerServices(TForm1& form, ProgramCore& core, std::filesystem::path programFolder)
    : form_(form), core_(core), timer_(core.timer), folder_(std::move(programFolder)) {
  // The tick's markers reach the run log while it is on: during the tick
  // that the start-up runs itself.
  timer_.statusHooks.runLog = [](const char* marker) { WriteRunLog(marker); };
  // The planets step of each real-time tick: the Planets tab and the
  // Astronomy tab's places and lists, as their subsystem installed them.
  // A page nobody sees skips it: each page's show (a tab chosen, the window
  // back from the tray) draws it afresh.
  timer_.statusHooks.planets = [this](DateTime now, bool refresh) {
    const MainTimerLinks& links = timer_.links;
    const bool pickersShown = links.planetsPickersShown && links.planetsPickersShown();
    const PlanetsStep step = PlanetsStepOf(refresh, pickersShown, timer_.statusSettings.realTimeAstronomy);
    // The page test guards only the drawing. On a refresh tick with another tab in front, the
    // Planets tab and the astronomy lists are skipped, but the home caption below is still passed
    // on.
    if (step.display && links.displayPlanets2016 && PageShown(TabPageIndex::Planets))
      links.displayPlanets2016(now, step.withSeconds);
    if (links.planetsHomeCaptionShown) links.planetsHomeCaptionShown(timer_.statusSettings.homeCaption);
    if (links.refreshAstronomyLists && PageShown(TabPageIndex::Astronomy)) links.refreshAstronomyLists(refresh);
  };
}

FormTimerServices::~FormTimerServices() = default;

// The active page index alone is not enough: with the window hidden in the tray a page is still
// the active one, though nobody sees it.
bool FormTimerServices::PageShown(TabPageIndex page) const {
  return form_.isVisible() && form_.ActivePageIndex() == static_cast<int>(page);
}

// The `orbisal::` prefix is needed: inside the class a bare Now() would find this method and call
// itself without end. UtcNow and LastBackupText need it for the same reason.
DateTime FormTimerServices::Now() { return orbisal::Now(); }

void FormTimerServices::RunLog(const char* marker) { WriteRunLog(marker); }
DateTime FormTimerServices::UtcNow() { return orbisal::UtcNow(); }

void FormTimerServices::AddTrayIcon() { form_.KeepTrayIcon(); }

void FormTimerServices::UpdateAboutCountdown() {
  if (timer_.links.updateAboutCountdown) timer_.links.updateAboutCountdown();
}

void FormTimerServices::UpdateScreenLayout() {
  // A panel along the top of a small screen pushes the centred window down.
  const QScreen* screen = form_.screen();
  if (!screen) return;
  // Starts as no edge, so if no panel is reported the offset becomes 0. With edge 1, a screen 480
  // high gives 56 and one 600 high gives 0; a panel moved away clears the offset at the next call.
  int edge = -1;
  ScreenRect panel;
  GetTaskbarRect(edge, panel, screen);
  form_.SetScreenYOffset(edge == 1 && screen->geometry().height() <= 480 ? 56 : 0);
}

// The order matters: inputs are gathered first, Run computes from them, the results are copied to
// the timer settings, and only then do the followers take their texts.
void FormTimerServices::MinuteStatus(DateTime now, bool minuteTick, bool forceRefresh) {
  MinuteStatusSettings& inputs = timer_.statusSettings;
  inputs.activePage = form_.ActivePageIndex();
  inputs.selected = core_.selected;
  // The screen saver may start unless this program holds it off.
  inputs.screenSaverActive = !form_.ScreenSaverHold().Inhibited();
  // The apsis texts wait for the Astronomy tab (InstallStatusLabels catches
  // them up when it is built).
  inputs.apsidesWanted = form_.IsPageBuilt(static_cast<int>(TabPageIndex::Astronomy));
  // Qualified because this method's own name hides the type inside the class.
  orbisal::MinuteStatus& status = timer_.status;
  status.Run(now, minuteTick, forceRefresh, inputs, timer_.statusHooks);
  // The tray picture that follows in this tick reads today's real sun.
  MainTimerSettings& t = timer_.settings;
  t.sunrise = status.SunriseDayFraction;
  t.sunset = status.SunsetDayFraction;
  t.dawn = status.DawnDayFraction;
  t.dusk = status.DuskDayFraction;
  t.screenSaverPrevented = status.ScreenSaverEnabled == 0;
  form_.ShowScreenSaverChecks(status.preventScreenSaverChecked);
  timer_.ShowMinuteStatus();
}

void FormTimerServices::SetTrayPicture(const std::string& name) {
  form_.SetTrayPicture(QString::fromStdString(name));
}

std::string FormTimerServices::LastBackupText() {
  return orbisal::LastBackupText(BackupFolder(core_.settings, folder_));
}

// An absolute path is returned unchecked, whether or not it exists. A relative one is looked up
// from the program folder, and an empty result means it was not found, which both callers test.
std::filesystem::path FormTimerServices::Resolve(const std::string& path) const {
  const std::filesystem::path given(path);
  if (given.is_absolute()) return given;
  return PathResolver(folder_).Resolve(path).value_or(std::filesystem::path());
}

bool FormTimerServices::SoundExists(const std::string& path) {
  const auto file = Resolve(path);
  // With the error code overload a file system failure reads as "no such sound" instead of
  // throwing in the middle of a tick.
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

void FormTimerServices::PlaySound(const std::string& path, bool loop) {
  const auto file = Resolve(path);
  if (file.empty()) return;
  sound_.Play(file, loop);
}

void FormTimerServices::StopLoopingSound() {
  sound_.Stop();
}

// Gives 0 to n - 1, so Random(3) is 0, 1 or 2. Zero or a negative n gives 0, since `bounded` needs
// a positive limit.
int FormTimerServices::Random(int n) { return n > 0 ? static_cast<int>(QRandomGenerator::global()->bounded(n)) : 0; }

void FormTimerServices::BringWindowForward() {
  if (form_.isVisible()) form_.raise();
}

AlarmAnswer FormTimerServices::AskAlarm(const std::string& note, bool withSnooze) {
  // A hidden window is not used as owner, so the box can still appear while the program sits in
  // the tray.
  QWidget* owner = form_.isVisible() ? &form_ : nullptr;
  if (!withSnooze) {
    MessageDlgCaptions(owner, note, QMessageBox::Information, {"OK"});
    return AlarmAnswer::Ok;
  }
  // Any answer but the first two snoozes for 10 minutes.
  switch (MessageDlgCaptions(owner, note, QMessageBox::Information, {"Cancel", "Snooze 5", "Snooze 10"})) {
    case 0: return AlarmAnswer::Cancel;
    case 1: return AlarmAnswer::Snooze5;
    default: return AlarmAnswer::Snooze10;
  }
}

void FormTimerServices::EndSession(AlarmAction action) {
  // An alarm never ends the session unasked: a countdown the user can
  // cancel comes first, then a request to logind, which asks for
  // authorisation where its policy wants one. Nothing is forced.
  LogindManager logind;
  std::string error;
  // Returns true for "Now" and also when the countdown runs out unanswered; only cancelling the
  // box stops the request.
  const auto confirm = [this](PowerRequest request) {
    QMessageBox box(QMessageBox::Warning, kProgramTitle, QString(), QMessageBox::Ok | QMessageBox::Cancel,
                    form_.isVisible() ? &form_ : nullptr);
    box.button(QMessageBox::Ok)->setText("Now");
    int left = kSessionEndCountdown;
    box.setText(QString::fromStdString(PowerRequestText(request, left)));
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &box, [&] {
      // The box opens showing 30; the first timeout shows 29 and the thirtieth reaches 0 and
      // accepts. The captured locals stay alive because exec below does not return until the box
      // is closed.
      if (--left <= 0) {
        box.done(QMessageBox::Ok);
        return;
      }
      box.setText(QString::fromStdString(PowerRequestText(request, left)));
    });
    tick.start(1000);
    return box.exec() == QMessageBox::Ok;
  };
  // An installed manager takes precedence. The local one costs nothing unused, as it opens the bus
  // only inside a call.
  LoginManager& manager = timer_.links.alarmSessionManager ? *timer_.links.alarmSessionManager : logind;
  // A warning needs both no request made and an error text; kNone with an empty text passes
  // silently.
  if (EndSessionForAlarm(static_cast<int>(action), confirm, manager, error) == PowerRequest::kNone && !error.empty()) {
    QMessageBox::warning(form_.isVisible() ? &form_ : nullptr, kProgramTitle,
                         QString::fromStdString("The alarm could not end the session: " + error));
  }
}

void FormTimerServices::ReturnToToday() {
  if (timer_.links.returnToToday) timer_.links.returnToToday();
}

// Switching off and snoozing call the same link with the slot alone, so the follower must read the
// alarm's new state itself.
void FormTimerServices::AlarmSwitchedOff(int slot) {
  if (timer_.links.alarmChanged) timer_.links.alarmChanged(slot);
}

void FormTimerServices::AlarmSnoozed(int slot) {
  if (timer_.links.alarmChanged) timer_.links.alarmChanged(slot);
}

void FormTimerServices::DayChanged() {
  if (timer_.links.dayChanged) timer_.links.dayChanged();
}

// Each network step: the feeds' own when they are there, else the idle
// default of the schedule's services.
#define ORBISAL_FEEDS_OR(call, fallback) \
  if (MainTimerServices* feeds = timer_.links.feeds) return feeds->call; \
  return fallback

// The fallback names its base class explicitly, which bypasses virtual dispatch; without that it
// would call this override again.
std::string FormTimerServices::InternetConnectionKind() {
  ORBISAL_FEEDS_OR(InternetConnectionKind(), MainTimerServices::InternetConnectionKind());
}
bool FormTimerServices::InternetConnected() {
  ORBISAL_FEEDS_OR(InternetConnected(), MainTimerServices::InternetConnected());
}
void FormTimerServices::PingWebsiteThen(std::function<void(bool)> done) {
  // `done` is moved in both branches, but the first one returns, so only one move ever happens.
  ORBISAL_FEEDS_OR(PingWebsiteThen(std::move(done)), MainTimerServices::PingWebsiteThen(std::move(done)));
}
void FormTimerServices::DownloadNewsFileThen(std::function<void(bool)> done) {
  ORBISAL_FEEDS_OR(DownloadNewsFileThen(std::move(done)), MainTimerServices::DownloadNewsFileThen(std::move(done)));
}
void FormTimerServices::SetDownloadStatus(const std::string& help526) {
  ORBISAL_FEEDS_OR(SetDownloadStatus(help526), MainTimerServices::SetDownloadStatus(help526));
}
std::string FormTimerServices::LocationsReleaseDate() {
  ORBISAL_FEEDS_OR(LocationsReleaseDate(), MainTimerServices::LocationsReleaseDate());
}
void FormTimerServices::UpdateExchangeRates() {
  ORBISAL_FEEDS_OR(UpdateExchangeRates(), MainTimerServices::UpdateExchangeRates());
}
void FormTimerServices::DownloadFeeds() { ORBISAL_FEEDS_OR(DownloadFeeds(), MainTimerServices::DownloadFeeds()); }
void FormTimerServices::RefreshFeed() { ORBISAL_FEEDS_OR(RefreshFeed(), MainTimerServices::RefreshFeed()); }
NewsState FormTimerServices::ReadNews() { ORBISAL_FEEDS_OR(ReadNews(), MainTimerServices::ReadNews()); }
void FormTimerServices::RecordPendingLocationUpdate() {
  ORBISAL_FEEDS_OR(RecordPendingLocationUpdate(), MainTimerServices::RecordPendingLocationUpdate());
}
bool FormTimerServices::LocationUpdateHeldBack() {
  ORBISAL_FEEDS_OR(LocationUpdateHeldBack(), MainTimerServices::LocationUpdateHeldBack());
}
void FormTimerServices::UpdateCheck(bool fromTimer) {
  ORBISAL_FEEDS_OR(UpdateCheck(fromTimer), MainTimerServices::UpdateCheck(fromTimer));
}
bool FormTimerServices::WriteNewsletterDate(int day, int month, int year) {
  ORBISAL_FEEDS_OR(WriteNewsletterDate(day, month, year), MainTimerServices::WriteNewsletterDate(day, month, year));
}
void FormTimerServices::DownloadNewsletterThen(std::function<void(bool)> done) {
  ORBISAL_FEEDS_OR(DownloadNewsletterThen(std::move(done)), MainTimerServices::DownloadNewsletterThen(std::move(done)));
}
void FormTimerServices::ShowNewsletter(const NewsState& news, bool autoDetect) {
  ORBISAL_FEEDS_OR(ShowNewsletter(news, autoDetect), MainTimerServices::ShowNewsletter(news, autoDetect));
}
void FormTimerServices::OfferLocationUpdate() {
  ORBISAL_FEEDS_OR(OfferLocationUpdate(), MainTimerServices::OfferLocationUpdate());
}
std::string FormTimerServices::YahooLocationCode(int slot) {
  ORBISAL_FEEDS_OR(YahooLocationCode(slot), MainTimerServices::YahooLocationCode(slot));
}
void FormTimerServices::ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) {
  ORBISAL_FEEDS_OR(ReadWeatherSlots(yahooFirst, std::move(done)),
                   MainTimerServices::ReadWeatherSlots(yahooFirst, std::move(done)));
}
void FormTimerServices::WeatherSucceeded(DateTime when, double elapsedMs) {
  ORBISAL_FEEDS_OR(WeatherSucceeded(when, elapsedMs), MainTimerServices::WeatherSucceeded(when, elapsedMs));
}
void FormTimerServices::WeatherFailed(int failedSlot, bool firstFetch) {
  ORBISAL_FEEDS_OR(WeatherFailed(failedSlot, firstFetch), MainTimerServices::WeatherFailed(failedSlot, firstFetch));
}

#undef ORBISAL_FEEDS_OR

// Runs no tick itself: it queues a new aim of the timer. During a tick fired by the single-shot
// timer that timer is inactive, so this does nothing, and the host aims again after the tick
// anyway.
void FormTimerServices::TickDueSoon() { timer_.Poke(); }

// With no link installed the answer is an empty text.
std::string FormTimerServices::SynchronisePcClock() {
  return timer_.links.synchronisePcClock ? timer_.links.synchronisePcClock() : std::string();
}

void FormTimerServices::DaylightStatesChanged(const std::array<bool, 8>& favourites, bool home) {
  if (timer_.links.daylightStatesChanged) timer_.links.daylightStatesChanged(favourites, home);
}

}  // namespace orbisal
