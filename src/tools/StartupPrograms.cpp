#include "tools/StartupPrograms.h"
#include "tools/TextFile.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <system_error>

#include "core/system/Autostart.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal::tools {

namespace {

// The keys of the [Desktop Entry] group (the first value of each).
struct DesktopEntry {
  std::string name, exec, type;
  bool hidden = false;
  bool disabled = false;  // X-GNOME-Autostart-enabled=false
};

DesktopEntry ParseEntry(const std::string& text) {
  DesktopEntry e;
  std::istringstream lines(text);
  std::string line;
  bool inGroup = false;
  std::set<std::string> seen;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inGroup = line == "[Desktop Entry]";
      continue;
    }
    if (!inGroup) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    std::string value = line.substr(eq + 1);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    if (!seen.insert(key).second) continue;
    if (key == "Name") e.name = value;
    else if (key == "Exec") e.exec = value;
    else if (key == "Type") e.type = value;
    else if (key == "Hidden") e.hidden = EqualNoCase(value, "true");
    else if (key == "X-GNOME-Autostart-enabled") e.disabled = EqualNoCase(value, "false");
  }
  return e;
}

std::vector<std::filesystem::path> DesktopFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".desktop" && entry.is_regular_file(ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// A Name value may not hold line breaks; the string escapes carry them.
std::string EscapedString(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

bool AcceptableTitle(std::string_view title) {
  if (title.empty() || title == "." || title == "..") return false;
  for (char c : title)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

AutostartFolders FindAutostartFolders(std::string_view xdgConfigHome, std::string_view home,
                                      std::string_view xdgConfigDirs) {
  AutostartFolders folders;
  folders.user = AutostartFolder(xdgConfigHome, home);
  std::vector<std::string> dirs = Split(xdgConfigDirs, ':');
  if (dirs.empty()) dirs = {"/etc/xdg"};
  for (const std::string& dir : dirs)
    if (!dir.empty() && dir.front() == '/') folders.system.push_back(std::filesystem::path(dir) / "autostart");
  return folders;
}

std::string ExecProgram(std::string_view exec) {
  // First the string escapes of desktop files, then the quoting of Exec.
  std::string unescaped;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] == '\\' && i + 1 < exec.size()) {
      const char next = exec[++i];
      unescaped += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    } else {
      unescaped += exec[i];
    }
  }
  std::string program;
  std::size_t i = 0;
  while (i < unescaped.size() && unescaped[i] == ' ') ++i;
  if (i < unescaped.size() && unescaped[i] == '"') {
    for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
      if (unescaped[i] == '\\' && i + 1 < unescaped.size()) ++i;
      program += unescaped[i];
    }
  } else {
    for (; i < unescaped.size() && unescaped[i] != ' '; ++i) program += unescaped[i];
  }
  // "%%" is a literal percent sign.
  std::string out;
  for (std::size_t k = 0; k < program.size(); ++k) {
    out += program[k];
    if (program[k] == '%' && k + 1 < program.size() && program[k + 1] == '%') ++k;
  }
  return out;
}

std::vector<AutostartItem> ListAutostartItems(const AutostartFolders& folders) {
  std::vector<AutostartItem> items;
  std::set<std::string> taken;  // file names already decided
  auto addFrom = [&](const std::filesystem::path& folder, bool system) {
    for (const auto& file : DesktopFiles(folder)) {
      if (!taken.insert(file.filename().string()).second) continue;
      const DesktopEntry e = ParseEntry(ReadWholeFile(file));
      if (e.hidden || e.disabled || (!e.type.empty() && e.type != "Application")) continue;
      items.push_back({e.name.empty() ? file.stem().string() : e.name, ExecProgram(e.exec), file, system, true});
    }
  };
  addFrom(folders.user, false);
  for (const auto& folder : folders.system) addFrom(folder, true);
  return items;
}

AutostartChange RemoveAutostartItem(const AutostartFolders& folders, const AutostartItem& item) {
  AutostartChange change;
  std::error_code ec;
  if (!item.system) {
    change.ok = std::filesystem::remove(item.file, ec) && !ec;
    change.message = change.ok ? item.name + " will no longer start with your session."
                               : "Unable to remove " + item.file.string() + ": " +
                                     (ec ? ec.message() : std::string("the file is not there"));
    return change;
  }
  // The system's file is not ours to change: a user entry of the same name
  // that is hidden takes its place.
  std::string text = ReadWholeFile(item.file);
  if (!text.empty() && text.back() != '\n') text += '\n';
  const auto group = text.find("[Desktop Entry]\n");
  const std::string hidden = "Hidden=true\n";
  if (group == std::string::npos) text = "[Desktop Entry]\n" + hidden + text;
  else text.insert(group + std::string_view("[Desktop Entry]\n").size(), hidden);
  std::string error;
  change.ok = WriteFileAtomically(folders.user / item.file.filename(), text, &error, ParentFolders::kCreate);
  change.message = change.ok ? item.name + " will no longer start with your session." : error;
  return change;
}

AutostartChange AddAutostartProgram(const AutostartFolders& folders, const std::filesystem::path& program,
                                    std::string_view title) {
  AutostartChange change;
  if (!AcceptableTitle(title)) {
    change.message = "The title \"" + std::string(title) +
                     "\" cannot name a start-up entry: it must not be empty, \".\" or \"..\", nor hold a \"/\".";
    return change;
  }
  const auto exec = DesktopExecValue(program);
  if (!exec) {
    change.message = "The program's path cannot be written in a start-up entry.";
    return change;
  }
  const std::string text = "[Desktop Entry]\nType=Application\nName=" + EscapedString(title) + "\nExec=" + *exec +
                           "\nTerminal=false\n";
  std::string error;
  change.ok = WriteFileAtomically(folders.user / (std::string(title) + ".desktop"), text, &error,
                                  ParentFolders::kCreate);
  change.message = change.ok ? "Program successfully added to your Startup folder:\r\r" + std::string(title)
                             : "The program could not be added to your Startup folder:\r\r" + error;
  return change;
}

}  // namespace orbisal::tools
