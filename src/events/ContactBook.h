#pragma once

// The contacts of the PIM tab: at most 150, kept in "Data\CONTACTS.TXT":
//   n            the number of contacts
//   (empty)
//   n records of 22 lines: the 21 fields of ContactRecord, then an empty line
// CR LF lines, Windows-1252, each field at most 255 characters. Comments are
// kept on their one line: a line break typed into them is stored as the
// byte 0x0B and shown as a line break again.
//
// The book keeps the records in surname order (byte order, equal surnames
// in the order they came), re-sorted after every addition and edit, and
// writes the file atomically after every change; a failed write leaves the
// book and the file as they were and says so.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

inline constexpr int kMaxContacts = 150;
inline constexpr int kContactFieldCount = 21;

struct ContactRecord {
  enum Field {
    kTitle, kSurname, kChristianName, kCompany, kJobTitle, kWebsite,
    kAddress1, kAddress2, kAddress3, kAddress4, kAddress5, kAddress6,
    kHome, kMobile, kWork, kExtension, kFax, kEMail1, kEMail2, kComments, kKind,
  };
  std::array<std::string, kContactFieldCount> fields{};  // kKind: "0" personal, "1" business

  std::string& operator[](Field f) { return fields[f]; }
  const std::string& operator[](Field f) const { return fields[f]; }
  bool Business() const { return fields[kKind] == "1"; }
  friend bool operator==(const ContactRecord&, const ContactRecord&) = default;
};

enum class ContactKindFilter { kPersonal = 0, kBusiness = 1, kAll = 2 };

// Every whole record of the file is read, whatever its count line says. A
// file that does not hold its text in the layout (a field longer than 255
// characters, text where an empty line belongs, a contact cut short, a
// count above the records) is damaged: `problems` says why, one clause each.
struct ContactsFile {
  std::vector<ContactRecord> records;
  std::vector<std::string> problems;
  bool Damaged() const { return !problems.empty(); }
};
ContactsFile ParseContacts(std::string_view content);
std::string FormatContacts(const std::vector<ContactRecord>& records);

// One entry of the filtered list: "Surname, Christian name" and the record
// it shows.
struct ContactListEntry {
  std::string text;
  int record = 0;  // 0-based index into Records()
  friend bool operator==(const ContactListEntry&, const ContactListEntry&) = default;
};

class ContactBook {
 public:
  explicit ContactBook(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads the file. A missing file reads as no contacts, with a warning in
  // LastMessage(); so does one that cannot be read (which is then not saved
  // over). A damaged file loads what it can, says why in LastMessage(), and
  // is not saved over either: every change is refused.
  bool Load();
  bool Damaged() const { return !damage_.empty(); }
  // Why a damaged file is not changed, as the user is told.
  const std::string& Damage() const { return damage_; }

  const std::vector<ContactRecord>& Records() const { return records_; }
  std::vector<ContactListEntry> List(ContactKindFilter filter) const;
  // " 2 of 5 Personal Contacts; Total: 7" (entry 0 when none is selected).
  static std::string CountLine(int selectedEntry, int entries, int total, ContactKindFilter filter);

  // Each returns false with LastMessage() set when nothing changed.
  // Add: the new contact's record index in `added`.
  bool Add(const ContactRecord& contact, int* added = nullptr);
  // Replace record `index`; `moved` gets its index after the re-sort.
  bool Edit(int index, const ContactRecord& contact, int* moved = nullptr);
  // The last record takes the deleted one's place.
  bool Delete(int index);

  // The readable export of every contact (19 lines each).
  std::string ExportText() const;

  const std::string& LastMessage() const { return message_; }

 private:
  bool Write(std::vector<ContactRecord> next);
  static void SortBySurname(std::vector<ContactRecord>& records);

  std::filesystem::path file_;
  std::vector<ContactRecord> records_;
  bool readFailed_ = false;  // not to be saved over
  std::string damage_;
  std::string message_;
};

}  // namespace orbisal
