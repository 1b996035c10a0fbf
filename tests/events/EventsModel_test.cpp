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

// A scheme's bytes with `count` on its count line.
std::string SchemeText(const std::string& count, const std::vector<EventRecord>& records) {
  const std::string text = FormatEventScheme(records);
  const std::size_t line2 = text.find("\r\n") + 2;
  return text.substr(0, line2) + count + text.substr(text.find("\r\n", line2));
}

std::vector<EventRecord> Inactive(int n) {
  std::vector<EventRecord> records;
  for (int k = 0; k < n; ++k) records.push_back(Fixed("E" + std::to_string(1000 + k), 1 + k % 28, 1 + k % 12, false));
  return records;
}

// One change to a scheme keeps every event the file held; a scheme the
// layout cannot hold is shown and never saved over.
TEST(EventsModel, AChangeKeepsEveryEventAndADamagedSchemeIsNotSavedOver) {
  EventRecord longName = Fixed(std::string(300, 'n'), 1, 1, false);
  struct Case {
    const char* what;
    std::string content;
    std::size_t records;
    bool damaged;
  };
  const Case cases[] = {
      {"count 3 holding 5", SchemeText("3", Inactive(5)), 5, false},
      {"700 events", SchemeText("700", Inactive(700)), 700, false},
      {"count 600 holding 700", SchemeText("600", Inactive(700)), 700, false},
      {"a name of 300 characters", FormatEventScheme({longName, Fixed("Other", 2, 2, false)}), 2, true},
      {"lines after the events", FormatEventScheme(Inactive(3)) + "stray\r\n", 3, true},
      {"count above the events", SchemeText("5", Inactive(3)), 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path file = dir.Write("Data/Scheme600.TXT", c.content);
    SchemeList list;
    list.names[0] = kMasterSchemeName;
    WriteSchemeList(dir.path(), list, false);
    EventsModel model(dir.path(), {});
    // The start-up names a damaged scheme in its own box; a later read says it.
    EXPECT_TRUE(model.Start(2024).empty());
    EXPECT_EQ(model.ReadEvents(2024).empty(), !c.damaged);
    ASSERT_EQ(model.Records().size(), c.records);
    EXPECT_EQ(model.ReadOnly(), c.damaged);
    std::string message;
    const bool changed = model.SetActive(1, true, message);
    EXPECT_EQ(changed, !c.damaged) << message;
    const EventSchemeFile back = ParseEventScheme(testing::ReadFile(file));
    if (c.damaged) {
      EXPECT_NE(message.find("could not be read whole"), std::string::npos) << message;
      EXPECT_EQ(testing::ReadFile(file), c.content);
    } else {
      EXPECT_FALSE(back.Damaged());
      ASSERT_EQ(back.records.size(), c.records);
      EXPECT_EQ(back.records[1].Active, "True");
    }
  }
}

// A calculated event's date comes from its rule: it is neither deleted nor
// saved back through the form as a fixed date.
TEST(EventsModel, ACalculatedEventIsNeitherDeletedNorTurnedIntoAFixedDate) {
  EventRecord easter{"Easter Sunday", "40", "7", "0", "0", "0", "True", "True", "15", "False", "2015"};
  Folder f({easter, Fixed("Fixed", 5, 6)});
  const std::string before = testing::ReadFile(f.dir.path() / "Data/Scheme600.TXT");
  EventsModel model(f.dir.path(), {});
  model.Start(2024);
  ASSERT_EQ(model.Records().at(0).Name, "Easter Sunday");
  std::string message;
  EXPECT_FALSE(model.DeleteEvent(0, message));
  EXPECT_EQ(message, "You cannot delete an Orbisal calculated event!");
  EXPECT_FALSE(model.SaveEvent(EventEditTarget{0, easter}, EventFormOf(easter), message));
  EXPECT_EQ(message, kCalculatedEventEditText);
  EXPECT_EQ(testing::ReadFile(f.dir.path() / "Data/Scheme600.TXT"), before);
  ASSERT_TRUE(model.DeleteEvent(1, message)) << message;  // a dated event goes
  EXPECT_EQ(model.Records().size(), 1u);
}

}  // namespace
}  // namespace orbisal
