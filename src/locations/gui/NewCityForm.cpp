#include "locations/gui/NewCityForm.h"

#include <QComboBox>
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

TNewCityForm::TNewCityForm(std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog), data_(std::move(dataFolder)) {
  setWindowTitle("Add New Location");
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  NewCityEdit = new QLineEdit(this);
  NewCityEdit->setMaxLength(15);
  NewCountryEdit = new QLineEdit(this);
  NewCountryEdit->setMaxLength(15);
  LatitudeEdit = new QLineEdit(this);
  LongitudeEdit = new QLineEdit(this);
  BearingNSCombo = new QComboBox(this);
  BearingNSCombo->addItems({"N", "S"});
  BearingWECombo = new QComboBox(this);
  BearingWECombo->addItems({"W", "E"});
  NewTimeZoneCombo = new QComboBox(this);
  NewTimeZoneCombo->setMaxVisibleItems(16);
  std::vector<std::string> zones;
  ReadTextLines(data_ / "TimeZones.TXT", zones);
  for (const std::string& z : zones) NewTimeZoneCombo->addItem(QString::fromStdString(z));
  g->addWidget(new QLabel("City", this), 0, 0);
  g->addWidget(NewCityEdit, 0, 1, 1, 2);
  g->addWidget(new QLabel("Country", this), 1, 0);
  g->addWidget(NewCountryEdit, 1, 1, 1, 2);
  g->addWidget(new QLabel("Latitude", this), 2, 0);
  g->addWidget(LatitudeEdit, 2, 1);
  g->addWidget(BearingNSCombo, 2, 2);
  g->addWidget(new QLabel("Longitude", this), 3, 0);
  g->addWidget(LongitudeEdit, 3, 1);
  g->addWidget(BearingWECombo, 3, 2);
  g->addWidget(new QLabel("Time zone", this), 4, 0);
  g->addWidget(NewTimeZoneCombo, 4, 1, 1, 2);
  v->addLayout(g);

  auto* dst = new QGroupBox("Daylight Saving Time", this);
  auto* d = new QGridLayout(dst);
  DSTNoRadio = new QRadioButton("No Daylight Saving Time", dst);
  DSTRuleRadio = new QRadioButton("Daylight Saving As Per Rule", dst);
  DSTPermanentRadio = new QRadioButton("DST Permanent All Year Round", dst);
  DSTNoRadio->setChecked(true);
  d->addWidget(DSTNoRadio, 0, 0, 1, 4);
  d->addWidget(DSTRuleRadio, 1, 0, 1, 4);
  d->addWidget(DSTPermanentRadio, 2, 0, 1, 4);
  const auto side = [&](SideControls& c, const char* caption, int row) {
    c.occurrence = new QComboBox(dst);
    c.occurrence->addItem("Last");
    const char* suffix[] = {"st", "nd", "rd"};
    for (int n = 1; n <= 31; ++n)
      c.occurrence->addItem(QString::number(n) + (n % 10 >= 1 && n % 10 <= 3 && n / 10 != 1 ? suffix[n % 10 - 1] : "th"));
    c.weekday = new QComboBox(dst);
    c.weekday->addItems({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "N/A"});
    c.month = new QComboBox(dst);
    c.month->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                       "October", "November", "December", "N/A"});
    c.time = new QTimeEdit(dst);
    c.time->setDisplayFormat("hh:mm");
    d->addWidget(new QLabel(caption, dst), row, 0);
    d->addWidget(c.occurrence, row, 1);
    d->addWidget(c.weekday, row, 2);
    d->addWidget(c.month, row, 3);
    d->addWidget(c.time, row, 4);
  };
  side(start_, "Begins", 3);
  side(end_, "Ends", 4);
  auto* presets = new QHBoxLayout;
  presets->addWidget(new QLabel("Fill in:", dst));
  for (int i = 0; i < static_cast<int>(DstPresets().size()); ++i) {
    auto* b = new QPushButton(DstPresets()[static_cast<std::size_t>(i)].name, dst);
    connect(b, &QPushButton::clicked, this, [this, i] { ApplyPreset(i); });
    presets->addWidget(b);
  }
  d->addLayout(presets, 5, 0, 1, 5);
  v->addWidget(dst);
  connect(DSTRuleRadio, &QRadioButton::toggled, this, &TNewCityForm::SetRuleEnabled);
  connect(DSTPermanentRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    SetSide(start_, {1, 7, 0, 0, 0});
    SetSide(end_, {31, 7, 11, 23, 59});
  });
  SetRuleEnabled(false);

  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setStyleSheet("color: maroon");
  v->addWidget(message_);
  auto* buttons = new QHBoxLayout;
  auto* cancel = new QPushButton("Cancel", this);
  auto* save = new QPushButton("Save", this);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  v->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  connect(save, &QPushButton::clicked, this, [this] {
    bool confirmed = true;
    const NewCityCheck check = CheckNewCity(Input());
    if (check.message.empty() && check.confirmNoDst) {
      confirmed = QMessageBox::question(this, "Windows Time Zone Difference",
                                        "You have not selected a Daylight Saving Time Rule!\nAll times for this "
                                        "location will ignore Daylight Savings.\nAre you sure that this is correct?",
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
      if (!confirmed) return;  // nothing written, the dialog stays open
    }
    Button2Click(confirmed);
  });
}

void TNewCityForm::SetRuleEnabled(bool on) {
  for (SideControls* c : {&start_, &end_})
    for (QWidget* w : std::initializer_list<QWidget*>{c->occurrence, c->weekday, c->month, c->time}) w->setEnabled(on);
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

void TNewCityForm::StartNew() {
  editMode_ = false;
  setWindowTitle("Add A New User Defined Location");
  for (QLineEdit* e : {NewCityEdit, NewCountryEdit, LatitudeEdit, LongitudeEdit}) e->clear();
  NewCityEdit->setReadOnly(false);
  NewTimeZoneCombo->setCurrentIndex(std::min(15, NewTimeZoneCombo->count() - 1));
  BearingNSCombo->setCurrentIndex(0);
  BearingWECombo->setCurrentIndex(0);
  message_->clear();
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
  message_->clear();
}

NewCityInput TNewCityForm::Input() const {
  NewCityInput in;
  in.city = NewCityEdit->text().toStdString();
  in.country = NewCountryEdit->text().toStdString();
  in.latitudeText = LatitudeEdit->text().trimmed().toStdString();
  in.longitudeText = LongitudeEdit->text().trimmed().toStdString();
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

QString TNewCityForm::LastMessage() const { return message_->text(); }

QString TNewCityForm::Button2Click(bool confirmNoDst) {
  const NewCityInput in = Input();
  const NewCityCheck check = CheckNewCity(in);
  const auto say = [&](const QString& text) {
    message_->setText(text);
    return text;
  };
  if (!check.message.empty()) return say(QString::fromStdString(check.message));
  if (check.confirmNoDst && !confirmNoDst) return say("Choose a daylight-saving rule, or confirm that there is none.");
  const std::filesystem::path file = data_ / "User Defined_4.TXT";
  const UserDefinedFile u = ReadUserDefinedFile(file);
  if (!u.error.empty()) return say("The user-defined list " + QString::fromStdString(u.error) + "; it is left as it is.");
  const UserCityMerge m = MergeUserCity(u.records, BuildNewCityRecord(in, check), editMode_, editRank_);
  if (!m.error.empty()) return say(QString::fromStdString(m.error));
  std::string error;
  if (!WriteUserDefinedFile(file, u.count, m.records, error))
    return say("Your city could not be saved; the list is as it was.\n" + QString::fromStdString(error));
  message_->clear();
  NewCityEdit->clear();
  NewCountryEdit->clear();
  LatitudeEdit->clear();
  LongitudeEdit->clear();
  hide();
  emit Saved(m.position, !editMode_);
  return "";
}

}  // namespace orbisal
