#pragma once

// The Planets tab (page 14), the Astronomy tab's lists (page 3) and the
// About tab's hidden phenomena generator (page 21). Widgets only: what they
// show comes from planets/PlanetsTab.h, EclipseList.h and Phenomena.h.

#include <QImage>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <optional>
#include <utility>

#include "planets/EclipseList.h"
#include "planets/PlanetsTab.h"
#include "platform/DateTime.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimeEdit;

namespace orbisal {

struct MainTimerLinks;
class TForm1;

// The altitude of the eight planets over the chosen day.
class PlanetAltitudeCurve : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSamples = 49;
  // Degrees above the horizon of planet 0..7 (the tab's order) at sample
  // 0..48 (every half hour from local midnight).
  using Altitudes = std::array<std::array<double, kSamples>, 8>;

  explicit PlanetAltitudeCurve(QWidget* parent = nullptr);
  // A new home or day is worked out on a worker, beside the rest of the
  // page's show; whatever needs its altitudes waits for them.
  void SetDay(const planets::SkyPlace& home, DateTime localDate, double markFraction);
  // Once the page's layout has placed the curve: the day's picture is
  // painted on a worker at that size, beside the rest of the window's paint.
  void PaintAhead();
  QSize sizeHint() const override { return {520, 110}; }
  double AltitudeAt(int planet, int sample) const {
    return DayAltitudes()[static_cast<std::size_t>(planet)][static_cast<std::size_t>(sample)];
  }
  // How many days' altitudes were worked out (for checks).
  int DaysComputed() const { return daysComputed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Altitudes& DayAltitudes() const;

  double mark_ = 0;
  // The home and day the altitudes are of: the same again only moves the mark.
  std::optional<std::pair<planets::SkyPlace, double>> dayOf_;
  int daysComputed_ = 0;
  // The day's altitudes, being worked out or done; a future made by
  // std::async waits for its work when dropped.
  std::shared_future<Altitudes> altitudes_;
  // The curves without the mark at the widget's size and scale, being
  // painted ahead or done; null when the day changed.
  std::future<QImage> paintingAhead_;
  QImage picture_;
};

class PlanetsPage : public QWidget {
  Q_OBJECT
 public:
  explicit PlanetsPage(const planets::SkyPlace& home, QWidget* parent = nullptr);

  // The caption and the day's curve for the pickers' date and time.
  void DisplayPlanetsClick();
  // The rows for the pickers' date and time.
  void DisplayPlanets2016();
  // The per-minute (or per-second) refresh: while the pickers are hidden
  // they follow `now` (local); then both operations above.
  void Refresh(DateTime now, bool withSeconds);
  void SetHome(const planets::SkyPlace& home);
  const planets::SkyPlace& Home() const { return model_.Home(); }

  QDateEdit* DateTimePicker6 = nullptr;
  QTimeEdit* DateTimePicker7 = nullptr;
  QPushButton* chooseButton = nullptr;
  QPushButton* nowButton = nullptr;
  QLabel* Label12 = nullptr;  // the date caption
  QLabel* Label11 = nullptr;  // the home location's caption
  const std::array<planets::PlanetRow, 8>& Rows() const { return rows_; }
  const PlanetAltitudeCurve* Curve() const { return curve_; }

 private:
  DateTime Chosen() const;
  void ShowPickers(bool shown);

  planets::PlanetsTab model_;
  std::array<planets::PlanetRow, 8> rows_{};
  std::array<std::array<QLabel*, 8>, 8> cells_{};
  PlanetAltitudeCurve* curve_ = nullptr;
  int keptCurveDay_ = -1;
};

class AstronomyLists : public QWidget {
  Q_OBJECT
 public:
  // cacheFolder: where the eclipse lists are kept between starts (none when
  // empty).
  explicit AstronomyLists(const planets::SkyPlace& home, std::function<DateTime()> now,
                          const std::filesystem::path& cacheFolder = {}, QWidget* parent = nullptr);
  // The eclipse list of the chosen kind, the next blue moon and Friday the 13th.
  void RefreshLists();
  // The sun's and the moon's right ascension and declination now.
  void RefreshPositions();
  void SetHome(const planets::SkyPlace& home);

  QComboBox* kindChooser = nullptr;
  QListWidget* eclipses = nullptr;
  QLabel* blueMoon = nullptr;
  QLabel* friday13th = nullptr;
  QLabel* sunPlace = nullptr;
  QLabel* moonPlace = nullptr;

 private:
  planets::SkyPlace home_;
  std::function<DateTime()> now_;
  planets::EclipseListKeeper keeper_;
  int shownKind_ = -1;  // the kind whose kept list the list shows
};

// A list whose tab-separated fields start at stops given in dialog units
// (a quarter of the font's average character width).
class TabStopList : public QListWidget {
  Q_OBJECT
 public:
  explicit TabStopList(QWidget* parent = nullptr);
  // Column widths in dialog units; each field starts where the one before ended.
  void SetTabStops(std::array<int, 4> stops);
  std::array<int, 4> TabStops() const { return stops_; }

 private:
  std::array<int, 4> stops_{20, 30, 30, 20};
};

class PhenomenaControls : public QWidget {
  Q_OBJECT
 public:
  explicit PhenomenaControls(const planets::SkyPlace& home, QWidget* parent = nullptr);
  // The generator: year from Edit2, category from ComboBox19, the busy
  // cursor while it works, the shared table filled and ListBox3 refilled.
  void Button29Click();
  // Refills ListBox3 from the shared table (the About tab's show handler).
  void RefillListBox3();
  // The next generated list is for this place.
  void SetHome(const planets::SkyPlace& home) { home_ = home; }

  QComboBox* ComboBox19 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button29 = nullptr;
  TabStopList* ListBox3 = nullptr;
  QLabel* message = nullptr;

 private:
  planets::SkyPlace home_;
};

// The planets' pages. The Planets tab and the Astronomy tab's lists are made
// when first shown (null until then), for the home and with the Planets
// tab's home line as they are then; the phenomena generator sits on the
// About page.
struct PlanetsPages {
  PlanetsPage* planets = nullptr;
  AstronomyLists* astronomy = nullptr;
  PhenomenaControls* phenomena = nullptr;
  planets::SkyPlace home;
  std::string homeCaption;
  // The home of every page, made or still to be made.
  void SetHome(const planets::SkyPlace& place);
};

// Puts the pages on the form (kept until the form goes), with their show
// hooks, and sets the main timer's planets step (`displayPlanets2016`,
// `refreshAstronomyLists` and the pickers' and caption's hooks), which
// passes over a page not made yet.
PlanetsPages& InstallPlanetsPages(TForm1& form, MainTimerLinks& timer, const planets::SkyPlace& home,
                                  const std::filesystem::path& cacheFolder = {});

}  // namespace orbisal
