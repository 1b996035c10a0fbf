#include "events/TextLines.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orbisal {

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
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "Unable to read " + path.string();
    content.clear();
    return false;
  }
  return true;
}

}  // namespace orbisal
