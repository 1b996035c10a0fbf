#pragma once

// The chosen scheme and this year's events as the Events and Event Editor
// tabs show them: the load (`ReadEvents`), the two sorts, the 50 rows, the
// active-event switch and the scheme choice. Plain values in and out; the
// tabs only draw what this says.

#include <filesystem>
#include <string>
#include <vector>

#include "events/ActiveEvents.h"
#include "events/EventDayInfo.h"
#include "events/EventForm.h"
#include "events/SchemeManager.h"

namespace orbisal {

// One row of the Events tab: name, weekday and date labels.
struct EventRowTexts {
  std::string name, weekday, date;
  friend bool operator==(const EventRowTexts&, const EventRowTexts&) = default;
};
EventRowTexts EventRow(const ActiveEventSlot& slot);

// The date-order lines of this year's event list: dated events by month and
// day, then those not in the year; cleared slots and categories beyond the
// table give none.
std::vector<EventListLine> DateOrderLines(const MonthEventLines& sortedSlots, int year);

inline constexpr const char* kCalculatedEventDeleteText = "You cannot delete an Orbisal calculated event!";

struct EventsHome {
  SeasonTextSettings seasons;  // zone and daylight saving of the home location
  double latitude = 0;
};

class EventsModel {
 public:
  EventsModel(std::filesystem::path programFolder, EventsHome home);

  // Reads the scheme list and loads the chosen scheme for the year. The
  // messages say what could not be read (a missing scheme file loads as an
  // empty scheme and is not written over); a damaged scheme is left out of
  // them, the start-up having named it in its box already.
  std::vector<std::string> Start(int year);
  // `TForm1::ReadEvents`: loads the chosen scheme for the year. A damaged
  // file (EventSchemeFile::Damaged) shows what could be read and is not
  // written until it is read whole again.
  std::vector<std::string> ReadEvents(int year);
  std::vector<std::string> ChooseScheme(int scheme);
  void SetSchemes(const SchemeList& list) { schemes_ = list; }

  const SchemeList& Schemes() const { return schemes_; }
  std::string SchemeCaption() const;  // "Scheme: " + the chosen scheme's name
  int Year() const { return year_; }
  const std::vector<EventRecord>& Records() const { return records_; }
  const ActiveEventsResult& Active() const { return active_; }
  // Slots 1..50 in date order.
  const MonthEventLines& SortedSlots() const { return sorted_; }
  // Name order (the scheme's) or date order, as the sort key says.
  bool sortByName = true;  // `EventSortKey`
  std::vector<EventListLine> ListLines() const;
  EventDayTexts DayInfo(int month, int day, bool showSaints);

  // Switches an event on or off and writes the scheme. Refused with
  // "Maximum of 50 active events! Please deselect one first" at the cap.
  bool SetActive(std::size_t record, bool active, std::string& message);
  // The New Event form's save (a new event, or an edit bound to the record
  // it was opened for) and the delete; each writes the scheme and reloads.
  // `savedIndex` gets the saved event's place in the name order.
  bool SaveEvent(const std::optional<EventEditTarget>& edit, const EventFormInput& input, std::string& message,
                 std::size_t* savedIndex = nullptr);
  // A calculated (rule) event is refused with kCalculatedEventDeleteText.
  bool DeleteEvent(std::size_t record, std::string& message);
  // The scheme is shown but not written: it could not be read, or not whole.
  bool ReadOnly() const { return !loaded_; }
  // Why, as the user is told when a change is refused.
  std::string ReadOnlyText() const;

  // A new home location: the season times and the hemisphere's events follow.
  std::vector<std::string> SetHome(const EventsHome& home);
  const EventsHome& Home() const { return home_; }

 private:
  std::vector<std::string> Evaluate();
  bool WriteEventsToDisk(std::vector<EventRecord> next, std::string& message);

  std::filesystem::path folder_;
  EventsHome home_;
  SchemeList schemes_;
  bool loaded_ = false;  // the scheme file was read whole and may be written
  std::string damage_;   // the file and why it could not be read whole
  int year_ = 0;
  std::vector<EventRecord> records_;
  ActiveEventsResult active_;
  MonthEventLines sorted_{};
  RuleDatesCache cache_, nextYearCache_;
};

}  // namespace orbisal
