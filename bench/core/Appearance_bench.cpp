// A font scheme chosen on the Options tab, applied to every label of the
// three month grids (159) and the band colours: at most 50 ms.
#include "core/options/Appearance.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <vector>

namespace {

// The grids' labels as a tab would hold them.
class GridLabels : public orbisal::AppearanceEffects {
 public:
  explicit GridLabels(QWidget* parent) {
    auto* layout = new QVBoxLayout(parent);
    for (int k = 0; k < 159; ++k) {
      labels.push_back(new QLabel(QString::number(k % 31 + 1), parent));
      layout->addWidget(labels.back());
    }
  }
  void SetCalendarFont(const std::string& name, int size) override {
    QFont font(QString::fromStdString(name), size);
    for (QLabel* label : labels) label->setFont(font);
  }
  void PaintText(orbisal::ColourGroup, orbisal::BgrColour colour) override {
    for (int k = 0; k < 7; ++k) {
      QPalette palette = labels[static_cast<std::size_t>(k)]->palette();
      palette.setColor(QPalette::WindowText, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
      labels[static_cast<std::size_t>(k)]->setPalette(palette);
    }
  }
  std::vector<QLabel*> labels;
};

void BM_ChooseFontScheme(benchmark::State& state) {
  QWidget window;
  GridLabels grids(&window);
  window.show();
  orbisal::Settings settings;
  settings.FontSchemeSlots[1] = {"DejaVu Serif", 12, 0xFFFFFF, 0x800000, 0x000080, 0xC0DCC0};
  settings.FontSchemeSlots[2] = {"DejaVu Sans", 14, 0x00FFFF, 0x000000, 0xFFFFFF, 0x608030};
  orbisal::CalendarAppearance look(settings, grids);
  int slot = 1;
  for (auto _ : state) {
    look.ChooseScheme(slot);
    slot = 3 - slot;
    QApplication::processEvents();  // the relayout and repaint the change causes
  }
}
BENCHMARK(BM_ChooseFontScheme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
