/*
 * Builds, writes and removes the desktop entries that start the program at login. A program path
 * is escaped into an Exec value, wrapped in the entry text, then written atomically. A path that
 * cannot be escaped comes back as nullopt and ends as an error string, before any file is touched.
 */
#include "core/system/Autostart.h"

#include <system_error>

#include "platform/AtomicFileWriter.h"

namespace orbisal {

std::filesystem::path AutostartFolder(std::string_view xdgConfigHome, std::string_view home) {
  if (!xdgConfigHome.empty()) return std::filesystem::path(xdgConfigHome) / "autostart";
  return std::filesystem::path(home) / ".config" / "autostart";
}

std::optional<std::string> DesktopExecValue(const std::filesystem::path& program) {
  std::string quoted = "\"";
  for (char c : program.string()) {
    // A control character such as a newline would break the one-line Exec key.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    // A single % would start a field code in Exec, so "50%" becomes "50%%".
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  // The string escape of desktop files comes on top of the quoting.
  std::string value;
  // For example, a$b is quoted as "a\$b" and leaves here as "a\\$b".
  for (char c : quoted) {
    value += c;
    if (c == '\\') value += '\\';
  }
  return value;
}

std::optional<std::string> AutostartEntryText(const std::filesystem::path& program) {
  auto exec = DesktopExecValue(program);
  if (!exec) return std::nullopt;
  return "[Desktop Entry]\nType=Application\nName=Orbisal\nComment=Desktop almanac\nExec=" + *exec +
         "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

std::string WriteAutostartEntry(const std::filesystem::path& folder, const std::filesystem::path& program,
                                bool once) {
  const std::string failed = std::string("Failed to set data for '") + kRunAtStartValueName + "'";
  auto text = AutostartEntryText(program);
  if (!text) return failed + ": the program path cannot be written in a desktop entry";
  std::string error;
  if (!WriteFileAtomically(folder / (once ? kAutostartOnceEntry : kAutostartEntry), *text, &error,
                           ParentFolders::kCreate)) {
    return failed + ": " + error;
  }
  return "";
}

void RemoveAutostartEntry(const std::filesystem::path& folder) {
  std::error_code ec;
  // With the error code, a missing entry or a failed removal passes silently instead of throwing.
  std::filesystem::remove(folder / kAutostartEntry, ec);
}

void ConsumeAutostartOnceEntry(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove(folder / kAutostartOnceEntry, ec);
}

}  // namespace orbisal
