#pragma once

// The Sun tab: the day's altitude of the sun (yellow) and the moon (blue)
// over a sky coloured by night, twilight and day, with the degree scale, the
// horizon and a time line at the present minute; the mouse over the graph
// reads out time, azimuth and altitude. The switch lets the user choose the
// date; off, the graph shows today.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "displays/SunGraph.h"
#include "displays/SunMoonRiseSet.h"

class QCheckBox;
class QComboBox;
class QScrollBar;
class QTimeEdit;
class QDate;
class QDateEdit;
class QLabel;

namespace orbisal {

class SunGraphView;

class SunPage : public QWidget {
  Q_OBJECT

 public:
  explicit SunPage(QWidget* parent = nullptr);

  void SetHome(const RiseSetSettings& home) { home_ = home; }
  // Computes and draws the graph for the date shown; `redraw` false only
  // moves the time line (to the mouse while it follows it).
  void UpdateSunGraphButtonClick(bool redraw = true);
  bool CursorFollow() const { return cursorFollow_; }
  bool PlanetShown() const { return planetShown_; }
  // Today's date, or the chosen one while the switch is on.
  CivilDate ShownDate() const;
  const SunGraph& Graph() const { return graph_; }
  // How many times the day's sun and moon curves were worked out (for checks).
  int GraphsComputed() const { return graphsComputed_; }
  // The day panel's texts of the last drawing.
  const SunMoonDayTexts& DayTexts() const { return day_; }
  // The short altitude-at-transit text other displays show.
  const std::string& SunTransitAltitudeText() const { return day_.sunShortAltitudeAtTransit; }
  // The mouse readouts at a column of the graph.
  void ReadOut(int column);
  // The present minute's column while the graph shows today, else -1.
  int PresentColumn() const;
  // "Current Date" / "Current Time": the graph goes back to today.
  void Label196Click();
  // The date and time beside them: today as well, the day bar with it, and
  // the readouts show where the sun and the moon stand now.
  void Label198Click();

  // The sun's and the moon's present azimuth and altitude texts (as the
  // Astronomy tab shows them).
  std::function<std::pair<std::string, std::string>()> presentPosition;

  std::function<DateTime()> now;  // the PC clock
  // After each full drawing, with the milliseconds it took.
  std::function<void(qint64 elapsedMs)> drawn;
  // The day panel's twilight line (`Label6`), the line of the sun now that
  // the Calendar tab shows on a press.
  QString Label6Text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class SunGraphView;
  void DayBarFromDate(const QDate& date);
  void ShowClock();
  RiseSetSettings home_;
  SunGraph graph_;
  // The curves last worked out and their day and home: the tab shown again
  // for the same day draws them without working them out again.
  SunGraph computed_;
  std::optional<std::pair<CivilDate, RiseSetSettings>> computedFor_;
  int graphsComputed_ = 0;
  SunMoonDayTexts day_;
  int daylightActive_ = 0;
  std::array<QLabel*, 6> dayTexts_{};
  AltitudeCurve planet_{};
  bool planetShown_ = false;
  int planetChoice_ = 8;      // `PlanetChoice`: the chooser's item
  bool cursorFollow_ = false;  // `CursorFollow`
  int cursorX_ = -1;           // `CursorX`
  bool filling_ = false;
  QLabel* sunKey_ = nullptr;
  QLabel* moonKey_ = nullptr;
  QLabel* planetKey_ = nullptr;
  QTimeEdit* sunTransit_ = nullptr;
  QTimeEdit* moonTransit_ = nullptr;
  QScrollBar* dayBar_ = nullptr;
  QCheckBox* planetBox_ = nullptr;
  QComboBox* planets_ = nullptr;
  SunGraphView* view_ = nullptr;
  QCheckBox* switch_ = nullptr;
  QDateEdit* date_ = nullptr;
  QLabel* sunText_ = nullptr;
  QLabel* moonText_ = nullptr;
  QLabel* timeText_ = nullptr;
  QLabel* transit_ = nullptr;
  QLabel* currentDate_ = nullptr;  // Label196
  QLabel* currentTime_ = nullptr;  // Label368
  QLabel* todayDate_ = nullptr;    // Label198
  QLabel* todayTime_ = nullptr;    // Label370
  std::array<QLabel*, 6> scale_{};
};

}  // namespace orbisal
