#include <benchmark/benchmark.h>

#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The shipped tree (637 files) seeded into a fresh folder, against a plain
// recursive copy of the same tree and against the check of an ordinary
// start. The first start may take at most twice an ordinary start plus the
// plain copy.
const fs::path kInstall = ORBISAL_BENCH_INSTALL_TREE;

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "orbisal-seed-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

void BM_SeedFirstStart(benchmark::State& state) {
  const fs::path root = FreshFolder();
  int n = 0;
  for (auto _ : state) {
    const fs::path folder = root / std::to_string(n++);
    const orbisal::SeedResult result = orbisal::SeedProgramFolder(kInstall, folder);
    if (!result.ok) state.SkipWithError(result.message.c_str());
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_SeedFirstStart)->Unit(benchmark::kMillisecond);

void BM_PlainRecursiveCopy(benchmark::State& state) {
  const fs::path root = FreshFolder();
  int n = 0;
  for (auto _ : state) {
    const fs::path folder = root / std::to_string(n++);
    fs::copy(kInstall, folder, fs::copy_options::recursive);
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_PlainRecursiveCopy)->Unit(benchmark::kMillisecond);

void BM_SeedOrdinaryStart(benchmark::State& state) {
  const fs::path root = FreshFolder();
  const fs::path folder = root / "orbisal";
  if (!orbisal::SeedProgramFolder(kInstall, folder).ok) state.SkipWithError("the first seeding failed");
  for (auto _ : state) {
    const orbisal::SeedResult result = orbisal::SeedProgramFolder(kInstall, folder);
    benchmark::DoNotOptimize(result.filesRepaired);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_SeedOrdinaryStart)->Unit(benchmark::kMillisecond);

}  // namespace
