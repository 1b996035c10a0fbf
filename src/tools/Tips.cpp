#include "tools/Tips.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace orbisal::tools {

std::optional<std::vector<std::string>> ReadTips(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "Unable to read " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::vector<std::string> tips;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    tips.push_back(line);
  }
  if (tips.empty()) tips.emplace_back();
  return tips;
}

const std::string& DrawTip(const std::vector<std::string>& tips, std::mt19937& random) {
  static const std::string kNone;
  if (tips.empty()) return kNone;
  std::uniform_int_distribution<std::size_t> pick(0, tips.size() - 1);
  return tips[pick(random)];
}

}  // namespace orbisal::tools
