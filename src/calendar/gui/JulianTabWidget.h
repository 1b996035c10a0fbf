#pragma once

// The Julian tab's widgets: in Julian mode they draw the page the Julian tab
// controller keeps; in normal mode they show the Calendar tab's grid and
// texts of the selected date and pass every action to the Calendar tab.
// Made with its widgets to come (`Later`), it keeps what it is given (the
// grid, the texts, the pictures, the colours, the mode) and shows it once
// BuildWidgets has made them, as if they had been there all along.

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

#include "calendar/JulianTab.h"
#include "calendar/gui/MonthGridWidget.h"

class QDateEdit;
class QFrame;
class QTimer;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace orbisal {

class PictureBox;

class JulianTabWidget : public QWidget, public JulianView {
  Q_OBJECT
 public:
  enum class Widgets { Now, Later };
  explicit JulianTabWidget(QWidget* parent = nullptr, Widgets widgets = Widgets::Now);
  // Makes the widgets (once) and shows on them what the page was given.
  void BuildWidgets();
  bool WidgetsBuilt() const { return built_; }

  void SetControllers(JulianTab* julian, CalendarController* calendar);
  // The Prague clock shown in Julian mode.
  void SetClockPicture(const QPixmap& picture);
  std::function<void(int)> showPage;
  // Sets the Calendar tab's side-view button of its view down (before that tab shows).
  std::function<void()> calendarSideView;
  // The one-year Julian calendar page of a year, in the print preview.
  std::function<void(int julianYear)> printJulianYear;
  // A press on the colour bar: the colour controls for the band chosen last (target 0 keeps it).
  std::function<void(int target, Qt::MouseButton button)> changeBandColour;
  // The colours of the top group (the colour bar) or the bottom group (the sun line).
  void PaintBand(bool top, std::optional<QColor> text, std::optional<QColor> background);
  // The grid's face and size (the Options tab's calendar font); an empty
  // name or a size of 0 keeps that part.
  void SetGridFont(const std::string& family, int pointSize);
  // ToolButton10: that page in Julian mode, the Reports tab otherwise.
  void ToolButton10Click();

  // JulianView
  void JulCalDisplay(const JulianPage& page) override;

  // Normal mode: the Calendar tab's date.
  void ShowPickerDate(CivilDate date);
  // The Calendar tab's month picture, asked for when this tab shows it.
  void SetMonthPicture(std::function<QPixmap()> picture);
  void SetMonthPicture(const QPixmap& picture) {
    SetMonthPicture([picture] { return picture; });
  }
  void NewCalDisplay(const MonthGridPicture& grid);
  void ShowNormalSunTexts(const std::string& sun, const std::string& transit, const std::string& twilight);
  void ShowNormalMoonTexts(const std::string& moon, const std::string& transit, const std::string& nextPhase);
  void ShowNormalYearTexts(const std::string& romanYear, const std::string& easter);

  bool JulianMode() const { return julianMode_; }

 protected:
  // Presses on the sun and moon lines open the Events and Astronomy pages;
  // presses on the colour bar reach the colour controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The colour bar's clock runs while the page shows.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 public:
  MonthGridWidget* Grid() const { return grid_; }
  QLineEdit* YearEdit() const { return yearEdit_; }
  QToolButton* ModeButton() const { return modeButton_; }

 private:
  void Build();
  void Connect();
  void ShowMode(bool julian);

  JulianTab* julian_ = nullptr;
  CalendarController* calendar_ = nullptr;
  bool built_ = false;
  bool julianMode_ = false;
  bool editing_ = false;  // the user is typing in the year edit
  MonthGridPicture normalGrid_;
  std::function<QPixmap()> monthPicture_;
  QPixmap clockPicture_;
  std::array<std::string, 8> normalTexts_;  // sun, transit, twilight, moon, transit, phase, roman, easter

  QToolButton* modeButton_ = nullptr;  // ToolButton9
  struct PageButton {
    QToolButton* button = nullptr;
    int page = 0;
  };
  std::array<PageButton, 10> pageButtons_{};  // ToolButton2 .. ToolButton12 (without 9)
  QToolButton* calendarButton_ = nullptr;
  QToolButton* reportsButton_ = nullptr;
  QToolButton* helpButton_ = nullptr;
  QToolButton* yearBack_ = nullptr;
  QToolButton* monthBack_ = nullptr;
  QToolButton* monthForward_ = nullptr;
  QToolButton* yearForward_ = nullptr;
  QDateEdit* picker_ = nullptr;    // DateTimePicker3
  QLabel* monthLabel_ = nullptr;   // JulLabel
  QLineEdit* yearEdit_ = nullptr;  // JulYearEdit2
  QMenu* monthMenu_ = nullptr;
  QFrame* colourBar_ = nullptr;    // Shape45
  QLabel* clockLine_ = nullptr;    // Label447
  QTimer* clockTimer_ = nullptr;
  void ShowClockLine();
  std::optional<QColor> barText_, barBack_;
  std::optional<QColor> sunLineText_;  // the bottom band's text colour, when it differs from the panel
  std::optional<CivilDate> pickerDate_;
  std::optional<JulianPage> pendingPage_;  // the Julian-mode page given before the widgets
  std::optional<QString> gridFamily_;
  std::optional<int> gridPointSize_;
  QLabel* sunLine_ = nullptr;      // Label448
  QLabel* sunTransit_ = nullptr;   // Label490
  QLabel* twilight_ = nullptr;     // Label492
  MonthGridWidget* grid_ = nullptr;
  QLabel* moonLine_ = nullptr;     // Label446
  QLabel* moonTransit_ = nullptr;  // Label493
  QLabel* nextPhase_ = nullptr;    // Label498
  QLabel* easter_ = nullptr;       // Label501
  QLabel* romanYear_ = nullptr;    // Label502
  PictureBox* picture_ = nullptr;  // PragueImg
};

}  // namespace orbisal
