#include "platform/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const fs::path& path, const std::string& reason) {
  if (error) *error = "Unable to write to " + path.string() + ": " + reason;
  return false;
}

std::string ErrnoText(int code) { return std::strerror(code); }

// The file a save must replace: `path` itself, or the end of its chain of
// symbolic links (which may not exist yet), so that the links survive.
fs::path FollowLinks(const fs::path& path) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
    fs::path next = fs::read_symlink(current, ec);
    if (ec) return current;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current;
}

bool WriteAll(int fd, std::string_view content, int* code) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      *code = errno;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on a
// folder; the file's data is already on disk then, so that is not an error.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content, std::string* error,
                         ParentFolders parents) {
  if (path.empty() || !path.has_filename()) return Fail(error, path, "no file name given");
  const fs::path target = FollowLinks(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  std::error_code ec;
  if (parents == ParentFolders::kCreate) {
    fs::create_directories(folder, ec);
    if (ec) return Fail(error, path, "cannot create the folder " + folder.string() + " (" + ec.message() + ")");
  }
  fs::file_status folderStatus = fs::status(folder, ec);
  if (!fs::exists(folderStatus)) return Fail(error, path, "the folder " + folder.string() + " does not exist");
  if (!fs::is_directory(folderStatus)) return Fail(error, path, folder.string() + " is not a folder");

  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return Fail(error, path, "a folder of that name exists");

  static std::atomic<unsigned> counter{0};
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(error, path, ErrnoText(errno));
  }
  if (fd < 0) return Fail(error, path, "no free temporary file name in " + folder.string());

  int code = 0;
  bool ok = true;
  if (hadOld) ::fchmod(fd, old.st_mode & 07777);  // best effort: keep the user's permissions
  if (!WriteAll(fd, content, &code)) {
    ok = false;
  } else if (::fsync(fd) != 0) {
    code = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    code = errno;
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    code = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return Fail(error, path, ErrnoText(code));
  }
  SyncFolder(folder);
  if (error) error->clear();
  return true;
}

bool CopyFileAtomically(const fs::path& source, const fs::path& target, std::string* error) {
  std::ifstream in(source, std::ios::binary);
  std::string content;
  if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    if (error) *error = "Unable to read " + source.string() + ": " + ErrnoText(errno);
    return false;
  }
  return WriteFileAtomically(target, content, error);
}

}  // namespace orbisal
