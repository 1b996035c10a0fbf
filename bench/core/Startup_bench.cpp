// From the start of the program's own work to the main window shown: the
// per-user folder checked against the shipped install tree, the start-up
// sequence over the shipped program folder (every file check, the settings,
// the favourites), the main form with its pages and tray icon, its first
// timer tick, and the window shown. Run with QT_QPA_PLATFORM=offscreen.
#include "core/gui/FormStartupHost.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
  static const fs::path folder = fs::temp_directory_path() / "orbisal-startup-bench";
  return folder;
}

// The form's host without its boxes and sounds: the first start's
// "installed" box would wait for a click.
class QuietHost : public orbisal::FormStartupHost {
 public:
  using FormStartupHost::FormStartupHost;
  void ShowInformation(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  void PlaySound(const fs::path&) override {}
};

// One start to the window shown; false when the start-up stopped.
bool StartOnce(const fs::path& folder, orbisal::RegistryStore& registry) {
  orbisal::SeedProgramFolder(ORBISAL_INSTALL_TREE, folder);
  orbisal::ProgramCore core;
  orbisal::TForm1 form;
  QuietHost host(form);
  orbisal::StartupInputs inputs;
  inputs.programFolder = folder;
  const orbisal::StartupResult result = orbisal::RunStartupSequence(inputs, host, registry);
  if (result.stopped) return false;
  form.AddTrayIcon();
  core.timer.Start(form, core, folder);
  form.Details1Click();
  QApplication::processEvents();
  benchmark::DoNotOptimize(form.isVisible());
  return true;
}

void BM_StartupToWindowShown(benchmark::State& state) {
  const fs::path folder = BenchFolder() / "program";
  fs::remove_all(BenchFolder());
  orbisal::SeedProgramFolder(ORBISAL_INSTALL_TREE, folder);
  orbisal::RegistryStore registry(BenchFolder() / "config");
  for (auto _ : state) {
    state.PauseTiming();
    // An ordinary start: no welcome message is due at start 4.
    orbisal::IniFile(folder / "OR600.INI").WriteInteger("Settings", "Times Orbisal Used: ", 3);
    state.ResumeTiming();
    if (!StartOnce(folder, registry)) {
      state.SkipWithError("the start-up stopped");
      break;
    }
  }
}

// The first start of a new user: the folder seeded from nothing, the
// first-run backups made. It should stay within twice an ordinary start plus
// a plain recursive copy of the install tree (platform_bench's
// BM_PlainRecursiveCopy).
void BM_FirstStartToWindowShown(benchmark::State& state) {
  const fs::path folder = BenchFolder() / "first";
  orbisal::RegistryStore registry(BenchFolder() / "config-first");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
    if (!StartOnce(folder, registry)) {
      state.SkipWithError("the start-up stopped");
      break;
    }
  }
}
BENCHMARK(BM_FirstStartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK(BM_StartupToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(BenchFolder());
  return 0;
}
