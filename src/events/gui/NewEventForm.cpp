#include "events/gui/NewEventForm.h"
#include "platform/qt/CivilClock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "events/TextLines.h"
#include "events/gui/CategoryIcons.h"
#include "events/gui/Cp1252Text.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

constexpr const char* kMoves[6] = {"Don't Adjust",          "Move To The Previous Friday",
                                   "Move To The Next Monday", "Move To The Next Tuesday",
                                   "Move To The Closest Work Day", "Move To The Next Wednesday"};

QString Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return QString::number(n) + suffix;
}

}  // namespace

TForm2::TForm2(QWidget* parent,
               std::function<std::string(const std::optional<EventEditTarget>&, const EventFormInput&)> save)
    : QDialog(parent), save_(std::move(save)) {
  setModal(false);
  // The reference calendar opens beside the form, which keeps its height.
  auto* outer = new QHBoxLayout(this);
  auto* layout = new QVBoxLayout;
  outer->addLayout(layout);
  layout->addWidget(new QLabel("Event Name"));
  Event = new QLineEdit;
  Event->setMaxLength(255);
  layout->addWidget(Event);

  EventDay = new QComboBox;
  EventDay->addItem("Last");
  for (int d = 1; d <= 31; ++d) EventDay->addItem(Ordinal(d));
  EventDay->setMaxVisibleItems(32);
  EventWeekDay = new QComboBox;
  const LocaleNames& names = CurrentFormatSettings().names;
  for (int w = 0; w < 7; ++w) EventWeekDay->addItem(QString::fromStdString(names.longDayNames[static_cast<std::size_t>((w + 1) % 7)]));
  EventWeekDay->addItem("N/A");
  EventMonth = new QComboBox;
  for (const std::string& m : names.longMonthNames) EventMonth->addItem(QString::fromStdString(m));
  EventMonth->addItem("N/A");
  EventMonth->setMaxVisibleItems(13);
  // A new event opens with nothing chosen (Save asks for each); the empty
  // boxes say what they are for.
  EventDay->setPlaceholderText("Day");
  EventWeekDay->setPlaceholderText("Weekday");
  EventMonth->setPlaceholderText("Month");
  for (QComboBox* box : {EventDay, EventWeekDay, EventMonth}) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  layout->addWidget(new QLabel("Date"));
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(EventDay);
  dateRow->addWidget(EventWeekDay);
  dateRow->addWidget(EventMonth);
  layout->addLayout(dateRow);
  connect(EventDay, &QComboBox::currentIndexChanged, this, &TForm2::EventDayChange);
  connect(EventWeekDay, &QComboBox::currentIndexChanged, this, &TForm2::EventWeekDayChange);

  auto* weekend = new QGroupBox("When Date Lands On A Weekend ..");
  auto* weekendLayout = new QVBoxLayout(weekend);
  for (int k = 0; k < 6; ++k) {
    moves_[static_cast<std::size_t>(k)] = new QRadioButton(kMoves[k]);
    weekendLayout->addWidget(moves_[static_cast<std::size_t>(k)]);
    connect(moves_[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, &TForm2::MoveChanged);
  }
  CheckBox1 = new QCheckBox("Exclude Saturday");
  CheckBox2 = new QCheckBox("Exclude Sunday");
  auto* excludeRow = new QHBoxLayout;
  excludeRow->addWidget(CheckBox1);
  excludeRow->addWidget(CheckBox2);
  weekendLayout->addLayout(excludeRow);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { if (on) CheckBox2->setChecked(false); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { if (on) CheckBox1->setChecked(false); });
  layout->addWidget(weekend);

  layout->addWidget(new QLabel("Category"));
  CategoryComboBox = new QComboBox;
  for (const char* c : kCategoryNames) CategoryComboBox->addItem(c);
  layout->addWidget(CategoryComboBox);

  auto* kind = new QGroupBox("Perpetual or One-Off Event?");
  auto* kindLayout = new QHBoxLayout(kind);
  PerpetualButton = new QRadioButton("Perpetual");
  OneOffButton = new QRadioButton("One-Off Year");
  UpDown1 = new QSpinBox;
  UpDown1->setRange(1753, 2150);
  kindLayout->addWidget(PerpetualButton);
  kindLayout->addWidget(OneOffButton);
  kindLayout->addWidget(UpDown1);
  connect(OneOffButton, &QRadioButton::toggled, UpDown1, &QSpinBox::setEnabled);
  layout->addWidget(kind);

  MonthCalendar1 = new QCalendarWidget;
  MonthCalendar1->setObjectName("MonthCalendar1");
  MonthCalendar1->setSelectedDate(CivilToday());
  MonthCalendar1->setGridVisible(true);
  MonthCalendar1->hide();
  outer->addWidget(MonthCalendar1, 0, Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  auto* calendar = new QPushButton("Calendar");
  calendar->setObjectName("CalendarButton");
  calendar->setCheckable(true);
  buttons->addWidget(calendar);
  connect(calendar, &QPushButton::toggled, this, [this](bool shown) {
    MonthCalendar1->setVisible(shown);
    adjustSize();
  });
  buttons->addStretch();
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("CancelButton");
  auto* saveButton = new QPushButton("Save");
  saveButton->setDefault(true);
  buttons->addWidget(cancel);
  buttons->addWidget(saveButton);
  layout->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  connect(saveButton, &QPushButton::clicked, this, &TForm2::SaveButtonClick);
}

void TForm2::SetCategoryIcons(const std::array<QIcon, 20>& icons) {
  for (int k = 0; k < CategoryComboBox->count() && k < static_cast<int>(icons.size()); ++k) {
    CategoryComboBox->setItemIcon(k, icons[static_cast<std::size_t>(k)]);
  }
}

void TForm2::OpenNew(int currentYear) {
  edit_.reset();
  setWindowTitle("Create New Event");
  EventFormInput in;
  in.category = 0;
  in.oneOffYear = currentYear;
  Fill(in);
  show();
  raise();
  Event->setFocus();
}

void TForm2::OpenEdit(const EventEditTarget& target) {
  edit_ = target;
  setWindowTitle("Edit Existing Event");
  Fill(EventFormOf(target.opened));
  show();
  raise();
}

void TForm2::Fill(const EventFormInput& in) {
  const QSignalBlocker b1(EventDay), b2(EventWeekDay);
  Event->setText(Show(in.name));
  EventDay->setCurrentIndex(in.day);
  EventWeekDay->setCurrentIndex(in.weekday);
  EventMonth->setCurrentIndex(in.month);
  moves_[static_cast<std::size_t>(in.weekendMove >= 0 && in.weekendMove <= 5 ? in.weekendMove : 0)]->setChecked(true);
  CheckBox1->setChecked(in.excludeSaturday);
  CheckBox2->setChecked(in.excludeSunday);
  CategoryComboBox->setCurrentIndex(in.category);
  (in.oneOff ? OneOffButton : PerpetualButton)->setChecked(true);
  UpDown1->setValue(in.oneOffYear);
  UpDown1->setEnabled(in.oneOff);
  MoveChanged();
}

EventFormInput TForm2::Entries() const {
  EventFormInput in;
  in.name = Store(Event->text());
  in.day = EventDay->currentIndex();
  in.weekday = EventWeekDay->currentIndex();
  in.month = EventMonth->currentIndex();
  for (int k = 0; k < 6; ++k)
    if (moves_[static_cast<std::size_t>(k)]->isChecked()) {
      in.weekendMove = k;
      break;
    }
  in.excludeSaturday = CheckBox1->isChecked();
  in.excludeSunday = CheckBox2->isChecked();
  in.category = CategoryComboBox->currentIndex();
  in.oneOff = OneOffButton->isChecked();
  in.oneOffYear = UpDown1->value();
  return in;
}

void TForm2::SaveButtonClick() {
  const std::string refusal = save_(edit_, Entries());
  if (!refusal.empty()) {
    // The window stays open with what was entered.
    QMessageBox::critical(this, windowTitle(), Show(refusal));
    return;
  }
  hide();
}

void TForm2::EventDayChange(int index) {
  if (index > 4) EventWeekDay->setCurrentIndex(7);  // "5th" and later name a date, not a weekday
}

void TForm2::EventWeekDayChange(int index) {
  moves_[0]->setChecked(true);
  const bool weekend = index >= 5;
  for (QRadioButton* b : moves_) b->setEnabled(weekend);
  MoveChanged();
  if (!weekend) {
    CheckBox1->setEnabled(false);
    CheckBox2->setEnabled(false);
  }
}

void TForm2::MoveChanged() {
  const bool moving = !moves_[0]->isChecked();
  if (!moving) {
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
  }
  CheckBox1->setEnabled(moving && moves_[0]->isEnabled());
  CheckBox2->setEnabled(moving && moves_[0]->isEnabled());
}

}  // namespace orbisal
