#pragma once

// The Sun tab: the day's altitude of the sun (yellow) and the moon (blue)
// over a sky coloured by night, twilight and day, with the degree scale, the
// horizon and a time line at the present minute; the mouse over the graph
// reads out time, azimuth and altitude. The switch lets the user choose the
// date; off, the graph shows today.

#include <QImage>
#include <QWidget>
#include <functional>

#include "displays/SunGraph.h"
#include "displays/SunMoonRiseSet.h"

class QCheckBox;
class QDateEdit;
class QLabel;

namespace orbisal {

class SunGraphView;

class SunPage : public QWidget {
  Q_OBJECT

 public:
  explicit SunPage(QWidget* parent = nullptr);

  void SetHome(const RiseSetSettings& home) { home_ = home; }
  // Computes and draws the graph for the date shown.
  void UpdateSunGraphButtonClick();
  // Today's date, or the chosen one while the switch is on.
  CivilDate ShownDate() const;
  const SunGraph& Graph() const { return graph_; }
  // The day panel's texts of the last drawing.
  const SunMoonDayTexts& DayTexts() const { return day_; }
  // The short altitude-at-transit text other displays show.
  const std::string& SunTransitAltitudeText() const { return day_.sunShortAltitudeAtTransit; }
  // The mouse readouts at a column of the graph.
  void ReadOut(int column);
  // The present minute's column while the graph shows today, else -1.
  int PresentColumn() const;

  std::function<DateTime()> now;  // the PC clock

 private:
  friend class SunGraphView;
  RiseSetSettings home_;
  SunGraph graph_;
  SunMoonDayTexts day_;
  int daylightActive_ = 0;
  std::array<QLabel*, 6> dayTexts_{};
  SunGraphView* view_ = nullptr;
  QCheckBox* switch_ = nullptr;
  QDateEdit* date_ = nullptr;
  QLabel* sunText_ = nullptr;
  QLabel* moonText_ = nullptr;
  QLabel* timeText_ = nullptr;
  QLabel* transit_ = nullptr;
  std::array<QLabel*, 6> scale_{};
};

}  // namespace orbisal
