// Pictures of every tab page of the whole window, as the program's entry
// installs it, for comparing what the user sees before and after a change
// that should change nothing (scripts/window-screens.sh runs it under Xvfb
// at each scale). The clock stands at 15 January 2026 12:00:30 in the home's
// zone, half a minute past, so the main timer's tick runs but no chime and no
// download is due; the program folder is seeded afresh from the install tree,
// with one quotation.
//   window_screens <output-folder> <work-folder>
// writes NN-<caption>.png for the 22 pages and the window's caption of
// each in captions.txt; the work folder holds the
// program folder and the registry stand-in.

#include "../QuietStartupHost.h"
#include "app/MainWindowInstall.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/pages/TabPages.h"
#include "core/startup/StartupSequence.h"
#include "events/QuoteBook.h"
#include "platform/ProgramFolder.h"
#include "platform/RegistryStore.h"
#include "platform/qt/WindowFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// Lets queued work (layouts, paints, short timers such as a fade) run for
// `ms` milliseconds.
void Settle(int ms) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

int Run(const fs::path& out, const fs::path& work) {
  const fs::path folder = work / "program";
  FixedClock clock{EncodeDateTime(2026, 1, 15, 12, 0, 30)};
  ScopedClock scoped{clock};
  testing::QuietStartupHost host;
  RegistryStore registry{work / "config"};
  const SeedResult seed = SeedProgramFolder(ORBISAL_INSTALL_TREE_DIR, folder);
  if (!seed.ok) {
    std::fprintf(stderr, "%s\n", seed.message.c_str());
    return 1;
  }
  // One quotation, so that the random one the Calendar tab shows at the
  // start is the same at every run.
  std::error_code ec;
  fs::resize_file(folder / "Data" / "QUOTES.DAT", kQuoteRecordSize, ec);
  ProgramCore core;
  TForm1 form;
  MainWindowEntry entry;
  entry.installTree = ORBISAL_INSTALL_TREE_DIR;
  entry.reportProblem = [](const std::string& text, const std::string& heading) {
    std::fprintf(stderr, "%s: %s\n", heading.c_str(), text.c_str());
  };
  entry.startWindow = [&form, &core, &folder](const StartupResult&) { core.timer.Start(form, core, folder); };
  StartupInputs inputs;
  inputs.programFolder = folder;
  inputs.executable = "/usr/bin/orbisal";
  inputs.firstView = [&](const StartupResult& r) { InstallMainWindow(form, core, r, folder, entry); };
  const StartupResult started = RunStartupSequence(inputs, host, registry);
  for (const std::string& box : host.boxes) std::fprintf(stderr, "box: %s\n", box.c_str());
  if (started.stopped) return 1;
  // The ticks are the harness's own, one before each picture, so every
  // page shows the same second whatever the machine's speed.
  core.timer.Timer1()->stop();
  form.move(0, 0);
  form.show();
  Settle(500);
  fs::create_directories(out);
  // The window's caption of each page, which the pictures do not show.
  std::FILE* captions = std::fopen((out / "captions.txt").c_str(), "w");
  if (!captions) return 1;
  for (int page = 0; page < kTabPageCount; ++page) {
    form.SetActivePage(page);
    core.timer.Timer1Timer();
    Settle(page == static_cast<int>(TabPageIndex::About) ? 2500 : 400);
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", page, std::string(kTabPages[page].caption).c_str());
    std::string file = name;
    for (char& c : file)
      if (c == ' ') c = '_';
    if (!form.grab().save(QString::fromStdString((out / file).string()))) {
      std::fprintf(stderr, "cannot write %s\n", (out / file).c_str());
      return 1;
    }
    std::fprintf(captions, "%s: %s\n", file.c_str(), form.windowTitle().toStdString().c_str());
  }
  std::fclose(captions);
  form.hide();
  return 0;
}

}  // namespace
}  // namespace orbisal

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_screens <output-folder> <work-folder>\n");
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setFont(orbisal::ProgramWindowFont());
  QApplication::setQuitOnLastWindowClosed(false);
  return orbisal::Run(argv[1], argv[2]);
}
