// One globe frame at 600 x 600 with the shipped land and borders, graticule
// and night shading: the frame drawn while the globe is dragged, and the
// full still frame after it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "locations/gui/GlobeWidget.h"

namespace orbisal {
namespace {

std::filesystem::path DataFolder() {
  return std::filesystem::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data";
}

// The shipped land and borders, or the benchmark skipped with the reason.
bool ReadLandAndBorders(benchmark::State& state, GlobeLayer& land, GlobeLayer& borders) {
  std::string error;
  if (ReadGlobeLayer(DataFolder() / "TGWorld_Green.lyr", land, error) &&
      ReadGlobeLayer(DataFolder() / "TGStates_Green.lyr", borders, error))
    return true;
  state.SkipWithError(error.c_str());
  return false;
}

void Frame(benchmark::State& state, bool quick) {
  auto land = std::make_shared<GlobeLayer>();
  auto borders = std::make_shared<GlobeLayer>();
  if (!ReadLandAndBorders(state, *land, *borders)) return;
  GlobeWidget globe;
  globe.resize(600, 600);
  globe.AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(60, 160, 60)), 2, false});
  globe.AddLayer(borders, {QPen(QColor(20, 60, 20), 0), Qt::NoBrush, 2, false});
  globe.SetGraticule(true);
  globe.SetSubSolarPoint(MakeGeoPoint(-23.4, 60));
  GlobeView view;
  view.centreLatitude = 40;
  QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view.centreLongitude += 7;  // a different face every frame, as in a drag
    if (view.centreLongitude > 180) view.centreLongitude -= 360;
    globe.SetView(view);
    QPainter painter(&image);
    globe.Render(painter, quick);
  }
}

// The Location tab's close view (a city of the Middle East at the list's
// zoom, 395 x 165): the first frame of a new globe, which also makes the
// thinned copy that scale draws, and a frame of the same globe again.
void CloseFrame(benchmark::State& state, bool fresh) {
  auto land = std::make_shared<GlobeLayer>();
  auto borders = std::make_shared<GlobeLayer>();
  if (!ReadLandAndBorders(state, *land, *borders)) return;
  const auto make = [&] {
    auto globe = std::make_unique<GlobeWidget>();
    globe->resize(395, 165);
    globe->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
    globe->AddLayer(borders, {QPen(QColor(30, 70, 30), 0), Qt::NoBrush, 2, false});
    globe->SetGraticule(true);
    globe->SetSubSolarPoint(MakeGeoPoint(-21, 120));
    globe->SetView({GlobeProjectionKind::kOrthographic, 25.3, 55.3, 5.66});
    return globe;
  };
  QImage image(395, 165, QImage::Format_ARGB32_Premultiplied);
  // A fresh globe finds no thinned copies: no other globe holds them.
  auto kept = fresh ? nullptr : make();
  for (auto _ : state) {
    auto globe = fresh ? make() : nullptr;
    {
      QPainter painter(&image);
      (globe ? *globe : *kept).Render(painter);
    }
    state.PauseTiming();
    globe.reset();
    state.ResumeTiming();
  }
}

void BM_GlobeCloseFirstFrame(benchmark::State& state) { CloseFrame(state, true); }
void BM_GlobeCloseFrame(benchmark::State& state) { CloseFrame(state, false); }
BENCHMARK(BM_GlobeCloseFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlobeCloseFrame)->Unit(benchmark::kMillisecond);

void BM_GlobeDragFrame600(benchmark::State& state) { Frame(state, true); }
void BM_GlobeStillFrame600(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_GlobeDragFrame600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlobeStillFrame600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbisal

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
