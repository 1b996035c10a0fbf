#include "events/EventsModel.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

using testing::TempDir;

EventRecord Fixed(const std::string& name, int day, int month, bool active = true) {
  return EventRecord{name, std::to_string(day), "7", std::to_string(month - 1), "0", "0", active ? "True" : "False",
                     "False", "11", "False", "2015"};
}

struct Folder {
  TempDir dir;
  explicit Folder(const std::vector<EventRecord>& records) {
    dir.Write("Data/Scheme600.TXT", FormatEventScheme(records));
    SchemeList list;
    list.names[0] = kMasterSchemeName;
    WriteSchemeList(dir.path(), list, false);
  }
};

TEST(EventsModel, RowsAndListsInBothOrders) {
  EventRecord once = Fixed("Trip", 3, 3);
  once.OneOff = "True";
  once.OneOffYear = "2030";
  Folder f({Fixed("Zeta", 1, 2), once, Fixed("Alpha", 5, 6)});
  EventsModel model(f.dir.path(), {});
  EXPECT_TRUE(model.Start(2024).empty());
  EXPECT_EQ(model.SchemeCaption(), "Scheme: Master Event File 2018");
  EXPECT_EQ(EventRow(model.SortedSlots()[1]), (EventRowTexts{"Zeta: ", "Thu,", "01 Feb"}));
  EXPECT_EQ(EventRow(model.SortedSlots()[3]), (EventRowTexts{"", "", ""}));  // a cleared slot
  EXPECT_EQ(EventRow(model.SortedSlots()[50]), (EventRowTexts{"Trip: ", "N/A,", ">> 2030"}));

  model.sortByName = false;
  std::vector<std::string> texts;
  for (const EventListLine& l : model.ListLines()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Zeta: Thu 01 Feb, 2024", "Alpha: Wed 05 Jun, 2024", "Trip: N/A >> 2030"}));
  model.sortByName = true;
  ASSERT_EQ(model.ListLines().size(), 2u);  // the scheme's order; the other year's one-off has no line
  EXPECT_EQ(model.ListLines()[0].text, "Zeta: Thu 01 Feb, 2024");
}

TEST(EventsModel, SwitchingEventsOnIsCappedAtFiftyAndWritten) {
  std::vector<EventRecord> records;
  for (int i = 0; i < 51; ++i) records.push_back(Fixed("E" + std::to_string(100 + i), 1 + i % 28, 1 + i % 12, i < 50));
  Folder f(records);
  EventsModel model(f.dir.path(), {});
  model.Start(2024);
  std::string message;
  EXPECT_FALSE(model.SetActive(50, true, message));
  EXPECT_EQ(message, "Maximum of 50 active events! Please deselect one first");
  ASSERT_TRUE(model.SetActive(0, false, message)) << message;
  ASSERT_TRUE(model.SetActive(50, true, message)) << message;
  EventsModel again(f.dir.path(), {});
  again.Start(2024);
  EXPECT_EQ(again.Active().ActiveEventCount, 50);
  EXPECT_EQ(again.Records()[0].Active, "False");
  EXPECT_EQ(again.Records()[50].Active, "True");
}

TEST(EventsModel, AMissingSchemeFileLoadsEmptyAndIsNotWritten) {
  TempDir dir;
  EventsModel model(dir.path(), {});
  const std::vector<std::string> messages = model.Start(2024);
  EXPECT_FALSE(messages.empty());
  EXPECT_TRUE(model.Records().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Data/Scheme600.TXT"));
}

}  // namespace
}  // namespace orbisal
