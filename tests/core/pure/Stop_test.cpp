#include "core/diagnostics/Stop.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/diagnostics/Logs.h"
#include "core/settings/SettingsTable.h"
#include "platform/ConvertError.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

// Records what the desktop would have done; Halt returns, as a test needs.
class RecordingHost final : public StopHost {
 public:
  void SetProgramStopping() override { stopping = true; }
  void StopTimers() override { steps.push_back("timers"); }
  void ShowErrorBox(const std::string& text) override {
    steps.push_back("error box");
    boxes.push_back(text);
  }
  void ShowWarningBox(const std::string& text) override {
    steps.push_back("warning box");
    boxes.push_back(text);
  }
  void ReleaseAstronomyLibrary() override { steps.push_back("library"); }
  void Halt(int code) override {
    steps.push_back("halt " + std::to_string(code));
  }
  std::vector<std::string> steps;
  std::vector<std::string> boxes;
  bool stopping = false;
};

void WriteRequiredFiles(const TempDir& dir) {
  for (std::string file : RequiredSettingsFiles()) {
    for (char& c : file) {
      if (c == '\\') c = '/';
    }
    dir.Write(file, "");
  }
}

class StopTest : public ::testing::Test {
 protected:
  FixedClock clock_{EncodeDateTime(2026, 12, 29, 10, 15, 7)};
  ScopedClock scoped_{clock_};
};

TEST_F(StopTest, AMissingSettingsFileStopsAtTheFirstOneWithItsMessageAndLogLine) {
  TempDir dir;
  WriteRequiredFiles(dir);
  std::filesystem::remove(dir.path() / "OR2004.INI");
  std::filesystem::remove(dir.path() / "OR2016.INI");
  RecordingHost host;
  StopHandler stop(dir.path(), host);
  EXPECT_FALSE(stop.CheckRequiredSettingsFiles());
  EXPECT_TRUE(host.stopping);
  std::string path = (dir.path() / "OR2004.INI").string();
  EXPECT_EQ(host.steps, (std::vector<std::string>{"timers", "error box", "library", "halt 1"}));
  ASSERT_EQ(host.boxes.size(), 1u);  // OR2016.INI is never reached
  EXPECT_EQ(host.boxes[0], "Orbisal file missing! \r\r" + path + "\r\rPlease re-install Orbisal.");
  // The log folder did not exist: it is made, and the line is not lost.
  EXPECT_EQ(ReadFile(dir.path() / "DIAGNOSTICS" / "ORERRLOG.TXT"),
            "Last Program Termination: 29/12/2026 10:15:07, " + path + "\n");
}

TEST_F(StopTest, TheErrorLogOnlyGrowsAndSharesTheFolderWhateverItsCase) {
  TempDir dir;
  dir.Write("Diagnostics/ORERRLOG.TXT", "earlier line\n");
  RecordingHost host;
  StopHandler stop(dir.path(), host);
  EXPECT_FALSE(stop.FileError(""));  // an empty path never exists
  EXPECT_EQ(ReadFile(dir.path() / "Diagnostics" / "ORERRLOG.TXT"),
            "earlier line\nLast Program Termination: 29/12/2026 10:15:07, \n");
  EXPECT_TRUE(stop.FileError((dir.path() / "Diagnostics" / "ORERRLOG.TXT").string()));
  EXPECT_FALSE(stop.FileError((dir.path() / "Diagnostics").string()));  // a folder is not the file
}

TEST_F(StopTest, MissingPicturesFallBackToTheStockPictures) {
  TempDir dir;
  auto own = dir.Write("Pictures/own.jpg", "jpg").string();
  auto lunar = dir.Write("Backgrounds/Lunar Surface.JPG", "jpg").string();
  auto seashore = dir.Write("Backgrounds/Seashore.JPG", "jpg").string();
  RecordingHost host;
  StopHandler stop(dir.path(), host);
  std::string moon = (dir.path() / "gone.jpg").string(), astronomy = own, events = "";
  EXPECT_TRUE(stop.FileError2(moon, astronomy, events));
  EXPECT_EQ(moon, lunar);
  EXPECT_EQ(astronomy, own);
  EXPECT_EQ(events, seashore);
  EXPECT_TRUE(host.steps.empty());

  // No Mars picture to stand in: the program stops for the user's picture.
  astronomy = (dir.path() / "deleted.jpg").string();
  EXPECT_FALSE(stop.FileError2(moon, astronomy, events));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].rfind("Orbisal file missing! \r" + astronomy + "\r\r", 0), 0u);
  EXPECT_NE(ReadFile(dir.path() / "DIAGNOSTICS" / "ORERRLOG.TXT").find(", " + astronomy), std::string::npos);
}

TEST_F(StopTest, AnErrorInAnOperationIsShownAndLoggedAndTheProgramGoesOn) {
  TempDir dir;
  RecordingHost host;
  StopHandler stop(dir.path(), host);
  stop.AppException(EConvertError("'24:00' is not a valid time"));
  stop.ReportProblems({"Unable to write to /x/OR2016.INI: Is a directory", "second"}, "Settings not saved:");
  EXPECT_FALSE(host.stopping);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"warning box", "warning box"}));
  EXPECT_EQ(host.boxes[1], "Settings not saved:\rUnable to write to /x/OR2016.INI: Is a directory\rsecond");
  EXPECT_EQ(ReadFile(dir.path() / "DIAGNOSTICS" / "ORERRLOG.TXT"),
            "Error: 29/12/2026 10:15:07, '24:00' is not a valid time\n"
            "Error: 29/12/2026 10:15:07, Unable to write to /x/OR2016.INI: Is a directory\n"
            "Error: 29/12/2026 10:15:07, second\n");
}

TEST_F(StopTest, TheRunLogTracesOnlyWhileSwitchedOnWithItsHeaderOnce) {
  TempDir dir;
  RunLog log;
  log.Configure(dir.path(), false);
  log.Write("FormCreate: START", Now());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Diagnostics"));
  log.SetOn(true);
  log.Write("FormCreate: START", Now());
  log.Write(std::string(300, 'x'), Now());
  log.Configure(dir.path(), true);  // a second traced start
  log.Write("FormCreate: END", Now());
  EXPECT_EQ(ReadFile(dir.path() / "Diagnostics" / "ORRUNLOG.TXT"),
            "29/12/2026 10:15:07\n\nFormCreate: START\n" + std::string(255, 'x') + "\nFormCreate: END\n");
}

}  // namespace
}  // namespace orbisal
