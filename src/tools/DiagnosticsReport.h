#pragma once

// The support report DIAGNOSTICS/DIAGNOSE.TXT: the machine's facts, the
// program's installation values, the full text of its settings files and a
// listing of its data folders, as CR LF text. The facts are gathered by the
// caller (the window knows the screen, the printer and the sound devices),
// so the report itself is plain text from plain values.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/SystemInfo.h"

namespace orbisal::tools {

inline constexpr const char* kReleaseDateText = "26th November 2018";

struct DiagnosticFacts {
  std::string versionText;  // GetWindowsVersionText
  bool is64Bit = true;
  std::string memoryText;  // FormatMemorySize of the total
  std::string systemFolder;
  std::string tempFolder;
  std::string installPath;  // the recorded program path
  bool uacEnabled = false;
  std::vector<DriveSpace> drives;
  bool browserFound = false;
  std::string browserText;  // the web access library and its version
  bool offline = false;     // the system counts itself not connected
  // The reply of the connection check; nothing when no reply came or no
  // check is available.
  std::optional<std::string> pingReply;
  bool mouse = false;
  bool soundCard = false;
  std::string printer;
  int bitsPerPixel = 0;
  int width = 0;
  int height = 0;
  struct Locale {
    std::string languageId, dateSeparator, shortDateFormat, longDateFormat, timeSeparator, shortTimeFormat,
        longTimeFormat, currencyString, thousandSeparator, decimalSeparator;
  } locale;
  // Build, Date, Day, Month, Path, Product, Version, Year, as recorded at
  // installation.
  std::array<std::string, 8> installValues;
};

// "dd/mm/yyyy hh:mm" of a file's modification time.
using FileTimeText = std::function<std::string(std::filesystem::file_time_type)>;
// In the machine's local time.
std::string LocalFileTimeText(std::filesystem::file_time_type time);

// The report's text. `reportFolder` holds the settings files dumped and the
// error log; `listedFolder` is the folder whose data folders are listed.
std::string DiagnosticsReportText(const DiagnosticFacts& facts, const std::filesystem::path& reportFolder,
                                  const std::filesystem::path& listedFolder,
                                  const FileTimeText& timeText = LocalFileTimeText);

struct DiagnosticsWritten {
  bool ok = false;
  std::filesystem::path file;  // the report, written or not
  std::string error;           // why it was not
};

// Writes the report as DIAGNOSTICS/DIAGNOSE.TXT below `reportFolder` (an
// existing folder of that name in any letter case is used; a missing one
// is made) in one atomic step.
DiagnosticsWritten WriteDiagnosticsReport(const DiagnosticFacts& facts, const std::filesystem::path& reportFolder,
                                          const std::filesystem::path& listedFolder,
                                          const FileTimeText& timeText = LocalFileTimeText);

// The machine's facts for the system information box the program shows
// where the desktop has no such program: version, memory, drives, devices
// and the video mode, one per line.
std::string SystemInformationText(const DiagnosticFacts& facts);

// The host the connection check pings: the host part of the program's web
// server address (an address with or without its scheme); empty when no
// server is set, and then there is nothing to ping.
std::string PingHostOf(const std::string& serverAddress);

// The box the connection check ends with, before the report is written:
// the reply when one came (`ok`, an information box), else the warning.
struct ConnectionCheckBox {
  bool ok = false;
  std::string text;
};
ConnectionCheckBox DiagnoseConnectionBox(const std::optional<std::string>& reply, bool offline);

// The closing message of a written report, and the one of a failed write.
std::string DiagnosticsSavedText(const std::filesystem::path& file);
std::string DiagnosticsFailedText(const DiagnosticsWritten& written);

}  // namespace orbisal::tools
