// One date change with every step (grid, statistics, sun and moon texts,
// Easter, the year texts): at most 5 ms with the month picture cached, and
// at most 16 ms when the month changes and the picture is reloaded (the
// picture decoded as the tab decodes it).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include "calendar/CalendarController.h"
#include "calendar/CalendarFakes.h"

namespace {

using namespace orbisal;

void BM_DateChangeSameMonth(benchmark::State& state) {
  test::StepLog log;
  test::RecordingView view(log);
  test::RecordingServices services(log);
  FixedClock clock(EncodeDateTime(2026, 3, 10, 10, 0, 0));
  CalendarController controller(view, services.All(), test::AmsterdamOptions(), clock);
  controller.DateTimePicker1Change({2026, 3, 1});
  int day = 1;
  for (auto _ : state) {
    day = day % 28 + 1;
    controller.DateTimePicker1Change({2026, 3, day});
    log.steps.clear();
  }
}
BENCHMARK(BM_DateChangeSameMonth)->Unit(benchmark::kMillisecond);

// Hands the controller the pictures of the install tree and decodes each
// one it shows.
class DecodingView : public test::RecordingView {
 public:
  using RecordingView::RecordingView;
  void ShowMonthPicture(const std::string& file) override {
    QImage image(QString::fromStdString(file));
    benchmark::DoNotOptimize(image.width());
    RecordingView::ShowMonthPicture(file);
  }
};

class InstallTreeFiles : public CalendarFiles {
 public:
  std::optional<std::filesystem::path> Find(const std::string& path) override {
    std::string relative = path;
    for (char& c : relative) c = c == '\\' ? '/' : c;
    return std::filesystem::path(ORBISAL_INSTALL_TREE) / relative;
  }
};

void BM_DateChangeNewMonth(benchmark::State& state) {
  test::StepLog log;
  DecodingView view(log);
  test::RecordingServices services(log);
  InstallTreeFiles files;
  FixedClock clock(EncodeDateTime(2026, 3, 10, 10, 0, 0));
  CalendarCollaborators all = services.All();
  all.files = &files;
  CalendarController controller(view, all, test::AmsterdamOptions(), clock);
  int month = 1;
  for (auto _ : state) {
    month = month % 12 + 1;
    controller.DateTimePicker1Change({2026, month, 15});
    log.steps.clear();
  }
}
BENCHMARK(BM_DateChangeNewMonth)->Unit(benchmark::kMillisecond);

}  // namespace
