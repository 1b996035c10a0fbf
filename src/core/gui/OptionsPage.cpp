/*
 * Builds the Options tab: a scrolling page of switches, lists and buttons, and the effects that
 * carry its choices to the rest of the program. A user's action goes from a control to OptionsTab,
 * which works on the shared settings and reaches the window, the main timer and the followers in
 * core.options through FormOptionsEffects; CalendarAppearance does the same for fonts, colours and
 * pictures through FormAppearanceEffects. InstallOptionsPage wires this up before the page exists,
 * so effects meant for its widgets test for a null panel, and what they should show is kept or
 * queued until BuildOptionsPage has made it. Once built, the page hides its sections and shows
 * those in view first, then the rest after its first paint.
 */
#include "core/gui/OptionsPage.h"
#include "platform/qt/CivilClock.h"

#include "core/gui/AppearancePanel.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/OptionsLists.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "platform/PathResolver.h"
#include "platform/qt/KeptPaint.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/SharedPrimitiveStyle.h"
#include "core/pages/TabPages.h"
#include "core/timer/StatusInputs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace orbisal {

namespace {

// The time of day is left out, so the result stands for the start of the chosen day.
DateTime FromQDate(const QDate& date) { return EncodeDate(date.year(), date.month(), date.day()); }

// The box is made without a parent; the layout it is added to gives it one. The items keep their
// order, since the settings store a choice by its index.
QComboBox* Combo(const std::vector<std::string>& items, const char* name) {
  auto* box = new OptionsListBox;
  box->setObjectName(name);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  return box;
}

// Makes a box for every switch of the group, the ones not shown included, and enters it in
// `switches`, because ShowSettings looks up a box for each entry of the table and uses it without
// a test.
QGroupBox* SwitchGroup(const char* title, const char* name, int columns, OptionGroup group,
                       std::map<std::string, QCheckBox*>& switches, OptionsTab& tab) {
  auto* box = new OptionsGroupBox(title);
  box->setObjectName(name);
  auto* grid = new QGridLayout(box);
  int n = 0;
  for (const OptionSwitch& option : OptionSwitches()) {
    if (option.group != group) continue;
    auto* check = new KeptCheckBox(option.caption);
    check->setObjectName(option.control);
    switches[option.control] = check;
    // The lambda keeps a reference to the table's entry, so OptionSwitches must hand out a table
    // that outlasts the boxes. clicked is sent for a user's click but not for setChecked, so
    // showing the settings does not run a switch's effects.
    QObject::connect(check, &QCheckBox::clicked, check, [&tab, &option](bool on) { tab.SwitchClicked(option, on); });
    // The desktop is asked only for CheckBox1, and only if the table shows that switch at all; the
    // other switches stop at the name test.
    const bool shown = option.visible && (std::string_view(option.control) != "CheckBox1" ||
                                          tab.effects().DesktopIconsSupported());
    if (!shown) {
      // A box outside the grid still needs a parent to own it, and hiding it keeps it from
      // appearing at the group's top left corner when the group is shown.
      check->setParent(box);
      check->hide();
      continue;
    }
    // n counts shown switches alone, so a hidden one leaves no gap. With 3 columns the fifth shown
    // switch has n = 4 and lands in row 1, column 1.
    grid->addWidget(check, n / columns, n % columns);
    ++n;
  }
  return box;
}

}  // namespace

namespace {

// A turn of the wheel over the long page scrolls it: a list or number box the
// pointer happens to cross must not change a setting unless it has the focus.
class WheelScrollsPage final : public QObject {
 public:
  WheelScrollsPage(QScrollArea* page, QObject* parent) : QObject(parent), page_(page) {}
  // Works on any widget it is installed on. A box with the focus gets its wheel turns as usual;
  // for one without it the event goes to the page's scroll bar and true is returned, so the box
  // does not see it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->hasFocus() || !page_) return false;
    QCoreApplication::sendEvent(page_->verticalScrollBar(), event);
    return true;
  }

 private:
  // Becomes null when the scroll area is deleted, which may happen while this filter still exists;
  // the wheel is then left to the widget.
  QPointer<QScrollArea> page_;
};

}  // namespace

// Controls come first, then their connections, then the shared style, and the settings are shown
// last. As the connections are already in place by then, ShowSettings has to block signals while
// it fills the controls.
OptionsPage::OptionsPage(OptionsTab& tab, QWidget* parent) : QWidget(parent), tab_(tab) {
  setObjectName("OptionsPage");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  // The content follows the viewport's size, and the resize events this brings are what drives
  // ShowHeldInView while sections are held.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto* content = new QWidget;
  scroll->setWidget(content);
  scroll_ = scroll;
  wheelGuard_ = new WheelScrollsPage(scroll, this);
  auto* column = new QVBoxLayout(content);
  column_ = column;

  column->addWidget(SwitchGroup("Calendar Settings", "CalendarGroup", 3, OptionGroup::Calendar, switches_, tab));
  column->addWidget(SwitchGroup("General Settings", "GeneralGroup", 3, OptionGroup::General, switches_, tab));

  auto* choicesRow = new QHBoxLayout;
  auto* chime = new OptionsGroupBox("Chime Selection");
  chime->setObjectName("ChimeGroup");
  auto* chimeLayout = new QHBoxLayout(chime);
  ChimeComboBox = Combo(ChimeItems(), "ChimeComboBox");
  ChimeComboBox->setMaxVisibleItems(12);
  SoundButton = new QPushButton("New");
  SoundButton->setObjectName("SoundButton");
  chimeLayout->addWidget(ChimeComboBox, 1);
  chimeLayout->addWidget(SoundButton);
  choicesRow->addWidget(chime, 1);
  choicesRow->addWidget(SwitchGroup("Clock Faces", "ClockFacesGroup", 2, OptionGroup::ClockFaces, switches_, tab));
  column->addLayout(choicesRow);

  auto* stats = new OptionsGroupBox("Calendar Stats");
  stats->setObjectName("StatsGroup");
  auto* statsLayout = new QHBoxLayout(stats);
  CurrentdateButton1 = new KeptRadioButton("From Today");
  CurrentdateButton1->setObjectName("CurrentdateButton1");
  CurrentDateButton2 = new KeptRadioButton;
  CurrentDateButton2->setObjectName("CurrentDateButton2");
  CurrentDateButton2->setAccessibleName("From the date");
  DateTimePicker2 = new QDateEdit;
  DateTimePicker2->setObjectName("DateTimePicker2");
  DateTimePicker2->setCalendarPopup(true);
  DateTimePicker2->setDisplayFormat("dd/MM/yyyy");
  statsLayout->addWidget(CurrentdateButton1);
  statsLayout->addSpacing(12);
  statsLayout->addWidget(CurrentDateButton2);
  statsLayout->addWidget(DateTimePicker2);
  statsLayout->addStretch(1);
  column->addWidget(stats);

  auto* lists = new OptionsGroupBox("Display");
  lists->setObjectName("DisplayGroup");
  auto* form = new QGridLayout(lists);
  std::vector<std::string> pageItems;
  // The list has one item for each entry of kTabPages in the same order, so the index handed to
  // PageSelectorChange is a position in that table.
  for (const TabPage& page : kTabPages) pageItems.emplace_back(page.caption);
  PageSelector = Combo(pageItems, "PageSelector");
  PageSelector->setMaxVisibleItems(21);
  HoroscopeList = Combo(HoroscopeItems(), "HoroscopeList");
  HoroscopeList->setMaxVisibleItems(12);
  MiniCalendarBox = Combo(MiniCalendarItems(), "MiniCalendarBox");
  DistanceBox = Combo(DistanceItems(), "DistanceBox");
  TwilightBox = Combo(TwilightItems(), "TwilightBox");
  const std::pair<const char*, QComboBox*> rows[] = {
      {"Start Orbisal With ...", PageSelector}, {"Horoscope ...", HoroscopeList},
      {"Mini Calendar ...", MiniCalendarBox},    {"Distance Type ...", DistanceBox},
      {"Twilight Type ...", TwilightBox}};
  int r = 0;
  for (const auto& [label, box] : rows) {
    auto* caption = new OptionsLabel(label);
    caption->setBuddy(box);
    form->addWidget(caption, r, 0);
    form->addWidget(box, r, 1);
    ++r;
  }
  form->setColumnStretch(1, 1);
  column->addWidget(lists);

  auto* saveRow = new QHBoxLayout;
  saveRow->addStretch(1);
  BitBtnApply2010 = new QPushButton("&Save Settings");
  BitBtnApply2010->setObjectName("BitBtnApply2010");
  saveRow->addWidget(BitBtnApply2010);
  // The save row and the stretch after it must stay the last two items of the column: AddSection
  // finds its place by counting back from the end.
  column->addLayout(saveRow);
  column->addStretch(1);

  // Kept in a member so that the dialog can be replaced by another source of a file name. A
  // cancelled dialog gives an empty string, which SoundButtonClick takes as no choice.
  chooseSoundFile = [this] {
    return QFileDialog::getOpenFileName(this, "Choose a chime", QString(),
                                        "Wave Files (*.wav);;Midi Files (*.mid)")
        .toStdString();
  };

  // activated is sent when the user picks an item, not when the index is set from code. The button
  // is asked about after the tab has taken the choice, since the answer may depend on it.
  connect(ChimeComboBox, &QComboBox::activated, this, [this](int index) {
    tab_.ChimeComboBoxChange(index);
    SoundButton->setEnabled(tab_.SoundButtonEnabled());
  });
  connect(SoundButton, &QPushButton::clicked, this, &OptionsPage::SoundButtonClick);
  connect(PageSelector, &QComboBox::activated, this, [this](int index) { tab_.PageSelectorChange(index); });
  connect(HoroscopeList, &QComboBox::activated, this, [this](int index) { tab_.HoroscopeListChange(index); });
  connect(MiniCalendarBox, &QComboBox::activated, this, [this](int index) { tab_.MiniCalendarBoxChange(index); });
  connect(DistanceBox, &QComboBox::activated, this, [this](int index) { tab_.DistanceBoxChange(index); });
  connect(TwilightBox, &QComboBox::activated, this, [this](int index) { tab_.TwilightBoxChange(index); });
  connect(CurrentdateButton1, &QRadioButton::clicked, this, [this] {
    tab_.CurrentdateButton1Click();
    DateTimePicker2->setEnabled(tab_.StatisticsPickerEnabled());
  });
  // The date already in the picker goes along with the click, so choosing this button takes effect
  // without the date being edited.
  connect(CurrentDateButton2, &QRadioButton::clicked, this, [this] {
    tab_.CurrentDateButton2Click(FromQDate(DateTimePicker2->date()));
    DateTimePicker2->setEnabled(tab_.StatisticsPickerEnabled());
  });
  // Unlike the signals above, dateChanged is also sent when code sets the date, which is why
  // ShowSettings blocks the picker.
  connect(DateTimePicker2, &QDateEdit::dateChanged, this,
          [this](const QDate& date) { tab_.DateTimePicker2Change(FromQDate(date)); });
  connect(BitBtnApply2010, &QPushButton::clicked, this, [this] { tab_.effects().SaveAllSettings(false); });
  // The right click is caught in eventFilter, as a check box has no signal for it.
  if (QCheckBox* runAtStart = Switch("CheckBox4")) runAtStart->installEventFilter(this);
  ShareIndicators();
  ShowSettings();
}

void OptionsPage::ShareIndicators() {
  // The page's two dozen switches and its two round buttons show a few looks
  // of two indicators: each look is drawn once and copied to the others. The
  // style is made after the controls, so it outlives them.
  SharedPrimitiveStyle* shared =
      SharedPrimitiveStyle::Make({QStyle::PE_IndicatorCheckBox, QStyle::PE_IndicatorRadioButton}, {});
  // Without a shared style the controls simply keep the one they have.
  if (!shared) return;
  // QWidget::setStyle does not take ownership, so the page must own the style. Children are
  // deleted in the order they were added, which puts the style after the scroll area and the
  // controls in it.
  shared->setParent(this);
  // Named for the page (the base is named for its kind, as another page's is).
  shared->setObjectName("OptionsIndicatorStyle");
  if (QStyle* base = shared->baseStyle()) base->setObjectName("OptionsIndicatorBaseStyle");
  for (const auto& [control, check] : switches_) check->setStyle(shared);
  for (QRadioButton* button : {CurrentdateButton1, CurrentDateButton2}) button->setStyle(shared);
}

void OptionsPage::AddSection(QWidget* section) {
  // Before the save row and the closing stretch.
  column_->insertWidget(column_->count() - 2, section);
  // A section that arrives while the others are held is held too; otherwise it would be made ready
  // for the first showing even when it lies far below the view.
  if (holding_) Hold(section);
}

void OptionsPage::HoldSectionsOutOfView() {
  // Holding must begin before the content is visible, since hiding sections already on the screen
  // would make them blink. A second call while holding does nothing, so the filter and the held
  // list are set up once.
  if (holding_ || !scroll_->widget() || scroll_->widget()->isVisible()) return;
  holding_ = true;
  // The column holds rows as well as widgets: the chime and clock face groups and the save button
  // sit in inner layouts and are reached by the recursion. Stretches are neither widget nor layout
  // and are passed over.
  const std::function<void(QLayout*)> holdIn = [&](QLayout* layout) {
    for (int k = 0; k < layout->count(); ++k) {
      QLayoutItem* item = layout->itemAt(k);
      if (QWidget* widget = item->widget()) {
        Hold(widget);
      } else if (QLayout* inner = item->layout()) {
        holdIn(inner);
      }
    }
  };
  holdIn(column_);
  // The content's resize, move and paint events now reach eventFilter, which brings the held
  // sections back.
  scroll_->widget()->installEventFilter(this);
}

void OptionsPage::Hold(QWidget* section) {
  // A section hidden for a reason of its own is left out, so ShowAllHeld will not bring it up.
  // This also keeps a section from being held twice, which would record the altered policy as its
  // own.
  if (section->isHidden()) return;
  const QSizePolicy policy = section->sizePolicy();
  QSizePolicy keeping = policy;
  // The layout goes on giving the hidden section its room. The scroll range is then right from the
  // start, and the section's geometry can be compared with the view before it has been shown.
  keeping.setRetainSizeWhenHidden(true);
  section->setSizePolicy(keeping);
  section->hide();
  // The section's own policy is kept beside it for ShowAllHeld to put back.
  held_.emplace_back(section, policy);
}

void OptionsPage::ShowHeldInView() {
  QWidget* content = scroll_->widget();
  // The viewport's rectangle in the content's coordinates. With a 500 by 400 viewport scrolled
  // down by 300, the content stands at y = -300 and the view covers y 300 to 699: a section
  // starting at 650 is shown, one starting at 720 waits.
  const QRect view(content->mapFrom(scroll_->viewport(), QPoint(0, 0)), scroll_->viewport()->size());
  bool shown = false;
  for (const auto& [section, policy] : held_) {
    // Shown sections stay in held_, because their size policy has still to be restored; the hidden
    // test keeps them from being counted as newly shown.
    if (section->isHidden() && section->geometry().intersects(view)) {
      section->show();
      shown = true;
    }
  }
  // A section may make some of its controls as it is first shown.
  if (shown) GuardWheel();
}

void OptionsPage::ShowAllHeld() {
  // Holding ends before anything is shown: the resizes that follow need no further look at the
  // view, and a section added from now on is left visible.
  holding_ = false;
  scroll_->widget()->removeEventFilter(this);
  for (const auto& [section, policy] : held_) {
    // Showing a section that ShowHeldInView has already shown changes nothing, so the whole list
    // can be walked. Its own policy comes back after that, when the room no longer depends on it.
    section->show();
    section->setSizePolicy(policy);
  }
  held_.clear();
  GuardWheel();
}

// Gives null for a name without a box. The control names are those of the OptionSwitches table.
QCheckBox* OptionsPage::Switch(const std::string& control) const {
  const auto it = switches_.find(control);
  return it == switches_.end() ? nullptr : it->second;
}

void OptionsPage::AddChimeItems(const std::vector<std::string>& items) {
  const QSignalBlocker block(ChimeComboBox);
  for (const std::string& item : items) ChimeComboBox->addItem(QString::fromStdString(item));
  // The index is set again after the items are added: a saved choice beyond the earlier end of the
  // list shows as no selection until its item exists. The blocker keeps this from looking like a
  // change.
  ChimeComboBox->setCurrentIndex(tab_.settings().ChimeChoice);
}

// Writes the settings into the controls without setting off their effects. It can be called again
// at any time, as links.settingsChangedElsewhere does when the settings were altered outside the
// page.
void OptionsPage::ShowSettings() {
  const Settings& s = tab_.settings();
  for (const OptionSwitch& option : OptionSwitches()) {
    QCheckBox* check = Switch(option.control);
    const QSignalBlocker block(check);
    check->setChecked(option.get(s));
  }
  if (QCheckBox* runAtStart = Switch("CheckBox4")) {
    runAtStart->setText(QString::fromStdString(tab_.RunAtStartupCaption()));
    runAtStart->setToolTip("Right click: every start or the next start only");
  }
  // An index outside the list clears the selection rather than picking a neighbour: 7 in a list of
  // five items becomes -1 and the box stands empty, while the setting itself is untouched.
  auto select = [](QComboBox* box, int index) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
  };
  select(ChimeComboBox, s.ChimeChoice);
  select(PageSelector, s.StartPageIndex);
  select(HoroscopeList, s.StarSign);
  select(MiniCalendarBox, s.MiniCalendarMode);
  select(DistanceBox, s.DistanceUnit);
  select(TwilightBox, s.TwilightKind);
  SoundButton->setEnabled(tab_.SoundButtonEnabled());
  {
    // The two round buttons exclude each other, and the one to be checked unchecks its partner
    // even with signals blocked. All three blockers last to the end of this scope.
    const QSignalBlocker a(CurrentdateButton1), b(CurrentDateButton2), c(DateTimePicker2);
    CurrentdateButton1->setChecked(s.StatisticsFromToday);
    CurrentDateButton2->setChecked(!s.StatisticsFromToday);
    // A stored date of zero or less means that none was chosen, and the picker then starts at
    // today.
    DateTimePicker2->setDate(s.StatisticsChosenDate > 0 ? ToQDate(s.StatisticsChosenDate) : CivilToday());
    DateTimePicker2->setEnabled(tab_.StatisticsPickerEnabled());
  }
}

// Serves two watched objects: the scrolled content while sections are held, and the CheckBox4
// switch for its right click.
bool OptionsPage::eventFilter(QObject* watched, QEvent* event) {
  if (holding_ && watched == scroll_->widget()) {
    // Scrolling moves the content and a new window size resizes it; either can bring a held
    // section into view.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
      ShowHeldInView();
    } else if (event->type() == QEvent::Paint && !revealQueued_) {
      // The first paint shows that the page has reached the screen, so the remaining sections can
      // follow. The zero timer lets this paint finish before the layout is touched, and the flag
      // keeps further paints from queueing another.
      revealQueued_ = true;
      QTimer::singleShot(0, this, [this] {
        // Tested again because the holding may have ended between the queueing and this call.
        if (holding_) ShowAllHeld();
      });
    }
    // These events are only observed; the content must still handle them itself.
    return false;
  }
  QCheckBox* runAtStart = Switch("CheckBox4");
  if (watched == runAtStart && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    tab_.CheckBox4RightClick();
    runAtStart->setText(QString::fromStdString(tab_.RunAtStartupCaption()));
    // The press is consumed, so the right click changes the way of starting and its caption but
    // not the check mark.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Called at each showing and whenever sections appear, as new boxes may have come since. Repeating
// it is harmless: Qt moves a filter that is already installed instead of adding it a second time.
void OptionsPage::GuardWheel() {
  if (!scroll_ || !scroll_->widget()) return;
  const auto guard = [this](QWidget* box) {
    // StrongFocus leaves out focus by wheel. With Qt's usual WheelFocus the turn itself would give
    // the box the focus, and the filter would then let it change the setting.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(wheelGuard_);
  };
  for (QComboBox* box : scroll_->widget()->findChildren<QComboBox*>()) guard(box);
  for (QAbstractSpinBox* box : scroll_->widget()->findChildren<QAbstractSpinBox*>()) guard(box);
}

namespace {

// An event type of its own keeps the posted event from being mistaken for one of Qt's or of
// another class.
const QEvent::Type kTakeStatisticsDate = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void OptionsPage::PageShown() {
  // Sections other parts of the program added since are guarded too.
  GuardWheel();
  // The date is taken once the page is on the screen: handing the settings
  // to their followers is no part of drawing it. The window's paint is
  // queued at the low priority too, and went first.
  if (!takingDate_) {
    // Several showings before the event is delivered result in a single posting; event clears the
    // flag.
    takingDate_ = true;
    QCoreApplication::postEvent(this, new QEvent(kTakeStatisticsDate), Qt::LowEventPriority);
  }
}

bool OptionsPage::event(QEvent* event) {
  if (event->type() != kTakeStatisticsDate) return QWidget::event(event);
  // Cleared before the date is handed on, so a showing from here on can post the next event.
  takingDate_ = false;
  // The picker's date goes to the tab even if the user has not touched it, because ShowSettings
  // sets it with signals blocked.
  tab_.DateTimePicker2Change(FromQDate(DateTimePicker2->date()));
  return true;
}

void OptionsPage::SoundButtonClick() {
  const std::string file = chooseSoundFile ? chooseSoundFile() : std::string();
  if (file.empty()) return;
  // The tab decides whether the file can be a chime. When it refuses, the list is left as it
  // stands and the user is told.
  if (!tab_.SoundButtonClick(file)) {
    QMessageBox::critical(this, kProgramTitle, kNotASoundFileText);
    return;
  }
  // The box shows the choice in force.
  const QSignalBlocker block(ChimeComboBox);
  ChimeComboBox->setCurrentIndex(tab_.settings().ChimeChoice);
}

namespace {

// Where the desktop keeps a setting for its icons, the command that sets it.
struct DesktopIconsCommand {
  QString program;
  // The full arguments for each direction, ready to be passed to the program.
  QStringList hide, show;
};

// Gives a command only when the desktop's name matches and its tool is found on the PATH, and
// nullopt otherwise. The name is searched in upper case as a part of the variable, so "X-Cinnamon"
// matches CINNAMON, and so does a name within a colon-separated list.
std::optional<DesktopIconsCommand> DesktopIconsSetting() {
  const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
  auto found = [](const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); };
  if (desktop.contains("XFCE") && found("xfconf-query")) {
    const QStringList base = {"-c", "xfce4-desktop", "-p", "/desktop-icons/style", "-s"};
    // The first list is for hiding and the second for showing: hiding writes 0 and showing writes
    // 2.
    return DesktopIconsCommand{"xfconf-query", base + QStringList{"0"}, base + QStringList{"2"}};
  }
  if (desktop.contains("CINNAMON") && found("gsettings")) {
    const QStringList base = {"set", "org.nemo.desktop", "show-desktop-icons"};
    return DesktopIconsCommand{"gsettings", base + QStringList{"false"}, base + QStringList{"true"}};
  }
  if (desktop.contains("MATE") && found("gsettings")) {
    const QStringList base = {"set", "org.mate.background", "show-desktop-icons"};
    return DesktopIconsCommand{"gsettings", base + QStringList{"false"}, base + QStringList{"true"}};
  }
  return std::nullopt;
}

// Carries out what OptionsTab decides. Effects on the window, the timer and the desktop are done
// here; those that belong to other tabs are passed to every follower in
// core.options.optionFollowers.
class FormOptionsEffects final : public OptionsEffects {
 public:
  FormOptionsEffects(TForm1& form, ProgramCore& core, std::function<bool(bool)> save)
      : form_(form), core_(core), save_(std::move(save)) {}

  // The timer works from copies of the settings, which are renewed here together with the
  // window's. The timer is poked last, so that it wakes to the new values and to followers already
  // informed.
  void SettingsChanged(const Settings& s) override {
    form_.SetOneClickOpen(s.OneClickOpen);
    form_.SetAutoCentre(s.AutoCentre);
    form_.SetExitRuleOptions(s.StartCount, s.RunAtStartup);
    MainTimerSettings& t = core_.timer.settings;
    t.syncPcClock = s.SyncPcClock;
    t.preventRss = s.PreventRss;
    t.preventWeather = s.PreventWeather;
    t.preventCurrencies = s.PreventCurrencies;
    t.nightDayIcon = s.NightDayIcon;
    t.chimeChoice = s.ChimeChoice;
    t.chimeSoundPath = s.ChimeSoundPath;
    ApplyStatusOptions(s, core_.timer.statusSettings);
    for (const auto& follow : core_.options.settingsChanged) follow(s);
    core_.timer.Poke();
  }
  void ForceRefresh() override {
    // Before the timer has a schedule there is nothing to mark; the poke is sent in either case.
    if (MainTimerSchedule* schedule = core_.timer.Schedule()) schedule->forceRefresh = true;
    core_.timer.Poke();
  }
  void SetAlwaysOnTop(bool onTop) override {
    // Taken before the flag changes, since afterwards the window is hidden in any case. A window
    // not yet shown, as at installation, gets the flag and stays unseen.
    const bool shown = form_.isVisible();
    form_.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a window flag hides the window; it comes back where it was.
    if (shown) {
      form_.show();
      form_.raise();
      form_.activateWindow();
    }
  }
  void SetTitleBarHidden(bool hidden) override {
    const bool shown = form_.isVisible();
    form_.setWindowFlag(Qt::FramelessWindowHint, hidden);
    if (shown) form_.show();
  }
  bool DesktopIconsSupported() override { return DesktopIconsSetting().has_value(); }
  void SetDesktopIconsHidden(bool hidden) override {
    if (const auto command = DesktopIconsSetting()) {
      // The command is started on its own and not waited for, so its outcome is not known here.
      // Without a supported desktop nothing happens.
      QProcess::startDetached(command->program, hidden ? command->hide : command->show);
    }
  }
  void SetWindowCaption(const std::string& caption) override {
    form_.setWindowTitle(QString::fromStdString(caption));
  }
  // An empty save function counts as a failed save.
  bool SaveAllSettings(bool silent) override { return save_ ? save_(silent) : false; }
  template <typename Call>
  void ForEachFollower(Call call) {
    for (OptionsEffects* follower : core_.options.optionFollowers) call(*follower);
  }
  void SetRssNotice(const std::string& text) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetRssNotice(text); });
  }
  void SetCurrencyNotice(const std::string& text) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetCurrencyNotice(text); });
  }
  void SetEnlargedSundialButton(bool down) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetEnlargedSundialButton(down); });
  }
  void SetJulianMonth(int month, int year) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetJulianMonth(month, year); });
  }
  void SetMoonRealTimeSwitchEnabled(bool enabled) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetMoonRealTimeSwitchEnabled(enabled); });
  }
  void SetAstronomyDateText(const std::string& text) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetAstronomyDateText(text); });
  }
  void SetClockDigits(bool shown) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetClockDigits(shown); });
  }
  void SetClockTextColour(std::int32_t colour) override {
    ForEachFollower([&](OptionsEffects& f) { f.SetClockTextColour(colour); });
  }
  void MiniCalendarModeChanged(int mode) override {
    ForEachFollower([&](OptionsEffects& f) { f.MiniCalendarModeChanged(mode); });
  }
  void WeekStartChanged() override {
    ForEachFollower([&](OptionsEffects& f) { f.WeekStartChanged(); });
    // The tab is set after construction, and both the headings and the preview need it.
    if (!tab) return;
    if (panel) panel->SetWeekdayHeadings(tab->WeekdayHeadings());
    const CivilDate today = DecodeDate(Now());
    // The preview goes back to the current month, laid out by the new first day of the week.
    // Without a panel the cells are kept for later.
    ShowPreviewMonth(PreviewMonthCells(today.year, today.month, core_.settings.WeekStartsSunday));
  }
  // The preview's month and its saint line are kept until the panel is
  // made, which then shows the latest.
  void ShowPreviewMonth(const MonthGridCells& cells) {
    previewCells_ = cells;
    if (panel) panel->PrefCalDisplay(cells);
  }
  void ShowPreviewSaint(const QString& saint) {
    previewSaint_ = saint;
    if (panel) panel->Label71->setText(saint);
  }
  // Brings a newly made panel up to date. The optionals tell a month or saint line that was handed
  // over from one that has yet to come, so the panel keeps its own look for the latter.
  void ShowOnPanel() {
    if (!panel || !tab) return;
    panel->SetWeekdayHeadings(tab->WeekdayHeadings());
    if (previewCells_) panel->PrefCalDisplay(*previewCells_);
    if (previewSaint_) panel->Label71->setText(*previewSaint_);
  }
  // Null until BuildOptionsPage has made the panel.
  AppearancePanel* panel = nullptr;
  // Set by InstallOptionsPage: the tab is constructed with a reference to this object, so it
  // cannot be given to the constructor.
  const OptionsTab* tab = nullptr;

 private:
  std::optional<MonthGridCells> previewCells_;
  std::optional<QString> previewSaint_;
  TForm1& form_;
  ProgramCore& core_;
  std::function<bool(bool)> save_;
};

// Carries out what CalendarAppearance decides: each change goes to the appearance followers and,
// where the Options panel or the Nature tab shows it too, to their widgets, at once or when their
// page is built.
class FormAppearanceEffects final : public AppearanceEffects {
 public:
  FormAppearanceEffects(TForm1& form, ProgramCore& core, std::filesystem::path folder)
      : form_(form), core_(core), folder_(std::move(folder)) {}
  AppearancePanel* panel = nullptr;
  QLabel* natureCaption = nullptr;  // dxfLabel14 on the Nature tab
  QLabel* natureImage = nullptr;    // CatalogImg on the Nature tab

  // The Options tab's thumbnails and the Nature tab's picture are read from
  // their files when that page is first built; until then only the latest
  // showing of each place waits.
  void OnPage(TabPageIndex page, int place, std::function<void()> show) {
    if (form_.IsPageBuilt(static_cast<int>(page))) {
      show();
      return;
    }
    // A later showing for the same page and place replaces the one waiting. If a picture is
    // changed three times before the page is opened, one file is read instead of three.
    waiting_[{static_cast<int>(page), place}] = std::move(show);
  }
  void ShowWaiting(TabPageIndex page) {
    const int index = static_cast<int>(page);
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (it->first.first != index) {
        ++it;
        continue;
      }
      // The showing is taken out of the map before it runs, so it runs once and its entry is gone
      // by then. erase returns the next entry, which keeps the walk valid.
      const std::function<void()> show = std::move(it->second);
      it = waiting_.erase(it);
      show();
    }
  }

  template <typename Call>
  void ForEachFollower(Call call) {
    for (AppearanceEffects* follower : core_.options.appearanceFollowers) call(*follower);
  }
  void SetCalendarFont(const std::string& name, int size) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetCalendarFont(name, size); });
    ShowCalendarFontOnPanel(name, size);
  }
  void ShowCalendarFontOnPanel(const std::string& name, int size) {
    // Before the panel exists there is nothing to keep: BuildOptionsPage calls this again with the
    // font then in force.
    if (!panel) return;
    // Starts from the label's present font, so its weight and slant stay; an empty name also keeps
    // the family.
    QFont font = panel->Label70->font();
    if (!name.empty()) font.setFamily(QString::fromStdString(name));
    font.setPointSize(size);
    panel->Label70->setFont(font);
    panel->Label71->setFont(font);
    panel->SetGridFont(font);
  }
  void SetFontSizeLayout(const FontSizeLayout& layout) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetFontSizeLayout(layout); });
  }
  void PaintText(ColourGroup group, BgrColour colour) override {
    ForEachFollower([&](AppearanceEffects& f) { f.PaintText(group, colour); });
    // The second argument tells the preview which colour is meant: true for the text, false for
    // the background, as PaintBackground passes it.
    if (panel) panel->PaintPreview(group, true, colour);
  }
  void PaintBackground(ColourGroup group, BgrColour colour) override {
    ForEachFollower([&](AppearanceEffects& f) { f.PaintBackground(group, colour); });
    if (panel) panel->PaintPreview(group, false, colour);
  }
  bool SaveFontSchemes() override {
    // Writes the part of the settings that kFontSchemeActions names. On failure the user sees each
    // reported problem on a line of its own, and the caller gets false.
    const SettingsReport report = WriteSettings(folder_, core_.settings, kFontSchemeActions);
    if (!report.ok()) {
      std::string text = "The font schemes could not be saved:";
      for (const std::string& problem : report.problems) text += "\n" + problem;
      QMessageBox::warning(&form_, kProgramTitle, QString::fromStdString(text));
    }
    return report.ok();
  }
  void SetHeaderPicture(HeaderPicture picture, const std::string& path, int brightness) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetHeaderPicture(picture, path, brightness); });
    // The values are captured by copy, since the showing may run long after this call. The panel
    // is looked up when it runs, because it may not exist yet.
    OnPage(TabPageIndex::Options, static_cast<int>(picture), [this, picture, path, brightness] {
      if (panel) panel->ShowThumbnail(picture, Thumbnail(Full(path)), brightness);
    });
  }
  void SetHeaderBrightness(HeaderPicture picture, int brightness) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetHeaderBrightness(picture, brightness); });
  }
  void SetOwnCalendarPicture(const std::string& path) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetOwnCalendarPicture(path); });
    // An empty path still reaches the followers, but the thumbnail on the panel stays as it was.
    if (path.empty()) return;
    OnPage(TabPageIndex::Options, kOwnPicturePlace,
           [this, path] {
             if (panel) panel->ShowOwnPicture(Thumbnail(path), true);
           });
  }
  bool FileExists(const std::string& path) override {
    // With the error code a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(Full(path), ec);
  }
  void ShowNaturePack(int pack, const std::string& templatePath) override {
    ForEachFollower([&](AppearanceEffects& f) { f.ShowNaturePack(pack, templatePath); });
    const std::string full = Full(templatePath).string();
    OnPage(TabPageIndex::Options, kOwnPicturePlace,
           [this, full] {
             if (panel) panel->ShowOwnPicture(Thumbnail(full), false);
           });
    // The Nature tab is given the same full path, so the file is looked up once for both pages.
    ShowNatureTab(pack, full);
  }
  // The template picture at `path` (none when empty) under the pack's name.
  void ShowNatureTab(int pack, const std::string& path) {
    OnPage(TabPageIndex::Nature, 0, [this, pack, path] {
      // Scaled to the page, keeping its shape, so any size of template fits.
      ShowNatureTab(pack, path.empty() ? QImage() : ReadCachedPicture(path, kNatureBox, folder_).image);
    });
  }
  void ShowNatureTab(int pack, const QImage& fitted) {
    if (natureCaption) natureCaption->setText(QStringLiteral("Nature %1").arg(pack));
    // A null image clears the label, so the picture of an earlier pack does not remain under the
    // new name.
    if (natureImage) natureImage->setPixmap(fitted.isNull() ? QPixmap() : QPixmap::fromImage(fitted));
  }
  void SetClockFaceColour(BgrColour colour) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetClockFaceColour(colour); });
  }
  void SetClockHandColour(BgrColour colour) override {
    ForEachFollower([&](AppearanceEffects& f) { f.SetClockHandColour(colour); });
  }
  void ShowError(const std::string& text) override {
    QMessageBox::warning(&form_, kProgramTitle, QString::fromStdString(text));
  }

 private:
  // A path of the program folder ("Backgrounds\\Seashore.JPG") or a full one.
  std::filesystem::path Full(const std::string& path) const {
    // An absolute path is used as given. Another is looked up by PathResolver in the program
    // folder, and if that finds nothing it is joined to the folder as it stands, so callers get a
    // path in every case.
    const std::filesystem::path given(path);
    if (given.is_absolute()) return given;
    return PathResolver(folder_).Resolve(path).value_or(folder_ / given);
  }
  // A picture's thumbnail, kept in the program folder between starts.
  QImage Thumbnail(const std::filesystem::path& file) const {
    return ReadCachedPicture(file, kThumbnailBox, folder_).image;
  }
  // Must differ from the HeaderPicture values, which serve as the other places of the Options page
  // in waiting_.
  static constexpr int kOwnPicturePlace = -1;  // ThumbNail0
  static constexpr QSize kNatureBox{560, 340};
  TForm1& form_;
  ProgramCore& core_;
  std::filesystem::path folder_;
  // Keyed by page and place, with at most one showing for each pair.
  std::map<std::pair<int, int>, std::function<void()>> waiting_;
};

// The tab's decisions and their effects live as long as the page.
class InstalledOptions : public QObject {
 public:
  InstalledOptions(TForm1& form, ProgramCore& core, const std::filesystem::path& folder,
                   std::function<bool(bool)> save, QObject* parent)
      : QObject(parent),
        effects(form, core, std::move(save)),
        tab(core.settings, effects),
        appearanceEffects(form, core, folder),
        appearance(core.settings, appearanceEffects),
        sections(form) {}
  // The order of the members matters: each decision object holds a reference to the effects
  // declared before it, so the effects must be constructed first and destroyed last.
  FormOptionsEffects effects;
  OptionsTab tab;
  FormAppearanceEffects appearanceEffects;
  CalendarAppearance appearance;
  OptionsSections sections;
};

void LoadProgramFonts(const std::filesystem::path& programFolder) {
  const auto fonts = PathResolver(programFolder).Resolve("FONTS");
  std::error_code ec;
  // A program folder without fonts is an ordinary case and ends here quietly.
  if (!fonts || !std::filesystem::is_directory(*fonts, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(*fonts, ec)) {
    // Files are taken from the folder itself, not from folders within it. One that Qt cannot read
    // as a font is refused by addApplicationFont, and the loop goes on.
    if (entry.is_regular_file(ec)) QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
  }
}

// What the page offers the other tabs: its switches set as a click on them
// would (the box following once the page is built), the band colours.
void LinkOptionsPage(TForm1& form, InstalledOptions& installed, OptionsSections& sections, OptionsLinks& links) {
  OptionsTab& tab = installed.tab;
  // The settings change first, through the tab. The box is then set from what they hold rather
  // than from `on`, so it shows the outcome; blocking keeps this from being taken for another
  // change.
  const auto turn = [&sections, &tab](const OptionSwitch& option, bool on) {
    tab.SwitchClicked(option, on);
    if (QCheckBox* box = sections.Page() ? sections.Page()->Switch(option.control) : nullptr) {
      const QSignalBlocker block(box);
      box->setChecked(option.get(tab.settings()));
    }
  };
  links.toggleRealTimeAstronomy = [&tab, turn] {
    // Used without a test, so the table must contain this switch; the same holds for CheckBox1
    // below.
    const OptionSwitch& realTime = *FindOptionSwitch("CheckBox20");
    turn(realTime, !realTime.get(tab.settings()));
  };
  // "Hide Desk Icons" is offered where its box is shown: asked of the
  // desktop once.
  const OptionSwitch& icons = *FindOptionSwitch("CheckBox1");
  // The outer pointer shares one answer among the copies of the function, and an empty optional
  // means that the desktop has not been asked yet.
  auto supported = std::make_shared<std::optional<bool>>();
  links.desktopIconsSupported = [&tab, &icons, supported] {
    if (!*supported) *supported = icons.visible && tab.effects().DesktopIconsSupported();
    return **supported;
  };
  links.desktopIconsHidden = [&tab, &icons] { return icons.get(tab.settings()); };
  links.setDesktopIconsHidden = [&links, &tab, &icons, turn](bool hidden) {
    // Asking for the state already in force does nothing, so followers that set each other do not
    // go round in circles.
    if (!links.desktopIconsSupported() || icons.get(tab.settings()) == hidden) return;
    turn(icons, hidden);
    // turn sets the box without a click, so the connection made in BuildOptionsPage stays silent
    // and the followers are told here, once.
    for (const auto& follow : links.desktopIconsChanged) follow(hidden);
  };
  // The band colours' grid is the panel's: the page is built for it.
  links.changeBandColour = [&form, &installed](int target, int button) {
    // The panel pointer is read after this call because building the page is what sets it.
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Options));
    if (AppearancePanel* panel = installed.appearanceEffects.panel)
      panel->ChangeBackground1Colour(target, static_cast<Qt::MouseButton>(button));
  };
  links.settingsChangedElsewhere = [&sections] {
    // A page not yet built needs nothing: its constructor reads the settings in force.
    if (OptionsPage* page = sections.Page()) page->ShowSettings();
  };
  links.showPreviewSaint = [&installed](const QString& saint) { installed.effects.ShowPreviewSaint(saint); };
}

// The page's widgets, made at its first visit from the settings and the
// appearance in force.
void BuildOptionsPage(TTabSheet& sheet, InstalledOptions& installed, OptionsSections& sections, OptionsLinks& links) {
  auto* page = new OptionsPage(installed.tab, &sheet);
  auto* panel = new AppearancePanel(installed.appearance, page);
  // Both effects objects must know the panel before the calls below, which return at once while it
  // is null.
  installed.appearanceEffects.panel = panel;
  installed.effects.panel = panel;
  page->AddSection(panel);
  // Comes after the panel is added, so that it is held with the other sections, and before the
  // page can be seen.
  page->HoldSectionsOutOfView();
  // Earlier font changes reached the followers but had no panel to show them on.
  installed.appearanceEffects.ShowCalendarFontOnPanel(installed.appearance.fontName(), installed.appearance.fontSize());
  installed.effects.ShowOnPanel();
  auto* layout = new QVBoxLayout(&sheet);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(page);
  if (QCheckBox* icons = page->Switch("CheckBox1")) {
    // The switch's own connection was made first, in SwitchGroup, so the tab has dealt with the
    // click by the time the followers hear of it.
    QObject::connect(icons, &QCheckBox::clicked, page, [&links](bool hidden) {
      for (const auto& follow : links.desktopIconsChanged) follow(hidden);
    });
  }
  // A button sends pressed before clicked, and the save hangs on clicked. The followers can
  // therefore hand in what they still hold before the settings are written.
  QObject::connect(page->BitBtnApply2010, &QPushButton::pressed, page, [&links] {
    for (const auto& pressed : links.savePressed) pressed();
  });
  // From here on Page() gives the finished page to the links, the show hook and the sections added
  // by others.
  sections.SetPage(page);
}

// The Nature tab shows the template picture of the nature pack in use, under its name.
void BuildNaturePage(TTabSheet& sheet, FormAppearanceEffects& effects) {
  // A sheet that already has a layout is left alone, as a widget can have only one.
  if (sheet.layout()) return;
  auto* layout = new QVBoxLayout(&sheet);
  layout->setContentsMargins(8, 8, 8, 8);
  effects.natureCaption = new QLabel(&sheet);
  effects.natureCaption->setObjectName("dxfLabel14");
  QFont font = effects.natureCaption->font();
  font.setBold(true);
  font.setPointSize(14);
  effects.natureCaption->setFont(font);
  effects.natureCaption->setAlignment(Qt::AlignCenter);
  effects.natureImage = new QLabel(&sheet);
  effects.natureImage->setObjectName("CatalogImg");
  effects.natureImage->setAlignment(Qt::AlignCenter);
  // Without a least size of its own the label would ask for its picture's, and the page could not
  // be made smaller than the picture.
  effects.natureImage->setMinimumSize(1, 1);
  layout->addWidget(effects.natureCaption);
  layout->addWidget(effects.natureImage, 1);
}

}  // namespace

void OptionsSections::AddSection(std::function<QWidget*()> make) {
  form_.AddPageBuilder(static_cast<int>(TabPageIndex::Options), [this, make = std::move(make)] {
    // The section is made when the Options page is built, not when it is announced, and not at all
    // if there is no page to take it.
    if (page_) page_->AddSection(make());
  });
}

// Wires the Options and Nature tabs to the form and the core without building either page. The
// steps follow one another on purpose: the effects know their tab before they are used, the
// pictures in force are shown or queued, and the builders that show the waiting ones are added
// last.
OptionsSections& InstallOptionsPage(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder,
                                    std::function<bool(bool silent)> save) {
  const int optionsIndex = static_cast<int>(TabPageIndex::Options);
  const int natureIndex = static_cast<int>(TabPageIndex::Nature);
  TTabSheet* sheet = form.Sheet(optionsIndex);
  LoadProgramFonts(programFolder);
  // Owned by the sheet, so the references and pointers captured below hold as long as the sheet
  // does.
  auto* installed = new InstalledOptions(form, core, programFolder, std::move(save), sheet);
  installed->tab.windowCaption = std::string(kProgramTitle) + " - " + form.HomeCountryText().toStdString();
  // Colours the settings leave unset start as the preview lines' own: a
  // label's text and ground.
  const QPalette label = QApplication::palette("QLabel");
  // Done before ApplyAll, so that an unset colour is not passed to the followers.
  installed->appearance.SeedUnsetColours(FromQColor(label.color(QPalette::WindowText)),
                                         FromQColor(label.color(QPalette::Window)));
  // Must come before WeekStartChanged below, which tells the followers but skips the preview while
  // the tab is null.
  installed->effects.tab = &installed->tab;
  OptionsLinks& links = core.options;
  OptionsSections& sections = installed->sections;
  form.AddPageBuilder(optionsIndex, [sheet, installed, &sections, &links] {
    BuildOptionsPage(*sheet, *installed, sections, links);
  });
  form.AddPageBuilder(natureIndex, [&form, natureIndex, installed] {
    BuildNaturePage(*form.Sheet(natureIndex), installed->appearanceEffects);
  });
  installed->effects.WeekStartChanged();
  links.previewMonth = [installed](const MonthGridCells& cells) { installed->effects.ShowPreviewMonth(cells); };
  form.SetPageShowHook(optionsIndex, [&sections] {
    if (OptionsPage* page = sections.Page()) page->PageShown();
  });
  LinkOptionsPage(form, *installed, sections, links);
  // Set from the settings, the two window switches act as a click would.
  if (core.settings.AlwaysOnTop) installed->effects.SetAlwaysOnTop(true);
  if (core.settings.HideTitleBar) installed->effects.SetTitleBarHidden(true);
  // The pictures and the look in force, on every tab that follows them.
  for (HeaderPicture picture : {HeaderPicture::Events, HeaderPicture::MoonPhases, HeaderPicture::Astronomy}) {
    const std::string& path = PicturePathSetting(core.settings, picture);
    if (!path.empty()) {
      installed->appearanceEffects.SetHeaderPicture(picture, path, BrightnessSetting(core.settings, picture));
    }
  }
  // With the user's own picture the pack goes to the Nature tab alone. ShowNaturePack would also
  // send the template to the followers and take the place of the own picture's thumbnail.
  if (core.settings.UseOwnCalendarImage) {
    installed->appearanceEffects.SetOwnCalendarPicture(core.settings.OwnCalendarImagePath);
    const int pack = installed->appearance.NaturePack();
    const auto path = PathResolver(programFolder).Resolve(NatureTemplatePath(pack));
    // A template that is not found gives an empty path, which shows the pack's name without a
    // picture.
    installed->appearanceEffects.ShowNatureTab(pack, path ? path->string() : std::string());
  } else {
    const int pack = installed->appearance.NaturePack();
    installed->appearanceEffects.ShowNaturePack(pack, NatureTemplatePath(pack));
  }
  installed->appearance.ApplyAll();
  FormAppearanceEffects& effects = installed->appearanceEffects;
  // Added after the builders that make the pages' widgets. A waiting showing is used up when it
  // runs, so if it ran before its panel or label existed its picture would be lost.
  form.AddPageBuilder(optionsIndex, [&effects] { effects.ShowWaiting(TabPageIndex::Options); });
  form.AddPageBuilder(natureIndex, [&effects] { effects.ShowWaiting(TabPageIndex::Nature); });
  return sections;
}

}  // namespace orbisal
