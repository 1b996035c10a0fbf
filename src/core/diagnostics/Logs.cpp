/*
 * Builds the text lines of the two logs and appends them to files under the program folder. Every
 * append opens the file, adds one line and closes it again, so no handle is kept between lines.
 * RunLog adds a switch and a heading on top of the same append that the error log uses.
 */
#include "core/diagnostics/Logs.h"

#include <fstream>
#include <system_error>

#include "core/texts/NameTexts.h"
#include "platform/DateTimeFormat.h"
#include "platform/PathResolver.h"

namespace orbisal {

bool AppendLineToFile(const std::filesystem::path& path, std::string_view line) {
  std::error_code ec;
  // An error here is not acted on: if the folder could not be made, opening the stream fails and
  // the result is false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << line << '\n';
  out.flush();
  // Read after the flush, so a write that fails only when the buffer is emptied also gives false.
  return static_cast<bool>(out);
}

std::string LogDateTimeText(DateTime value) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", value); }

std::string TerminationLine(DateTime when, std::string_view missingFile) {
  return "Last Program Termination: " + LogDateTimeText(when) + ", " + std::string(missingFile);
}

std::string ErrorLine(DateTime when, std::string_view what) {
  return "Error: " + LogDateTimeText(when) + ", " + std::string(what);
}

std::filesystem::path LogFile(const std::filesystem::path& programFolder, std::string_view relative) {
  auto resolved = PathResolver(programFolder).Resolve(relative);
  return resolved ? *resolved : programFolder / "Diagnostics" / std::filesystem::path(relative).filename();
}

void RunLog::Configure(std::filesystem::path programFolder, bool on) {
  folder_ = std::move(programFolder);
  on_ = on;
}

void RunLog::Write(std::string_view marker, DateTime now) {
  if (!on_ || folder_.empty()) return;
  std::filesystem::path file = LogFile(folder_, kRunLogPath);
  std::error_code ec;
  // Must be tested before the first append, because that append creates the file and the heading
  // would never be written.
  if (!std::filesystem::exists(file, ec)) {
    AppendLineToFile(file, LogDateTimeText(now));
    AppendLineToFile(file, "");
  }
  AppendLineToFile(file, CutToCapacity(std::string(marker), kShortTextCapacity));
}

RunLog& TheRunLog() {
  static RunLog log;
  return log;
}

void WriteRunLog(std::string_view marker) { TheRunLog().Write(marker, Now()); }

}  // namespace orbisal
