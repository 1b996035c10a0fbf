#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

#include "platform/ChildProcess.h"

namespace {

// Memory in use as much as the whole program's after a visit of every tab.
const std::vector<char>& MemoryInUse() {
  static const std::vector<char> pages = [] {
    std::vector<char> v(std::size_t{80} << 20);
    for (std::size_t i = 0; i < v.size(); i += 4096) v[i] = 1;
    return v;
  }();
  return pages;
}

// The program's part of starting ping, its own way or as a fork, in a
// process of the program's size: until Run returns (the child then runs by
// itself); its end is waited for outside the measure.
void BM_StartChild(benchmark::State& state) {
  benchmark::DoNotOptimize(MemoryInUse().data());
  const auto way = state.range(0) == 0 ? orbisal::ChildProcess::Way::kAny : orbisal::ChildProcess::Way::kFork;
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  for (auto _ : state) {
    orbisal::ChildProcess child(way);
    if (child.Run("/bin/true", {}, null, null, null) != orbisal::ChildProcess::Start::kStarted) {
      state.SkipWithError("no child started");
      break;
    }
    state.PauseTiming();
    pollfd end = {child.EndDescriptor(), POLLIN, 0};
    ::poll(&end, 1, 10000);
    orbisal::ChildExit exit;
    child.Reap(exit);
    state.ResumeTiming();
  }
  ::close(null);
}
BENCHMARK(BM_StartChild)->ArgName("fork")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
