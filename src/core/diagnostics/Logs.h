#pragma once

// The program's two logs, in the Diagnostics folder of the program folder:
//  - the error log "DIAGNOSTICS\ORERRLOG.TXT": one line per stop ("Last
//    Program Termination: <date time>, <missing file>") and one per error
//    that was reported and survived ("Error: <date time>, <what>");
//  - the run log "Diagnostics\ORRUNLOG.TXT": the trace of one start, written
//    only while the run-log switch is on.
// Both only ever grow. The folder is made when it is missing, so no line is
// lost for want of it.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace orbisal {

inline constexpr const char* kErrorLogPath = "DIAGNOSTICS\\ORERRLOG.TXT";
inline constexpr const char* kRunLogPath = "Diagnostics\\ORRUNLOG.TXT";

// Appends `line` and a line break to the text file, creating the file and
// the folders above it when missing. False when it could not be written.
bool AppendLineToFile(const std::filesystem::path& path, std::string_view line);

// The date-time text of the logs: "dd/mm/yyyy hh:nn:ss".
std::string LogDateTimeText(DateTime value);

// "Last Program Termination: 29/12/2026 10:15:00, /home/ann/.../OR2004.INI"
std::string TerminationLine(DateTime when, std::string_view missingFile);
// "Error: 29/12/2026 10:15:00, <what>"
std::string ErrorLine(DateTime when, std::string_view what);

// Where a log lives in a program folder (existing folders reused whatever
// their letter case).
std::filesystem::path LogFile(const std::filesystem::path& programFolder, std::string_view relative);

// The run log of one traced start.
class RunLog {
 public:
  // Sets the program folder and the switch (`RunLogOn`).
  void Configure(std::filesystem::path programFolder, bool on);
  bool On() const { return on_; }
  void SetOn(bool on) { on_ = on; }

  // Does nothing while the switch is off. Otherwise appends the marker (cut
  // to 255 characters) as one line; a new log first gets the date and time
  // of its creation and an empty line. Errors are ignored.
  void Write(std::string_view marker, DateTime now);

 private:
  std::filesystem::path folder_;
  bool on_ = false;
};

// The process's run log, and its writer for the start-up's markers.
RunLog& TheRunLog();
void WriteRunLog(std::string_view marker);

}  // namespace orbisal
