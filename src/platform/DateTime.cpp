#include "platform/ClassicFormat.h"
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

namespace orbisal {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

std::string DateText(int year, int month, int day) {
  return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}

std::string TimeText(int hour, int minute, int second, int millisecond) {
  return std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second) +
         "." + std::to_string(millisecond);
}

// Splits a date-time into its day count and the milliseconds of its time of
// day, rounding to the nearest millisecond first (so 0.99999999999 is the
// next midnight, as the clock would show it).
void Split(DateTime value, int& day, int& msOfDay) {
  if (!std::isfinite(value) || value <= kMinDateDay - 1.0 || value >= kMaxDateDay + 1.0) {
    throw EConvertError("date-time value " + ClassicFormat("%f", value) + " lies outside the years 1 to 9999");
  }
  const std::int64_t total = std::llround(value * static_cast<double>(kMsPerDay));
  const std::int64_t whole = total / kMsPerDay;  // truncates towards zero
  const std::int64_t rest = total % kMsPerDay;
  if (whole < kMinDateDay || whole > kMaxDateDay) {
    throw EConvertError("date-time value " + ClassicFormat("%f", value) + " lies outside the years 1 to 9999");
  }
  day = static_cast<int>(whole);
  msOfDay = static_cast<int>(rest < 0 ? -rest : rest);
}

int FloorMod(int a, int b) {
  const int r = a % b;
  return r < 0 ? r + b : r;
}

const Clock* g_currentClock = nullptr;
std::shared_ptr<const CivilZone> g_civilZone;

// Days from 30/12/1899 to the Unix epoch, 1/1/1970.
constexpr double kUnixEpochDay = 25569.0;

// The system zone's offset at a UTC instant, in days.
double SystemOffsetAt(DateTime utc) {
  const double seconds = std::floor((utc - kUnixEpochDay) * kSecondsPerDay);
  if (!std::isfinite(seconds)) return 0;
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<double>(local.tm_gmtoff) / kSecondsPerDay;
}

double OffsetAt(DateTime utc) { return g_civilZone ? g_civilZone->OffsetAt(utc) : SystemOffsetAt(utc); }

DateTime SystemUtcNow() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochDay + static_cast<double>(ms) / kMillisecondsPerDay;
}

class LocalSystemClock : public Clock {
 public:
  DateTime Now() const override { return CivilFromUtc(UtcNow()); }
  DateTime UtcNow() const override { return SystemUtcNow(); }
};

}  // namespace

CivilDate CivilFromDayNumber(int dayNumber) {
  // Hinnant's civil_from_days, counted from 1 March of year 0.
  const int z = dayNumber + 693899;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;                                      // [0, 146096]
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
  const int mp = (5 * doy + 2) / 153;                                    // [0, 11]
  CivilDate date;
  date.day = doy - (153 * mp + 2) / 5 + 1;
  date.month = mp < 10 ? mp + 3 : mp - 9;
  date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

bool TryEncodeDate(int year, int month, int day, DateTime& result) {
  if (!IsValidDate(year, month, day)) return false;
  result = DayNumber(year, month, day);
  return true;
}

DateTime EncodeDate(int year, int month, int day) {
  DateTime result = 0;
  if (!TryEncodeDate(year, month, day, result)) {
    throw EConvertError("not a valid date: " + DateText(year, month, day));
  }
  return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& result) {
  if (!IsValidTime(hour, minute, second, millisecond)) return false;
  const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  result = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
  return true;
}

DateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  DateTime result = 0;
  if (!TryEncodeTime(hour, minute, second, millisecond, result)) {
    throw EConvertError("not a valid time: " + TimeText(hour, minute, second, millisecond));
  }
  return result;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, DateTime& result) {
  DateTime date = 0;
  DateTime time = 0;
  if (!TryEncodeDate(year, month, day, date) ||
      !TryEncodeTime(hour, minute, second, millisecond, time)) {
    return false;
  }
  result = ComposeDateTime(date, time);
  return true;
}

DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                        int millisecond) {
  return ComposeDateTime(EncodeDate(year, month, day),
                         EncodeTime(hour, minute, second, millisecond));
}

DateTime ComposeDateTime(DateTime date, DateTime time) {
  return date < 0 ? date - time : date + time;
}

int DayNumberOf(DateTime value) {
  int day = 0;
  int ms = 0;
  Split(value, day, ms);
  return day;
}

DateTime DateOf(DateTime value) { return DayNumberOf(value); }

DateTime TimeOf(DateTime value) {
  int day = 0;
  int ms = 0;
  Split(value, day, ms);
  return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

CivilDate DecodeDate(DateTime value) { return CivilFromDayNumber(DayNumberOf(value)); }

ClockTime DecodeTime(DateTime value) {
  CivilDate date;
  ClockTime time;
  DecodeDateTime(value, date, time);
  return time;
}

void DecodeDateTime(DateTime value, CivilDate& date, ClockTime& time) {
  int day = 0;
  int ms = 0;
  Split(value, day, ms);
  date = CivilFromDayNumber(day);
  time.millisecond = ms % 1000;
  ms /= 1000;
  time.second = ms % 60;
  ms /= 60;
  time.minute = ms % 60;
  time.hour = ms / 60;
}

int DayOfWeek(DateTime value) {
  // Day 0 (30/12/1899) was a Saturday.
  return FloorMod(DayNumberOf(value) + 6, 7) + 1;
}

int WeekdayFromMonday(DateTime value) { return FloorMod(DayNumberOf(value) + 5, 7); }

DateTime IncMonth(DateTime value, int months) {
  const CivilDate date = DecodeDate(value);
  const long long index = date.year * 12LL + (date.month - 1) + months;
  const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = static_cast<int>(index - year * 12) + 1;
  if (year < 1 || year > 9999) {
    throw EConvertError("month step of " + std::to_string(months) +
                       " leaves the years 1 to 9999");
  }
  const int y = static_cast<int>(year);
  const int day = date.day < DaysInMonth(y, month) ? date.day : DaysInMonth(y, month);
  return ComposeDateTime(DayNumber(y, month, day), TimeOf(value));
}

void SetCivilZone(std::shared_ptr<const CivilZone> zone) { g_civilZone = std::move(zone); }

DateTime CivilFromUtc(DateTime utc) { return utc + OffsetAt(utc); }

DateTime UtcFromCivil(DateTime civil) {
  // The offset of the instant first guessed, then of the instant that gives:
  // the second guess is right outside the hour a change skips or repeats.
  const DateTime guess = civil - OffsetAt(civil);
  return civil - OffsetAt(guess);
}

ScopedCivilZone::ScopedCivilZone(std::shared_ptr<const CivilZone> zone) : previous_(g_civilZone) {
  g_civilZone = std::move(zone);
}

ScopedCivilZone::~ScopedCivilZone() { g_civilZone = std::move(previous_); }

const Clock& SystemClock() {
  static const LocalSystemClock clock;
  return clock;
}

const Clock& CurrentClock() { return g_currentClock ? *g_currentClock : SystemClock(); }

ScopedClock::ScopedClock(const Clock& clock) : previous_(g_currentClock) {
  g_currentClock = &clock;
}

ScopedClock::~ScopedClock() { g_currentClock = previous_; }

DateTime Now() { return CurrentClock().Now(); }

DateTime UtcNow() { return CurrentClock().UtcNow(); }

DateTime Date() { return DateOf(Now()); }

DateTime Time() { return TimeOf(Now()); }

}  // namespace orbisal
