#include "events/QuoteBook.h"

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal {
namespace {

void AppendField(std::string& out, std::string_view text) {
  const std::size_t length = std::min<std::size_t>(text.size(), kQuoteFieldSize - 1);
  out += static_cast<char>(static_cast<unsigned char>(length));
  out.append(text.substr(0, length));
  out.append(kQuoteFieldSize - 1 - length, '\0');
}

std::string ReadField(std::string_view record, std::size_t offset) {
  const auto length = static_cast<unsigned char>(record[offset]);
  return std::string(record.substr(offset + 1, length));
}

QuoteRecord Cut(const QuoteRecord& r) {
  auto cut = [](const std::string& s) { return s.substr(0, kQuoteFieldSize - 1); };
  return {cut(r.quotation), cut(r.author), cut(r.type)};
}

}  // namespace

std::string FormatQuoteRecords(const std::vector<QuoteRecord>& records) {
  std::string out;
  out.reserve(records.size() * kQuoteRecordSize);
  for (const QuoteRecord& r : records) {
    AppendField(out, r.quotation);
    AppendField(out, r.author);
    AppendField(out, r.type);
  }
  return out;
}

std::vector<QuoteRecord> ParseQuoteRecords(std::string_view bytes, std::string* problem) {
  std::vector<QuoteRecord> records;
  const std::size_t whole = bytes.size() / kQuoteRecordSize;
  records.reserve(whole);
  for (std::size_t k = 0; k < whole; ++k) {
    const std::string_view rec = bytes.substr(k * kQuoteRecordSize, kQuoteRecordSize);
    records.push_back({ReadField(rec, 0), ReadField(rec, kQuoteFieldSize), ReadField(rec, 2 * kQuoteFieldSize)});
  }
  if (problem) {
    problem->clear();
    if (const std::size_t tail = bytes.size() % kQuoteRecordSize; tail != 0)
      *problem = "the last " + std::to_string(tail) + " bytes are no whole quotation";
  }
  return records;
}

bool QuoteBook::Load() {
  std::string bytes;
  message_.clear();
  damage_.clear();
  if (!ReadWholeFile(file_, bytes, &message_)) return false;
  std::string problem;
  records_ = ParseQuoteRecords(bytes, &problem);
  if (!problem.empty()) {
    // A save would drop the bytes that are no whole quotation.
    damage_ = "The quotations file " + file_.filename().string() + " could not be read whole (" + problem + "); its " +
              std::to_string(records_.size()) + " whole quotations are shown, and the file is not changed.";
    message_ = damage_;
  }
  current_ = records_.empty() ? -1 : 0;
  newPending_ = false;
  return true;
}

const QuoteRecord* QuoteBook::Shown() const {
  return current_ >= 0 && current_ < Count() ? &records_[static_cast<std::size_t>(current_)] : nullptr;
}

std::string QuoteBook::Counter() const { return std::to_string(current_ + 1) + "/" + std::to_string(Count()); }

bool QuoteBook::Write(const std::vector<QuoteRecord>& records) {
  message_.clear();
  if (Damaged()) {
    message_ = damage_;
    return false;
  }
  if (WriteFileAtomically(file_, FormatQuoteRecords(records), &message_)) return true;
  message_ = "The quotations were not saved. " + message_;
  return false;
}

bool QuoteBook::Save(const QuoteRecord& fields) {
  std::vector<QuoteRecord> next = records_;
  int current = current_;
  if (newPending_ || current < 0) {
    next.push_back(Cut(fields));
    current = static_cast<int>(next.size()) - 1;
  } else {
    next[static_cast<std::size_t>(current)] = Cut(fields);
  }
  if (!Write(next)) return false;
  records_ = std::move(next);
  current_ = current;
  newPending_ = false;
  return true;
}

bool QuoteBook::Insert(const QuoteRecord& fields) {
  std::vector<QuoteRecord> next = records_;
  const int at = current_ < 0 ? 0 : current_;
  next.insert(next.begin() + at, Cut(fields));
  if (!Write(next)) return false;
  records_ = std::move(next);
  current_ = at;
  return true;
}

bool QuoteBook::Delete() {
  if (Count() < 2) {
    message_ = "You cannot delete the only remaining quotation";
    return false;
  }
  std::vector<QuoteRecord> next = records_;
  next.erase(next.begin() + current_);
  if (!Write(next)) return false;
  records_ = std::move(next);
  if (current_ >= Count()) current_ = Count() - 1;
  return true;
}

void QuoteBook::Goto(Move move) {
  if (records_.empty()) return;
  switch (move) {
    case Move::kFirst: current_ = 0; break;
    case Move::kLast: current_ = Count() - 1; break;
    case Move::kNext: if (current_ + 1 < Count()) ++current_; break;
    case Move::kPrevious: if (current_ > 0) --current_; break;
  }
  newPending_ = false;
}

bool QuoteBook::Find(const std::string& text, bool fromStart, std::string QuoteRecord::*field) {
  message_.clear();
  for (int k = fromStart ? 0 : current_ + 1; k < Count(); ++k) {
    if (records_[static_cast<std::size_t>(k)].*field == text) {
      current_ = k;
      return true;
    }
  }
  message_ = "Record not found in database!";
  return false;
}

bool QuoteBook::FindByAuthor(const std::string& text, bool fromStart) {
  return Find(text, fromStart, &QuoteRecord::author);
}
bool QuoteBook::FindByType(const std::string& text, bool fromStart) { return Find(text, fromStart, &QuoteRecord::type); }

void QuoteBook::Random(const std::function<int(int)>& draw) {
  if (records_.empty()) return;
  const int k = draw(Count());
  if (k >= 0 && k < Count()) current_ = k;
  newPending_ = false;
}

bool QuoteBook::Dump(const std::filesystem::path& textFile) {
  std::string out;
  for (int k = 0; k < Count(); ++k) {
    const QuoteRecord& r = records_[static_cast<std::size_t>(k)];
    AppendRecordLine(out, std::to_string(k + 1) + "/" + std::to_string(Count()));
    AppendRecordLine(out, "\"" + r.quotation + "\"");
    AppendRecordLine(out, r.author);
    AppendRecordLine(out, "");
  }
  message_.clear();
  if (!WriteFileAtomically(textFile, out, &message_, ParentFolders::kCreate)) return false;
  if (!records_.empty()) current_ = Count() - 1;
  return true;
}

}  // namespace orbisal
