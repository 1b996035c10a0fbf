#pragma once

// The program names its files the way it always has: a path relative to the
// program folder, written with backslashes and in whatever letter case the
// caller happened to use ("DIAGNOSTICS\ORERRLOG.TXT" and
// "Diagnostics\ORRUNLOG.TXT" live in one folder). On Linux, file names are
// case-sensitive, so every lookup goes through this resolver: it maps each
// component to the entry that exists with that name in any letter case.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

class PathResolver {
 public:
  explicit PathResolver(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The real path of `relative` below Root(). Each component is matched
  // without regard to ASCII letter case against what exists; from the first
  // component that does not exist on, the given spelling is kept, so the
  // result also names where a new file would be created. Both "\" and "/"
  // separate components and leading separators are ignored. Returns nullopt
  // for a path that would leave the root ("..", a drive or absolute path).
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

  // True when `relative` names an existing file or folder.
  bool Exists(std::string_view relative) const;

  // Like Resolve, and creates the missing folders above the file (reusing
  // existing folders whatever their case). Returns nullopt when the path is
  // refused or a folder cannot be created.
  std::optional<std::filesystem::path> ResolveForWrite(std::string_view relative) const;

 private:
  std::filesystem::path root_;
};

// Splits a program-relative path into its components ("\" or "/" separated,
// empty and "." components dropped). Returns nullopt when a component is ".."
// or the path starts with a drive letter.
std::optional<std::vector<std::string>> SplitProgramPath(std::string_view relative);

// Case-insensitive wildcard match of a file name: "*" any run of characters,
// "?" one character; "*.*" matches every name, as the backups expect.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The entry of `folder` whose name equals `name` without regard to ASCII
// case (an exact match is preferred), or nullopt.
std::optional<std::filesystem::path> FindEntryNoCase(const std::filesystem::path& folder,
                                                     std::string_view name);

struct CopyReport {
  int copied = 0;
  std::vector<std::string> failures;  // "path: reason", one per file not copied
  bool ok() const { return failures.empty(); }
};

// Copies the files of `from` whose names match `pattern` (case-insensitive)
// into `to` without asking anything, creating `to` when needed. With `recursive`, sub-folders are
// copied whole (their names matched against the pattern too). Existing files
// are replaced only when `overwrite` is set, each in one step (a failed copy
// leaves the old file whole). A file that cannot be copied is reported and
// the rest are still copied. A source file for which `skip` is true is left
// out.
CopyReport CopyFilesSilently(const std::filesystem::path& from, std::string_view pattern,
                             const std::filesystem::path& to, bool recursive, bool overwrite,
                             const std::function<bool(const std::filesystem::path&)>& skip = {});

}  // namespace orbisal
