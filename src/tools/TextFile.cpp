#include "tools/TextFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orbisal::tools {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteExportFile(const std::filesystem::path& file, std::string_view content, std::string* error) {
  namespace fs = std::filesystem;
  const auto fail = [&](const std::string& reason) {
    if (error) *error = "Unable to write to " + file.string() + ": " + reason;
    return false;
  };
  if (file.empty() || !file.has_filename()) return fail("no file name given");
  // A link is followed, so the file it names is replaced and the link stays.
  std::error_code ec;
  fs::path target = file;
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    target = fs::weakly_canonical(file, ec);
    if (ec) return fail(ec.message());
  }
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return fail("a folder of that name exists");

  static std::atomic<unsigned> counter{0};
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail(std::strerror(errno));
  }
  if (fd < 0) return fail("no free temporary file name in " + folder.string());
  if (hadOld) ::fchmod(fd, old.st_mode & 07777);

  int code = 0;
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0 && code == 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n >= 0) {
      data += n;
      left -= static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      code = errno;
    }
  }
  if (::close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temp.c_str());
    return fail(std::strerror(code));
  }
  if (error) error->clear();
  return true;
}

}  // namespace orbisal::tools
