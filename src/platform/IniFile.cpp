/*
 * Keeps an INI file in memory as a list of raw lines and answers each look-up by parsing those
 * lines afresh, so whatever is not edited goes back to disk as it was read. Load fills the list
 * and records a stamp of the file; Refresh compares that stamp before a look-up or write and
 * reloads in write-through mode. Edits change the list, mark it dirty and end in Commit, which
 * saves at once or leaves that to a later Save. Line numbers tie the helpers together: FindSection
 * gives a header's number, and SectionEnd and FindKey start from it. Any insertion or removal of
 * lines must therefore be followed by NamesChanged.
 */
#include "platform/IniFile.h"

#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DateTimeFormat.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unordered_set>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text, so it lives only as long as that text does. CR is
// not a blank here; Load has to strip it from the line ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names match without regard to ASCII case, after trimming both sides.
bool SameName(std::string_view a, std::string_view b) { return EqualNoCase(Trim(a), Trim(b)); }

// A section header line "[name]" gives its trimmed name. A header missing
// its closing bracket still names a section (up to the end of the line).
bool HeaderName(std::string_view line, std::string_view* name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  line.remove_prefix(1);
  // The first "]" closes the name and the rest of the line is ignored, so "[Fonts] old" names
  // "Fonts".
  std::size_t close = line.find(']');
  *name = Trim(close == npos ? line : line.substr(0, close));
  return true;
}

// A "name=value" line gives its trimmed key and value. Lines starting with
// ";" are comments even when they hold "=".
bool EntryParts(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return false;
  // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c". A line without
  // one is no entry, but stays in the list and is saved again.
  std::size_t eq = line.find('=');
  if (eq == npos) return false;
  *key = Trim(line.substr(0, eq));
  *value = Trim(line.substr(eq + 1));
  return true;
}

// At most IniFile::kMaxValueLength characters (UTF-8 code points; a cut never
// splits one).
std::string_view CapLength(std::string_view value) {
  // Counts the bytes that start a character and skips continuation bytes. The cut falls just
  // before the start byte of the first character over the limit, so multi-byte characters stay
  // whole.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars == IniFile::kMaxValueLength) return value.substr(0, i);
    ++chars;
  }
  return value;
}

// Decimal must lie in the 32-bit signed range.
bool ParseInteger(std::string_view text, std::int32_t* result) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  // The sign has to come before the prefix, and only once: "-$10" is -16, while "$-10" and "--5"
  // are refused.
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // Both tests are needed: the error code catches text without digits and overflow of 64 bits, the
  // end pointer catches trailing text such as "12px".
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  std::int64_t value;
  if (base == 16) {
    if (magnitude > 0xFFFFFFFFull) return false;
    // Hexadecimal is taken as a bit pattern before the sign is applied: "$FFFFFFFF" becomes -1,
    // and "-$FFFFFFFF" becomes 1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  } else {
    // Lets 2147483648 through because "-2147483648" is valid. Without the minus the same digits
    // fail the range test below, as does "-$80000000", whose negation is 2147483648.
    if (magnitude > 0x80000000ull) return false;
    value = static_cast<std::int64_t>(magnitude);
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return false;
  *result = static_cast<std::int32_t>(value);
  return true;
}

// Settings files use the fixed separators and "dd/mm/yyyy" always; only the
// names of months and days could follow the user, and dates here use none.
const FormatSettings& FileDateFormat() {
  static const FormatSettings settings;
  return settings;
}

// Adds `name` unless the list holds it already under another spelling.
void AddName(std::vector<std::string>& names, std::string_view name) {
  for (const std::string& known : names) {
    if (SameName(known, name)) return;
  }
  names.emplace_back(name);
}

std::string OneLine(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

std::string IniTextDamage(std::string_view text) {
  // The loop variable is unsigned so that the bytes of UTF-8 characters, 0x80 and up, are not
  // taken for negative values below 0x20.
  for (unsigned char c : text) {
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return "it holds bytes that are not text";
  }
  // Every line the program writes ends with its line end, so a last line
  // without one was cut off while the file was written.
  if (!text.empty() && text.back() != '\n' && !Trim(text.substr(text.rfind('\n') + 1)).empty()) {
    return "it ends in the middle of a line";
  }
  return {};
}

bool ParseIniInteger(std::string_view text, std::int32_t& value) { return ParseInteger(text, &value); }

IniFile::IniFile(fs::path path, Mode mode) : path_(std::move(path)), mode_(mode) { Load(); }

// Follows symbolic links, as stat does, so the stamp describes the file a link points to. When the
// look-up fails, only `error` is set, and Load uses it to tell a missing file from one it cannot
// examine.
IniFile::Stamp IniFile::StampOf(const fs::path& path) {
  Stamp stamp;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    stamp.error = errno;
    return stamp;
  }
  stamp.exists = true;
  stamp.regular = S_ISREG(st.st_mode);
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

// Const because reading methods reach it through Refresh; the members it replaces are mutable. It
// discards the whole list, and with it the line numbers and views taken from it earlier.
void IniFile::Load() const {
  NamesChanged();
  lines_.clear();
  crlf_ = false;
  bom_ = false;
  unreadable_ = false;
  damage_.clear();
  lastError_.clear();
  // The stamp is taken before the text is read. If another writer changes the file in between, the
  // stored stamp is the older one and the next Refresh loads again.
  stamp_ = StampOf(path_);
  if (!stamp_.exists) {
    // A missing file reads as empty; a path we cannot even look at must not
    // be written over blindly either.
    if (stamp_.error != ENOENT && stamp_.error != ENOTDIR) {
      unreadable_ = true;
      lastError_ = "Unable to read " + path_.string() + ": " + std::strerror(stamp_.error);
    }
    return;
  }
  if (!stamp_.regular) {
    unreadable_ = true;
    lastError_ = "Unable to read " + path_.string() + ": it is not a file";
    return;
  }
  // Binary mode keeps the bytes as they are, so the line ends can be recognised below.
  std::ifstream in(path_, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    unreadable_ = true;
    lastError_ = "Unable to read " + path_.string() + ": " + std::strerror(errno);
    return;
  }
  std::string_view view = text;
  if (view.substr(0, kBom.size()) == kBom) {
    bom_ = true;
    view.remove_prefix(kBom.size());
  }
  // The mark is removed first, so it neither counts as text nor hides a header on the first line.
  damage_ = IniTextDamage(view);
  bool first = true;
  while (!view.empty()) {
    std::size_t nl = view.find('\n');
    std::string_view line = view.substr(0, nl);
    // A line end written twice by a text-mode copy ("\r\r\n") is one end.
    const bool endsCr = !line.empty() && line.back() == '\r';
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only the first line decides the line end for the whole file, and a save then gives that end
    // to every line. A single line without an LF leaves the default, LF.
    if (first && nl != npos) crlf_ = endsCr;
    first = false;
    lines_.emplace_back(line);
    // Text ending in LF leaves the view empty and ends the loop, so "a=1\n" gives one line and no
    // empty one after it.
    if (nl == npos) break;
    view.remove_prefix(nl + 1);
  }
}

void IniFile::Refresh() const {
  if (mode_ != Mode::kWriteThrough) return;
  // An unreadable file is tried again on each access, since granting read permission changes
  // neither size nor modification time and the stamp would look the same.
  if (!(StampOf(path_) == stamp_) || unreadable_) Load();
}

bool IniFile::CheckWritable() {
  if (!unreadable_) return true;
  lastError_ = "Unable to write to " + path_.string() + ": the file exists but cannot be read";
  return false;
}

// With nothing dirty it returns before touching the disk, so a write that changes nothing does not
// create or rewrite the file. After a failure `dirty_` stays set and a later call tries again.
bool IniFile::Save() {
  if (!dirty_) return true;
  if (!CheckWritable()) return false;
  const std::string_view end = crlf_ ? "\r\n" : "\n";
  std::string text;
  if (bom_) text += kBom;
  for (const std::string& line : lines_) {
    text += line;
    text += end;
  }
  std::string error;
  if (!WriteFileAtomically(path_, text, &error)) {
    lastError_ = error;
    return false;
  }
  lastError_.clear();
  dirty_ = false;
  // Records the file just written; otherwise the next Refresh would take this save for another
  // writer's change and reload.
  stamp_ = StampOf(path_);
  return true;
}

// In batch mode the change stays in memory, and the result only tells whether the file may be
// written at all.
bool IniFile::Commit() { return mode_ == Mode::kWriteThrough ? Save() : CheckWritable(); }

// The maps hold line numbers, which shift as soon as a line is inserted or removed. Replacing just
// a value keeps them valid, so SetValue does not call this in that case.
void IniFile::NamesChanged() const {
  indexed_ = false;
  lookupsSinceChange_ = 0;
  sectionLines_.clear();
  keyLines_.clear();
}

namespace {

constexpr int kLookupsBeforeIndex = 8;

// The header's line number keeps equal keys of different sections apart: "Size" under the header
// at index 12 becomes "12\nsize".
std::string KeyOfLine(std::size_t header, std::string_view key) {
  return std::to_string(header) + "\n" + AsciiLowered(Trim(key));
}

}  // namespace

bool IniFile::UseIndex() const {
  if (indexed_) return true;
  // Each FindSection and FindKey counts as one look-up. Reading values that exist costs two
  // apiece, so the fourth such read builds the index in its FindKey, the eighth look-up.
  if (++lookupsSinceChange_ < kLookupsBeforeIndex) return false;
  std::string_view name, value;
  std::size_t header = npos;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (HeaderName(lines_[i], &name)) {
      header = i;
      // emplace leaves an existing entry alone, so the first of several equal names wins, just as
      // in the line-by-line search. Both ways must give the same answer.
      sectionLines_.emplace(AsciiLowered(name), i);
    } else if (header != npos && EntryParts(lines_[i], &name, &value)) {
      keyLines_.emplace(KeyOfLine(header, name), i);
    }
  }
  indexed_ = true;
  return true;
}

std::size_t IniFile::FindSection(std::string_view section) const {
  if (UseIndex()) {
    const auto found = sectionLines_.find(AsciiLowered(Trim(section)));
    return found == sectionLines_.end() ? npos : found->second;
  }
  std::string_view name;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (HeaderName(lines_[i], &name) && SameName(name, section)) return i;
  }
  return npos;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::string_view name;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    if (HeaderName(lines_[i], &name)) return i;
  }
  return lines_.size();
}

// `header` must come from FindSection with no lines added or removed since, and must not be npos.
std::size_t IniFile::FindKey(std::size_t header, std::string_view key) const {
  if (UseIndex()) {
    const auto found = keyLines_.find(KeyOfLine(header, key));
    return found == keyLines_.end() ? npos : found->second;
  }
  std::string_view name, value;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (EntryParts(lines_[i], &name, &value) && SameName(name, key)) return i;
  }
  return npos;
}

bool IniFile::Readable() const {
  Refresh();
  return !unreadable_;
}

bool IniFile::SectionExists(std::string_view section) const {
  Refresh();
  return FindSection(section) != npos;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  Refresh();
  std::size_t header = FindSection(section);
  return header != npos && FindKey(header, key) != npos;
}

IniFile::MissingKeys IniFile::KeysMissingFrom(const IniFile& other) const {
  Refresh();
  other.Refresh();
  // Calls each(sectionName, key, "section\nkey" lowered) for the entries
  // of the first section of each name only: the one FindSection finds, so
  // the one ValueExists and Keys look in.
  const auto entries = [](const std::vector<std::string>& lines, auto&& each) {
    std::unordered_set<std::string> sections;
    std::string_view name, value, sectionName;
    std::string lowered;
    bool first = false;
    for (const std::string& line : lines) {
      if (HeaderName(line, &name)) {
        sectionName = name;
        lowered = AsciiLowered(name);
        // A repeated header turns `first` off, so the entries below it are passed over until a
        // header with a new name comes.
        first = sections.insert(lowered).second;
      } else if (first && EntryParts(line, &name, &value)) {
        each(sectionName, name, lowered + "\n" + AsciiLowered(name));
      }
    }
  };
  std::unordered_set<std::string> theirs;
  entries(other.lines_, [&](std::string_view, std::string_view, std::string both) { theirs.insert(std::move(both)); });
  MissingKeys missing;
  std::unordered_set<std::string> seen;
  entries(lines_, [&](std::string_view section, std::string_view key, std::string both) {
    // `seen` makes a key that stands twice in the section count once, whatever its letter case.
    if (theirs.count(both) || !seen.insert(std::move(both)).second) return;
    if (missing.count++ == 0) {
      missing.section = std::string(section);
      missing.key = std::string(key);
    }
  });
  return missing;
}

std::vector<std::string> IniFile::Sections() const {
  Refresh();
  std::vector<std::string> names;
  std::string_view name;
  for (const std::string& line : lines_) {
    if (HeaderName(line, &name)) AddName(names, name);
  }
  return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  Refresh();
  std::vector<std::string> names;
  std::size_t header = FindSection(section);
  if (header == npos) return names;
  std::string_view name, value;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (EntryParts(lines_[i], &name, &value)) AddName(names, name);
  }
  return names;
}

// The default is for a missing section or key only; a key with nothing after its "=" gives an
// empty string.
std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  Refresh();
  std::size_t header = FindSection(section);
  if (header == npos) return std::string(defaultValue);
  std::size_t line = FindKey(header, key);
  if (line == npos) return std::string(defaultValue);
  std::string_view name, value;
  EntryParts(lines_[line], &name, &value);
  return std::string(CapLength(value));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  std::int32_t value = 0;
  return ParseInteger(ReadString(section, key, ""), &value) ? value : defaultValue;
}

// Only numbers count: "2" is true, while the word "true" is no integer and gives the default.
bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

DateTime IniFile::ReadDate(std::string_view section, std::string_view key,
                          DateTime defaultValue) const {
  DateTime value = 0;
  return TryStrToDate(ReadString(section, key, ""), value, FileDateFormat()) ? value : defaultValue;
}

// Changes the lines in memory only. The caller must have refreshed and checked for writability
// before, and has to commit afterwards.
void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = OneLine(value);
  std::size_t header = FindSection(section);
  if (header == npos) {
    // Sections are kept apart by a blank line, as in the shipped files.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(std::string(key) + "=" + text);
    NamesChanged();
    dirty_ = true;
    return;
  }
  std::size_t line = FindKey(header, key);
  if (line != npos) {
    // The existing line keeps its own spelling of the key. Several writers
    // spell one key differently ("Scheme Count: " and "Scheme Count:"); the
    // lookup treats them alike, and rewriting the name with each caller's
    // spelling would only make the line change on every save. The caller's
    // spelling is used where the key is new.
    std::string& entry = lines_[line];
    // Everything up to and including "=" is kept and the rest replaced: writing 4 over "Size = 3"
    // gives "Size =4".
    std::string updated = entry.substr(0, entry.find('=') + 1) + text;
    if (updated != entry) {
      entry = std::move(updated);
      dirty_ = true;
    }
    return;
  }
  // A new key goes after the section's last non-blank line, so the blank
  // line that separates it from the next section stays where it is.
  std::size_t at = SectionEnd(header);
  while (at > header + 1 && Trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + text);
  NamesChanged();
  dirty_ = true;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Reloading has to come before the edit, or the save would undo what another writer has put in
  // the file since the last access.
  Refresh();
  if (!CheckWritable()) return false;
  SetValue(section, key, value);
  return Commit();
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

bool IniFile::WriteDate(std::string_view section, std::string_view key, DateTime value) {
  std::string text;
  // Converted before WriteString is called, so a date that cannot be written leaves both lines and
  // file untouched.
  try {
    text = DateToStr(value, FileDateFormat());
  } catch (const EConvertError& error) {
    lastError_ = "Unable to write to " + path_.string() + ": " + error.what();
    return false;
  }
  return WriteString(section, key, text);
}

bool IniFile::EraseSection(std::string_view section) {
  Refresh();
  if (!CheckWritable()) return false;
  // Searches again after each removal because the line numbers have moved. Comments and blank
  // lines up to the next header go with the section.
  for (std::size_t header = FindSection(section); header != npos; header = FindSection(section)) {
    std::size_t end = SectionEnd(header);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    NamesChanged();
    dirty_ = true;
  }
  return Commit();
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
  Refresh();
  if (!CheckWritable()) return false;
  std::size_t header = FindSection(section);
  if (header != npos) {
    // Removes repeated lines of the key too, or the next one would become the value that is read.
    // `header` stays valid because the removed lines lie below it. Later sections of the same name
    // are not touched.
    for (std::size_t line = FindKey(header, key); line != npos; line = FindKey(header, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
      NamesChanged();
      dirty_ = true;
    }
  }
  return Commit();
}

}  // namespace orbisal
