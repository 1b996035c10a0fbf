#pragma once

// Saving a file so that a crash, a full disk or a refused write never leaves
// it half written: the new content goes to a temporary file in the same
// folder, is flushed to the disk, and is then renamed over the old file in
// one step. Until the rename the old file is untouched; after it the new one
// is complete. Every file the user's work lives in (settings, diary, events,
// contacts) is saved through here.

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisal {

enum class ParentFolders {
  kMustExist,  // a missing folder is an error
  kCreate,     // missing folders above the file are created first
};

// Replaces the file at `path` with `content`. Returns true when the new
// content is on disk under `path`. On failure returns false, leaves any old
// file whole, removes the temporary file and, when `error` is given, sets it
// to a message naming the path and the reason ("Unable to write to
// /home/ann/OR600.INI: No space left on device"). A symbolic link is
// followed: the file it points to is replaced and the link stays. An
// existing file keeps its permission bits; a new one gets the usual ones
// (0666 less the umask).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr,
                         ParentFolders parents = ParentFolders::kMustExist);

// Copies the file `source` over `target` the same way: the old `target`
// stays whole until the copy is complete. On failure returns false and, when
// `error` is given, sets it to a message naming the file and the reason.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error = nullptr);

}  // namespace orbisal
