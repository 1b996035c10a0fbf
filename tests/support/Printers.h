#pragma once

// Failure messages show the program's small value types as text
// ("2024-03-07", "day 5 month 4", "12:30:00.000") instead of a dump of their
// bytes. The printers go by the members a type has, so one covers every
// date-like struct of every layer without naming its header.

#include <iomanip>
#include <ostream>

namespace orbisal {

template <typename T>
concept PrintedAsDate = requires(const T& v) {
  v.year;
  v.month;
  v.day;
};

template <typename T>
concept PrintedAsDayAndMonth = !PrintedAsDate<T> && requires(const T& v) {
  v.day;
  v.month;
};

template <typename T>
concept PrintedAsClockTime = requires(const T& v) {
  v.hour;
  v.minute;
  v.second;
};

template <typename T>
concept PrintedAsEdges = requires(const T& v) {
  v.left;
  v.top;
  v.right;
  v.bottom;
};

template <PrintedAsDate T>
void PrintTo(const T& d, std::ostream* os) {
  *os << d.year << '-' << std::setfill('0') << std::setw(2) << d.month << '-' << std::setw(2) << d.day
      << std::setfill(' ');
}

template <PrintedAsDayAndMonth T>
void PrintTo(const T& d, std::ostream* os) {
  *os << "day " << d.day << " month " << d.month;
  if constexpr (requires { d.weekday; }) *os << " weekday " << d.weekday;
}

template <PrintedAsClockTime T>
void PrintTo(const T& t, std::ostream* os) {
  *os << std::setfill('0') << std::setw(2) << t.hour << ':' << std::setw(2) << t.minute << ':' << std::setw(2)
      << t.second;
  if constexpr (requires { t.millisecond; }) *os << '.' << std::setw(3) << t.millisecond;
  *os << std::setfill(' ');
}

template <PrintedAsEdges T>
void PrintTo(const T& r, std::ostream* os) {
  *os << "left " << r.left << " top " << r.top << " right " << r.right << " bottom " << r.bottom;
}

}  // namespace orbisal
