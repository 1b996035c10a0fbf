#pragma once

// The Calendar tab's widgets. They show what the controller hands them and
// pass the user's actions back; every value the program sets itself is set
// with the widget's signals blocked, so no handler runs the date change a
// second time.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "calendar/CalendarController.h"

class QCheckBox;
class QFrame;
class QDateEdit;
class QHBoxLayout;
class QTimeEdit;
class QLabel;
class QVBoxLayout;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace orbisal {

class JulianTabWidget;
class MonthGridWidget;
class PictureBox;

class CalendarTab : public QWidget, public CalendarView {
  Q_OBJECT
 public:
  explicit CalendarTab(QWidget* parent = nullptr);
  ~CalendarTab() override;

  // The controller this tab drives (made after the tab, since it needs the view).
  void SetController(CalendarController* controller) { controller_ = controller; }
  // The Julian tab's copies of the grid and the texts while it is in normal mode.
  void SetJulianTab(JulianTabWidget* julian) { julian_ = julian; }
  std::function<int()> activePage;
  std::function<void(const std::string&)> reportProblem;
  std::function<void(const std::string&)> setCaption;
  std::function<void(bool)> weekStartChanged;
  // "View Sunrise Times" or "View Moonrise Times" was switched (the settings keep it).
  std::function<void(bool sun, bool moon)> sunMoonTimesChanged;
  // The selected year and month, for the Events and Reports tabs' controls.
  std::function<void(int year, int month)> yearAndMonthShown;
  // A press on either statistics line (a new random quotation).
  std::function<void()> statisticsPressed;
  // The quotation editor's quotation and author, when there is one.
  std::function<std::optional<std::pair<QString, QString>>()> currentQuotation;
  // A right press on the Weekly Diary button (hide or show the desktop icons).
  std::function<void()> weeklyDiaryRightPressed;
  // The moon date and time choosers (a right press on the Moon Phases view
  // button while it is down shows or hides them): the tabs that show the
  // chosen moment follow it, and the next main-timer tick recomputes.
  bool MoonChooserOn() const { return moonChooserOn_; }
  std::function<void(DateTime when, bool dateAndTime)> moonChooserMoved;
  std::function<void()> forceRefresh;
  // The diary/Julian button in a view without a diary: opens the Julian tab.
  std::function<void()> openJulianTab;
  // The same button in the diary views: saves the diary.
  std::function<void()> saveDiary;
  // A press on a colour band's line: target 1 the date band, 2 the rise and set band.
  std::function<void(int target, Qt::MouseButton button)> changeBandColour;
  // The colours of the date band (top) or the rise and set band, as the Options tab's scheme has them.
  void PaintBand(bool top, std::optional<QColor> text, std::optional<QColor> background);
  // A press on the countdown line (shows the Events tab).
  std::function<void()> countdownPressed;
  // A press on the real-time line of the date band switches "Real-Time
  // Astronomy" over (the Options tab's setting).
  std::function<void()> realTimePressed;
  // The other tabs' lines of the sun now, which a press on the date band's
  // sun line shows in its place: the Sun tab's (left button) or the
  // Astronomy tab's (other buttons).
  std::function<QString()> sunTabSunNow;
  std::function<QString()> astronomySunNow;
  // The Moon tab's line of the moon now, which a press on the moon line
  // shows in a box of its own.
  std::function<QString()> moonTabMoonNow;
  // The news ticker (the feeds' TextFader1), in the rise and set band in the
  // second statistics line's place: while it shows, the statistics line
  // takes the first line and the weekday counts go.
  void SetNewsTicker(QWidget* ticker);

  // CalendarView
  int ActivePage() const override;
  void ShowPickerDate(CivilDate date) override;
  void ShowYearAndMonth(int year, int month) override;
  void ShowMiniCalendars(const MiniCalendars& calendars) override;
  void ShowMonthPicture(const std::string& file) override;
  void OldCalDisplay(const CalendarMonthGrid& grid) override;
  void ShowStatistics(const std::string& weekdayText, const std::string& line) override;
  void ShowSunLine(const std::string& text) override;
  void ShowJulianSunTexts(const std::string& sun, const std::string& transit, const std::string& twilight) override;
  void ShowMoonLine(const std::string& text) override;
  void ShowJulianMoonTexts(const std::string& moon, const std::string& transit,
                           const std::string& nextPhase) override;
  void ShowYearTexts(const std::string& romanYear, const std::string& easter) override;
  void SetCaption(const std::string& caption) override;
  void ReportProblem(const std::string& text) override;
  void SetDiaryButtonsEnabled(bool viewButtons, bool julianButton) override;
  void WeekStartChanged(bool weekStartsSunday) override;
  void ShowCurrentQuotation() override;
  // The quotation labels: the quotation between double quotes over its author.
  void ShowQuotation(const QString& quotation, const QString& author);

  // The side panel follows the view 0..4.
  void ShowSidePanel(int miniCalendarMode);
  // The moon-phase side view's text (filled by the moon displays).
  QLabel* MoonPhasesLabel() const { return moonPhases_; }
  // The moon displays' small moon picture, beside the moon-phase list.
  void SetMoonPicture(QWidget* picture);
  // The diary's own pages in their places: the daily page and
  // the weekly view's Monday to Friday (over the month picture) and
  // Saturday and Sunday (in the side panel); without `weekend` the whole
  // week shows in the side panel.
  void SetDiaryPages(QWidget* daily, QWidget* weekly, QWidget* weekend = nullptr);
  // The Calendar tab's globe (Globe43, the locations' widget): it covers the
  // month picture while the side panel shows the moon phases.
  void SetGlobe(QWidget* globe);
  // The view buttons' row ends with this (the diary/Julian button); other
  // tabs' buttons go after it.
  QWidget* JulianButton() const;
  // The event of the selected day (Label374) and the countdown (Label279).
  void ShowEventTexts(const QString& event, const QString& countdown);
  QLabel* EventLine() const { return eventLine_; }
  QLabel* CountdownLine() const { return countdownLine_; }
  const QPixmap& MonthPixmap() const;

  // For tests and screenshots.
  QDateEdit* Picker() const { return picker_; }
  QSpinBox* YearSpin() const { return yearSpin_; }
  QSpinBox* MonthSpin() const { return monthSpin_; }
  MonthGridWidget* Grid() const { return grid_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  QHBoxLayout* BuildPickerRow();
  QHBoxLayout* BuildViewButtons();
  QWidget* BuildMoonChoosers();
  void BuildSidePanel(QVBoxLayout* right);
  QFrame* BuildDateBand();
  QWidget* BuildMiniCalendarsPage();
  void BuildSunMoonLines(QVBoxLayout* left);
  void BuildSunMenu();
  // The statistics lines as the ticker's showing wants them.
  void ApplyStatistics(bool tickerShown);
  void Connect();
  void SunPopup(QPoint at);

  CalendarController* controller_ = nullptr;
  JulianTabWidget* julian_ = nullptr;
  // The last statistics texts, laid out again when the news ticker comes
  // or goes (a quotation in the lines clears `statisticsShown_`).
  std::string weekdayText_, statisticsLine_;
  bool statisticsShown_ = false;
  QPointer<QWidget> watchedTicker_;
  QDateEdit* picker_ = nullptr;
  QSpinBox* yearSpin_ = nullptr;
  QSpinBox* monthSpin_ = nullptr;
  QToolButton* monthMenuButton_ = nullptr;
  QMenu* monthMenu_ = nullptr;
  std::array<QToolButton*, 4> viewButtons_{};
  QToolButton* diaryJulianButton_ = nullptr;
  MonthGridWidget* grid_ = nullptr;
  QStackedWidget* pictureArea_ = nullptr;
  QWidget* leftPage_ = nullptr;
  PictureBox* picture_ = nullptr;
  QWidget* weekOverPicture_ = nullptr;
  QStackedWidget* pictureOrGlobe_ = nullptr;  // the month picture, or Panel13 with the globe
  QWidget* globe_ = nullptr;
  QLabel* sideHeader_ = nullptr;
  QFrame* topBand_ = nullptr;     // Shape50
  QFrame* bottomBand_ = nullptr;  // Shape6
  struct BandColours {
    std::optional<QColor> text, background;
  };
  BandColours topColours_, bottomColours_;
  QStackedWidget* side_ = nullptr;
  QLabel* moonPhases_ = nullptr;
  QHBoxLayout* moonRow_ = nullptr;
  std::array<QLabel*, 2> miniTitles_{};
  std::array<MonthGridWidget*, 2> minis_{};
  QWidget* dailyPlace_ = nullptr;
  QWidget* weeklyPlace_ = nullptr;
  QLabel* sunCaption_ = nullptr;  // Label13
  QLabel* sunLine_ = nullptr;     // Label487
  QLabel* moonLine_ = nullptr;    // Label3New
  QLabel* moonCaption_ = nullptr;
  QLabel* statistics1_ = nullptr; // Label109
  QLabel* statistics2_ = nullptr; // Label102
  QLabel* eventLine_ = nullptr;   // Label374
  QLabel* countdownLine_ = nullptr; // Label279
  QMenu* sunMenu_ = nullptr;      // PopupMenu9
  int sideMode_ = 0;
  QWidget* moonChoosers_ = nullptr;  // DateTimePicker9, DateTimePicker10, JvMoonImageBox
  QDateEdit* moonDate_ = nullptr;
  QTimeEdit* moonTime_ = nullptr;
  QCheckBox* moonBox_ = nullptr;
  bool moonChooserOn_ = false;
  void ToggleMoonChoosers();
  void MoonChoosersToNow();
};

}  // namespace orbisal
