#include "events/QuoteBook.h"

#include <gtest/gtest.h>

#include "events/TextLines.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

const fs::path kShipped = ORBISAL_SHIPPED_DATA;

QuoteRecord Q(const std::string& text, const std::string& author = "A", const std::string& type = "T") {
  return {text, author, type};
}

struct Book {
  TempDir dir;
  fs::path file;
  QuoteBook book;
  explicit Book(const std::vector<QuoteRecord>& records)
      : file(dir.Write("Data/QUOTES.DAT", FormatQuoteRecords(records))), book(file) {
    EXPECT_TRUE(book.Load());
  }
  std::vector<QuoteRecord> OnDisk() const { return ParseQuoteRecords(ReadFile(file)); }
};

TEST(QuoteBook, TheShippedFileReadsAndWritesBackToTheSameBytes) {
  const std::string bytes = ReadFile(kShipped / "Data/QUOTES.DAT");
  ASSERT_EQ(bytes.size() % kQuoteRecordSize, 0u);
  std::string problem;
  EXPECT_EQ(FormatQuoteRecords(ParseQuoteRecords(bytes, &problem)), bytes);
  EXPECT_TRUE(problem.empty());
}

TEST(QuoteBook, RecordsAre768BytesWithZeroFilledFieldsAndLongTextsCut) {
  const std::string bytes = FormatQuoteRecords({Q("Hi", "Me", "")});
  ASSERT_EQ(bytes.size(), 768u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes.substr(1, 2), "Hi");
  EXPECT_EQ(bytes.find_first_not_of('\0', 3), 256u);
  Book b({Q("one")});
  ASSERT_TRUE(b.book.Save(Q(std::string(300, 'q'))));
  EXPECT_EQ(b.OnDisk().at(0).quotation, std::string(255, 'q'));
}

TEST(QuoteBook, NewSaveAppendsAndASecondSaveReplacesThatRecord) {
  Book b({Q("one"), Q("two")});
  b.book.New();
  ASSERT_TRUE(b.book.Save(Q("three")));
  EXPECT_EQ(b.book.Counter(), "3/3");
  ASSERT_TRUE(b.book.Save(Q("three, better")));
  EXPECT_EQ(b.OnDisk(), (std::vector<QuoteRecord>{Q("one"), Q("two"), Q("three, better")}));
}

TEST(QuoteBook, InsertAndDeleteKeepTheCurrentRecordInStep) {
  Book b({Q("only")});
  EXPECT_FALSE(b.book.Delete());
  EXPECT_EQ(b.book.LastMessage(), "You cannot delete the only remaining quotation");
  ASSERT_TRUE(b.book.Insert(Q("first")));
  EXPECT_EQ(b.OnDisk(), (std::vector<QuoteRecord>{Q("first"), Q("only")}));
  EXPECT_EQ(b.book.Counter(), "1/2");
  ASSERT_TRUE(b.book.Delete());  // the following record becomes current
  EXPECT_EQ(b.book.Shown()->quotation, "only");
  ASSERT_TRUE(b.book.Insert(Q("again")));
  b.book.Goto(QuoteBook::Move::kLast);
  ASSERT_TRUE(b.book.Delete());  // deleting the last shows the previous
  EXPECT_EQ(b.book.Counter(), "1/1");
  EXPECT_EQ(b.book.Shown()->quotation, "again");
}

TEST(QuoteBook, SearchesMatchExactlyAndGoOnFromTheCurrentRecord) {
  Book b({Q("a", "Twain"), Q("b", "twain"), Q("c", "Twain", "Wit")});
  ASSERT_TRUE(b.book.FindByAuthor("Twain", true));
  EXPECT_EQ(b.book.Current(), 0);
  ASSERT_TRUE(b.book.FindByAuthor("Twain", false));
  EXPECT_EQ(b.book.Current(), 2);
  EXPECT_FALSE(b.book.FindByAuthor("Twain", false));
  EXPECT_EQ(b.book.LastMessage(), "Record not found in database!");
  EXPECT_EQ(b.book.Current(), 2);
  EXPECT_TRUE(b.book.FindByType("Wit", true));
  b.book.Goto(QuoteBook::Move::kNext);
  EXPECT_EQ(b.book.Current(), 2);  // next on the last changes nothing
}

TEST(QuoteBook, AFailedWriteKeepsFileAndBookAndSaysSo) {
  Book b({Q("one"), Q("two")});
  const std::string before = ReadFile(b.file);
  bool saved = true;
  {
    testing::ScopedFileSizeLimit limit(1000);
    saved = b.book.Insert(Q("three"));
  }
  EXPECT_FALSE(saved);
  EXPECT_NE(b.book.LastMessage().find("not saved"), std::string::npos);
  EXPECT_EQ(ReadFile(b.file), before);
  EXPECT_EQ(b.book.Count(), 2);
}

TEST(QuoteBook, ADamagedTailIsReportedTheWholeRecordsLoadAndTheFileIsKept) {
  TempDir dir;
  const fs::path file = dir.Write("Data/QUOTES.DAT", FormatQuoteRecords({Q("one"), Q("two")}) + "partial");
  QuoteBook book(file);
  ASSERT_TRUE(book.Load());
  EXPECT_EQ(book.Count(), 2);
  EXPECT_NE(book.LastMessage().find("7 bytes"), std::string::npos) << book.LastMessage();
  // A save would drop the tail, so the file is not saved over.
  EXPECT_TRUE(book.Damaged());
  EXPECT_FALSE(book.Save(Q("changed")));
  EXPECT_EQ(book.LastMessage(), book.Damage());
  EXPECT_EQ(book.Shown()->quotation, "one");
  EXPECT_EQ(ReadFile(file), FormatQuoteRecords({Q("one"), Q("two")}) + "partial");
}

TEST(QuoteBook, TheDumpEndsWithCounterAndRecordInStep) {
  Book b({Q("one", "A1"), Q("two", "A2")});
  const fs::path text = b.dir.path() / "Diagnostics/QUOTES.TXT";
  ASSERT_TRUE(b.book.Dump(text));
  EXPECT_EQ(ReadFile(text), "1/2\r\n\"one\"\r\nA1\r\n\r\n2/2\r\n\"two\"\r\nA2\r\n\r\n");
  EXPECT_EQ(b.book.Counter(), "2/2");
  EXPECT_EQ(b.book.Shown()->quotation, "two");
}

}  // namespace
}  // namespace orbisal
