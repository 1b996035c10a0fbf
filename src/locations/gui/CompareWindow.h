#pragma once

// "Compare Locations": the home beside one chosen favourite, each with a
// clock, its captions and sun times, over a table of the day's 24 hours on
// both clocks. Closing or "Ok" only hides it.

#include <QWidget>
#include <array>

#include "locations/world/WorldClockRows.h"

class QLabel;
class QGridLayout;

namespace orbisal {

class TMorvikAnalogClock;

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr, std::function<DateTime()> now = {});

  // Fills both sides from a refresh's rows: `home` and `selected` are slots
  // 1..8, `pcNow` the PC time the rows were made at.
  void Show(const std::array<WorldClockRow, 8>& rows, const WorldClockInputs& inputs, int home, int selected,
            DateTime pcNow);

 private:
  struct Side {
    QWidget* header = nullptr;
    QLabel *caption = nullptr, *coordinates = nullptr, *dateTime = nullptr, *zone = nullptr, *sun = nullptr,
           *twilight = nullptr, *difference = nullptr;
    TMorvikAnalogClock* clock = nullptr;
  };
  QWidget* BuildSide(Side& side);
  void FillSide(Side& side, const WorldClockRow& row, const FavouriteClockInput& slot, const std::string& difference,
                bool home);

  Side home_, away_;
  std::array<std::array<QLabel*, 4>, 24> table_{};  // home hour, home minute, away hour, away minute
  std::array<QWidget*, 24> rowBacks_{};
};

}  // namespace orbisal
