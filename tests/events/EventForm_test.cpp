#include "events/EventForm.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

EventFormInput Valid(const std::string& name = "Party") {
  EventFormInput in;
  in.name = name;
  in.day = 12;
  in.weekday = 7;
  in.month = 5;
  in.category = 2;
  return in;
}

std::vector<EventRecord> Stored() {
  std::vector<EventRecord> records;
  for (const char* name : {"Alpha", "Mid", "Zulu"}) {
    EventFormInput in = Valid(name);
    records = SaveEventForm(records, std::nullopt, in).records;
  }
  return records;
}

TEST(EventForm, RefusalsComeInOrderAndChangeNothing) {
  struct Case {
    const char* what;
    EventFormInput input;
    const char* message;
  };
  auto with = [](auto change) {
    EventFormInput in = Valid();
    change(in);
    return in;
  };
  const Case cases[] = {
      {"no name", with([](EventFormInput& i) { i.name.clear(); }), "You must give your event a name!"},
      {"last without weekday", with([](EventFormInput& i) { i.day = 0; i.weekday = 7; }),
       "You must select a week day and month for your event!"},
      {"no day", with([](EventFormInput& i) { i.day = kNoChoice; }), "You must select a day number!"},
      {"no month", with([](EventFormInput& i) { i.month = kNoChoice; }), "You must select a calendar month!"},
      {"month N/A", with([](EventFormInput& i) { i.month = 12; }), "You must select a calendar month!"},
      {"6th Monday", with([](EventFormInput& i) { i.day = 6; i.weekday = 0; }),
       "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!"},
      {"31 April", with([](EventFormInput& i) { i.day = 31; i.month = 3; }), "Not a valid calendar date!"},
      {"30 February", with([](EventFormInput& i) { i.day = 30; i.month = 1; }), "Not a valid calendar date!"},
      {"no category", with([](EventFormInput& i) { i.category = kNoChoice; }),
       "You must choose a category for your event!"},
      {"duplicate", Valid("Mid"), "Duplicate event name!"},
  };
  for (const Case& c : cases) {
    const EventFormResult r = SaveEventForm(Stored(), std::nullopt, c.input);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
  EXPECT_TRUE(SaveEventForm(Stored(), std::nullopt, with([](EventFormInput& i) { i.day = 29; i.month = 1; })).ok);
  EXPECT_TRUE(SaveEventForm(Stored(), std::nullopt, with([](EventFormInput& i) { i.day = 5; i.weekday = 0; })).ok);
  EXPECT_TRUE(SaveEventForm(Stored(), std::nullopt, Valid("mid")).ok);  // letter case counts
  EXPECT_EQ(SaveEventForm(std::vector<EventRecord>(600), std::nullopt, Valid()).message,
            "Maximum of 600 stored events!");
}

TEST(EventForm, ANewEventIsStoredInactiveInNameOrder) {
  EventFormInput in = Valid("Birthday");
  in.oneOff = true;
  in.oneOffYear = 2027;
  in.weekendMove = 2;
  in.excludeSunday = true;
  const EventFormResult r = SaveEventForm(Stored(), std::nullopt, in);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.savedIndex, 1u);
  EXPECT_EQ(r.records[1], (EventRecord{"Birthday", "12", "7", "5", "2", "2", "False", "False", "2", "True", "2027"}));
  EventFormInput perpetual = Valid("Zebra");
  perpetual.weekday = kNoChoice;  // stored as "N/A"
  perpetual.day = 3;
  const EventFormResult p = SaveEventForm(Stored(), std::nullopt, perpetual);
  ASSERT_TRUE(p.ok) << p.message;
  EXPECT_EQ(p.records.back().Weekday, "7");
  EXPECT_EQ(p.records.back().OneOffYear, "2015");
}

TEST(EventForm, AnEditStaysBoundToTheRecordItWasOpenedFor) {
  std::vector<EventRecord> records = Stored();
  records[1].Active = "True";
  const EventEditTarget target{1, records[1]};
  EventFormInput in = EventFormOf(records[1]);
  in.name = "Aardvark";
  const EventFormResult r = SaveEventForm(records, target, in);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.savedIndex, 0u);
  EXPECT_EQ(r.records[0].Name, "Aardvark");
  EXPECT_EQ(r.records[0].Active, "True");  // an edit keeps the active state
  EXPECT_EQ(r.records.size(), 3u);

  // The scheme changed under the open form: the edit is refused.
  std::vector<EventRecord> other = records;
  other[1].Name = "Someone else";
  EXPECT_FALSE(SaveEventForm(other, target, in).ok);
}

TEST(EventForm, DeleteFillsTheHoleWithTheLastAndSorts) {
  const std::vector<EventRecord> after = DeleteEventRecord(Stored(), 0);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].Name, "Mid");
  EXPECT_EQ(after[1].Name, "Zulu");
}

}  // namespace
}  // namespace orbisal
