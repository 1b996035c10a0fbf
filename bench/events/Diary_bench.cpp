// Loading and saving the whole 2000-2030 diary, every day holding a note.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "events/DiaryStore.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

class FullDiary {
 public:
  FullDiary() {
    std::string pattern = (fs::temp_directory_path() / "orbisal-diary-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    fs::create_directories(folder_ / "Data");
    DiaryStore store(folder_);
    store.Load();
    for (int y = kFirstDiaryYear; y <= kLastDiaryYear; ++y)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= DaysInMonth(y, m); ++d)
          store.SetNote({y, m, d}, "A note of some length for the day, with a second line\nas people write them");
    if (!store.Save().ok) std::abort();
  }
  ~FullDiary() { fs::remove_all(folder_); }
  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
};

void BM_LoadWholeDiary(benchmark::State& state) {
  const FullDiary diary;
  for (auto _ : state) {
    DiaryStore store(diary.Folder());
    benchmark::DoNotOptimize(store.Load());
  }
}
BENCHMARK(BM_LoadWholeDiary)->Unit(benchmark::kMillisecond);

// Every file changed, so all 22 are written (each through a temporary file
// flushed and renamed).
void BM_SaveWholeDiary(benchmark::State& state) {
  const FullDiary diary;
  DiaryStore store(diary.Folder());
  store.Load();
  int round = 0;
  for (auto _ : state) {
    const std::string mark = std::to_string(++round);
    for (int y = kFirstDiaryYear; y <= kLastDiaryYear; ++y) store.SetNote({y, 1, 1}, mark);
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveWholeDiary)->Unit(benchmark::kMillisecond);

// The usual save: one day's note changed, so one file is written.
void BM_SaveOneChangedYear(benchmark::State& state) {
  const FullDiary diary;
  DiaryStore store(diary.Folder());
  store.Load();
  int round = 0;
  for (auto _ : state) {
    store.SetNote({2024, 6, 1}, std::to_string(++round));
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveOneChangedYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal
