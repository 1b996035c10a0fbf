#include "tools/DiagnosticsReport.h"
#include "tools/TextFile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/AtomicFileWriter.h"
#include "platform/ClassicFormat.h"
#include "platform/PathResolver.h"
#include "platform/Version.h"

namespace orbisal::tools {

namespace {

struct Dumped {
  const char* path;
  const char* missing;
};

constexpr Dumped kDumpedFiles[] = {
    {"OR600.INI", ">>> OR600.INI MISSING <<<"},
    {"OR2002.INI", ">>> OR2002.INI MISSING <<<"},
    {"OR2003.INI", ">>> OR2003.INI MISSING <<<"},
    {"OR2003UP.INI", ">>> OR2003UP.INI MISSING <<<"},
    {"OR2004.INI", ">>> OR2004.INI MISSING <<<"},
    {"OR2005.INI", ">>> OR2005.INI MISSING <<<"},
    {"OR2006.INI", ">>> OR2006.INI MISSING <<<"},
    {"OR2011.INI", ">>> OR2011.INI MISSING <<<"},
    {"Data/User Defined_4.TXT", ">>> USER DEFINED.TXT MISSING <<<"},
    {"Data/Memorised Locations_4.TXT", ">>> MEMORISED LOCATIONS.TXT MISSING <<<"},
    {"Data/SCHEMES.INI", ">>> SCHEMES.INI MISSING <<<"},
    {"ZUDOVED.INI", ">>> ZUDOVED.INI MISSING <<<"},
    {"CONTRAST.INI", ">>> CONTRAST.INI MISSING <<<"},
    {"TIMESERVER.TXT", ">>> TIMESERVER.TXT MISSING <<<"},
    {"TIMEMEMO.INI", ">>> TIMEMEMO.INI MISSING <<<"},
    {"News_2018_04.ini", ">>> News_2018_04.ini MISSING <<<"},
};

constexpr const char* kListedFolders[] = {
    "",
    "Data",
    "Backgrounds",
    "Moons",
    "Sounds",
    "Backups",
    "Backups/Data",
    "Backups/INI",
    "Seasons_Nature_01",
    "Seasons_Nature_02",
    "Seasons_Nature_03",
    "On This Day",
    "On This Day/001 - 031 January",
    "On This Day/032 - 060 February",
    "On This Day/061 - 091 March",
    "On This Day/092 - 121 April",
    "On This Day/122 - 152 May",
    "On This Day/153 - 182 June",
    "On This Day/183 - 213 July",
    "On This Day/214 - 244 August",
    "On This Day/245 - 274 September",
    "On This Day/275 - 305 October",
    "On This Day/306 - 335 November",
    "On This Day/336 - 366 December",
};

// A folder as the report writes it: with its trailing separator.
std::string FolderText(const std::filesystem::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// The file's text up to a Ctrl+Z, as stored.
std::string DumpText(const std::filesystem::path& file) {
  std::string text = ReadWholeFile(file);
  const auto eof = text.find('\x1A');
  if (eof != std::string::npos) text.resize(eof);
  return text;
}

class Report {
 public:
  void Line(const std::string& text = {}) { text_ += text + "\r\n"; }
  void Raw(const std::string& text) { text_ += text; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::int64_t Megabytes(std::int64_t bytes) { return bytes < 0 ? 0 : bytes / 1024 / 1024; }

}  // namespace

std::string LocalFileTimeText(std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
  return text;
}

std::string DiagnosticsReportText(const DiagnosticFacts& f, const std::filesystem::path& reportFolder,
                                  const std::filesystem::path& listedFolder, const FileTimeText& timeText) {
  Report r;
  r.Line(f.versionText + (f.is64Bit ? " (64 bit)" : " (32 bit)"));
  r.Line(f.memoryText);
  r.Line();
  r.Line(std::string("v") + kVersionText);
  r.Line(std::string("Build ") + kBuildText);
  r.Line(kReleaseDateText);
  r.Line();
  r.Line(f.systemFolder);
  r.Line(f.tempFolder);
  r.Line();
  r.Line(f.installPath);
  r.Line();
  r.Line(f.uacEnabled ? "User Account Control Enabled" : "User Account Control Disabled");
  r.Line();

  for (const DriveSpace& d : f.drives)
    r.Line(d.root + " Size: " + std::to_string(Megabytes(d.total)) + " MB" + ", Free: " +
           std::to_string(Megabytes(d.free)) + " MB");
  r.Line();

  r.Line(f.browserFound ? f.browserText + " installed" : "No web access installed!");
  r.Line(f.offline ? "Network Offline!" : "Network Online");
  r.Line();
  if (f.pingReply) {
    r.Line(std::string(92, '*'));
    r.Line("Internet connection okay !! : " + *f.pingReply);
    r.Line(std::string(92, '*'));
  } else {
    r.Line(std::string(58, '*'));
    r.Line(">>> Internet not responding !! Firewall blocking Orbisal ?? <<<");
    r.Line(std::string(58, '*'));
  }
  r.Line();

  r.Line(f.mouse ? "Mouse located." : "Mouse not found!");
  r.Line(f.soundCard ? "Sound Card located." : "Sound Card not found!");
  r.Line("Default Printer: " + f.printer);
  r.Line("Video Mode: " + ClassicFormat("%d bit, %d x %d, %.15g", f.bitsPerPixel, f.width, f.height,
                                         std::ldexp(1.0, f.bitsPerPixel)));
  r.Line();

  const auto& l = f.locale;
  r.Line("LanguageID        = " + l.languageId);
  r.Line("DateSeparator     = " + l.dateSeparator);
  r.Line("ShortDateFormat   = " + l.shortDateFormat);
  r.Line("LongDateFormat    = " + l.longDateFormat);
  r.Line("TimeSeparator     = " + l.timeSeparator);
  r.Line("ShortTimeFormat   = " + l.shortTimeFormat);
  r.Line("LongTimeFormat    = " + l.longTimeFormat);
  r.Line("CurrencyString    = " + l.currencyString);
  r.Line("ThousandSeparator = " + l.thousandSeparator);
  r.Line("DecimalSeparator  = " + l.decimalSeparator);
  r.Line();

  r.Line();
  for (std::size_t i = 0; i < f.installValues.size(); ++i)
    r.Line(std::to_string(30 + i) + ": " + f.installValues[i]);
  r.Line();

  const PathResolver settings(reportFolder);
  const std::string reportText = FolderText(reportFolder);
  bool first = true;
  for (const Dumped& d : kDumpedFiles) {
    const auto file = settings.Resolve(d.path);
    if (file && std::filesystem::is_regular_file(*file)) {
      if (!first) r.Line();
      r.Line(">>> " + reportText + d.path + " <<<");
      r.Line();
      r.Raw(DumpText(*file));
    } else {
      if (!first) r.Line();
      r.Line(d.missing);
      r.Line(std::string(std::string_view(d.missing).size(), '='));
      r.Line();
    }
    first = false;
  }
  r.Line();
  r.Line();
  r.Line();

  const PathResolver listed(listedFolder);
  const std::string listedText = FolderText(listedFolder);
  const std::size_t folderCount = std::size(kListedFolders);
  for (std::size_t i = 0; i < folderCount; ++i) {
    const std::string name = kListedFolders[i];
    r.Line(name.empty() ? listedText : listedText + name);
    std::vector<std::filesystem::directory_entry> entries;
    const auto folder = name.empty() ? std::optional(listedFolder) : listed.Resolve(name);
    std::error_code ec;
    if (folder && std::filesystem::is_directory(*folder, ec))
      for (const auto& entry : std::filesystem::directory_iterator(*folder, ec))
        if (!entry.is_directory(ec)) entries.push_back(entry);
    // The system gives entries in no particular order; by name they can be
    // compared between two reports.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
      const auto size = entry.is_regular_file(ec) ? entry.file_size(ec) : 0;
      char named[512];
      std::snprintf(named, sizeof named, "%40s", entry.path().filename().string().c_str());
      r.Line(timeText(entry.last_write_time(ec)) + named + " - " + std::to_string(size));
    }
    if (i + 1 < folderCount) r.Line();
  }

  const auto errorLog = settings.Resolve("Diagnostics/ORERRLOG.TXT");
  if (errorLog && std::filesystem::is_regular_file(*errorLog)) {
    r.Line();
    r.Line(">>> " + reportText + "Diagnostics/ORERRLOG.TXT <<<");
    r.Line();
    r.Raw(DumpText(*errorLog));
  }
  return r.Take();
}

DiagnosticsWritten WriteDiagnosticsReport(const DiagnosticFacts& facts, const std::filesystem::path& reportFolder,
                                          const std::filesystem::path& listedFolder, const FileTimeText& timeText) {
  DiagnosticsWritten written;
  const auto folder = FindEntryNoCase(reportFolder, "DIAGNOSTICS").value_or(reportFolder / "DIAGNOSTICS");
  written.file = FindEntryNoCase(folder, "DIAGNOSE.TXT").value_or(folder / "DIAGNOSE.TXT");
  const std::string text = DiagnosticsReportText(facts, reportFolder, listedFolder, timeText);
  written.ok = WriteFileAtomically(written.file, text, &written.error, ParentFolders::kCreate);
  return written;
}

std::string SystemInformationText(const DiagnosticFacts& f) {
  std::string text = f.versionText + (f.is64Bit ? " (64 bit)" : " (32 bit)") + "\n" + f.memoryText + "\n\n";
  for (const DriveSpace& d : f.drives)
    text += d.root + " Size: " + std::to_string(Megabytes(d.total)) + " MB, Free: " +
            std::to_string(Megabytes(d.free)) + " MB\n";
  text += "\n";
  text += f.mouse ? "Mouse located.\n" : "Mouse not found!\n";
  text += f.soundCard ? "Sound Card located.\n" : "Sound Card not found!\n";
  text += "Default Printer: " + f.printer + "\n";
  text += "Video Mode: " + std::to_string(f.bitsPerPixel) + " bit, " + std::to_string(f.width) + " x " +
          std::to_string(f.height);
  return text;
}

std::string PingHostOf(const std::string& serverAddress) {
  std::string host = serverAddress;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!host.empty() && blank(host.front())) host.erase(host.begin());
  while (!host.empty() && blank(host.back())) host.pop_back();
  if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const auto at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  if (!host.empty() && host.front() == '[') {
    // An IPv6 literal keeps its colons; a port follows the bracket.
    const auto close = host.find(']');
    if (close == std::string::npos) return {};
    const std::string literal = host.substr(1, close - 1);
    for (const char c : literal)
      if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.')) return {};
    return literal;
  }
  host = host.substr(0, host.find(':'));
  // Nothing a ping could take for an option, and nothing but a name.
  if (host.empty() || host.front() == '-') return {};
  for (const char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return {};
  return host;
}

ConnectionCheckBox DiagnoseConnectionBox(const std::optional<std::string>& reply, bool offline) {
  if (reply)
    return {true, "Orbisal Internet connection okay !!\r\r" + *reply + "\r\r" +
                      (offline ? "Network Offline!" : "Network Online!")};
  return {false,
          "Orbisal cannot access the Internet !!\r\rFile DI2019.EXE needs inbound and outbound access.\r\r"
          "Please check your LAN connection/firewall settings and try again!"};
}

std::string DiagnosticsSavedText(const std::filesystem::path& file) {
  return "Orbisal diagnostics successfully saved!\r\rData file DIAGNOSE.TXT can be found in the following "
         "location: \r" +
         file.parent_path().string() + "\r\rClick the OK button below to view the diagnostics file.";
}

std::string DiagnosticsFailedText(const DiagnosticsWritten& written) {
  return "Orbisal diagnostics could not be saved!\r\r" + written.error;
}

}  // namespace orbisal::tools
