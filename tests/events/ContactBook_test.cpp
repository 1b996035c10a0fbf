#include "events/ContactBook.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "events/TextLines.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

const fs::path kShipped = ORBISAL_SHIPPED_DATA;

ContactRecord C(const std::string& surname, const std::string& christian, bool business = false) {
  ContactRecord r;
  r[ContactRecord::kSurname] = surname;
  r[ContactRecord::kChristianName] = christian;
  r[ContactRecord::kKind] = business ? "1" : "0";
  return r;
}

struct Book {
  TempDir dir;
  fs::path file;
  ContactBook book;
  explicit Book(const std::vector<ContactRecord>& records)
      : file(dir.Write("Data/CONTACTS.TXT", FormatContacts(records))), book(file) {
    EXPECT_TRUE(book.Load());
  }
  std::vector<std::string> Names(ContactKindFilter f = ContactKindFilter::kAll) const {
    std::vector<std::string> names;
    for (const ContactListEntry& e : book.List(f)) names.push_back(e.text);
    return names;
  }
};

TEST(ContactBook, TheShippedFileReadsAndWritesBackToTheSameBytes) {
  const std::string bytes = ReadFile(kShipped / "Data/CONTACTS.TXT");
  const ContactsFile parsed = ParseContacts(bytes);
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(FormatContacts(parsed.records), bytes);
  EXPECT_EQ(FormatContacts({}), "0\r\n\r\n");
}

TEST(ContactBook, FiltersShowTheirKindInFileOrder) {
  Book b({C("Adams", "Ann"), C("Baker", "Bob", true), C("Cole", "")});
  EXPECT_EQ(b.Names(ContactKindFilter::kPersonal), (std::vector<std::string>{"Adams, Ann", "Cole, "}));
  EXPECT_EQ(b.Names(ContactKindFilter::kBusiness), (std::vector<std::string>{"Baker, Bob"}));
  EXPECT_EQ(b.Names().size(), 3u);
  EXPECT_EQ(ContactBook::CountLine(1, 2, 3, ContactKindFilter::kPersonal), " 1 of 2 Personal Contacts; Total: 3");
  EXPECT_EQ(ContactBook::CountLine(0, 0, 3, ContactKindFilter::kBusiness), " 0 of 0 Business Contacts; Total: 3");
  EXPECT_EQ(ContactBook::CountLine(0, 0, 0, ContactKindFilter::kAll), " 0 of 0 Total Contacts");
}

TEST(ContactBook, AddsSortBySurnameAfterEqualOnesAndEditsReSort) {
  Book b({C("Baker", "Bob"), C("Smith", "Sam")});
  int added = -1;
  ASSERT_TRUE(b.book.Add(C("Baker", "Beth"), &added));
  EXPECT_EQ(added, 1);
  ASSERT_TRUE(b.book.Add(C("Adams", "Ann"), &added));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(b.Names(), (std::vector<std::string>{"Adams, Ann", "Baker, Bob", "Baker, Beth", "Smith, Sam"}));
  int moved = -1;
  ASSERT_TRUE(b.book.Edit(0, C("Young", "Ann"), &moved));
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(b.Names().back(), "Young, Ann");
  ContactBook again(b.file);
  again.Load();
  EXPECT_EQ(again.Records(), b.book.Records());
}

TEST(ContactBook, DeleteMovesTheLastContactIntoThePlace) {
  Book b({C("A", "1"), C("B", "2"), C("C", "3")});
  ASSERT_TRUE(b.book.Delete(0));
  EXPECT_EQ(b.Names(), (std::vector<std::string>{"C, 3", "B, 2"}));
  EXPECT_FALSE(b.book.Delete(5));
}

TEST(ContactBook, TheHundredAndFiftyFirstContactIsRefused) {
  Book b(std::vector<ContactRecord>(150, C("Same", "One")));
  EXPECT_FALSE(b.book.Add(C("New", "One")));
  EXPECT_EQ(b.book.LastMessage(), "Maximum of 150 Contacts reached!");
  ASSERT_TRUE(b.book.Delete(0));
  EXPECT_TRUE(b.book.Add(C("New", "One")));
}

TEST(ContactBook, CommentsWithLineBreaksStayOnTheirLine) {
  Book b({});
  ContactRecord c = C("Lane", "Lois");
  c[ContactRecord::kComments] = "Met in Paris\r\nCaf\xE9 owner";
  ASSERT_TRUE(b.book.Add(c));
  const std::string bytes = ReadFile(b.file);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 + 22);
  ContactBook again(b.file);
  again.Load();
  EXPECT_EQ(again.Records().at(0)[ContactRecord::kComments], "Met in Paris\nCaf\xE9 owner");
}

TEST(ContactBook, FailuresAreReportedAndLoseNothing) {
  Book b({C("Keep", "Me")});
  const std::string before = ReadFile(b.file);
  bool added = true;
  {
    testing::ScopedFileSizeLimit limit(40);
    added = b.book.Add(C("Lost", "Not"));
  }
  EXPECT_FALSE(added);
  EXPECT_NE(b.book.LastMessage().find("not saved"), std::string::npos);
  EXPECT_EQ(ReadFile(b.file), before);
  EXPECT_EQ(b.book.Records().size(), 1u);

  TempDir dir;
  ContactBook missing(dir.path() / "Data/CONTACTS.TXT");
  EXPECT_FALSE(missing.Load());
  EXPECT_TRUE(missing.Records().empty());
  EXPECT_NE(missing.LastMessage().find("missing"), std::string::npos);

}

// The file's bytes for `records` with another count on its first line.
std::string WithCount(const std::string& count, const std::vector<ContactRecord>& records) {
  const std::string text = FormatContacts(records);
  return count + text.substr(text.find("\r\n"));
}

// Every whole contact is read whatever the count says, and a change saves
// them all; a file the layout cannot hold is shown and never saved over.
TEST(ContactBook, EveryWholeContactIsKeptAndADamagedFileIsNotSavedOver) {
  const std::vector<ContactRecord> three = {C("Ash", "A"), C("Birch", "B"), C("Cedar", "C")};
  std::vector<ContactRecord> many;
  for (int k = 0; k < 160; ++k) many.push_back(C("S" + std::to_string(1000 + k), "N"));
  // The file of `three` with one line replaced.
  const auto withLine = [&three](std::size_t index, const std::string& text) {
    std::vector<std::string> lines = SplitRecordLines(FormatContacts(three));
    lines.at(index) = text;
    std::string out;
    for (const std::string& line : lines) AppendRecordLine(out, line);
    return out;
  };
  const std::string longField = withLine(21, std::string(300, 'c'));  // the first contact's comments
  const std::string separator = withLine(23, "note");                 // the empty line after it
  struct Case {
    const char* what;
    std::string content;
    std::size_t records;
    const char* problem;  // "" when sound
  };
  const Case cases[] = {
      {"count 2 holding 3", WithCount("2", three), 3, ""},
      {"160 contacts", FormatContacts(many), 160, ""},
      {"count 150 holding 160", WithCount("150", many), 160, ""},
      {"count above the contacts", WithCount("5", three), 3, "it names 5 contacts but holds 3"},
      {"a field of 300 characters", longField, 3, "line 22 is longer than 255 characters"},
      {"lines after the contacts", FormatContacts(three) + "stray\r\n", 3, "it ends inside contact 4"},
      {"text where an empty line belongs", separator, 3, "line 24, after contact 1, is not empty"},
      {"line 2 not empty", "0\r\nx\r\n", 0, "line 2 is not empty"},
      {"count is no number", WithCount("two", three), 3, "its count line (line 1) is no number"},
      {"empty file", "", 0, "it is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.Write("Data/CONTACTS.TXT", c.content);
    ContactBook book(file);
    ASSERT_TRUE(book.Load());
    ASSERT_EQ(book.Records().size(), c.records);
    EXPECT_EQ(book.Damaged(), *c.problem != 0);
    if (*c.problem != 0) {
      EXPECT_NE(book.Damage().find(c.problem), std::string::npos) << book.Damage();
      EXPECT_FALSE(book.Add(C("New", "One")));
      if (c.records > 0) {
        EXPECT_FALSE(book.Edit(0, C("Changed", "X")));
      }
      EXPECT_EQ(ReadFile(file), c.content);
      continue;
    }
    ASSERT_TRUE(book.Edit(0, C("Changed", "X"))) << book.LastMessage();
    const ContactsFile back = ParseContacts(ReadFile(file));
    EXPECT_FALSE(back.Damaged());
    EXPECT_EQ(back.records.size(), c.records);
    EXPECT_EQ(std::count_if(back.records.begin(), back.records.end(),
                            [](const ContactRecord& r) { return r[ContactRecord::kSurname] == "Changed"; }),
              1);
  }
  // Past 150 the book keeps what it holds but takes no new contact.
  TempDir dir;
  ContactBook full(dir.Write("Data/CONTACTS.TXT", FormatContacts(many)));
  ASSERT_TRUE(full.Load());
  EXPECT_FALSE(full.Add(C("New", "One")));
  EXPECT_EQ(full.LastMessage(), "Maximum of 150 Contacts reached!");
}

}  // namespace
}  // namespace orbisal

#include "events/ContactActions.h"

namespace orbisal {
namespace {

TEST(ContactActions, NumbersAddressesAndWebSitesInTheirSafeForms) {
  struct Case {
    const char* number;
    const char* uri;
  } const numbers[] = {
      {"+44 (0)20 7946 0018", "tel:+4402079460018"},
      {"020-7946 0018 ext 5", "tel:02079460018" "5"},
      {"*31#", "tel:*31#"},
      {"call me", ""},
      {"12 & rm -rf", "tel:12"},
  };
  for (const Case& c : numbers) EXPECT_EQ(TelephoneUri(c.number), c.uri) << c.number;

  EXPECT_EQ(ContactWebAddress("  www.example.org/a?b=1 "), "https://www.example.org/a?b=1");
  EXPECT_EQ(ContactWebAddress("http://example.org"), "http://example.org");
  EXPECT_EQ(ContactWebAddress("file:///etc/passwd"), "file:///etc/passwd");  // refused when opened
  EXPECT_EQ(ContactWebAddress(""), "");

  ContactRecord c = C("Lane", "Lois");
  c[ContactRecord::kTitle] = "Ms";
  c[ContactRecord::kAddress1] = "1 High Street";
  c[ContactRecord::kAddress3] = "Metropolis";
  EXPECT_EQ(PostalAddressText(c), "Ms Lois Lane\n1 High Street\nMetropolis");
}

}  // namespace
}  // namespace orbisal
