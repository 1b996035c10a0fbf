#pragma once

// The Events tab (this year's events as 50 rows in date order, the year
// spinner, the countdown and the scheme menu) and the Event Editor tab (the
// scheme list and its buttons, the scheme's events with their active check
// boxes, this year's list in either order). Both show one EventsModel.

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "events/EventsModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QWidget;

namespace orbisal {

struct ProgramCore;
class ScaledAheadLabel;
class TForm1;

class EventsTabs : public QObject {
  Q_OBJECT
 public:
  // Builds each tab into its sheet when the tab is first shown; `selectDate`
  // takes the Calendar tab to a date (a row click).
  EventsTabs(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, EventsHome home,
             std::function<void(CivilDate)> selectDate);
  ~EventsTabs() override;

  // Loads the chosen scheme for the program's selected date and fills both tabs.
  void Start();
  // The refresh after a change of year, scheme or day.
  void Refresh();

  EventsModel& Model() { return model_; }
  // The texts of the selected day as the Calendar tab shows them: the
  // Events tab's countdown line reads the same.
  void ShowDayTexts(const EventDayTexts& texts);
  // The tab's picture (a full path) in a brightness of -75..75.
  void SetPicture(const std::string& path, int brightness);
  void SetBrightness(int brightness);
  // The program's return to today, run by a right click on the picture or
  // the year spinner after the selected date became today.
  void SetReturnToToday(std::function<void()> returnToToday) { returnToToday_ = std::move(returnToToday); }
  // The program's date change, run when the year spinner picks another year
  // (the calendar then moves with it); without one the tab refreshes alone.
  void SetDateChange(std::function<void(CivilDate)> dateChange) { dateChange_ = std::move(dateChange); }
  // The year up-down and its label follow the calendar's year (without
  // reading another year's events: the next refresh does).
  void ShowYear(int year);
  // The picture's brightness bar and its value go (another tab opened its own).
  void HideBrightnessBar();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReturnToToday();
  void BuildEventsTab(QWidget* sheet);
  void BuildEditorTab(QWidget* sheet);
  void FillEventRows();
  void FillEditor();
  void FillSchemes();
  void Image15MouseDown();
  void SchemeBoxChange(int scheme);
  void UpDown5Click(int year);
  void SelectWindow(int slot);
  void NewEventButton2010Click();
  void EditEventButton2010Click();
  void DeleteEventButton2010Click();
  void EventEditorListBoxClick();
  void EventEditorListBoxClickCheck(QListWidgetItem* item);
  void SortByDateButton2010Click();
  void SortByNameButton2010Click();
  void JvImgBtn50Click();
  void JvImgBtn51Click();
  void JvImgBtn52Click();
  void Report(const std::vector<std::string>& messages);
  void Image24Click();
  void TrackBar1Change(int position);
  void ShowPicture();
  // Shows `picture` (as read) in `brightness`, once the tab is there.
  void ShowPicture(QImage picture, int brightness);
  // The brightness bar and its figure at `brightness`.
  void ShowBrightness(int brightness);
  QWidget* Owner() const;

  TForm1& form_;
  ProgramCore& core_;
  std::filesystem::path folder_;
  EventsModel model_;
  std::function<void(CivilDate)> selectDate_;
  std::function<void()> returnToToday_;
  std::function<void(CivilDate)> dateChange_;

  // Events tab.
  // Slot n's name, weekday and date are places 3 (n - 1) to 3 (n - 1) + 2.
  class ShadowedTexts* rows_ = nullptr;
  QSpinBox* UpDown5 = nullptr;
  QLabel* Label195 = nullptr;
  QLabel* RXEventlabel368 = nullptr;
  QLabel* EventLabel100 = nullptr;
  QToolButton* Image15 = nullptr;
  QMenu* PopupMenu7 = nullptr;
  ScaledAheadLabel* EventsImage = nullptr;
  QToolButton* Image24 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* dxfLabel15 = nullptr;
  QImage picture_;  // as read, before the brightness
  std::string pictureFile_;  // the picture chosen, read once the tab is built
  int brightness_ = 0;
  std::array<QIcon, 20> categoryIcons_;
  std::unique_ptr<class EventsAppearance> appearance_;
  // Event Editor tab.
  QComboBox* SchemeBox = nullptr;
  QListWidget* EventEditorListBox = nullptr;
  QListWidget* CopyEventListBox = nullptr;
  QLabel* editorCounts_ = nullptr;  // Label257
  QLabel* Label207 = nullptr;
  QPushButton* NewEventButton2010 = nullptr;
  QPushButton* EditEventButton2010 = nullptr;
  QPushButton* DeleteEventButton2010 = nullptr;
  class TForm2* form2_ = nullptr;
  int editScheme_ = 0;  // the scheme an open edit belongs to
  bool filling_ = false;
};

}  // namespace orbisal
