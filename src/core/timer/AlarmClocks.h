#pragma once

// The decisions of the four alarm clocks: which alarm rings in a check, what
// it does, and where a snooze moves it. The main timer calls them from its
// alarm check every tick; sounds, boxes and the end of the session are its
// services.
//
// An alarm rings when its moment lies in (the last check, now]: a tick that
// comes late (a download or a dialog held the one thread) still rings the
// alarm whose second it skipped, and no alarm rings twice for one moment.
//
// The alarm's action is stored by a fixed identifier, the same whichever
// optional sounds are installed; the sound list shows only the entries
// whose sound exists but carries each entry's identifier.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {

// Fixed action identifiers ("Sound: " in the settings).
enum class AlarmAction : int {
  Notify = 0,
  DrumRoll = 1,
  UserSound = 2,
  None = 3,
  Alarm = 4,  // loops until the box is answered
  LaserBeam = 5,
  Honk = 6,
  Rooster = 7,
  ShutDownPc = 8,
  HibernatePc = 9,
  LogOffPc = 10,
};
inline constexpr int kAlarmActionCount = 11;

struct AlarmSoundEntry {
  AlarmAction action;
  const char* text;  // "Notify", "Drum Roll", ...
  const char* file;  // program-relative sound, nullptr when none
};

// The sound list: "Notify", "Drum Roll", "User Sound", "None", the optional
// "Alarm", "Laser Beam", "Honk" and "Rooster" when their files exist, then
// "Shut Down PC", "Hibernate PC" and "Log Off PC".
std::vector<AlarmSoundEntry> AlarmSoundList(const std::function<bool(const std::string&)>& soundExists);
// The entry of an identifier; the "None" entry for an unknown one.
const AlarmSoundEntry& AlarmSoundOf(int action);
// The position of the action in a list; -1 when the list lacks it.
int AlarmListIndex(const std::vector<AlarmSoundEntry>& list, int action);
bool AlarmEndsSession(int action);

enum class AlarmKind {
  kDaily,  // time on, date off: every day at its time, stays armed
  kDated,  // both on: at its time on its date, stays armed
  kDay,    // date on, time off: once on its date, whatever the time; then disarmed
  kNever,  // both off
};
AlarmKind KindOfAlarm(bool dateEnabled, bool timeEnabled);

struct AlarmMoment {
  AlarmKind kind = AlarmKind::kNever;
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  friend bool operator==(const AlarmMoment&, const AlarmMoment&) = default;
};

// Whether the alarm rings in a check covering (lastChecked, now] (local
// date-times). A clock set back (now before lastChecked) rings nothing. A
// day alarm rings whenever now's date is its date. An alarm whose date is no
// date never rings.
bool AlarmDue(const AlarmMoment& alarm, DateTime lastChecked, DateTime now);

// The first whole second t after `after` for which a check covering
// (after, t] rings the alarm (AlarmDue), in days like `after`; none when no
// later check rings it. A day alarm on today's date rings at the next
// second, one on a later date at its midnight.
std::optional<DateTime> NextAlarmRinging(const AlarmMoment& alarm, DateTime after);

// The alarm moved on by `minutes`: a dated alarm on its full date and time
// (23:58 on 31 December + 5 is 00:03 on 1 January), a daily one on its time
// of day. Seconds stay.
AlarmMoment SnoozeAlarm(const AlarmMoment& alarm, int minutes);

// The power request of a session-ending action. Never forced: logind asks
// for authorisation where its policy wants one.
enum class PowerRequest { kNone, kPowerOff, kHibernate, kLogOff };
PowerRequest PowerRequestOf(int action);

// What ends the session, as the desktop's login manager offers it.
class LoginManager {
 public:
  virtual ~LoginManager() = default;
  // Each returns false with `error` set when the request was refused.
  virtual bool PowerOff(std::string& error) = 0;
  virtual bool Hibernate(std::string& error) = 0;
  virtual bool TerminateSession(std::string& error) = 0;
};

// Ends the session for an alarm only after the user confirmed: `confirm`
// shows the request with a countdown the user can cancel and returns true
// when it ran out or was accepted. Returns what was sent ("" when nothing
// was) and the manager's error in `error`.
PowerRequest EndSessionForAlarm(int action, const std::function<bool(PowerRequest)>& confirm,
                                LoginManager& manager, std::string& error);

// The confirmation's text for a request, e.g. "Your Orbisal alarm will turn
// off the computer in 30 seconds."
std::string PowerRequestText(PowerRequest request, int secondsLeft);

}  // namespace orbisal
