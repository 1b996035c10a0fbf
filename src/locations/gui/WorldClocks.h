#pragma once

// The eight world clocks as the other tabs see them, whether or not the
// Clocks tab is built: their inputs (places, home slot, modes) and the rows
// of their last refresh. The desk clock, the Location tab's favourite blocks
// and the compare window read the rows from here; the Clocks tab shows them.
// The rows are recomputed when the inputs or a daylight state change, and
// each minute while the Clocks tab is shown (RefreshIfMinuteTurned).

#include <QObject>

#include <array>
#include <functional>

#include "locations/world/WorldClockRows.h"

namespace orbisal {

class WorldClocks : public QObject {
  Q_OBJECT

 public:
  // `now` gives the PC's local date-time.
  explicit WorldClocks(QObject* parent = nullptr, std::function<DateTime()> now = {});

  void SetInputs(const WorldClockInputs& inputs);
  // The favourites' daylight states (slot n at index n - 1) and the home's
  // as the main timer finds them; the rows are recomputed when one changed.
  void SetDaylightStates(const std::array<bool, 8>& favourites, bool home);
  const WorldClockInputs& Inputs() const { return inputs_; }
  const std::array<WorldClockRow, 8>& Rows() const { return rows_; }
  // Recomputes every row now.
  void Refresh();
  // Recomputes the rows when the minute turned since the last refresh.
  void RefreshIfMinuteTurned();
  const std::function<DateTime()>& Clock() const { return now_; }

 signals:
  void Refreshed();

 private:
  std::function<DateTime()> now_;
  WorldClockInputs inputs_;
  std::array<WorldClockRow, 8> rows_{};
  int lastMinute_ = -1;
};

}  // namespace orbisal
