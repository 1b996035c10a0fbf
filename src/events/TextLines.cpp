#include "events/TextLines.h"

#include "platform/texts/Utf8Text.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orbisal {
namespace {

// The next code point of `s` from `i` (moved past it); U+FFFD for a
// malformed sequence.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int more = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  char32_t c = b0 & (0x3F >> more);
  for (; more > 0; --more) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

std::vector<std::string> SplitRecordLines(std::string_view content, std::size_t capacity) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    std::size_t stop = end;
    if (!last && stop > start && content[stop - 1] == '\r') --stop;
    lines.emplace_back(content.substr(start, std::min(stop - start, capacity)));
    start = last ? end : end + 1;
  }
  return lines;
}

RecordLines ReadRecordLines(std::string_view content, std::size_t headerLines, std::size_t fields,
                            std::string_view noun) {
  RecordLines out;
  out.lines = SplitRecordLines(content, content.size());
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    if (out.lines[i].size() <= kFieldCapacity) continue;
    out.problems.push_back("line " + std::to_string(i + 1) + " is longer than " + std::to_string(kFieldCapacity) +
                           " characters");
    break;
  }
  for (std::string& line : out.lines)
    if (line.size() > kFieldCapacity) line.resize(kFieldCapacity);
  // Blank lines after the last text hold nothing to lose; a record's own
  // empty fields before them are the record's.
  std::size_t text = out.lines.size();
  while (text > headerLines && out.lines[text - 1].empty()) --text;
  const std::size_t stride = fields + 1;
  bool separatorNamed = false;
  for (std::size_t at = headerLines; at < text; at += stride) {
    if (at + fields > out.lines.size()) {
      out.problems.push_back("it ends inside " + std::string(noun) + " " + std::to_string(out.records + 1) +
                             ", after " + std::to_string(out.lines.size() - at) + " of its " +
                             std::to_string(fields) + " lines");
      break;
    }
    ++out.records;
    const std::size_t separator = at + fields;
    if (separator < out.lines.size() && !out.lines[separator].empty() && !separatorNamed) {
      out.problems.push_back("line " + std::to_string(separator + 1) + ", after " + std::string(noun) + " " +
                             std::to_string(out.records) + ", is not empty");
      separatorNamed = true;
    }
  }
  // Every line is written with its end, so a last line without one was cut
  // off, and its field with it.
  if (!content.empty() && content.back() != '\n') out.problems.push_back("it ends in the middle of a line");
  return out;
}

void AppendRecordLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      AppendUtf8(out, Cp1252CodePoint(b));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, bool* lossless) {
  std::string out;
  out.reserve(utf8.size());
  bool whole = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = 0;
    for (unsigned k = 0x80; k < 0xA0; ++k)
      if (Cp1252CodePoint(static_cast<unsigned char>(k)) == c && c != 0xFFFD) mapped = static_cast<char>(k);
    if (mapped == 0) {
      whole = false;
      mapped = '?';
    }
    out += mapped;
  }
  if (lossless) *lossless = whole;
  return out;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& content, std::string* error, bool* missing) {
  content.clear();
  if (missing) *missing = false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (missing) *missing = true;
    if (error) *error = "The file " + path.string() + " does not exist";
    return false;
  }
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = "Unable to read " + path.string() + ": it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "Unable to read " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "Unable to read " + path.string();
    content.clear();
    return false;
  }
  return true;
}

}  // namespace orbisal
