#pragma once

// The New Event form's decisions: checking what the user entered, turning it
// into a record of the scheme, keeping the records in name order, and
// deleting an event. Each returns the new records or the refusal the user is
// shown; nothing is written here (EventsModel writes and reloads).

#include <optional>
#include <string>
#include <vector>

#include "events/EventScheme.h"

namespace orbisal {

inline constexpr int kNoChoice = -1;
inline constexpr const char* kCalculatedEventEditText = "You cannot edit an Orbisal calculated event!";

// What the form's controls hold; -1 where nothing is chosen.
struct EventFormInput {
  std::string name;
  int day = kNoChoice;      // 0 "Last", 1 "1st" .. 31 "31st"
  int weekday = kNoChoice;  // 0 Monday .. 6 Sunday, 7 "N/A"
  int month = kNoChoice;    // 0 January .. 11 December, 12 "N/A"
  int weekendMove = 0;      // 0 .. 5
  bool excludeSaturday = false, excludeSunday = false;
  int category = kNoChoice;  // 0 .. 19
  bool oneOff = false;
  int oneOffYear = 2015;
};

// An edit stays bound to the record it was opened for: its position and
// the record as it was then.
struct EventEditTarget {
  std::size_t index = 0;
  EventRecord opened;
};

struct EventFormResult {
  bool ok = false;
  std::string message;               // the refusal, as the error box says it
  std::vector<EventRecord> records;  // sorted by name when ok
  std::size_t savedIndex = 0;        // where the saved event stands after the sort
};

// A new event (no target) or an edit. Refusals, in order: the 600-event
// cap, no name, "Last" without weekday or month, no day, no month, a weekday
// with a day above the 5th, a date the month never has (31 April,
// 30 February), no category, a duplicate name of a new event, and an edit
// whose record changed since it was opened. An edit of a calculated (rule)
// event is refused before anything else is looked at.
EventFormResult SaveEventForm(const std::vector<EventRecord>& records, const std::optional<EventEditTarget>& edit,
                              const EventFormInput& input);

// The form's controls for a stored event.
EventFormInput EventFormOf(const EventRecord& record);

// Removes the event at `index`; the last event fills its place and the
// records are sorted by name again.
std::vector<EventRecord> DeleteEventRecord(const std::vector<EventRecord>& records, std::size_t index);

}  // namespace orbisal
