#include "events/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orbisal {

std::vector<std::string> SplitRecordLines(std::string_view content, std::size_t capacity) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
  ForEachRecordLine(content, [&lines, capacity](std::size_t, std::string_view line) {
    lines.emplace_back(line.substr(0, std::min(line.size(), capacity)));
  });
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
  // In one read of the size the file has now (a byte at a time through the
  // stream's iterator costs more than the diary's parsing); whatever a
  // file that grows meanwhile, or one whose size is not told, holds past
  // that comes after.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0 && in) {
    content.resize(static_cast<std::size_t>(size));
    in.read(content.data(), size);
    content.resize(static_cast<std::size_t>(in.gcount()));
  }
  in.clear(in.rdstate() & std::ios::badbit);
  content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "Unable to read " + path.string();
    content.clear();
    return false;
  }
  return true;
}

}  // namespace orbisal
