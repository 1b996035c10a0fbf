/*
 * Checks that needed files are in place and, when one is not, ends the program through StopHost.
 * FileError, FileError2 and CheckRequiredSettingsFiles share the private Stop, and false from them
 * means that the program is ending. ReportProblems and LogProblems write to the same error log but
 * let the program go on.
 */
#include "core/diagnostics/Stop.h"

#include <system_error>

#include "core/diagnostics/Logs.h"
#include "core/settings/SettingsTable.h"
#include "platform/PathResolver.h"

namespace orbisal {

std::string MissingFileText(std::string_view path) {
  return "Orbisal file missing! \r\r" + std::string(path) + "\r\rPlease re-install Orbisal.";
}

std::string FolderInPlaceText(std::string_view path) {
  return "Orbisal cannot use one of its files: \r\r" + std::string(path) +
         "\r\ris a folder, not a file. Please move that folder away, then start Orbisal again.";
}

std::string MissingPictureText(std::string_view path) {
  return "Orbisal file missing! \r" + std::string(path) +
         "\r\rPlease re-install the Orbisal picture files (the Backgrounds folder).";
}

StopHandler::StopHandler(std::filesystem::path programFolder, StopHost& host)
    : folder_(std::move(programFolder)), host_(host) {}

// Halt comes last because it need not return: the log line and the library's release must be done
// by then. The time is taken after the box, so the log shows when the user closed it.
void StopHandler::Stop(const std::string& text, const std::string& path) {
  host_.SetProgramStopping();
  host_.StopTimers();
  host_.ShowErrorBox(text);
  AppendLineToFile(LogFile(folder_, kErrorLogPath), TerminationLine(Now(), path));
  host_.ReleaseAstronomyLibrary();
  host_.Halt(1);
}

bool StopHandler::FileError(const std::string& path) {
  std::error_code ec;
  // A folder of that name is not the file.
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return true;
  // An empty path takes the missing-file text, since only an existing folder selects the other
  // one.
  Stop(!path.empty() && std::filesystem::is_directory(path, ec) ? FolderInPlaceText(path) : MissingFileText(path), path);
  return false;
}

bool StopHandler::FileError2(std::string& moonPhaseImagePath, std::string& astronomyImagePath,
                             std::string& eventsImagePath) {
  // Pointers to the caller's strings, so that a stock path assigned in the loop reaches the
  // settings themselves.
  std::pair<std::string*, const char*> pictures[] = {{&moonPhaseImagePath, kStockMoonPhasePicture},
                                                     {&astronomyImagePath, kStockAstronomyPicture},
                                                     {&eventsImagePath, kStockEventsPicture}};
  PathResolver resolver(folder_);
  for (auto& [setting, stock] : pictures) {
    std::error_code ec;
    if (!setting->empty() && std::filesystem::is_regular_file(*setting, ec)) continue;
    if (auto stockPath = resolver.Resolve(stock); stockPath && std::filesystem::is_regular_file(*stockPath, ec)) {
      *setting = stockPath->string();
      continue;
    }
    // The setting is still unchanged here, so box and log name the user's picture, not the stock
    // one. Pictures earlier in the list may already have been replaced.
    Stop(MissingPictureText(*setting), *setting);
    return false;
  }
  return true;
}

void StopHandler::AppException(const std::exception& error) {
  ReportProblems({error.what()}, "");
}

void StopHandler::ReportProblems(const std::vector<std::string>& problems, const std::string& heading) {
  if (problems.empty()) return;
  LogProblems(problems);
  std::string text = heading;
  // With the heading "Diary" and the problems "a" and "b" the text is "Diary\ra\rb"; with an empty
  // heading it is "a\rb", without a leading break.
  for (const std::string& problem : problems) text += (text.empty() ? "" : "\r") + problem;
  host_.ShowWarningBox(text);
}

void StopHandler::LogProblems(const std::vector<std::string>& problems) {
  std::filesystem::path log = LogFile(folder_, kErrorLogPath);
  // Read once, so all lines of one report carry the same time.
  DateTime now = Now();
  for (const std::string& problem : problems) AppendLineToFile(log, ErrorLine(now, problem));
}

bool StopHandler::CheckRequiredSettingsFiles() {
  PathResolver resolver(folder_);
  for (const std::string& file : RequiredSettingsFiles()) {
    auto path = resolver.Resolve(file);
    // A name that does not resolve still goes to FileError, as the plain joined path, so that the
    // stop can say where the file was expected.
    if (!FileError(path ? path->string() : (folder_ / file).string())) return false;
  }
  return true;
}

}  // namespace orbisal
