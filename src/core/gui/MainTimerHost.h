#pragma once

// The window's main timer: the ticks of its schedule, the settings and the
// minute's sun and moon status it keeps, and the hooks by which a tick
// reaches the subsystems that installed them. It ticks every second while
// something shown shows the tick's seconds; otherwise (another tab, the
// window in the tray) it sleeps to the next instant the schedule has work
// for (MainTimerSchedule::NextTickDue) and wakes just after it. A hook left unset
// leaves its part of the tick idle (nothing connected, nothing shown), so a
// window with only some subsystems installed ticks all the same.

#include "core/timer/AlarmClocks.h"
#include "core/timer/MainTimer.h"
#include "core/timer/MinuteStatus.h"
#include "platform/DateTime.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace orbisal {

class FormTimerServices;
struct ProgramCore;
class TForm1;

// What a tick asks of the subsystems, each set by the installer of the
// subsystem that does it.
struct MainTimerLinks {
  // The Planets tab's refresh (the planets step): hidden pickers take `now`
  // first; the caption shows seconds with `withSeconds`. Whether the user
  // has the pickers out, and the tab's line with the home location.
  std::function<void(DateTime now, bool withSeconds)> displayPlanets2016;
  std::function<bool()> planetsPickersShown;
  std::function<void(const std::string&)> planetsHomeCaptionShown;
  // The Astronomy tab's sun and moon places (every real-time tick) and, on a
  // refresh tick, its eclipse list and dates.
  std::function<void(bool refreshTick)> refreshAstronomyLists;
  // The downloads, weather and feeds (the feeds' own services, owned by the
  // window as a child object); unset, the schedule's defaults run.
  MainTimerServices* feeds = nullptr;
  // The return to today (the PC clock jumped) and the day change (midnight
  // passed), as the calendar installs them.
  std::function<void()> returnToToday;
  std::function<void()> dayChanged;
  // Alarm 1..4 was snoozed or switched off (the alarm controls follow).
  std::function<void(int slot)> alarmChanged;
  // The daylight states of the favourites (slots 1..8) and the home,
  // whenever one changes, for the world clocks.
  std::function<void(const std::array<bool, 8>&, bool)> daylightStatesChanged;
  // The clock check with the time server (see MainTimerServices).
  std::function<std::string()> synchronisePcClock;
  // What the alarm clocks end the session through (the tools' power
  // commands); unset, logind is asked directly.
  std::shared_ptr<LoginManager> alarmSessionManager;
  // The every-tick New Year countdown of the Clocks tab.
  std::function<void()> updateAboutCountdown;
  // After each run of the minute's status, in the order they were added:
  // the tabs take their texts.
  std::vector<std::function<void(const MinuteStatus&)>> minuteStatusShown;
  // Whether something shown now shows a text the tick changes every second
  // (the main timer then ticks every second; else it sleeps to the next
  // instant with work). Each subsystem adds its own.
  std::vector<std::function<bool()>> secondsShown;
};

class MainTimerHost {
 public:
  MainTimerHost();
  ~MainTimerHost();
  MainTimerHost(const MainTimerHost&) = delete;
  MainTimerHost& operator=(const MainTimerHost&) = delete;

  // Makes the schedule with the four alarm clocks, runs its first tick by
  // hand and starts `Timer1` (a child of the window, so it stops with it),
  // aimed at the next tick. The window's stop ends the ticking.
  void Start(TForm1& window, ProgramCore& core, const std::filesystem::path& programFolder,
             const std::array<AlarmClockSlot, 4>& alarms = {});
  // One tick (`TForm1::Timer1Timer`); nothing before the start or once the
  // program is stopping.
  void Timer1Timer();
  // Null until the start.
  MainTimerSchedule* Schedule() const { return schedule_.get(); }
  QTimer* Timer1() const { return timer1_; }
  // Runs every follower of the minute's status with `status`.
  void ShowMinuteStatus() const;
  // Something the next tick reads changed (a refresh or the weather asked
  // for, an alarm set, a page or the window shown or hidden): once the
  // present event is handled, `Timer1` is aimed again. Nothing while it is
  // stopped.
  void Poke();
  // Whether a tick every second is wanted now (see secondsShown).
  bool SecondsShown() const;

  MainTimerSettings settings;
  // The sun and moon status of each tick: its inputs (the home location and
  // the options), its texts, and the tabs' parts of it.
  MinuteStatusSettings statusSettings;
  MinuteStatus status;
  MinuteStatusHooks statusHooks;
  MainTimerLinks links;

 private:
  TForm1* window_ = nullptr;
  std::unique_ptr<FormTimerServices> services_;
  std::unique_ptr<MainTimerSchedule> schedule_;
  QTimer* timer1_ = nullptr;
  DateTime aimedAt_ = 0;
  bool pokeQueued_ = false;
  bool stopped_ = false;

  // Starts `Timer1` for the next tick due after now.
  void Aim();
  void Timer1Fired();
};

}  // namespace orbisal
