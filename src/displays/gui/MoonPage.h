#pragma once

// The Moon tab: the moon as it looks now or at a chosen instant, shaded to
// its lit part and turned to its tilt, with its figures beside it. The
// switch chooses the instant: off, the present minute (refreshed each
// minute); on, the date and time editors and the two scroll bars (minute of
// the day, day of the year).

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "displays/MoonFigures.h"
#include "displays/MoonTabTexts.h"
#include "displays/gui/MoonPictures.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QScrollBar;
class QTimeEdit;
class QTimer;

namespace orbisal {

// The home place's lines: `FavouriteCaption`, `FavouriteCoordText` and the
// zone line (HomeZoneText).
struct MoonHomeTexts {
  std::string caption, coordinates, zone;
};

class MoonPage : public QWidget {
  Q_OBJECT

 public:
  MoonPage(const std::filesystem::path& programFolder, QWidget* parent = nullptr);
  // With a picture maker shared with the other moons (its program folder's).
  explicit MoonPage(std::shared_ptr<MoonPictures> pictures, QWidget* parent = nullptr);

  void SetHome(const RiseSetSettings& home) { home_ = home; }
  const RiseSetSettings& Home() const { return home_; }
  // Redraws the texts and the picture for the chosen or present instant.
  void UpdateMoonWindow2016();
  // The minute's refresh: the texts only, the events to the minute.
  void UpdateMoonWindow();
  void SetHomeTexts(const MoonHomeTexts& texts);
  // The shaded and turned moon for a lit per cent, tilt and colour scheme
  // (0 night, 1 day, 2 twilight); null when a picture file does not load.
  QImage MoonPictureFor(bool waxing, double percent, double tilt, int scheme);
  const MoonTabDayTexts& DayTexts() const { return day_; }
  // The instant shown (home clock time).
  DateTime Instant() const;
  bool ChosenInstant() const;
  void SetChosenInstant(bool on);
  const MoonFigures& Figures() const { return figures_; }
  const QImage& Picture() const { return picture_; }
  // The scroll bars' ranges and positions (for the day of the year).
  QScrollBar* DayBar() const { return dayBar_; }
  QScrollBar* MinuteBar() const { return minuteBar_; }

  std::function<DateTime()> now;                   // the PC clock
  std::function<void(const std::string&)> report;  // a picture that does not load
  std::function<void()> homeLineClicked;           // switches the real-time astronomy

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateMoonImage();
  void ShowTexts(bool roundToMinute);
  void DayBarsFromEditors();
  void EditorsToPresent();

  std::shared_ptr<MoonPictures> pictures_;
  std::filesystem::path folder_;
  RiseSetSettings home_;
  MoonFigures figures_;
  MoonTabDayTexts day_;
  MoonHomeTexts homeTexts_;
  int daylightActive_ = 0;
  QImage picture_;
  QLabel* image_ = nullptr;
  QLabel* timing_ = nullptr;
  std::array<QLabel*, 2> phasePictures_{};  // `M29`, `M30`
  std::array<DateTime, 2> phaseShown_{};    // `LastPhaseShown`, `NextPhaseShown`
  QCheckBox* switch_ = nullptr;
  QDateEdit* date_ = nullptr;
  QTimeEdit* time_ = nullptr;
  QScrollBar* minuteBar_ = nullptr;
  QScrollBar* dayBar_ = nullptr;
  std::map<std::string, QLabel*> texts_;
  QTimer* minute_ = nullptr;
  bool filling_ = false;
};

// The picture scaled to fit `size` square as the page shows it: the pixels
// of QPixmap::fromImage(picture).scaled(size, size, Qt::KeepAspectRatio,
// Qt::SmoothTransformation), made without copying the picture first.
QPixmap ScaledMoonPicture(const QImage& picture, int size);

// Grows (or, negative, shrinks) both sides of a picture by `percent` of
// themselves; false, the picture unchanged, when nothing is left of it.
bool ResizeGraphicByPercent(QImage& picture, int percent);

}  // namespace orbisal
