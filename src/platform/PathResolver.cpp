#include "platform/PathResolver.h"

#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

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

std::optional<fs::path> FindEntryNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(std::string(name));
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  fs::directory_iterator it(folder, ec), end;
  if (ec) return std::nullopt;
  for (; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    std::string entry = it->path().filename().string();
    if (EqualNoCase(entry, name)) return it->path();
  }
  return std::nullopt;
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
        current = *found;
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
