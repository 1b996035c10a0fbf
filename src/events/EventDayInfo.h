#pragma once

// The event and saint of the selected day and the countdown to the next
// event, from the date-sorted table of this year's events.
//
// Only events dated in the year count: the cleared slots after the last
// event and events that do not fall in the year are passed over. After the
// year's last event the countdown goes on to next year's first event when
// next year's table is given, else it reads "N/A".

#include <array>
#include <string>

#include "events/ActiveEvents.h"

namespace orbisal {

// Saint of each day of a common year (element 0 = 1 January); "N/A" on
// days without one.
const std::array<const char*, 365>& SaintsTable();
// The saint of a date: 29 February shares 28 February's.
std::string SaintOfDay(int year, int month, int day);

struct EventDayTexts {
  std::string eventText;  // "Event - Easter Sunday: Sun, 31 Mar, 2024", "Event - N/A" (+ "; Saint: ...")
  std::string countdown;  // "Next event in 3 days >> May Day: Mon, 6 May, 2024"
  std::string saint;      // "Saint: St Basil"
};

// `eventSlots` sorted by date (SortSlotsByDate) for `year`; `nextYear` (may be
// null) the same for the year after.
EventDayTexts EventDayInfo(const MonthEventLines& eventSlots, int year, int month, int day, bool showSaints,
                           const MonthEventLines* nextYear = nullptr);

}  // namespace orbisal
