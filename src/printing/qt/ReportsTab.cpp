/*
 * Builds the Reports tab and runs the chosen report. Selecting a report shows the lists it needs
 * and loads its saved margins and fonts; Preview and Print both go through Run, which plans the
 * report, finds the page function by name, prepares shared state and calls it. The constructor
 * must create the controls before it shows the starting values, and page functions can be
 * registered or replaced afterwards. Settings, dates and printers belong to the host, whose
 * functions may be unset and are tested before use. State changed for one run is put back by scope
 * guards.
 */
#include "printing/qt/ReportsTab.h"

#include "core/options/Appearance.h"

#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/texts/NameTexts.h"
#include "platform/PathResolver.h"
#include "printing/frame/ReportFrame.h"
#include "printing/qt/QtPageRender.h"
#include "printing/reports/ReportsTabModel.h"
#include "platform/qt/WindowFont.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QAbstractButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbisal::printing {

namespace {

// The button can stay down, but nothing here makes it exclusive; callers add it to a button group
// when only one of several may be down.
QToolButton* Toggle(const QString& text, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setCheckable(true);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

// The frame is drawn to 13, not 14, because drawRect's outline reaches one pixel beyond the given
// width: 0 to 13 fills the 14 pixels exactly.
QIcon Swatch(Colour colour) {
  QPixmap p(14, 14);
  p.fill(QColor(ToRgb(colour).red, ToRgb(colour).green, ToRgb(colour).blue));
  QPainter painter(&p);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 13, 13);
  return QIcon(p);
}

// The program's busy cursor, the bee; the system's busy cursor when its
// picture is missing (said, as other missing files are).
QCursor BusyCursor(ReportServices* services) {
  // Without services nothing can be loaded or reported, and the system cursor is returned quietly.
  const std::string file = "Icons\\BUSY_BEE.png";
  PictureRef bee = services ? services->LoadPicture(file) : nullptr;
  if (!bee || bee->Empty()) {
    if (services) services->ReportMissingFile(file);
    return QCursor(Qt::WaitCursor);
  }
  // The hot spot is the middle of the picture: one 32 pixels wide and 24 high gets 16 and 12.
  return QCursor(QPixmap::fromImage(ToQImage(*bee)), bee->width / 2, bee->height / 2);
}

// Runs on leaving the scope, also when a page fails.
template <typename F>
struct Finally {
  // The function runs inside a destructor, so it must not throw: an exception leaving it would end
  // the program. Several guards in one scope run in reverse order of their declaration.
  F f;
  ~Finally() { f(); }
};
// Lets a guard be written around a lambda without naming the lambda's type, which has no name that
// could be given.
template <typename F>
Finally(F) -> Finally<F>;

}  // namespace

// The host is moved into the member before the body runs, so the building steps below can already
// use it.
ReportsTab::ReportsTab(ReportsTabHost host, QWidget* parent) : QWidget(parent), host_(std::move(host)) {
  setObjectName("ReportsTab");
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(6);
  // The numbers 3 and 2 are stretch factors: the buttons get three fifths of the spare width and
  // the controls two fifths.
  outer->addLayout(BuildReportButtons(), 3);

  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  picture_ = new QLabel(this);
  picture_->setObjectName("ReportImage");
  picture_->setFixedSize(120, 84);
  picture_->setFrameShape(QFrame::Box);
  picture_->setAlignment(Qt::AlignCenter);
  // The picture is stretched to the label's fixed size, so images of other sizes fill the same
  // box.
  picture_->setScaledContents(true);
  right->addWidget(picture_, 0, Qt::AlignHCenter);
  QFormLayout* form = BuildControlForm();
  QHBoxLayout* toggles = BuildStyleAndDpiToggles();
  right->addLayout(form);
  right->addLayout(toggles);
  right->addLayout(BuildSaveAndLanguage());
  right->addLayout(BuildPreviewAndPrint());
  right->addStretch();
  outer->addLayout(right, 2);

  // Needs the year box, the month list, the dpi buttons and the language menu, so it has to follow
  // the building steps above.
  ShowStartChoices();
  RegisterDiaryBuilders();
}

// The report buttons, thirteen to a column.
QGridLayout* ReportsTab::BuildReportButtons() {
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  // The ids in this group are the report numbers, which is how a click reaches SelectReport and
  // how reportButton finds a button again.
  reportGroup_ = new QButtonGroup(this);
  reportGroup_->setExclusive(true);
  const QFont small = ScaledFont(font(), 0.85);
  for (const ReportInfo& r : kReports) {
    QToolButton* b = Toggle(QString::fromUtf8(r.caption), this);
    b->setObjectName(QString::fromUtf8(r.button));
    b->setFont(small);
    reportGroup_->addButton(b, r.number);
    // Counting starts at 1 and fills downwards: report 13 lands in row 12 of column 0, report 14
    // in row 0 of column 1.
    grid->addWidget(b, (r.number - 1) % 13, (r.number - 1) / 13);
  }
  // This signal comes from a user's click and not from setChecked, so SelectReport can press a
  // button itself without being called again.
  connect(reportGroup_, &QButtonGroup::idClicked, this, &ReportsTab::SelectReport);
  return grid;
}

// The label is remembered under its field so that SelectReport can hide the two together.
void ReportsTab::AddRow(QFormLayout* form, const QString& label, QWidget* field) {
  auto* l = new QLabel(label, this);
  form->addRow(l, field);
  labels_[field] = l;
}

// The labelled controls the pages read: year, the lists, colour, font and margins.
QFormLayout* ReportsTab::BuildControlForm() {
  auto* form = new QFormLayout;
  form->setVerticalSpacing(2);
  form->setHorizontalSpacing(4);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  AddRow(form, tr("Year"), BuildYearUpDown());
  BuildReportLists(form);
  AddRow(form, tr("Colour"), BuildColourList());
  AddRow(form, tr("Font"), BuildFontLists());
  AddRow(form, tr("Margins"), BuildMarginEdits());
  return form;
}

// The year box and UpDown12's two arrows.
QWidget* ReportsTab::BuildYearUpDown() {
  auto* yearRow = new QWidget(this);
  auto* yearLayout = new QHBoxLayout(yearRow);
  yearLayout->setContentsMargins(0, 0, 0, 0);
  yearLayout->setSpacing(1);
  ReportYearEdit = new QLineEdit(yearRow);
  ReportYearEdit->setObjectName("ReportYearEdit");
  auto* down = new QToolButton(yearRow);
  down->setArrowType(Qt::LeftArrow);
  auto* up = new QToolButton(yearRow);
  up->setArrowType(Qt::RightArrow);
  up->setObjectName("UpDown12");
  yearLayout->addWidget(ReportYearEdit, 1);
  yearLayout->addWidget(down);
  yearLayout->addWidget(up);
  down->setObjectName("UpDown12Back");
  // Both arrows share one method that differs only in the sign of the step.
  connect(up, &QToolButton::clicked, this, [this] { UpDown12Click(1); });
  connect(down, &QToolButton::clicked, this, [this] { UpDown12Click(-1); });
  yearBack_ = down;
  yearOn_ = up;
  // The right button does not cause a clicked signal, so presses on the arrows are watched through
  // the event filter as well.
  down->installEventFilter(this);
  up->installEventFilter(this);
  return yearRow;
}

// The lists a report shows or hides: month, count, rise-and-set body and phenomena.
void ReportsTab::BuildReportLists(QFormLayout* form) {
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  // Month 1 goes to list position 0; code that reads or sets this list adds or subtracts 1.
  for (int m = 1; m <= 12; ++m) {
    std::string name;
    LongMonthName(m, name);
    ComboBox2->addItem(QString::fromStdString(name));
  }
  // The activated signal is sent for a user's choice only. Setting the list from code therefore
  // does not move the shared date, which would otherwise send changes round in a circle.
  connect(ComboBox2, &QComboBox::activated, this, [this](int index) {
    if (host_.setSelectedDate && host_.selectedYear) host_.setSelectedDate(host_.selectedYear(), index + 1);
  });
  AddRow(form, tr("Month"), ComboBox2);

  ComboBox5 = new QComboBox(this);
  ComboBox5->setObjectName("ComboBox5");
  // The planners read the position plus 1 as the number of months, so the items must keep running
  // from 1 without gaps.
  for (int n = 1; n <= 12; ++n) ComboBox5->addItem(QString::number(n));
  AddRow(form, tr("Months"), ComboBox5);

  ComboBox17 = new QComboBox(this);
  ComboBox17->setObjectName("ComboBox17");
  // Run passes the position, not the text, to PlanReport. Reordering or inserting items changes
  // which report is planned.
  ComboBox17->addItems({"Sun/Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"});
  AddRow(form, tr("Body"), ComboBox17);

  ComboBox21 = new QComboBox(this);
  ComboBox21->setObjectName("ComboBox21");
  // Here too the position counts: it goes to PlanReport, and the eclipse page turns it into its
  // kind.
  ComboBox21->addItems({"Sun & Moon", "Moon Only", "Sun Only", "Perigee", "Solar Eclipses", "Lunar Eclipses",
                        "Solar Total", "Lunar Total"});
  AddRow(form, tr("List"), ComboBox21);
}

QComboBox* ReportsTab::BuildColourList() {
  ComboBox4 = new QComboBox(this);
  ComboBox4->setObjectName("ComboBox4");
  ComboBox4->setToolTip(tr("Report Colour"));
  // The list follows the order of ReportColours, and the controls carry only the position, so the
  // two have to stay in step.
  for (const auto& c : orbisal::ReportColours) ComboBox4->addItem(Swatch(static_cast<Colour>(c.value)), QString::fromUtf8(c.name));
  return ComboBox4;
}

// The report font box, and the hidden font list that keeps its index.
QComboBox* ReportsTab::BuildFontLists() {
  // Both lists get the same families in the same order, so a position means the same font in
  // either one.
  const QStringList families = QFontDatabase::families();
  ComboBox7 = new QComboBox(this);
  ComboBox7->setObjectName("ComboBox7");
  ComboBox7->addItems(families);
  ComboBox7->hide();
  dxfFontBox2 = new QComboBox(this);
  dxfFontBox2->setObjectName("dxfFontBox2");
  dxfFontBox2->setToolTip(tr("Report Font"));
  dxfFontBox2->addItems(families);
  dxfFontBox2->setMinimumContentsLength(8);
  // Until a report keeps its own font: Arial, which fontconfig maps to its
  // metric twin.
  for (const char* family : {"Arial", "Liberation Sans"}) {
    // The first family found wins and the loop stops. If neither is installed, both lists keep the
    // position they had after being filled.
    if (int i = families.indexOf(QString::fromUtf8(family)); i >= 0) {
      dxfFontBox2->setCurrentIndex(i);
      ComboBox7->setCurrentIndex(i);
      break;
    }
  }
  dxfFontBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return dxfFontBox2;
}

QWidget* ReportsTab::BuildMarginEdits() {
  auto* margins = new QWidget(this);
  auto* marginLayout = new QHBoxLayout(margins);
  marginLayout->setContentsMargins(0, 0, 0, 0);
  marginLayout->setSpacing(2);
  // The margins stay plain text: they are loaded from the report's slot, passed to the pages as
  // typed and saved again without being checked here.
  XOffset = new QLineEdit(margins);
  XOffset->setObjectName("XOffset");
  XOffset->setToolTip(tr("Left Margin (cm)"));
  XOffset->setPlaceholderText(tr("left cm"));
  YOffset = new QLineEdit(margins);
  YOffset->setObjectName("YOffset");
  YOffset->setToolTip(tr("Top Margin (cm)"));
  YOffset->setPlaceholderText(tr("top cm"));
  marginLayout->addWidget(XOffset);
  marginLayout->addWidget(YOffset);
  return margins;
}

// Italic, Centred, and the 300 and 360 dpi pair.
QHBoxLayout* ReportsTab::BuildStyleAndDpiToggles() {
  auto* toggles = new QHBoxLayout;
  toggles->setSpacing(2);
  RxReportButtonItalics = Toggle(tr("Italic"), this);
  RxReportButtonCentered = Toggle(tr("Centred"), this);
  DPIBut1 = Toggle(tr("300 dpi"), this);
  DPIBut2 = Toggle(tr("360 dpi"), this);
  // A button group is exclusive by default, so pressing one resolution releases the other.
  auto* dpi = new QButtonGroup(this);
  dpi->addButton(DPIBut1, 300);
  dpi->addButton(DPIBut2, 360);
  // The clicked signal leaves out changes made by setChecked, so showing the stored resolution at
  // the start does not write to the settings.
  connect(DPIBut1, &QToolButton::clicked, this, &ReportsTab::DPIBut1Click);
  connect(DPIBut2, &QToolButton::clicked, this, &ReportsTab::DPIBut2Click);
  for (auto* b : {RxReportButtonItalics, RxReportButtonCentered, DPIBut1, DPIBut2}) toggles->addWidget(b);
  return toggles;
}

// Save Margins, and the printer language button with its menu.
QHBoxLayout* ReportsTab::BuildSaveAndLanguage() {
  auto* actions = new QHBoxLayout;
  actions->setSpacing(2);
  auto* save = new QPushButton(tr("Save Margins"), this);
  save->setObjectName("SaveMargins");
  // The lambda drops the returned result; SaveMarginsClick reports a failure to the user itself.
  connect(save, &QPushButton::clicked, this, [this] { SaveMarginsClick(); });
  // A push button makes room for its menu's arrow beside the text.
  languageButton_ = new QPushButton(tr("Language"), this);
  languageButton_->setObjectName("PrinterLanguage");
  languageMenu_ = new QMenu(languageButton_);
  auto* languages = new QActionGroup(languageMenu_);
  const char* names[] = {"Default", "English", "French", "Italian", "German"};
  for (int i = 0; i < 5; ++i) {
    QAction* a = languageMenu_->addAction(QString::fromUtf8(names[i]));
    a->setCheckable(true);
    // The stored language is one less than the menu position: Default is -1, English 0 and German
    // 3. Other methods add 1 to get back to the menu entry.
    a->setData(i - 1);
    // The action group keeps one language ticked at a time.
    languages->addAction(a);
    connect(a, &QAction::triggered, this, [this, i] { SetPrinterLanguage(i - 1); });
  }
  languageButton_->setMenu(languageMenu_);
  actions->addWidget(save);
  actions->addWidget(languageButton_);
  return actions;
}

// Neither button knows the report; Run takes it from the last selection.
QHBoxLayout* ReportsTab::BuildPreviewAndPrint() {
  auto* run = new QHBoxLayout;
  auto* preview = new QPushButton(tr("Preview"), this);
  preview->setObjectName("PreviewButton2010");
  auto* print = new QPushButton(tr("Print"), this);
  print->setObjectName("PrintButton2010");
  connect(preview, &QPushButton::clicked, this, &ReportsTab::PreviewButton2010Click);
  connect(print, &QPushButton::clicked, this, &ReportsTab::PrintButton2010Click);
  run->addWidget(preview);
  run->addWidget(print);
  return run;
}

// The dpi, the printer language and the shared date as the tab opens.
void ReportsTab::ShowStartChoices() {
  if (host_.settings) {
    const Settings& s = *host_.settings;
    (s.PrinterDpi == 360 ? DPIBut2 : DPIBut1)->setChecked(true);
    // A stored language outside -1 to 3 is shown as 0, English, which also keeps the menu lookup
    // below within its five entries. The setting itself is left as it was.
    int language = s.PrinterLanguage < -1 || s.PrinterLanguage > 3 ? 0 : s.PrinterLanguage;
    languageMenu_->actions().at(language + 1)->setChecked(true);
  } else {
    DPIBut1->setChecked(true);
  }
  // Read once at the start; later changes of the date arrive through ShowSelectedYearAndMonth.
  if (host_.selectedYear) ReportYearEdit->setText(QString::number(host_.selectedYear()));
  // The month is held within 1 to 12 before it becomes a list position, so 0 selects the first
  // month and 15 the last.
  if (host_.selectedMonth) ComboBox2->setCurrentIndex(std::clamp(host_.selectedMonth(), 1, 12) - 1);
}

// The default pages: both diaries.
void ReportsTab::RegisterDiaryBuilders() {
  // Does nothing when the host brings no services or no diary notes. After drawing, the offsets
  // the page worked out are kept in the tab.
  RegisterBuilder("ViewDiary", [this](TPreviewPrinter& p, TPreviewPrinter&, const ReportControls& c) {
    if (!host_.services || !host_.diaryNotes) return;
    Margins m = ViewDiary(p, c, *host_.services, *host_.diaryNotes).margins;
    printOffsetX_ = m.printOffsetX;
    printOffsetY_ = m.printOffsetY;
  });
  RegisterBuilder("ViewDiary360", [this](TPreviewPrinter& p, TPreviewPrinter&, const ReportControls& c) {
    if (!host_.services || !host_.diaryNotes) return;
    Margins m = ViewDiary360(p, c, *host_.services, *host_.diaryNotes).margins;
    printOffsetX_ = m.printOffsetX;
    printOffsetY_ = m.printOffsetY;
  });
}

// Gives null for a number without a button, so callers have to test the result.
QToolButton* ReportsTab::reportButton(int number) const {
  return qobject_cast<QToolButton*>(reportGroup_->button(number));
}

void ReportsTab::ShowSelectedYearAndMonth(int year, int month) {
  {
    // Blocked so that showing a date that came from outside does not look like typing in the year
    // box.
    const QSignalBlocker block(ReportYearEdit);
    ReportYearEdit->setText(QString::number(year));
  }
  // While one of these reports is pressed only the year is updated and the month list stays as it
  // is. The names are the buttons' object names, taken from the report table, and must match it.
  for (const char* yearLong : {"RxReportButton12Months", "RxReportButtonYearlyMoonPhases", "RxReportButton3YearVertical",
                               "RxReportButton3YearHorizontal", "RxReportButton24MonthCalendar"}) {
    if (const auto* button = findChild<QAbstractButton*>(yearLong); button && button->isChecked()) return;
  }
  // The month is expected to be 1 to 12, as there is no clamp here: 3 selects position 2, and 0
  // would leave the list without a selection.
  if (ComboBox2->count() >= 12) {
    const QSignalBlocker block(ComboBox2);
    ComboBox2->setCurrentIndex(month - 1);
  }
}

// Assigning by name means a later registration replaces an earlier one without notice.
void ReportsTab::RegisterBuilder(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

// Selects a report without drawing it: the controls are prepared here, and the page runs on
// Preview or Print.
void ReportsTab::SelectReport(int number) {
  // An unknown number leaves the present report, its button and its values untouched. This also
  // guards the slot lookup further down.
  if (!ReportByNumber(number)) return;
  reportNumber_ = number;
  // After a click the button is already down; this serves calls from code, such as PressFavourite.
  if (auto* b = reportButton(number); b && !b->isChecked()) b->setChecked(true);
  ReportTabView view = ViewOfReport(number);
  // A field without a remembered label is simply shown or hidden alone.
  auto show = [this](QWidget* w, bool visible) {
    w->setVisible(visible);
    if (auto it = labels_.find(w); it != labels_.end()) it->second->setVisible(visible);
  };
  show(ComboBox2, view.monthList);
  show(ComboBox5, view.countList);
  show(ComboBox17, view.riseSetList);
  show(ComboBox21, view.phenomenaList);
  // Choosing a report brings the month list back to the shared month, undoing anything left over
  // from another report.
  if (host_.selectedMonth) ComboBox2->setCurrentIndex(std::clamp(host_.selectedMonth(), 1, 12) - 1);
  ShowPicture(view.picture);
  if (host_.settings) {
    // Slots are indexed by the report number itself, with no shift by 1. Margins or fonts changed
    // for the previous report and not saved are overwritten here.
    ReportTabValues v = ValuesOfSlot(host_.settings->ReportSlots[static_cast<std::size_t>(number)]);
    XOffset->setText(QString::fromStdString(v.xOffset));
    YOffset->setText(QString::fromStdString(v.yOffset));
    // A saved position that no longer fits the installed fonts is ignored, and the list keeps its
    // present font.
    if (v.fontIndex >= 0 && v.fontIndex < ComboBox7->count()) ComboBox7->setCurrentIndex(v.fontIndex);
    // The visible font box is matched by name, so it survives a changed font list; a name that is
    // not found leaves the box as it was.
    int font = dxfFontBox2->findText(QString::fromStdString(v.fontName));
    if (font >= 0) dxfFontBox2->setCurrentIndex(font);
    RxReportButtonItalics->setChecked(v.italic);
    RxReportButtonCentered->setChecked(v.centred);
  }
}

// Without settings, or with a favourite that is not a known report, report 1 is chosen.
void ReportsTab::PressFavourite() {
  int favourite = host_.settings ? host_.settings->FavouriteReport : 1;
  SelectReport(ReportByNumber(favourite) ? favourite : 1);
}

// A file that cannot be found and one that cannot be read end the same way: the old picture is
// cleared, so it is not taken for the new report's, and the name is reported.
void ReportsTab::ShowPicture(const std::string& relative) {
  QImage image;
  auto path = PathResolver(host_.programFolder).Resolve(relative);
  if (path) image.load(QString::fromStdString(path->string()));
  if (image.isNull()) {
    picture_->setPixmap(QPixmap());
    if (host_.services) host_.services->ReportMissingFile(relative);
    return;
  }
  picture_->setPixmap(QPixmap::fromImage(image));
}

// Text that is not a number reads as 0, so a step from it ends at 1753. At the upper end 2150 plus
// 1 stays 2150.
void ReportsTab::UpDown12Click(int step) {
  int year = ReportYearEdit->text().trimmed().toInt();
  year = std::clamp(year + step, 1753, 2150);
  ReportYearEdit->setText(QString::number(year));
  // The shared date moves at once, keeping its month, unlike a typed year, which takes effect when
  // a report is run.
  if (host_.setSelectedDate && host_.selectedMonth) host_.setSelectedDate(year, host_.selectedMonth());
  // The Events tab's year follows, and with it the diaries' page year.
  if (host_.setEventsYear) host_.setEventsYear(year);
}

// The event's type is tested before the cast, since only a mouse event may be treated as one.
bool ReportsTab::eventFilter(QObject* watched, QEvent* event) {
  // A right press on the year arrows returns the whole program to today, as
  // on the Calendar tab's up-downs.
  if ((watched == yearBack_ || watched == yearOn_) && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (host_.returnToToday) host_.returnToToday();
    // Returning true ends the press here, so the arrow itself does not see it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A snapshot of the tab and the settings. The report year and the variant flag are not filled
// here; Run adds them afterwards.
ReportControls ReportsTab::Controls() const {
  ReportControls c;
  if (host_.settings) {
    const Settings& s = *host_.settings;
    // Any stored value other than 360 counts as 300, as it does in Run and at the start.
    c.printerDpi = s.PrinterDpi == 360 ? 360 : 300;
    c.printerLanguage = s.PrinterLanguage;
    c.weekStartsSunday = s.WeekStartsSunday;
    c.changeover1752 = s.Changeover1752 ? 1 : 0;
    c.hour24Clock = s.Hour24Clock;
  }
  c.selectedYear = host_.selectedYear ? host_.selectedYear() : c.selectedYear;
  // Without a host function the month list supplies the month, and its position has to be raised
  // by 1.
  c.selectedMonth = host_.selectedMonth ? host_.selectedMonth() : ComboBox2->currentIndex() + 1;
  // The page year follows the Events tab when there is one, so it may differ from the selected
  // year set just above.
  c.pageYear = host_.eventsYear ? host_.eventsYear() : c.selectedYear;
  c.xOffsetText = XOffset->text().toStdString();
  c.yOffsetText = YOffset->text().toStdString();
  c.fontListName = ComboBox7->currentText().toStdString();
  c.fontBoxName = dxfFontBox2->currentText().toStdString();
  c.italic = RxReportButtonItalics->isChecked();
  c.centred = RxReportButtonCentered->isChecked();
  c.reportColourIndex = ComboBox4->currentIndex();
  c.ReportPreviewFlag = reportPreviewFlag_;
  return c;
}

// Preview and Print differ only in the flag that goes into the dispatch.
void ReportsTab::PreviewButton2010Click() { Run(false); }
void ReportsTab::PrintButton2010Click() { Run(true); }

// Everything that can refuse the report is checked first, so that an early return leaves the date,
// the settings and the cursor alone.
void ReportsTab::Run(bool print) {
  auto say = [this](const QString& text) {
    if (host_.message) host_.message(text);
  };
  DispatchInput in;
  in.report = reportNumber_;
  in.printerDpi = host_.settings && host_.settings->PrinterDpi == 360 ? 360 : 300;
  // The keys are read once, at the click, because they help to decide which page is planned.
  in.shift = host_.shiftDown && host_.shiftDown();
  in.ctrl = host_.ctrlDown && host_.ctrlDown();
  in.print = print;
  in.phenomenaItem = ComboBox21->currentIndex();
  in.riseSetItem = ComboBox17->currentIndex();
  // The plan names the page function and carries the flags to set before it runs.
  DispatchPlan plan = PlanReport(in);
  auto builder = builders_.find(plan.builder);
  // An empty name, a name nobody registered and a missing printer all give the same message.
  if (plan.builder.empty() || builder == builders_.end() || !host_.portrait || !host_.landscape) {
    say(QString::fromUtf8(kNotAvailableText));
    return;
  }
  int year = 0;
  try {
    // An unusable year is thrown as ReportInputError; its text is shown and the run ends before
    // anything shared has changed.
    year = ParseReportYear(ReportYearEdit->text().toStdString());
  } catch (const ReportInputError& e) {
    say(QString::fromUtf8(e.what()));
    return;
  }
  // The box now shows the number that was understood, and the phenomena list below is given this
  // text.
  ReportYearEdit->setText(QString::number(year));
  // Taken before the list runner or the page has a chance to move the shared date.
  const int savedMonth = host_.selectedMonth ? host_.selectedMonth() : ComboBox2->currentIndex() + 1;
  // Whatever the run does to the date, it ends on the report's year with the month from before.
  // This guard is declared first and so runs last, after the cursor and the view mode are back.
  Finally restoreDate{[&] {
    if (host_.setSelectedDate) host_.setSelectedDate(year, savedMonth);
  }};
  // A plan without this flag leaves the earlier choice in force.
  if (plan.eventPagePictureFlag) eventPagePictureFlag_ = *plan.eventPagePictureFlag;
  // The three-month pages draw with the side view of two months; the user's
  // view comes back also when the page fails.
  int savedMode = host_.settings ? host_.settings->MiniCalendarMode : 0;
  // Only a mode other than 1 and 2 is replaced: a stored 0 becomes 2 for the run and then 0 again,
  // while 1 stays 1 throughout.
  bool forced = plan.forceThreeMonthMode && host_.settings && savedMode != 1 && savedMode != 2;
  if (forced) host_.settings->MiniCalendarMode = 2;
  Finally restoreMode{[&] {
    if (forced) host_.settings->MiniCalendarMode = savedMode;
  }};
  // Has to come before the page function, because the list pages print the table that this call
  // fills.
  if (plan.phenomenaKind && host_.runPhenomenaList)
    host_.runPhenomenaList(*plan.phenomenaKind, ReportYearEdit->text().toStdString());

  // Set before Controls is called, which copies the flag for the page.
  reportPreviewFlag_ = plan.ReportPreviewFlag;
  // The page records for the report's own paper, and the print dialog opens
  // on it.
  if (PrintHost* printers = host_.portrait->Host()) UseReportPaper(*printers, MadeForA3(reportNumber_));
  // Taken after the mode, the flags and the phenomena list are settled, so the page sees their
  // final state.
  ReportControls controls = Controls();
  controls.ReportVariantFlag = plan.ReportVariantFlag;
  controls.reportYear = year;
  // Override cursors are stacked in Qt, so this call needs exactly one restore; the guard on the
  // next line provides it on each way out.
  QApplication::setOverrideCursor(BusyCursor(host_.services));
  Finally restoreCursor{[] { QApplication::restoreOverrideCursor(); }};
  try {
    // Both printers are passed, and the page function picks the one it draws on.
    builder->second(*host_.portrait, *host_.landscape, controls);
  } catch (const ReportInputError& e) {
    say(QString::fromUtf8(e.what()));
  }
}

// Saves the fonts and styles along with the margins. The result is true only when the file was
// written.
bool ReportsTab::SaveMarginsClick() {
  if (!host_.settings) return false;
  ReportTabValues v;
  v.xOffset = XOffset->text().toStdString();
  v.yOffset = YOffset->text().toStdString();
  v.fontName = dxfFontBox2->currentText().toStdString();
  v.fontIndex = ComboBox7->currentIndex();
  v.italic = RxReportButtonItalics->isChecked();
  v.centred = RxReportButtonCentered->isChecked();
  // The slot of the selected report is replaced in memory before the write, so the new values hold
  // for this session even if writing fails.
  host_.settings->ReportSlots[static_cast<std::size_t>(reportNumber_)] = SlotOfValues(v);
  SettingsReport report = WriteSettings(host_.programFolder, *host_.settings, kSaveMargins);
  if (!report.ok()) {
    // Only the first problem is shown, which relies on a failed report having at least one.
    if (host_.message) host_.message(tr("The margins could not be saved: %1").arg(QString::fromStdString(report.problems.front())));
    return false;
  }
  return true;
}

// Pressing the button here makes the method work when called from code too. The setting changes in
// memory, and nothing is written to a file.
void ReportsTab::DPIBut1Click() {
  DPIBut1->setChecked(true);
  if (host_.settings) host_.settings->PrinterDpi = 300;
}

// The counterpart for 360; Run and Controls read the setting and not the button, so both must be
// changed together.
void ReportsTab::DPIBut2Click() {
  DPIBut2->setChecked(true);
  if (host_.settings) host_.settings->PrinterDpi = 360;
}

// Expects -1 to 3, the values the menu sends; the lookup of the menu entry adds 1 and has no check
// of its own.
void ReportsTab::SetPrinterLanguage(int language) {
  if (!host_.settings) return;
  host_.settings->PrinterLanguage = language;
  // The flag is true for Default alone and is kept in step with the language, so neither should be
  // set without the other.
  host_.settings->PrinterLanguageFlag = language == -1;
  languageMenu_->actions().at(language + 1)->setChecked(true);
  // Writes this one key at once, without waiting for a general save. If that fails the user is
  // told, but the new language stays in force in memory.
  SettingsReport report =
      WriteSettingKey(host_.programFolder, *host_.settings, kPrinterLanguageMenu, "OR2014.INI", "PrinterLanguage", "Language:");
  if (!report.ok() && host_.message)
    host_.message(tr("The printer language could not be saved: %1").arg(QString::fromStdString(report.problems.front())));
}

}  // namespace orbisal::printing
