#include "core/texts/FileTexts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace orbisal {
namespace {

constexpr std::int64_t kBlock = 32768;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// First hit of `pattern` in `buffer`, searching zero-terminated pieces.
std::int64_t SearchPieces(std::string_view buffer, std::string_view pattern, bool caseSensitive) {
  std::size_t start = 0;
  while (start <= buffer.size()) {
    std::size_t end = buffer.find('\0', start);
    if (end == std::string_view::npos) end = buffer.size();
    std::string piece(buffer.substr(start, end - start));
    if (!caseSensitive) std::transform(piece.begin(), piece.end(), piece.begin(), Upper);
    std::size_t hit = piece.find(pattern);
    if (hit != std::string::npos) return static_cast<std::int64_t>(start + hit);
    start = end + 1;
  }
  return -1;
}

}  // namespace

std::int64_t FindTextInFile(const std::filesystem::path& file, std::string_view text, bool caseSensitive) {
  if (text.empty() || file.empty() || static_cast<std::int64_t>(text.size()) >= kBlock) return -1;
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  std::error_code ec;
  std::int64_t size = static_cast<std::int64_t>(std::filesystem::file_size(file, ec));
  if (ec) return -1;
  std::string pattern(text);
  if (!caseSensitive) std::transform(pattern.begin(), pattern.end(), pattern.begin(), Upper);
  std::vector<char> buffer(kBlock);
  std::int64_t remaining = size;
  std::int64_t overlap = static_cast<std::int64_t>(pattern.size());
  while (remaining > 0) {
    std::int64_t offset = size - remaining;
    in.seekg(offset);
    std::int64_t want = std::min(remaining, kBlock);
    in.read(buffer.data(), want);
    std::int64_t got = in.gcount();
    if (got <= 0) return -1;
    std::int64_t hit = SearchPieces(std::string_view(buffer.data(), static_cast<std::size_t>(got)), pattern,
                                    caseSensitive);
    if (hit >= 0) return offset + hit;
    remaining -= got;
    if (remaining > 0) remaining += overlap;
  }
  return -1;
}

std::string FileSizeText(const std::filesystem::path& file) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) size = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%7llu", static_cast<unsigned long long>(size));
  return buffer;
}

}  // namespace orbisal
