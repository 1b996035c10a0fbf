#pragma once

// The Clocks tab: the eight favourites as eight world clocks, each a face
// between a band with its city and time and a band with its date and zone,
// coloured by the place's day. A click on a face asks for the comparison of
// that favourite with home. The rows are the world clocks' (WorldClocks),
// which live on without the page; the page shows each refresh of them and,
// while it is shown, has them refreshed when the minute turns.

#include <QWidget>
#include <array>

#include "locations/gui/WorldClocks.h"

class QLabel;
class QFrame;
class QTimer;

namespace orbisal {

class TMorvikAnalogClock;

class ClocksPage : public QWidget {
  Q_OBJECT

 public:
  // The faces tell the time of the clocks' `now`.
  explicit ClocksPage(WorldClocks& clocks, QWidget* parent = nullptr);
  // The tab page's bottom line the page leaves free (the countdown's).
  static constexpr int kBottomLineHeight = 16;

  const WorldClockInputs& Inputs() const { return clocks_.Inputs(); }
  const std::array<WorldClockRow, 8>& Rows() const { return clocks_.Rows(); }

 signals:
  void FaceClicked(int slot);  // 1..8

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Layout();
  // The clocks' rows on the bands and faces.
  void ShowRows();
  struct Cell {
    QFrame* upper = nullptr;
    QFrame* lower = nullptr;
    QLabel* city = nullptr;
    QLabel* time = nullptr;
    QLabel* date = nullptr;
    QLabel* zone = nullptr;
    TMorvikAnalogClock* face = nullptr;
  };
  WorldClocks& clocks_;
  std::array<Cell, 8> cells_{};
  QTimer* timer_ = nullptr;
};

}  // namespace orbisal
