#include "tools/LinksBackup.h"

#include <cstdio>
#include <system_error>

namespace orbisal::tools {

std::string LinksBackupDayName(int day, int month, int year) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d_%02d_%04d", day, month, year);
  return text;
}

LinksBackup BackupInternetLinks(const std::filesystem::path& programFolder, int day, int month, int year) {
  namespace fs = std::filesystem;
  LinksBackup result;
  const fs::path backups = programFolder / kLinksBackupFolderName;
  result.folder = backups / LinksBackupDayName(day, month, year);
  const fs::path source = programFolder / kLinksFolderName;
  std::error_code ec;
  if (!fs::is_directory(source, ec)) {
    result.message = "Orbisal Internet links not copied as the links folder was not found:\r" + source.string();
    return result;
  }
  fs::create_directories(result.folder, ec);
  if (!ec)
    fs::copy(source, result.folder / kLinksFolderName,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    result.message = "Orbisal Internet links could not be copied to:\r" + backups.string() + "\r\r" + ec.message();
    return result;
  }
  result.ok = true;
  result.message = "Orbisal Internet links copied successfully to:\r" + backups.string();
  return result;
}

}  // namespace orbisal::tools
