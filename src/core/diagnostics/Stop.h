#pragma once

// The missing-file stop and the error handler.
//
// A file the program cannot run without (a settings file, a sound, a
// picture) stops it: the timers stop, an error box names the file, a line
// goes to the error log, the astronomy library is released and the process
// ends with exit code 1. Nothing else stops the program: an error inside an
// operation (a refused save, a value that cannot be converted) is shown,
// logged and the program goes on with its other work and unsaved changes.
//
// What the desktop does (boxes, timers, the library, ending the process)
// sits behind StopHost, so tests can check the texts and see where the
// program would have ended.

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {

class StopHost {
 public:
  virtual ~StopHost() = default;
  // Sets `ProgramStopping`, first of all: while it is set the tray icon and
  // the show command do nothing.
  virtual void SetProgramStopping() = 0;
  virtual void StopTimers() = 0;                         // Timer1 and Timer2
  virtual void ShowErrorBox(const std::string& text) = 0;    // modal, OK only
  virtual void ShowWarningBox(const std::string& text) = 0;  // a reported error
  virtual void ReleaseAstronomyLibrary() = 0;            // when it is loaded
  // Ends the process with `exitCode`. The desktop's host does not return;
  // a test host records the code and returns, and the stop then reports
  // that the program is ending.
  virtual void Halt(int exitCode) = 0;
};

// The texts of the stop boxes ("\r" breaks the line).
std::string MissingFileText(std::string_view path);
// The stop text for a folder that stands where a required file belongs.
std::string FolderInPlaceText(std::string_view path);
std::string MissingPictureText(std::string_view path);

// The stock pictures that stand in for a missing user picture.
inline constexpr const char* kStockMoonPhasePicture = "Backgrounds\\Lunar Surface.JPG";
inline constexpr const char* kStockAstronomyPicture = "Backgrounds\\Mars.JPG";
inline constexpr const char* kStockEventsPicture = "Backgrounds\\Seashore.JPG";

class StopHandler {
 public:
  StopHandler(std::filesystem::path programFolder, StopHost& host);

  // True when the file at `path` (a full path) exists (a folder of that name
  // does not count). Otherwise stops the
  // program and returns false (a test host's Halt returns): the caller then
  // goes no further. An empty path never exists.
  bool FileError(const std::string& path);

  // The three picture settings, full paths: a missing picture is replaced by
  // its stock picture when that exists; when neither exists the program
  // stops for the user's picture, and the result is false.
  bool FileError2(std::string& moonPhaseImagePath, std::string& astronomyImagePath,
                  std::string& eventsImagePath);

  // The error handler for an error that reached the event loop: shows it,
  // logs it and lets the program go on.
  void AppException(const std::exception& error);
  // The same for a problem reported by an operation (a save that failed, a
  // value that could not be read): shown once, each line logged.
  void ReportProblems(const std::vector<std::string>& problems, const std::string& heading);
  // Logs without a box (problems found at start-up, noted for the user to
  // look at later).
  void LogProblems(const std::vector<std::string>& problems);

  // Checks each required settings file in order; stops at the first missing.
  bool CheckRequiredSettingsFiles();

 private:
  void Stop(const std::string& text, const std::string& path);

  std::filesystem::path folder_;
  StopHost& host_;
};

}  // namespace orbisal
