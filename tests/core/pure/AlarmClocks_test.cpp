/*
 * Checks the alarm arithmetic and the actions an alarm can start, with fixed moments in place of
 * the system clock. One group covers time: the kind of an alarm, its next ringing, whether it
 * falls between two checks, and its snoozed moment. The other covers the list of sounds and
 * actions, and the requests that end a session, which pass through a confirmation callback to a
 * recording login manager. The next-ringing test feeds its result back into the due check, so the
 * two functions must agree on where a second begins.
 */
#include "core/timer/AlarmClocks.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

DateTime At(int y, int mo, int d, int h, int mi, int s) { return EncodeDateTime(y, mo, d, h, mi, s); }

// A daily alarm leaves its date at zero and a day alarm leaves its time at zero; the kind tells
// which fields count. The snooze test compares whole moments, so these unused zeros must survive a
// snooze too.
AlarmMoment Daily(int h, int m, int s) { return {AlarmKind::kDaily, 0, 0, 0, h, m, s}; }
AlarmMoment Dated(int y, int mo, int d, int h, int m, int s) { return {AlarmKind::kDated, y, mo, d, h, m, s}; }
AlarmMoment DayAlarm(int y, int mo, int d) { return {AlarmKind::kDay, y, mo, d, 0, 0, 0}; }

TEST(AlarmClocks, KindsFollowTheDateAndTimeSwitches) {
  EXPECT_EQ(KindOfAlarm(false, true), AlarmKind::kDaily);
  EXPECT_EQ(KindOfAlarm(true, true), AlarmKind::kDated);
  EXPECT_EQ(KindOfAlarm(true, false), AlarmKind::kDay);
  EXPECT_EQ(KindOfAlarm(false, false), AlarmKind::kNever);
}

// The instant a main timer that sleeps between its due instants must wake
// for an alarm: the check there rings it, a check one second earlier does
// not.
TEST(AlarmClocks, TheNextRingingIsTheFirstSecondWhoseCheckRingsTheAlarm) {
  // An empty next means the alarm will not ring again after the given instant.
  struct Case {
    const char* what;
    AlarmMoment alarm;
    DateTime after;
    std::optional<DateTime> next;
  } const cases[] = {
      {"daily, later today", Daily(7, 30, 15), At(2024, 5, 3, 7, 29, 0), At(2024, 5, 3, 7, 30, 15)},
      {"daily, the second before", Daily(7, 30, 15), At(2024, 5, 3, 7, 30, 14), At(2024, 5, 3, 7, 30, 15)},
      {"daily, just rung: tomorrow", Daily(7, 30, 15), At(2024, 5, 3, 7, 30, 15), At(2024, 5, 4, 7, 30, 15)},
      {"daily, a fraction into its second", Daily(7, 30, 15), At(2024, 5, 3, 7, 30, 14) + 0.4 / 86400,
       At(2024, 5, 3, 7, 30, 15)},
      {"daily, midnight", Daily(0, 0, 0), At(2024, 12, 31, 23, 59, 30), At(2025, 1, 1, 0, 0, 0)},
      {"dated, ahead", Dated(2024, 5, 9, 6, 0, 5), At(2024, 5, 3, 7, 0, 0), At(2024, 5, 9, 6, 0, 5)},
      {"dated, passed", Dated(2024, 5, 3, 6, 0, 5), At(2024, 5, 3, 7, 0, 0), std::nullopt},
      {"day alarm, today: the next second", DayAlarm(2024, 5, 3), At(2024, 5, 3, 7, 0, 0), At(2024, 5, 3, 7, 0, 1)},
      {"day alarm, a later day: its midnight", DayAlarm(2024, 5, 5), At(2024, 5, 3, 7, 0, 0),
       At(2024, 5, 5, 0, 0, 0)},
      {"day alarm, its last second gone", DayAlarm(2024, 5, 3), At(2024, 5, 3, 23, 59, 59), std::nullopt},
      {"day alarm, passed", DayAlarm(2024, 5, 1), At(2024, 5, 3, 7, 0, 0), std::nullopt},
      {"never", AlarmMoment{}, At(2024, 5, 3, 7, 0, 0), std::nullopt},
  };
  // The row 0.4 seconds into 7:30:14 still expects 7:30:15 exactly: the result lies on a whole
  // second, not a whole second after the start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<DateTime> next = NextAlarmRinging(c.alarm, c.after);
    // Both optionals must agree before either is read; past the check below, the expected value is
    // known to exist as well.
    ASSERT_EQ(next.has_value(), c.next.has_value());
    if (!next) continue;
    // A DateTime counts days in floating point, so one second is 1/86400 and the tolerance here is
    // a millisecond. Exact equality could fail on rounding alone.
    EXPECT_NEAR(*next, *c.next, 1e-3 / 86400);
    EXPECT_TRUE(AlarmDue(c.alarm, c.after, *next));
    // Waking a second early must not ring. For 7:30:15 the check at 7:30:14 is false, so a timer
    // that slept until a slightly early instant would miss the alarm at that check.
    EXPECT_FALSE(AlarmDue(c.alarm, c.after, *next - 1.0 / 86400));
  }
}

TEST(AlarmClocks, AnAlarmRingsWhenItsMomentLiesSinceTheLastCheck) {
  // The span between two checks excludes its start and includes its end. With an alarm at 7:30:00,
  // a check from 7:29:59 to 7:30:00 rings and the following one from 7:30:00 to 7:30:01 does not,
  // so one moment rings once. A late check from 7:29:58 to 7:30:04 still catches it, and a clock
  // set back gives a span that holds nothing.
  struct Case {
    const char* what;
    AlarmMoment alarm;
    DateTime last, now;
    bool rings;
  } const cases[] = {
      {"daily, the tick of its second", Daily(7, 30, 0), At(2024, 5, 3, 7, 29, 59), At(2024, 5, 3, 7, 30, 0), true},
      {"daily, the tick after", Daily(7, 30, 0), At(2024, 5, 3, 7, 30, 0), At(2024, 5, 3, 7, 30, 1), false},
      {"daily, a long tick skipped its second", Daily(7, 30, 0), At(2024, 5, 3, 7, 29, 58),
       At(2024, 5, 3, 7, 30, 4), true},
      {"daily, before its time", Daily(7, 30, 0), At(2024, 5, 3, 7, 29, 50), At(2024, 5, 3, 7, 29, 59), false},
      {"daily, across midnight", Daily(0, 0, 0), At(2024, 5, 3, 23, 59, 59), At(2024, 5, 4, 0, 0, 0), true},
      {"daily, the clock set back", Daily(7, 30, 0), At(2024, 5, 3, 7, 30, 5), At(2024, 5, 3, 7, 29, 0), false},
      {"dated, on its date", Dated(2024, 5, 3, 7, 30, 0), At(2024, 5, 3, 7, 29, 59), At(2024, 5, 3, 7, 30, 0),
       true},
      {"dated, another date", Dated(2024, 5, 4, 7, 30, 0), At(2024, 5, 3, 7, 29, 59), At(2024, 5, 3, 7, 30, 0),
       false},
      {"dated, passed long ago", Dated(2020, 5, 3, 7, 30, 0), At(2024, 5, 3, 7, 29, 59),
       At(2024, 5, 3, 7, 30, 0), false},
      {"dated, no valid date", Dated(0, 0, 0, 7, 30, 0), At(2024, 5, 3, 7, 29, 59), At(2024, 5, 3, 7, 30, 0),
       false},
      {"day alarm, any time of its date", DayAlarm(2024, 5, 3), At(2024, 5, 3, 15, 0, 0),
       At(2024, 5, 3, 15, 0, 1), true},
      {"day alarm, another date", DayAlarm(2024, 5, 4), At(2024, 5, 3, 15, 0, 0), At(2024, 5, 3, 15, 0, 1),
       false},
      {"neither date nor time", AlarmMoment{}, At(2024, 5, 3, 0, 0, 0), At(2024, 5, 4, 0, 0, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(AlarmDue(c.alarm, c.last, c.now), c.rings) << c.what;
}

TEST(AlarmClocks, SnoozeMovesTheFullMoment) {
  // A daily alarm wraps within the day, 23:58 plus 5 minutes giving 0:03 with no date, while a
  // dated one carries into the date. 2024 is a leap year, so 28 February 23:55:30 plus 10 minutes
  // lands on the 29th. Seconds are kept.
  struct Case {
    const char* what;
    AlarmMoment alarm;
    int minutes;
    AlarmMoment expected;
  } const cases[] = {
      {"daily by 5", Daily(7, 30, 15), 5, Daily(7, 35, 15)},
      {"daily by 10 past the hour", Daily(7, 55, 0), 10, Daily(8, 5, 0)},
      {"daily past midnight", Daily(23, 58, 0), 5, Daily(0, 3, 0)},
      {"dated past midnight moves to the next day", Dated(2024, 12, 31, 23, 58, 0), 5,
       Dated(2025, 1, 1, 0, 3, 0)},
      {"dated by 10", Dated(2024, 2, 28, 23, 55, 30), 10, Dated(2024, 2, 29, 0, 5, 30)},
  };
  for (const Case& c : cases) EXPECT_EQ(SnoozeAlarm(c.alarm, c.minutes), c.expected) << c.what;

  // The snoozed dated alarm rings again after midnight.
  const AlarmMoment snoozed = SnoozeAlarm(Dated(2024, 12, 31, 23, 58, 0), 5);
  EXPECT_TRUE(AlarmDue(snoozed, At(2025, 1, 1, 0, 2, 59), At(2025, 1, 1, 0, 3, 0)));
}

TEST(AlarmClocks, ActionsKeepTheirIdentifiersWhenOptionalSoundsAreMissing) {
  const auto all = AlarmSoundList([](const std::string&) { return true; });
  ASSERT_EQ(all.size(), 11u);
  // With every file present, position and identifier coincide. The identifier is the number to
  // keep, because positions shift as soon as a file is missing.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<int>(all[i].action), static_cast<int>(i));

  // The predicate receives the file name as the list spells it, with a backslash, so the
  // comparison must use the same spelling.
  const auto noLaser = AlarmSoundList([](const std::string& f) { return f != "Sounds\\LASER.WAV"; });
  ASSERT_EQ(noLaser.size(), 10u);
  EXPECT_STREQ(noLaser[5].text, "Honk");
  EXPECT_EQ(noLaser[5].action, AlarmAction::Honk);
  // Hibernate has identifier 9 but stands at position 8 once the laser entry before it is gone. An
  // action absent from the list gives -1.
  EXPECT_EQ(AlarmListIndex(noLaser, static_cast<int>(AlarmAction::HibernatePc)), 8);
  EXPECT_EQ(AlarmListIndex(noLaser, static_cast<int>(AlarmAction::LaserBeam)), -1);
  EXPECT_STREQ(AlarmSoundOf(9).text, "Hibernate PC");
  EXPECT_EQ(AlarmSoundOf(9).file, nullptr);
  EXPECT_STREQ(AlarmSoundOf(6).file, "Sounds\\HONK.WAV");

  // An empty predicate is accepted and yields the shorter list of seven; it must not be called, as
  // calling an empty std::function throws.
  const auto none = AlarmSoundList({});
  ASSERT_EQ(none.size(), 7u);
  EXPECT_EQ(none[4].action, AlarmAction::ShutDownPc);
  EXPECT_EQ(PowerRequestOf(static_cast<int>(none[4].action)), PowerRequest::kPowerOff);
}

// Stands in for the system's login manager: two requests succeed, and ending the session is
// refused with an error text.
class FakeLogin : public LoginManager {
 public:
  bool PowerOff(std::string&) override { return Record("PowerOff"); }
  bool Hibernate(std::string&) override { return Record("Hibernate"); }
  bool TerminateSession(std::string& error) override {
    error = "not allowed";
    // The call is recorded although it fails, so the log-off row below can still see that the
    // request arrived.
    Record("TerminateSession");
    return false;
  }
  std::vector<std::string> calls;

 private:
  bool Record(const char* call) {
    calls.push_back(call);
    return true;
  }
};

TEST(AlarmClocks, PowerActionsReachTheLoginManagerOnlyAfterConfirmation) {
  struct Case {
    AlarmAction action;
    bool confirmed;
    const char* call;  // nullptr: nothing reaches the manager
  } const cases[] = {
      {AlarmAction::ShutDownPc, true, "PowerOff"},   {AlarmAction::HibernatePc, true, "Hibernate"},
      {AlarmAction::LogOffPc, true, "TerminateSession"}, {AlarmAction::ShutDownPc, false, nullptr},
      {AlarmAction::HibernatePc, false, nullptr},     {AlarmAction::Notify, true, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh manager for each row keeps calls of earlier rows out of the count.
    FakeLogin login;
    std::vector<PowerRequest> asked;
    std::string error;
    EndSessionForAlarm(static_cast<int>(c.action),
                       [&](PowerRequest r) {
                         asked.push_back(r);
                         return c.confirmed;
                       },
                       login, error);
    if (c.call) {
      ASSERT_EQ(login.calls.size(), 1u);
      EXPECT_EQ(login.calls[0], c.call);
    } else {
      EXPECT_TRUE(login.calls.empty()) << static_cast<int>(c.action);
    }
    // The question comes once for an action that ends the session, whether or not it is then
    // confirmed, and not at all for a plain notification.
    EXPECT_EQ(asked.size(), AlarmEndsSession(static_cast<int>(c.action)) ? 1u : 0u);
  }
  FakeLogin login;
  std::string error;
  // A confirmed request that the manager refuses comes back as kNone, with the manager's reason in
  // the error string.
  EXPECT_EQ(EndSessionForAlarm(10, [](PowerRequest) { return true; }, login, error), PowerRequest::kNone);
  EXPECT_EQ(error, "not allowed");
  EXPECT_EQ(PowerRequestText(PowerRequest::kHibernate, 30), "Your Orbisal alarm will hibernate the computer in 30 seconds.");
}

}  // namespace
}  // namespace orbisal
