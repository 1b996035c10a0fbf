#pragma once

// The New Event form (`TForm2`): one event's name, date rule, weekend move,
// category and one-off year. Modeless; an edit stays bound to the record it
// was opened for, whatever the Event Editor selects meanwhile.

#include <QDialog>
#include <QIcon>

#include <array>
#include <functional>
#include <optional>

#include "events/EventForm.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace orbisal {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  // `save` stores the entries; it returns the refusal to show, or "" when saved.
  TForm2(QWidget* parent,
         std::function<std::string(const std::optional<EventEditTarget>&, const EventFormInput&)> save);

  // Each category of the choice with its picture.
  void SetCategoryIcons(const std::array<QIcon, 20>& icons);
  void OpenNew(int currentYear);
  void OpenEdit(const EventEditTarget& target);

 private:
  void Fill(const EventFormInput& input);
  EventFormInput Entries() const;
  void SaveButtonClick();
  void EventDayChange(int index);
  void EventWeekDayChange(int index);
  void MoveChanged();

  std::function<std::string(const std::optional<EventEditTarget>&, const EventFormInput&)> save_;
  std::optional<EventEditTarget> edit_;
  QLineEdit* Event = nullptr;
  QComboBox* EventDay = nullptr;
  QComboBox* EventWeekDay = nullptr;
  QComboBox* EventMonth = nullptr;
  std::array<QRadioButton*, 6> moves_{};
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QComboBox* CategoryComboBox = nullptr;
  QRadioButton* PerpetualButton = nullptr;
  QRadioButton* OneOffButton = nullptr;
  QSpinBox* UpDown1 = nullptr;
  // A month to look at while choosing the rule; nothing reads it.
  QCalendarWidget* MonthCalendar1 = nullptr;
};

}  // namespace orbisal
