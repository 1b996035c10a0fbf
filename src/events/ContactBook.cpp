#include "events/ContactBook.h"

#include <algorithm>
#include <charconv>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal {
namespace {

constexpr std::size_t kHeaderLines = 2;
constexpr std::size_t kLinesPerContact = 22;
constexpr char kStoredLineBreak = '\x0B';

std::string StoredField(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && out.size() < kFieldCapacity; ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += text[i] == '\r' || text[i] == '\n' ? kStoredLineBreak : text[i];
  }
  return out;
}

ContactRecord Stored(const ContactRecord& c) {
  ContactRecord r;
  for (std::size_t f = 0; f < r.fields.size(); ++f) r.fields[f] = StoredField(c.fields[f]);
  if (r.fields[ContactRecord::kKind] != "1") r.fields[ContactRecord::kKind] = "0";
  return r;
}

ContactRecord Shown(ContactRecord r) {
  for (std::string& f : r.fields)
    for (char& c : f)
      if (c == kStoredLineBreak) c = '\n';
  return r;
}

}  // namespace

ContactsFile ParseContacts(std::string_view content) {
  ContactsFile file;
  const RecordLines read = ReadRecordLines(content, kHeaderLines, kContactFieldCount, "contact");
  const std::vector<std::string>& lines = read.lines;
  if (lines.empty()) {
    file.problems.push_back("it is empty");
    return file;
  }
  // Every whole record is read: the count is only a hint, and contacts past
  // the 150 a book may be given here are kept too.
  int count = 0;
  const std::string& first = lines[0];
  const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), count);
  if (ec != std::errc() || end != first.data() + first.size() || count < 0) {
    file.problems.push_back("its count line (line 1) is no number");
  } else if (static_cast<std::size_t>(count) > read.records) {
    file.problems.push_back("it names " + std::to_string(count) + " contacts but holds " +
                            std::to_string(read.records));
  }
  if (lines.size() > 1 && !lines[1].empty()) file.problems.push_back("line 2 is not empty");
  file.problems.insert(file.problems.end(), read.problems.begin(), read.problems.end());
  for (std::size_t k = 0; k < read.records; ++k) {
    ContactRecord r;
    for (std::size_t f = 0; f < r.fields.size(); ++f) r.fields[f] = lines[kHeaderLines + k * kLinesPerContact + f];
    file.records.push_back(Shown(r));
  }
  return file;
}

std::string FormatContacts(const std::vector<ContactRecord>& records) {
  std::string out;
  AppendRecordLine(out, std::to_string(records.size()));
  AppendRecordLine(out, "");
  for (const ContactRecord& c : records) {
    const ContactRecord r = Stored(c);
    for (const std::string& f : r.fields) AppendRecordLine(out, f);
    AppendRecordLine(out, "");
  }
  return out;
}

bool ContactBook::Load() {
  std::string content;
  bool missing = false;
  message_.clear();
  records_.clear();
  readFailed_ = false;
  damage_.clear();
  if (!ReadWholeFile(file_, content, &message_, &missing)) {
    readFailed_ = !missing;
    message_ = missing ? "The contacts file " + file_.string() + " is missing; the list starts empty."
                       : message_ + "; the contacts are not shown and the file is not changed.";
    return false;
  }
  ContactsFile parsed = ParseContacts(content);
  records_ = std::move(parsed.records);
  if (parsed.Damaged()) {
    // A save would drop what could not be read: the book is shown only.
    readFailed_ = true;
    std::string why;
    for (const std::string& p : parsed.problems) why += (why.empty() ? "" : "; ") + p;
    damage_ = "The contacts file " + file_.filename().string() + " could not be read whole (" + why +
              "); the contacts that could be read are shown, and the file is not changed.";
    message_ = damage_;
  }
  return true;
}

std::vector<ContactListEntry> ContactBook::List(ContactKindFilter filter) const {
  std::vector<ContactListEntry> list;
  for (std::size_t k = 0; k < records_.size(); ++k) {
    const ContactRecord& r = records_[k];
    const std::string& kind = r[ContactRecord::kKind];
    const bool shown = filter == ContactKindFilter::kAll || (filter == ContactKindFilter::kPersonal && kind == "0") ||
                       (filter == ContactKindFilter::kBusiness && kind == "1");
    if (shown)
      list.push_back({r[ContactRecord::kSurname] + ", " + r[ContactRecord::kChristianName], static_cast<int>(k)});
  }
  return list;
}

std::string ContactBook::CountLine(int selectedEntry, int entries, int total, ContactKindFilter filter) {
  std::string line = " " + std::to_string(selectedEntry) + " of " + std::to_string(entries);
  switch (filter) {
    case ContactKindFilter::kPersonal: return line + " Personal Contacts; Total: " + std::to_string(total);
    case ContactKindFilter::kBusiness: return line + " Business Contacts; Total: " + std::to_string(total);
    case ContactKindFilter::kAll: return line + " Total Contacts";
  }
  return line;
}

void ContactBook::SortBySurname(std::vector<ContactRecord>& records) {
  std::stable_sort(records.begin(), records.end(), [](const ContactRecord& a, const ContactRecord& b) {
    return a[ContactRecord::kSurname] < b[ContactRecord::kSurname];
  });
}

bool ContactBook::Write(std::vector<ContactRecord> next) {
  message_.clear();
  if (readFailed_) {
    message_ = Damaged() ? damage_ : "The contacts file could not be read, so it is not saved over.";
    return false;
  }
  for (ContactRecord& r : next) r = Shown(Stored(r));
  if (!WriteFileAtomically(file_, FormatContacts(next), &message_)) {
    message_ = "The contacts were not saved. " + message_;
    return false;
  }
  records_ = std::move(next);
  return true;
}

bool ContactBook::Add(const ContactRecord& contact, int* added) {
  if (static_cast<int>(records_.size()) >= kMaxContacts) {
    message_ = "Maximum of 150 Contacts reached!";
    return false;
  }
  std::vector<ContactRecord> next = records_;
  next.push_back(Shown(Stored(contact)));
  const std::string surname = next.back()[ContactRecord::kSurname];
  SortBySurname(next);
  // The new contact comes after the others of its surname.
  int index = -1;
  for (std::size_t k = 0; k < next.size(); ++k)
    if (next[k][ContactRecord::kSurname] == surname) index = static_cast<int>(k);
  if (!Write(std::move(next))) return false;
  if (added) *added = index;
  return true;
}

bool ContactBook::Edit(int index, const ContactRecord& contact, int* moved) {
  if (index < 0 || index >= static_cast<int>(records_.size())) {
    message_ = "No contact is selected.";
    return false;
  }
  std::vector<ContactRecord> edited = records_;
  edited[static_cast<std::size_t>(index)] = contact;
  std::vector<const ContactRecord*> order;
  for (const ContactRecord& r : edited) order.push_back(&r);
  std::stable_sort(order.begin(), order.end(), [](const ContactRecord* a, const ContactRecord* b) {
    return (*a)[ContactRecord::kSurname] < (*b)[ContactRecord::kSurname];
  });
  std::vector<ContactRecord> next;
  for (const ContactRecord* r : order) next.push_back(*r);
  const auto at = static_cast<int>(std::find(order.begin(), order.end(), &edited[static_cast<std::size_t>(index)]) -
                                   order.begin());
  if (!Write(std::move(next))) return false;
  if (moved) *moved = at;
  return true;
}

bool ContactBook::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(records_.size())) {
    message_ = "No contact is selected.";
    return false;
  }
  std::vector<ContactRecord> next = records_;
  next[static_cast<std::size_t>(index)] = next.back();
  next.pop_back();
  return Write(std::move(next));
}

std::string ContactBook::ExportText() const {
  std::string out;
  for (const ContactRecord& r : records_) {
    using F = ContactRecord;
    AppendRecordLine(out, r[F::kTitle] + " " + r[F::kChristianName] + " " + r[F::kSurname]);
    AppendRecordLine(out, r[F::kCompany]);
    AppendRecordLine(out, r[F::kJobTitle]);
    for (F::Field f : {F::kAddress1, F::kAddress2, F::kAddress3, F::kAddress4, F::kAddress5, F::kAddress6})
      AppendRecordLine(out, r[f]);
    AppendRecordLine(out, "Tel. " + r[F::kHome]);
    AppendRecordLine(out, "Mob. " + r[F::kMobile]);
    AppendRecordLine(out, "Work " + r[F::kWork]);
    AppendRecordLine(out, "Ext. " + r[F::kExtension]);
    AppendRecordLine(out, "Fax. " + r[F::kFax]);
    AppendRecordLine(out, r[F::kEMail1]);
    AppendRecordLine(out, r[F::kEMail2]);
    AppendRecordLine(out, "Web: " + r[F::kWebsite]);
    std::string comments = r[F::kComments];
    std::replace(comments.begin(), comments.end(), '\n', ' ');
    AppendRecordLine(out, comments);
    AppendRecordLine(out, "");
  }
  return out;
}

}  // namespace orbisal
