#include "events/EventsModel.h"

#include "astronomy/formulas/ComputedEventCodes.h"

namespace orbisal {

EventRowTexts EventRow(const ActiveEventSlot& slot) {
  if (slot.name.empty()) return {slot.name, slot.weekdayText, slot.dayText + slot.monthText};
  return {slot.name + ": ", slot.weekdayText + ",", slot.dayText + " " + slot.monthText};
}

std::vector<EventListLine> DateOrderLines(const MonthEventLines& sortedSlots, int year) {
  std::vector<EventListLine> lines;
  for (std::size_t k = 1; k < sortedSlots.size(); ++k) {
    const ActiveEventSlot& s = sortedSlots[k];
    if (s.Placeholder() || s.category < 0 || s.category >= kEventCategories) continue;
    std::string text = s.name + ": " + s.weekdayText + " " + s.dayText + " " + s.monthText;
    if (s.day != NotThisYearDay) text += ", " + std::to_string(year);
    lines.push_back({std::move(text), s.category});
  }
  return lines;
}

EventsModel::EventsModel(std::filesystem::path programFolder, EventsHome home)
    : folder_(std::move(programFolder)), home_(home) {}

std::vector<std::string> EventsModel::SetHome(const EventsHome& home) {
  home_ = home;
  return Evaluate();
}

std::vector<std::string> EventsModel::Start(int year) {
  schemes_ = ReadSchemeList(folder_);
  std::vector<std::string> messages = ReadEvents(year);
  // The start-up's one box has named a damaged scheme already.
  if (!damage_.empty()) messages.erase(messages.begin());
  return messages;
}

std::vector<std::string> EventsModel::ReadEvents(int year) {
  year_ = year;
  const SchemeReadResult read = LoadEventScheme(SchemeFilePath(folder_, schemes_.chosen));
  std::vector<std::string> messages;
  records_ = read.scheme.records;
  damage_.clear();
  if (read.ok && read.scheme.Damaged()) {
    damage_ = SchemeFileTitle(schemes_.chosen) + " " + read.scheme.problems.front();
    for (std::size_t k = 1; k < read.scheme.problems.size(); ++k) damage_ += "; " + read.scheme.problems[k];
    messages.push_back("The event scheme could not be read whole: " + damage_ +
                       ". The events that could be read are shown, and the file is not changed.");
  }
  loaded_ = read.ok && damage_.empty();
  if (!read.ok) messages.push_back(read.error);
  if (!read.rewriteError.empty()) messages.push_back(read.rewriteError);
  for (std::string& m : Evaluate()) messages.push_back(std::move(m));
  return messages;
}

std::vector<std::string> EventsModel::Evaluate() {
  const YearRuleDates& dates = cache_.For(year_, home_.seasons, home_.latitude, RuleCodeGroupsUsedBy(records_));
  active_ = EvaluateActiveEvents(records_, dates);
  sorted_ = active_.eventSlots;
  SortSlotsByDate(sorted_);
  std::vector<std::string> messages = active_.problems;
  if (!active_.beyondCapacity.empty())
    messages.push_back(std::to_string(active_.beyondCapacity.size()) +
                       " active events beyond the 50 shown are left out this year, the first being \"" +
                       active_.beyondCapacity.front() + "\".");
  return messages;
}

std::vector<std::string> EventsModel::ChooseScheme(int scheme) {
  if (scheme < 0 || scheme > schemes_.count) return {"No such event scheme."};
  schemes_.chosen = scheme;
  std::vector<std::string> messages = ReadEvents(year_);
  std::string error;
  if (!WriteSchemeList(folder_, schemes_, false, &error)) messages.push_back(error);
  return messages;
}

std::string EventsModel::SchemeCaption() const {
  return "Scheme: " + schemes_.names[static_cast<std::size_t>(schemes_.chosen)];
}

std::vector<EventListLine> EventsModel::ListLines() const {
  return sortByName ? active_.lines : DateOrderLines(sorted_, year_);
}

EventDayTexts EventsModel::DayInfo(int month, int day, bool showSaints) {
  const YearRuleDates& next = nextYearCache_.For(year_ + 1, home_.seasons, home_.latitude, RuleCodeGroupsUsedBy(records_));
  ActiveEventsResult nextYear = EvaluateActiveEvents(records_, next);
  SortSlotsByDate(nextYear.eventSlots);
  return EventDayInfo(sorted_, year_, month, day, showSaints, &nextYear.eventSlots);
}

std::string EventsModel::ReadOnlyText() const {
  if (!damage_.empty())
    return "The event scheme could not be read whole (" + damage_ + "), so it is not changed.";
  return "The event scheme could not be read, so it is not changed.";
}

bool EventsModel::SetActive(std::size_t record, bool active, std::string& message) {
  message.clear();
  if (record >= records_.size()) return false;
  if (!loaded_) {
    message = ReadOnlyText();
    return false;
  }
  if (active && records_[record].Active != "True" && active_.ActiveEventCount >= kMaxActiveEvents) {
    message = "Maximum of 50 active events! Please deselect one first";
    return false;
  }
  std::vector<EventRecord> next = records_;
  next[record].Active = active ? "True" : "False";
  return WriteEventsToDisk(std::move(next), message);
}

bool EventsModel::WriteEventsToDisk(std::vector<EventRecord> next, std::string& message) {
  if (!loaded_) {
    message = ReadOnlyText();
    return false;
  }
  if (!WriteEventSchemeFile(SchemeFilePath(folder_, schemes_.chosen), next, &message)) return false;
  records_ = std::move(next);
  Evaluate();
  return true;
}

bool EventsModel::SaveEvent(const std::optional<EventEditTarget>& edit, const EventFormInput& input,
                            std::string& message, std::size_t* savedIndex) {
  EventFormResult result = SaveEventForm(records_, edit, input);
  if (!result.ok) {
    message = result.message;
    return false;
  }
  if (savedIndex) *savedIndex = result.savedIndex;
  return WriteEventsToDisk(std::move(result.records), message);
}

bool EventsModel::DeleteEvent(std::size_t record, std::string& message) {
  message.clear();
  if (record >= records_.size()) return false;
  // A rule's date is computed by the program; deleting it would lose the
  // rule for good, as the scheme's own file is all that holds it.
  if (records_[record].Computed == "True") {
    message = kCalculatedEventDeleteText;
    return false;
  }
  return WriteEventsToDisk(DeleteEventRecord(records_, record), message);
}

}  // namespace orbisal
