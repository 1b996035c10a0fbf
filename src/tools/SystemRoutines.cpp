#include "tools/SystemRoutines.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "tools/SystemInfo.h"

namespace orbisal::tools {

bool IsWow64() { return false; }

std::uint64_t GetTotalMemory() { return QueryMemoryStatus().totalPhysical; }

std::string GetWindowsFolder() { return {}; }

std::string GetTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? tmp : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

void ReadSystemPolicy(const std::string&, std::string&, bool& flag) { flag = false; }
void ReadLockScreenPolicy(const std::string&, bool& flag, std::string&) { flag = false; }
void WriteLockScreenPolicy(int) {}
bool ReadAutorunPolicy() { return false; }
bool SetProcessPrivilege(const std::string&, bool) { return false; }

bool GetDriveSpace(const std::filesystem::path& folder, std::int64_t& free, std::int64_t& total) {
  struct statvfs s {};
  if (statvfs(folder.c_str(), &s) != 0) {
    free = total = -1;
    return false;
  }
  free = static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
  total = static_cast<std::int64_t>(s.f_blocks) * static_cast<std::int64_t>(s.f_frsize);
  return true;
}

std::vector<std::string> OpticalDrives(const std::filesystem::path& devices) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(devices, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 3 || name.compare(0, 2, "sr") != 0 ||
        name.find_first_not_of("0123456789", 2) != std::string::npos)
      continue;
    found.emplace_back(std::stoi(name.substr(2)), entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> drives;
  for (auto& [n, path] : found) drives.push_back(std::move(path));
  return drives;
}

std::string FindCDDrive() { return CdDrive(OpticalDrives(), 1); }
std::string HasCDDrive() { return CdDrive(OpticalDrives(), 2); }
std::string GetCDDriveLetter() { return CdDrive(OpticalDrives(), 3); }

void SetCDDoor(const std::string& drive) {
  if (drive.empty()) return;
  const int fd = ::open(drive.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return;
  ::ioctl(fd, CDROMEJECT);
  ::close(fd);
}

}  // namespace orbisal::tools
