#include "events/EventForm.h"

#include <algorithm>
#include <charconv>

#include "platform/DateTime.h"

namespace orbisal {
namespace {

int Number(const std::string& text, int fallback) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

EventFormResult Refuse(std::string message) { return {false, std::move(message), {}, 0}; }

bool NameExists(const std::vector<EventRecord>& records, const std::string& name) {
  for (const EventRecord& r : records)
    if (r.Name == name) return true;
  return false;
}

}  // namespace

EventFormResult SaveEventForm(const std::vector<EventRecord>& records, const std::optional<EventEditTarget>& edit,
                              const EventFormInput& in) {
  if (!edit && static_cast<int>(records.size()) >= kMaxStoredEvents) return Refuse("Maximum of 600 stored events!");
  // The form writes fixed dates only: saving a rule event through it would
  // replace its rule by whatever date the lists happen to show.
  if (edit && edit->opened.Computed == "True") return Refuse(kCalculatedEventEditText);
  if (in.name.empty()) return Refuse("You must give your event a name!");
  const bool noWeekday = in.weekday == kNoChoice || in.weekday == 7;
  if (in.day == 0 && (noWeekday || in.month == kNoChoice))
    return Refuse("You must select a week day and month for your event!");
  if (in.day == kNoChoice) return Refuse("You must select a day number!");
  if (in.month == kNoChoice || in.month == 12) return Refuse("You must select a calendar month!");
  if (!(in.weekday == 7) && in.day > 5)
    return Refuse("Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!");
  // A fixed date the month never has would never occur (29 February does,
  // in leap years).
  if (noWeekday && in.day > DaysInMonth(2000, in.month + 1)) return Refuse("Not a valid calendar date!");
  if (in.category < 0 || in.category > 19) return Refuse("You must choose a category for your event!");
  if (!edit && NameExists(records, in.name.substr(0, 255))) return Refuse("Duplicate event name!");
  if (edit && (edit->index >= records.size() || !(records[edit->index] == edit->opened)))
    return Refuse("This event was changed or its scheme was switched since it was opened; please open it again.");

  EventRecord r;
  r.Name = in.name.substr(0, 255);
  r.Day = std::to_string(in.day);
  r.Weekday = std::to_string(noWeekday ? 7 : in.weekday);
  r.Month = std::to_string(in.month);
  r.WeekendMove = std::to_string(in.weekendMove);
  r.WeekendExclusion = in.weekendMove == 0 ? "0" : in.excludeSaturday ? "1" : in.excludeSunday ? "2" : "0";
  r.Active = edit ? edit->opened.Active : "False";
  r.Computed = "False";
  r.Category = std::to_string(in.category);
  r.OneOff = in.oneOff ? "True" : "False";
  r.OneOffYear = in.oneOff ? std::to_string(in.oneOffYear) : "2015";

  EventFormResult result;
  result.ok = true;
  result.records = records;
  if (edit) {
    result.records[edit->index] = r;
  } else {
    result.records.push_back(r);
  }
  // Find the saved event after the sort by its place among equal names.
  std::vector<std::size_t> order(result.records.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return result.records[a].Name < result.records[b].Name;
  });
  const std::size_t saved = edit ? edit->index : result.records.size() - 1;
  std::vector<EventRecord> sorted;
  sorted.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == saved) result.savedIndex = i;
    sorted.push_back(std::move(result.records[order[i]]));
  }
  result.records = std::move(sorted);
  return result;
}

EventFormInput EventFormOf(const EventRecord& r) {
  EventFormInput in;
  in.name = r.Name;
  in.day = Number(r.Day, kNoChoice);
  in.weekday = Number(r.Weekday, kNoChoice);
  in.month = Number(r.Month, kNoChoice);
  in.weekendMove = Number(r.WeekendMove, 0);
  in.excludeSaturday = r.WeekendExclusion == "1";
  in.excludeSunday = r.WeekendExclusion == "2";
  in.category = Number(r.Category, kNoChoice);
  in.oneOff = r.OneOff == "True";
  in.oneOffYear = Number(r.OneOffYear, 2015);
  return in;
}

std::vector<EventRecord> DeleteEventRecord(const std::vector<EventRecord>& records, std::size_t index) {
  std::vector<EventRecord> next = records;
  if (index >= next.size()) return next;
  next[index] = next.back();
  next.pop_back();
  SortEventsByName(next);
  return next;
}

}  // namespace orbisal
