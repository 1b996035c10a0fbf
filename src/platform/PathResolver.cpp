#include "platform/PathResolver.h"

#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

bool WildcardMatchFrom(std::string_view p, std::string_view n) {
  // Iterative match with one back-tracking point per "*": linear in practice.
  size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || AsciiLower(p[pi]) == AsciiLower(n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

std::optional<std::vector<std::string>> SplitProgramPath(std::string_view relative) {
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;  // "C:\..."
  std::vector<std::string> parts;
  std::string current;
  auto flush = [&]() -> bool {
    if (current == "..") return false;
    if (!current.empty() && current != ".") parts.push_back(current);
    current.clear();
    return true;
  };
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      if (!flush()) return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  if (!flush()) return std::nullopt;
  return parts;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // "*.*" means every file, also those without a dot.
  if (pattern == "*.*") return true;
  return WildcardMatchFrom(pattern, name);
}

namespace {

// A folder's entries by their lower-case names, good while the folder's
// modification time stays what it was when they were listed. A start asks
// for the same Windows-spelled names ("DATA\\...", a diary folder not made
// yet) dozens of times, and each miss would list the whole folder again.
struct FolderIndex {
  fs::file_time_type modified;
  std::unordered_map<std::string, std::string> byLowerName;
};

constexpr std::size_t kMostIndexedFolders = 256;
// A folder changed this recently may change again within its file system's
// timestamp step without its time moving, so its listing is not kept.
constexpr auto kStillFor = std::chrono::seconds(2);

std::optional<fs::path> FindInListing(const fs::path& folder, std::string_view name) {
  static std::mutex mutex;
  static std::unordered_map<std::string, FolderIndex> indexes;
  std::error_code ec;
  const fs::file_time_type modified = fs::last_write_time(folder, ec);
  if (ec) return std::nullopt;
  const std::string key = fs::absolute(folder, ec).string();
  const std::string lower = AsciiLowered(name);
  {
    std::lock_guard lock(mutex);
    if (auto it = indexes.find(key); it != indexes.end() && it->second.modified == modified) {
      auto hit = it->second.byLowerName.find(lower);
      if (hit == it->second.byLowerName.end()) return std::nullopt;
      return folder / hit->second;
    }
  }
  FolderIndex index{modified, {}};
  fs::directory_iterator it(folder, ec), end;
  if (ec) return std::nullopt;
  for (; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    std::string entry = it->path().filename().string();
    index.byLowerName.emplace(AsciiLowered(entry), std::move(entry));
  }
  std::optional<fs::path> found;
  if (auto hit = index.byLowerName.find(lower); hit != index.byLowerName.end()) found = folder / hit->second;
  if (fs::file_time_type::clock::now() - modified > kStillFor) {
    std::lock_guard lock(mutex);
    if (indexes.size() >= kMostIndexedFolders) indexes.clear();
    indexes.insert_or_assign(key, std::move(index));
  }
  return found;
}

}  // namespace

std::optional<fs::path> FindEntryNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(std::string(name));
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  return FindInListing(folder, name);
}

PathResolver::PathResolver(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> PathResolver::Resolve(std::string_view relative) const {
  auto parts = SplitProgramPath(relative);
  if (!parts) return std::nullopt;
  fs::path current = root_;
  bool existing = true;
  for (const std::string& part : *parts) {
    if (existing) {
      if (auto found = FindEntryNoCase(current, part)) {
        current = std::move(*found);
        continue;
      }
      existing = false;
    }
    current /= part;
  }
  return current;
}

bool PathResolver::Exists(std::string_view relative) const {
  auto path = Resolve(relative);
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

std::optional<fs::path> PathResolver::ResolveForWrite(std::string_view relative) const {
  auto path = Resolve(relative);
  if (!path) return std::nullopt;
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  if (ec) return std::nullopt;
  return path;
}

namespace {

// True when both files hold the same bytes: a replace would change nothing
// (the first start's backups are mostly the files just seeded).
bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const auto size = fs::file_size(a, ec);
  if (ec || fs::file_size(b, ec) != size || ec) return false;
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  if (!x || !y) return false;
  char bx[16384], by[16384];
  while (x && y) {
    x.read(bx, sizeof bx);
    y.read(by, sizeof by);
    if (x.gcount() != y.gcount() || std::memcmp(bx, by, static_cast<std::size_t>(x.gcount())) != 0) return false;
  }
  return x.eof() && y.eof();
}

}  // namespace

CopyReport CopyFilesSilently(const fs::path& from, std::string_view pattern, const fs::path& to, bool recursive,
                             bool overwrite, const std::function<bool(const fs::path&)>& skip) {
  CopyReport report;
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) {
    report.failures.push_back(to.string() + ": " + ec.message());
    return report;
  }
  fs::directory_iterator it(from, ec), end;
  if (ec) {
    report.failures.push_back(from.string() + ": " + ec.message());
    return report;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      report.failures.push_back(from.string() + ": " + ec.message());
      break;
    }
    const fs::path& source = it->path();
    std::string name = source.filename().string();
    if (!WildcardMatch(pattern, name)) continue;
    fs::path target = FindEntryNoCase(to, name).value_or(to / name);
    std::error_code fileEc;
    if (it->is_directory(fileEc)) {
      if (!recursive) continue;
      CopyReport inner = CopyFilesSilently(source, "*", target, true, overwrite, skip);
      report.copied += inner.copied;
      report.failures.insert(report.failures.end(), inner.failures.begin(), inner.failures.end());
      continue;
    }
    if (!it->is_regular_file(fileEc)) continue;
    if (skip && skip(source)) continue;
    const bool replacing = fs::exists(target, fileEc);
    if (replacing && !overwrite) continue;
    // Only a file that is there already needs the one-step replace; a new one
    // has nothing to lose, and seeding copies many.
    std::string error;
    if (replacing && SameContent(source, target)) {
      ++report.copied;
      continue;
    }
    if (replacing) {
      CopyFileAtomically(source, target, &error);
    } else {
      fs::copy_file(source, target, fileEc);
      if (fileEc) error = source.string() + ": " + fileEc.message();
    }
    if (!error.empty()) {
      report.failures.push_back(error);
      continue;
    }
    // Copies out of a read-only install tree must still be the user's to change.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, fileEc);
    ++report.copied;
  }
  return report;
}

}  // namespace orbisal
