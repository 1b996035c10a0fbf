/*
 * Decides when an alarm rings, which sound or power request belongs to its action, and where a
 * snooze moves it. Moments are turned from fractional days into whole seconds, so the comparisons
 * are exact. AlarmDue answers for a check that is happening now, while NextAlarmRinging predicts
 * the first check that would ring, which the main timer uses to plan its next tick. The functions
 * keep no state: the caller holds the alarms and the time of the last check.
 */
#include "core/timer/AlarmClocks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orbisal {
namespace {

// The rows must stand in the order of the identifiers, since AlarmSoundOf uses the action as the
// index.
constexpr std::array<AlarmSoundEntry, kAlarmActionCount> kEntries = {{
    {AlarmAction::Notify, "Notify", "Sounds\\NOTIFY.WAV"},
    {AlarmAction::DrumRoll, "Drum Roll", "Sounds\\DRUM.WAV"},
    {AlarmAction::UserSound, "User Sound", nullptr},
    {AlarmAction::None, "None", nullptr},
    {AlarmAction::Alarm, "Alarm", "Sounds\\ALARM.WAV"},
    {AlarmAction::LaserBeam, "Laser Beam", "Sounds\\LASER.WAV"},
    {AlarmAction::Honk, "Honk", "Sounds\\HONK.WAV"},
    {AlarmAction::Rooster, "Rooster", "Sounds\\ROOSTER.WAV"},
    {AlarmAction::ShutDownPc, "Shut Down PC", nullptr},
    {AlarmAction::HibernatePc, "Hibernate PC", nullptr},
    {AlarmAction::LogOffPc, "Log Off PC", nullptr},
}};

using Seconds = long long;
constexpr Seconds kDay = 86400;

// Rounding, not cutting, matters here: a whole second stored as a fraction of a day can come out
// slightly below itself and would lose a second.
Seconds ToSeconds(DateTime t) { return std::llround(t * static_cast<double>(kDay)); }

// Leaves `at` untouched and returns false when year, month and day form no date.
bool MomentSeconds(const AlarmMoment& a, Seconds& at) {
  DateTime date = 0;
  if (!TryEncodeDate(a.year, a.month, a.day, date)) return false;
  at = ToSeconds(date) + a.hour * 3600LL + a.minute * 60LL + a.second;
  return true;
}

// Plain division cuts toward zero, which would put a second before day 0 on the wrong day:
// FloorDiv(-1, 86400) is -1, not 0.
Seconds FloorDiv(Seconds a, Seconds b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::vector<AlarmSoundEntry> AlarmSoundList(const std::function<bool(const std::string&)>& soundExists) {
  std::vector<AlarmSoundEntry> list;
  for (const AlarmSoundEntry& e : kEntries) {
    const int id = static_cast<int>(e.action);
    // Identifiers 4 to 7 are the optional sounds. An empty soundExists hides them as well. The
    // range test comes first, so entries whose file is nullptr never reach the callback's string
    // argument.
    if (id >= 4 && id <= 7 && !(soundExists && soundExists(e.file))) continue;
    list.push_back(e);
  }
  return list;
}

const AlarmSoundEntry& AlarmSoundOf(int action) {
  if (action < 0 || action >= kAlarmActionCount) return kEntries[static_cast<std::size_t>(AlarmAction::None)];
  return kEntries[static_cast<std::size_t>(action)];
}

// Position and identifier differ once optional sounds are left out: with all four gone, ShutDownPc
// (8) stands at position 4.
int AlarmListIndex(const std::vector<AlarmSoundEntry>& list, int action) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (static_cast<int>(list[i].action) == action) return static_cast<int>(i);
  return -1;
}

bool AlarmEndsSession(int action) { return action >= 8 && action <= 10; }

AlarmKind KindOfAlarm(bool dateEnabled, bool timeEnabled) {
  if (timeEnabled) return dateEnabled ? AlarmKind::kDated : AlarmKind::kDaily;
  return dateEnabled ? AlarmKind::kDay : AlarmKind::kNever;
}

bool AlarmDue(const AlarmMoment& alarm, DateTime lastChecked, DateTime now) {
  const Seconds last = ToSeconds(lastChecked), current = ToSeconds(now);
  // Two checks within the same second also end here, so a moment already covered can't ring again.
  if (current <= last) return false;
  switch (alarm.kind) {
    case AlarmKind::kNever: return false;
    case AlarmKind::kDay: {
      // The last check plays no part in this case, so a day alarm is due at each later second of
      // its date until the caller switches it off, as CheckAlarmClocks does.
      const CivilDate today = DecodeDate(now);
      return today.year == alarm.year && today.month == alarm.month && today.day == alarm.day;
    }
    case AlarmKind::kDated: {
      Seconds at = 0;
      return MomentSeconds(alarm, at) && at > last && at <= current;
    }
    case AlarmKind::kDaily: {
      const Seconds timeOfDay = alarm.hour * 3600LL + alarm.minute * 60LL + alarm.second;
      if (timeOfDay < 0 || timeOfDay >= kDay) return false;
      // The first ringing after the last check.
      Seconds at = FloorDiv(last, kDay) * kDay + timeOfDay;
      // Today's time has already been covered, so the next one is tomorrow's. With a last check at
      // 23:59:58, an alarm for 0:00:00 and now 0:00:02, the moment moves to the coming midnight
      // and rings. However long the gap, one check rings once.
      if (at <= last) at += kDay;
      return at <= current;
    }
  }
  return false;
}

// Mirrors the cases of AlarmDue and must change together with it; otherwise the main timer could
// sleep past a ringing or wake for none.
std::optional<DateTime> NextAlarmRinging(const AlarmMoment& alarm, DateTime after) {
  const Seconds last = ToSeconds(after);
  const auto days = [](Seconds at) { return static_cast<double>(at) / static_cast<double>(kDay); };
  switch (alarm.kind) {
    case AlarmKind::kNever: return std::nullopt;
    case AlarmKind::kDay: {
      DateTime date = 0;
      if (!TryEncodeDate(alarm.year, alarm.month, alarm.day, date)) return std::nullopt;
      const Seconds start = ToSeconds(date), end = start + kDay;
      // The earliest second a later check can cover is last + 1. Once that reaches the following
      // midnight, the date is over.
      if (last + 1 >= end) return std::nullopt;
      return days(std::max(last + 1, start));
    }
    case AlarmKind::kDated: {
      Seconds at = 0;
      if (!MomentSeconds(alarm, at) || at <= last) return std::nullopt;
      return days(at);
    }
    case AlarmKind::kDaily: {
      const Seconds timeOfDay = alarm.hour * 3600LL + alarm.minute * 60LL + alarm.second;
      if (timeOfDay < 0 || timeOfDay >= kDay) return std::nullopt;
      Seconds at = FloorDiv(last, kDay) * kDay + timeOfDay;
      if (at <= last) at += kDay;
      return days(at);
    }
  }
  return std::nullopt;
}

AlarmMoment SnoozeAlarm(const AlarmMoment& alarm, int minutes) {
  AlarmMoment next = alarm;
  Seconds at = 0;
  // A dated alarm whose date is invalid falls through to the time-of-day path below, which leaves
  // the date fields alone.
  if (alarm.kind == AlarmKind::kDated && MomentSeconds(alarm, at)) {
    at += minutes * 60LL;
    const DateTime moved = static_cast<double>(at) / static_cast<double>(kDay);
    const CivilDate date = DecodeDate(moved);
    // The time is taken from the whole seconds, not decoded from the fractional day, so no
    // rounding can shift it: 29130 seconds split into 8:05:30.
    const Seconds timeOfDay = at - FloorDiv(at, kDay) * kDay;
    next.year = date.year;
    next.month = date.month;
    next.day = date.day;
    next.hour = static_cast<int>(timeOfDay / 3600);
    next.minute = static_cast<int>(timeOfDay / 60 % 60);
    next.second = static_cast<int>(timeOfDay % 60);
    return next;
  }
  next.minute += minutes;
  while (next.minute > 59) {
    next.minute -= 60;
    // The hour wraps without touching a date: 23:55 plus 10 minutes becomes 0:05.
    if (++next.hour > 23) next.hour -= 24;
  }
  return next;
}

PowerRequest PowerRequestOf(int action) {
  switch (action) {
    case 8: return PowerRequest::kPowerOff;
    case 9: return PowerRequest::kHibernate;
    case 10: return PowerRequest::kLogOff;
    default: return PowerRequest::kNone;
  }
}

PowerRequest EndSessionForAlarm(int action, const std::function<bool(PowerRequest)>& confirm, LoginManager& manager,
                                std::string& error) {
  error.clear();
  const PowerRequest request = PowerRequestOf(action);
  // Nothing is sent without a confirmation, and an empty `confirm` counts as a refusal.
  if (request == PowerRequest::kNone || !confirm || !confirm(request)) return PowerRequest::kNone;
  bool sent = false;
  switch (request) {
    case PowerRequest::kPowerOff: sent = manager.PowerOff(error); break;
    case PowerRequest::kHibernate: sent = manager.Hibernate(error); break;
    case PowerRequest::kLogOff: sent = manager.TerminateSession(error); break;
    case PowerRequest::kNone: break;
  }
  // kNone covers an action that ends no session, a cancelled countdown and a refused request. Only
  // the refusal gets as far as the manager, which then describes it in `error`.
  return sent ? request : PowerRequest::kNone;
}

std::string PowerRequestText(PowerRequest request, int secondsLeft) {
  // The last arm also takes kNone, so the text fits only a real request.
  const char* what = request == PowerRequest::kPowerOff    ? "turn off the computer"
                     : request == PowerRequest::kHibernate ? "hibernate the computer"
                                                            : "log you off";
  return std::string("Your Orbisal alarm will ") + what + " in " + std::to_string(secondsLeft) +
         (secondsLeft == 1 ? " second." : " seconds.");
}

}  // namespace orbisal
