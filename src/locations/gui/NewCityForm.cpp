#include "locations/gui/NewCityForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

#include "locations/FavouritesStore.h"

namespace orbisal {

namespace {

// The preset pairs: each region's colour and the captions of its two boxes.
struct PresetPair {
  const char *startName, *endName;
  QColor colour;
  const char *startCaption, *endCaption;
};
const PresetPair kPresetPairs[4] = {
    {"Label3", "Label9", QColor(255, 204, 204), "UK DST Begins: Last Sunday in March at 1 am",
     "UK DST Ends: Last Sunday in October at 2 am"},
    {"Label10", "Label11", QColor(204, 229, 255), "US/CAN DST Begins: 2nd Sunday in March at 2 am",
     "US/CAN DST Ends:1st Sunday in November at 2 am"},
    {"Label12", "Label13", QColor(255, 242, 179), "Aus DST Begins: 1st Sunday in October at 2 am",
     "Aus DST Ends: 1st Sunday in April at 3 am"},
    {"Label16", "Label17", QColor(204, 255, 204), "EU DST Begins: Last Sunday in March at 2 am",
     "EU DST Ends: Last Sunday in October at 3 am"},
};

}  // namespace

TNewCityForm::TNewCityForm(std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog), data_(std::move(dataFolder)) {
  setWindowTitle("Add New Location");
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  NewCityEdit = new QLineEdit(this);
  NewCityEdit->setObjectName("NewCityEdit");
  NewCityEdit->setMaxLength(15);
  NewCountryEdit = new QLineEdit(this);
  NewCountryEdit->setObjectName("NewCountryEdit");
  NewCountryEdit->setMaxLength(15);
  LatitudeEdit = new QLineEdit(this);
  LatitudeEdit->setObjectName("LatitudeEdit");
  LongitudeEdit = new QLineEdit(this);
  LongitudeEdit->setObjectName("LongitudeEdit");
  const auto small = [this](const char* name, const char* text, const char* tip) {
    auto* e = new QLineEdit(text, this);
    e->setObjectName(name);
    e->setToolTip(tip);
    e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance("0000") + 12);
    e->hide();
    return e;
  };
  LatDegEdit = small("LatDegEdit", "", "Latitude degrees");
  LatMinEdit = small("LatMinEdit", "00", "Latitude minutes");
  LonDegEdit = small("LonDegEdit", "", "Longitude degrees");
  LonMinEdit = small("LonMinEdit", "00", "Longitude minutes");
  CheckBox1 = new QCheckBox("D\u00b0M'", this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip("Enter the coordinates in degrees and minutes");
  BearingNSCombo = new QComboBox(this);
  BearingNSCombo->setObjectName("BearingNSCombo");
  BearingNSCombo->addItems({"N", "S"});
  BearingWECombo = new QComboBox(this);
  BearingWECombo->setObjectName("BearingWECombo");
  BearingWECombo->addItems({"W", "E"});
  NewTimeZoneCombo = new QComboBox(this);
  NewTimeZoneCombo->setObjectName("NewTimeZoneCombo");
  NewTimeZoneCombo->setMaxVisibleItems(16);
  std::vector<std::string> zones;
  ReadTextLines(data_ / "TimeZones.TXT", zones);
  for (const std::string& z : zones) NewTimeZoneCombo->addItem(QString::fromStdString(z));
  const auto coordinate = [this](QLineEdit* decimal, QLineEdit* degrees, QLineEdit* minutes, QComboBox* side) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(decimal, 1);
    row->addWidget(degrees);
    row->addWidget(minutes);
    row->addWidget(side);
    return row;
  };
  g->addWidget(new QLabel("City", this), 0, 0);
  g->addWidget(NewCityEdit, 0, 1);
  g->addWidget(new QLabel("Country", this), 1, 0);
  g->addWidget(NewCountryEdit, 1, 1);
  g->addWidget(new QLabel("Latitude", this), 2, 0);
  g->addLayout(coordinate(LatitudeEdit, LatDegEdit, LatMinEdit, BearingNSCombo), 2, 1);
  g->addWidget(new QLabel("Longitude", this), 3, 0);
  g->addLayout(coordinate(LongitudeEdit, LonDegEdit, LonMinEdit, BearingWECombo), 3, 1);
  g->addWidget(CheckBox1, 3, 2);
  g->addWidget(new QLabel("Time zone", this), 4, 0);
  g->addWidget(NewTimeZoneCombo, 4, 1, 1, 2);
  v->addLayout(g);
  connect(CheckBox1, &QCheckBox::toggled, this, &TNewCityForm::CheckBox1Click);

  auto* dst = new QGroupBox("Daylight Saving Time", this);
  auto* d = new QGridLayout(dst);
  DSTNoRadio = new QRadioButton("No Daylight Saving Time", dst);
  DSTRuleRadio = new QRadioButton("Daylight Saving As Per Rule", dst);
  DSTPermanentRadio = new QRadioButton("DST Permanent All Year Round", dst);
  DSTNoRadio->setChecked(true);
  d->addWidget(DSTNoRadio, 0, 0, 1, 5);
  d->addWidget(DSTRuleRadio, 1, 0, 1, 5);
  d->addWidget(DSTPermanentRadio, 2, 0, 1, 5);
  const auto side = [&](SideControls& c, const char* caption, int row, const char* prefix) {
    c.occurrence = new QComboBox(dst);
    c.occurrence->setObjectName(QString(prefix) + "DayCombo");
    c.occurrence->addItem("Last");
    const char* suffix[] = {"st", "nd", "rd"};
    for (int n = 1; n <= 31; ++n)
      c.occurrence->addItem(QString::number(n) + (n % 10 >= 1 && n % 10 <= 3 && n / 10 != 1 ? suffix[n % 10 - 1] : "th"));
    c.weekday = new QComboBox(dst);
    c.weekday->setObjectName(QString(prefix) + "WeekDayCombo");
    c.weekday->addItems({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "N/A"});
    c.month = new QComboBox(dst);
    c.month->setObjectName(QString(prefix) + "MonthCombo");
    c.month->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                       "October", "November", "December", "N/A"});
    c.time = new QTimeEdit(dst);
    c.time->setObjectName(QString(prefix) + "TimeCombo");
    c.time->setDisplayFormat("hh:mm");
    d->addWidget(new QLabel(caption, dst), row, 0);
    d->addWidget(c.occurrence, row, 1);
    d->addWidget(c.weekday, row, 2);
    d->addWidget(c.month, row, 3);
    d->addWidget(c.time, row, 4);
  };
  side(start_, "Begins", 3, "DSTStart");
  side(end_, "Ends", 4, "DSTEnd");
  // The coloured boxes: each pair fills in its region's whole rule.
  auto* presets = new QGridLayout;
  presets->setSpacing(3);
  for (int i = 0; i < 4; ++i) {
    const PresetPair& pair = kPresetPairs[i];
    for (int k = 0; k < 2; ++k) {
      auto* label = new QLabel(k == 0 ? pair.startCaption : pair.endCaption, dst);
      label->setObjectName(k == 0 ? pair.startName : pair.endName);
      label->setAutoFillBackground(true);
      QPalette palette = label->palette();
      palette.setColor(QPalette::Window, pair.colour);
      palette.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(palette);
      label->setFrameShape(QFrame::Box);
      label->setMargin(2);
      label->installEventFilter(this);
      presets->addWidget(label, i, k);
      presetLabels[static_cast<std::size_t>(2 * i + k)] = label;
    }
  }
  d->addLayout(presets, 5, 0, 1, 5);
  d->addWidget(new QLabel("Click the coloured boxes to pre-fill DST rule boxes.", dst), 6, 0, 1, 5);
  v->addWidget(dst);
  connect(DSTRuleRadio, &QRadioButton::toggled, this, &TNewCityForm::SetRuleEnabled);
  connect(DSTPermanentRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    SetSide(start_, {1, 7, 0, 0, 0});
    SetSide(end_, {31, 7, 11, 23, 59});
  });
  SetRuleEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel("Click the Save button when all fields completed!", this));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Button1");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("Button2");
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  v->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  connect(save, &QPushButton::clicked, this, [this] { Button2Click(); });
  // Centred on the screen it opens on.
  adjustSize();
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

bool TNewCityForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (std::size_t k = 0; k < presetLabels.size(); ++k) {
      if (watched == presetLabels[k]) {
        ApplyPreset(static_cast<int>(k / 2));
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TNewCityForm::CheckBox1Click(bool on) {
  for (QLineEdit* e : {LatDegEdit, LatMinEdit, LonDegEdit, LonMinEdit}) e->setVisible(on);
}

void TNewCityForm::SetRuleEnabled(bool on) {
  for (SideControls* c : {&start_, &end_})
    for (QWidget* w : std::initializer_list<QWidget*>{c->occurrence, c->weekday, c->month, c->time}) w->setEnabled(on);
  // The boxes answer only while a rule is chosen; the pointer says so.
  for (QLabel* label : presetLabels) label->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

DstRuleSide TNewCityForm::Side(const SideControls& c) const {
  return {c.occurrence->currentIndex(), c.weekday->currentIndex(), c.month->currentIndex(), c.time->time().hour(),
          c.time->time().minute()};
}

void TNewCityForm::SetSide(SideControls& c, const DstRuleSide& s) {
  c.occurrence->setCurrentIndex(s.occurrence);
  c.weekday->setCurrentIndex(s.weekday);
  c.month->setCurrentIndex(s.monthIndex);
  c.time->setTime(QTime(s.hour, s.minute));
}

void TNewCityForm::ApplyPreset(int index) {
  if (!DSTRuleRadio->isChecked() || index < 0 || index >= static_cast<int>(DstPresets().size())) return;
  SetSide(start_, DstPresets()[static_cast<std::size_t>(index)].start);
  SetSide(end_, DstPresets()[static_cast<std::size_t>(index)].end);
}

void TNewCityForm::StartNew(bool degreesMinutes) {
  editMode_ = false;
  CheckBox1->setChecked(degreesMinutes);
  setWindowTitle("Add A New User Defined Location");
  for (QLineEdit* e : {NewCityEdit, NewCountryEdit, LatitudeEdit, LongitudeEdit}) e->clear();
  NewCityEdit->setReadOnly(false);
  NewTimeZoneCombo->setCurrentIndex(std::min(15, NewTimeZoneCombo->count() - 1));
  BearingNSCombo->setCurrentIndex(0);
  BearingWECombo->setCurrentIndex(0);
}

void TNewCityForm::StartEdit(const LocationRecord& city) {
  editMode_ = true;
  editRank_ = Line(city, kLocRank);
  setWindowTitle("Edit User Defined Location");
  NewCityEdit->setText(QString::fromStdString(Line(city, kLocCity)));
  NewCityEdit->setReadOnly(true);  // the name identifies the city to amend
  NewCountryEdit->setText(QString::fromStdString(Line(city, kLocCountry)));
  LatitudeEdit->setText(QString::fromStdString(Line(city, kLocLatitude)));
  LongitudeEdit->setText(QString::fromStdString(Line(city, kLocLongitude)));
  BearingNSCombo->setCurrentIndex(Line(city, kLocNorthSouth) == "N" ? 0 : 1);
  BearingWECombo->setCurrentIndex(Line(city, kLocEastWest) == "W" ? 0 : 1);
  NewTimeZoneCombo->setCurrentIndex(LeadingInteger(Line(city, kLocZone)) - 1);
  if (Line(city, kLocDaylight) == "Yes") {
    DSTRuleRadio->setChecked(true);
    const auto side = [&](int first) {
      const double hours = ClockTextHours(Line(city, first + 3));
      const int h = static_cast<int>(hours);
      return DstRuleSide{LeadingInteger(Line(city, first)), LeadingInteger(Line(city, first + 1)),
                         LeadingInteger(Line(city, first + 2)) - 1, h, static_cast<int>(std::lround((hours - h) * 60))};
    };
    SetSide(start_, side(kLocStartOccurrence));
    SetSide(end_, side(kLocEndOccurrence));
  } else {
    DSTNoRadio->setChecked(true);
  }
}

NewCityInput TNewCityForm::Input() const {
  NewCityInput in;
  in.city = NewCityEdit->text().toStdString();
  in.country = NewCountryEdit->text().toStdString();
  in.latitudeText = LatitudeEdit->text().trimmed().toStdString();
  in.longitudeText = LongitudeEdit->text().trimmed().toStdString();
  in.degreesMinutes = CheckBox1->isChecked();
  in.latitudeDegrees = LatDegEdit->text().trimmed().toStdString();
  in.latitudeMinutes = LatMinEdit->text().trimmed().toStdString();
  in.longitudeDegrees = LonDegEdit->text().trimmed().toStdString();
  in.longitudeMinutes = LonMinEdit->text().trimmed().toStdString();
  in.northSouth = BearingNSCombo->currentIndex();
  in.westEast = BearingWECombo->currentIndex();
  // A typed zone text that is no row of the list has no zone number.
  in.zoneIndex = NewTimeZoneCombo->findText(NewTimeZoneCombo->currentText()) == NewTimeZoneCombo->currentIndex()
                     ? NewTimeZoneCombo->currentIndex()
                     : -1;
  in.zoneCount = NewTimeZoneCombo->count();
  in.dst = DSTRuleRadio->isChecked() ? NewCityDst::kRule
           : DSTPermanentRadio->isChecked() ? NewCityDst::kPermanent
                                            : NewCityDst::kNone;
  in.start = Side(start_);
  in.end = Side(end_);
  return in;
}

void TNewCityForm::ShowError(const QString& text) {
  if (showError) return showError(text);
  QMessageBox::critical(this, windowTitle(), text);
}

QString TNewCityForm::Button2Click() {
  const NewCityInput in = Input();
  const NewCityCheck check = CheckNewCity(in);
  // The degree-and-minute entry shows in the decimal fields as it is read.
  if (in.degreesMinutes) {
    LatitudeEdit->setText(QString::fromStdString(check.latitudeText));
    LongitudeEdit->setText(QString::fromStdString(check.longitudeText));
  }
  const auto say = [this](const QString& text) {
    ShowError(text);
    return text;
  };
  if (!check.message.empty()) return say(QString::fromStdString(check.message));
  if (check.confirmNoDst) {
    const QString title = "Time Zone Difference";
    const QString question =
        "You have not selected a Daylight Saving Time Rule!\nAll times for this location will ignore Daylight "
        "Savings.\nAre you sure that this is correct?";
    const bool yes = askYesNo ? askYesNo(title, question)
                              : QMessageBox::question(this, title, question, QMessageBox::Yes | QMessageBox::No) ==
                                    QMessageBox::Yes;
    if (!yes) return {};  // nothing written, the dialog stays open
  }
  const std::filesystem::path file = data_ / "User Defined_4.TXT";
  const UserDefinedFile u = ReadUserDefinedFile(file);
  if (!u.error.empty()) return say("The user-defined list " + QString::fromStdString(u.error) + "; it is left as it is.");
  const UserCityMerge m = MergeUserCity(u.records, BuildNewCityRecord(in, check), editMode_, editRank_);
  if (!m.error.empty()) return say(QString::fromStdString(m.error));
  std::string error;
  if (!WriteUserDefinedFile(file, u.count, m.records, error))
    return say("Your city could not be saved; the list is as it was.\n" + QString::fromStdString(error));
  NewCityEdit->clear();
  NewCountryEdit->clear();
  LatitudeEdit->clear();
  LongitudeEdit->clear();
  hide();
  emit Saved(m.position, !editMode_);
  return "";
}

}  // namespace orbisal
