#pragma once

// The quotations file "Data\QUOTES.DAT": records of 768 bytes, no header;
// each record is three fields of 256 bytes (quotation, author, type), each a
// length byte (0..255) and 255 bytes of Windows-1252 text of which the first
// `length` count. Unused bytes are written as zeros, so a file is the same
// bytes for the same quotations.
//
// QuoteBook is the quotation editor's state: the records, the current one,
// and whether a new quotation is being entered. Every change is written to
// the file at once (atomically); a failed write keeps the old file, leaves
// the book as it was, and says so.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

inline constexpr std::size_t kQuoteRecordSize = 768;
inline constexpr std::size_t kQuoteFieldSize = 256;

struct QuoteRecord {
  std::string quotation, author, type;  // at most 255 bytes each
  friend bool operator==(const QuoteRecord&, const QuoteRecord&) = default;
};

std::string FormatQuoteRecords(const std::vector<QuoteRecord>& records);
// Reads the whole records; a tail shorter than a record is reported in
// `problem` ("the last 7 bytes are no whole quotation") and left out.
std::vector<QuoteRecord> ParseQuoteRecords(std::string_view bytes, std::string* problem = nullptr);

class QuoteBook {
 public:
  explicit QuoteBook(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads the file; false with LastMessage() set when it cannot be read. A
  // damaged tail is reported and the whole records kept; the file is then
  // not saved over (every change is refused with Damage()), so the tail
  // stays in it.
  bool Load();
  bool Damaged() const { return !damage_.empty(); }
  const std::string& Damage() const { return damage_; }

  int Count() const { return static_cast<int>(records_.size()); }
  int Current() const { return current_; }  // 0-based; -1 when empty
  const QuoteRecord* Shown() const;
  // "3/120": the current record's number from 1 and the count.
  std::string Counter() const;
  bool NewPending() const { return newPending_; }
  const std::string& LastMessage() const { return message_; }

  // Starts a new quotation; nothing is written until Save.
  void New() { newPending_ = true; }
  // Appends the pending new quotation, or replaces the shown one.
  bool Save(const QuoteRecord& fields);
  // Inserts before the current record; the inserted one becomes current.
  bool Insert(const QuoteRecord& fields);
  // Deletes the current record (never the only one); the following record,
  // or the previous when it was the last, becomes current.
  bool Delete();

  enum class Move { kFirst = 0, kLast = 1, kNext = 2, kPrevious = 3 };
  void Goto(Move move);
  // Exact, case-sensitive match of the author (or type), from the first
  // record or from the one after the current. False with "Record not found
  // in database!" when none matches; the current record then stays.
  bool FindByAuthor(const std::string& text, bool fromStart);
  bool FindByType(const std::string& text, bool fromStart);
  // Shows a record drawn by `draw(n)` (0..n-1).
  void Random(const std::function<int(int)>& draw);

  // Writes the readable dump: per record its counter, the quotation between
  // double quotes, the author and an empty line. The book ends on the last
  // record with the counter showing it.
  bool Dump(const std::filesystem::path& textFile);

 private:
  bool Write(const std::vector<QuoteRecord>& records);
  bool Find(const std::string& text, bool fromStart, std::string QuoteRecord::*field);

  std::filesystem::path file_;
  std::vector<QuoteRecord> records_;
  int current_ = -1;
  bool newPending_ = false;
  std::string message_;
  std::string damage_;
};

}  // namespace orbisal
