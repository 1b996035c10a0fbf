#pragma once

// The Clocks tab: the eight favourites as eight world clocks, each a face
// between a band with its city and time and a band with its date and zone,
// coloured by the place's day. A click on a face asks for the comparison of
// that favourite with home.

#include <QWidget>
#include <array>
#include <functional>

#include "locations/world/WorldClockRows.h"

class QLabel;
class QFrame;
class QTimer;

namespace orbisal {

class TMorvikAnalogClock;

class ClocksPage : public QWidget {
  Q_OBJECT

 public:
  // `now` gives the PC's local date-time.
  explicit ClocksPage(QWidget* parent = nullptr, std::function<DateTime()> now = {});
  // The tab page's bottom line the page leaves free (the countdown's).
  static constexpr int kBottomLineHeight = 16;

  void SetInputs(const WorldClockInputs& inputs);
  // The favourites' daylight states (slot n at index n - 1) and the home's
  // as the main timer finds them; the rows are recomputed when one changed.
  void SetDaylightStates(const std::array<bool, 8>& favourites, bool home);
  const WorldClockInputs& Inputs() const { return inputs_; }
  const std::array<WorldClockRow, 8>& Rows() const { return rows_; }
  // Recomputes every row now (the page also does it when the minute turns).
  void Refresh();

 signals:
  void FaceClicked(int slot);  // 1..8
  void Refreshed();

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  struct Cell {
    QFrame* upper = nullptr;
    QFrame* lower = nullptr;
    QLabel* city = nullptr;
    QLabel* time = nullptr;
    QLabel* date = nullptr;
    QLabel* zone = nullptr;
    TMorvikAnalogClock* face = nullptr;
  };
  std::function<DateTime()> now_;
  WorldClockInputs inputs_;
  std::array<WorldClockRow, 8> rows_{};
  std::array<Cell, 8> cells_{};
  QTimer* timer_ = nullptr;
  int lastMinute_ = -1;
};

}  // namespace orbisal
