// From the start of the program's own work to the main window shown: the
// per-user folder checked against the shipped install tree, the start-up
// sequence over the shipped program folder (every file check, the settings,
// the favourites), the main form with its pages and tray icon, its first
// timer tick, and the window shown. Run with QT_QPA_PLATFORM=offscreen.
#include "core/gui/FormStartupHost.h"
#include "core/gui/PagesF.h"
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

    orbisal::SeedProgramFolder(ORBISAL_INSTALL_TREE, folder);
    orbisal::TForm1 form;
    orbisal::FormStartupHost host(form);
    orbisal::StartupInputs inputs;
    inputs.programFolder = folder;
    const orbisal::StartupResult result = orbisal::RunStartupSequence(inputs, host, registry);
    if (result.stopped) {
      state.SkipWithError("the start-up stopped");
      break;
    }
    form.AddTrayIcon();
    form.StartMainTimer(folder);
    form.Details1Click();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.isVisible());
  }
}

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
