// Budgets: a Convert group on a keystroke 0.2 ms; the conversion window's
// 31 lines 2 ms; a 360-month schedule with MORTGAGE.TXT 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "tools/ConversionWindowModel.h"
#include "tools/DiagnosticsReport.h"
#include "tools/SystemInfo.h"
#include "tools/ConvertTab.h"
#include "tools/EuroConv.h"
#include "tools/MortgageSchedule.h"
#include "tools/StandardFamilies.h"

namespace {

using namespace orbisal::tools;

void BM_ConvertGroupKeystroke(benchmark::State& state) {
  for (auto _ : state) {
    const double value = ParseConvertInput("1234.5");
    for (double v : ConvertGroupValues(ConvertGroup::kArea, 3, value))
      benchmark::DoNotOptimize(FormatReadOut(v, 8));
  }
}
BENCHMARK(BM_ConvertGroupKeystroke);

void BM_ConversionWindowLines(benchmark::State& state) {
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  EuroConv euro(registry);
  euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  const auto base = registry.FindType(euro.EuroFamily(), kOpeningBaseType)->Type();
  for (auto _ : state) {
    const auto types = SortedTypes(registry, euro.EuroFamily());
    benchmark::DoNotOptimize(ConversionLines(registry, "1", base, types, 97.5));
  }
}
BENCHMARK(BM_ConversionWindowLines);

void BM_MortgageScheduleWithFile(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / ("orbisal-bench-" + std::to_string(getpid()) + ".TXT");
  for (auto _ : state) benchmark::DoNotOptimize(WriteMortgageFile(file, BuildMortgageSchedule(250000, 4.5, 360)));
  std::filesystem::remove(file);
}
BENCHMARK(BM_MortgageScheduleWithFile)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Budgets: the per-minute status texts 0.5 ms; the diagnostics report on
// the shipped folder 300 ms.
void BM_PerMinuteTexts(benchmark::State& state) {
  for (auto _ : state) {
    const MemoryStatus memory = QueryMemoryStatus();
    benchmark::DoNotOptimize(FreeRamText(memory.availablePhysical));
    benchmark::DoNotOptimize(FormatMemorySize(memory.totalPhysical));
    benchmark::DoNotOptimize(UptimeText(UptimeSeconds()));
  }
}
BENCHMARK(BM_PerMinuteTexts);

void BM_DiagnosticsReportOnTheShippedFolder(benchmark::State& state) {
  DiagnosticFacts facts;
  facts.versionText = GetWindowsVersionText("/", KernelRelease());
  const std::filesystem::path folder = ORBISAL_SHIPPED_DATA;
  for (auto _ : state) benchmark::DoNotOptimize(DiagnosticsReportText(facts, folder, folder));
}
BENCHMARK(BM_DiagnosticsReportOnTheShippedFolder)->Unit(benchmark::kMillisecond);

}  // namespace
