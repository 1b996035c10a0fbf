#include "tools/ProgramShortcuts.h"

#include <system_error>

#include "core/system/Autostart.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal::tools {

std::filesystem::path ApplicationsFolder(std::string_view xdgDataHome, std::string_view home) {
  if (!xdgDataHome.empty()) return std::filesystem::path(xdgDataHome) / "applications";
  return std::filesystem::path(home) / ".local" / "share" / "applications";
}

std::optional<std::string> ProgramDesktopEntryText(const std::filesystem::path& executable) {
  const auto exec = DesktopExecValue(executable);
  if (!exec) return std::nullopt;
  return "[Desktop Entry]\nType=Application\nName=Orbisal 2019\nComment=" + std::string(kShortcutDescription) +
         "\nExec=" + *exec + "\nTerminal=false\nCategories=Office;Calendar;Education;Astronomy;Science;\n"
         "Actions=RESLOC;RESINI;\n\n[Desktop Action RESLOC]\nName=Restore Locations\nExec=" + *exec +
         " RESLOC\n\n[Desktop Action RESINI]\nName=Restore Factory Settings\nExec=" + *exec + " RESINI\n";
}

ShortcutsWritten GenerateXPShortcuts(const std::filesystem::path& applications,
                                     const std::filesystem::path& executable,
                                     const std::filesystem::path& desktop) {
  ShortcutsWritten result;
  const auto text = ProgramDesktopEntryText(executable);
  if (!text) {
    result.message = "The program's path cannot be written in a launcher entry.";
    return result;
  }
  std::string error;
  const auto entry = applications / kProgramEntryName;
  if (!WriteFileAtomically(entry, *text, &error, ParentFolders::kCreate)) {
    result.message = "Orbisal shortcuts could not be created:\r\r" + error;
    return result;
  }
  result.message = "Orbisal shortcuts created in:\r" + applications.string();
  if (!desktop.empty()) {
    const auto copy = desktop / kProgramEntryName;
    if (!WriteFileAtomically(copy, *text, &error, ParentFolders::kMustExist)) {
      result.message += "\r\rThe desktop copy could not be written:\r" + error;
      return result;
    }
    // Desktops start a launcher on the desktop only when it may be run.
    std::error_code ec;
    std::filesystem::permissions(copy, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add, ec);
    result.message += "\rand on the desktop:\r" + desktop.string();
  }
  result.ok = true;
  return result;
}

}  // namespace orbisal::tools
