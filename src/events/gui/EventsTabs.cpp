#include "events/gui/EventsTabs.h"
#include "platform/qt/CivilClock.h"
#include "platform/qt/PictureItemDelegate.h"

#include <QComboBox>
#include <QDate>
#include <QCursor>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <future>
#include <system_error>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/options/Appearance.h"
#include "events/EventDescription.h"
#include "events/TextLines.h"
#include "events/gui/CategoryIcons.h"
#include "events/gui/Cp1252Text.h"
#include "events/gui/PlacedButton.h"
#include "platform/qt/LabelShadowEffect.h"
#include "platform/qt/ScaledAheadLabel.h"
#include "platform/qt/ShadowedTexts.h"
#include "platform/qt/SheetLookLabels.h"
#include "events/gui/NewEventForm.h"

namespace orbisal {
namespace {


// The Events tab's bold white texts on its picture. A thin dark shadow keeps
// them readable where the user's picture is light (sand, clouds, a sun).
constexpr QPointF kShadowOffset(1, 1);
constexpr qreal kShadowBlur = 4;
const QColor kShadowColour(0, 0, 0, 220);

void WhiteLook(SheetLookLabels& white, QLabel* label) {
  QFont font = label->font();
  font.setPointSize(8);
  font.setBold(true);
  label->setFont(font);
  white.Apply(label);
}

QLabel* WhiteLabel(SheetLookLabels& white, QLabel* label, int x, int y, int w, Qt::Alignment align) {
  new LabelShadowEffect(label, kShadowOffset, kShadowBlur, kShadowColour);
  WhiteLook(white, label);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setGeometry(x, y, w, 13);
  return label;
}

QLabel* WhiteLabel(SheetLookLabels& white, QWidget* parent, int x, int y, int w, Qt::Alignment align) {
  return WhiteLabel(white, new QLabel(parent), x, y, w, align);
}

// The rows' area on the page: each row's label rectangles and what their
// shadows reach (3 pixels up and left, 5 down and right).
constexpr QRect kRowsArea(0, 64, 576, 320);

// The texts of the 50 rows, slot by slot: name, weekday, date.
constexpr const char* kRowLabels[kMaxActiveEvents][3] = {
    {"Label85", "Label127", "Label142"}, {"Label86", "Label128", "Label143"}, {"Label87", "Label129", "Label144"},
    {"Label93", "Label130", "Label145"}, {"Label89", "Label131", "Label146"}, {"Label90", "Label132", "Label147"},
    {"Label91", "Label133", "Label148"}, {"Label92", "Label134", "Label149"}, {"Label88", "Label135", "Label150"},
    {"Label94", "Label136", "Label151"}, {"Label95", "Label137", "Label152"}, {"Label96", "Label138", "Label153"},
    {"Label97", "Label139", "Label154"}, {"Label98", "Label140", "Label155"}, {"Label111", "Label141", "Label156"},
    {"Label112", "Label157", "Label172"}, {"Label425", "Label435", "Label439"}, {"Label432", "Label436", "Label440"},
    {"Label433", "Label437", "Label441"}, {"Label434", "Label438", "Label442"}, {"Label472", "Label477", "Label482"},
    {"Label473", "Label478", "Label483"}, {"Label474", "Label479", "Label484"}, {"Label475", "Label480", "Label485"},
    {"Label476", "Label481", "Label486"}, {"Label113", "Label158", "Label173"}, {"Label114", "Label159", "Label174"},
    {"Label115", "Label160", "Label175"}, {"Label116", "Label161", "Label176"}, {"Label117", "Label162", "Label177"},
    {"Label118", "Label163", "Label178"}, {"Label119", "Label164", "Label179"}, {"Label120", "Label165", "Label180"},
    {"Label121", "Label166", "Label181"}, {"Label122", "Label167", "Label182"}, {"Label123", "Label168", "Label183"},
    {"Label124", "Label169", "Label184"}, {"Label125", "Label170", "Label185"}, {"Label126", "Label171", "Label186"},
    {"Label187", "Label188", "Label189"}, {"Label190", "Label191", "Label192"}, {"Label443", "Label450", "Label454"},
    {"Label444", "Label451", "Label455"}, {"Label445", "Label452", "Label456"}, {"Label449", "Label453", "Label457"},
    {"Label462", "Label467", "Label352"}, {"Label463", "Label468", "Label458"}, {"Label464", "Label469", "Label459"},
    {"Label465", "Label470", "Label460"}, {"Label466", "Label471", "Label461"},
};

// The Events picture as the tab keeps it, before its brightness (none for
// no file or one that does not read). Reads no widget: any thread may.
QImage ReadPicture(const std::string& path) {
  return path.empty() ? QImage() : QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
}

// The picture in its brightness.
QImage Brightened(const QImage& picture, int brightness) {
  QImage shown(picture.size(), QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * 3;
  for (int y = 0; y < picture.height(); ++y)
    ApplyBrightness(picture.constScanLine(y), shown.scanLine(y), rowBytes, brightness);
  return shown;
}

// The picture as read and as the page first shows it: brightened, in the
// format its pixmap holds it in, and that scaled to `size` as the picture's
// label scales it, done here beside the making of the page rather than in
// the making and the first paint.
struct ReadAndScaled {
  QImage picture;
  QImage shown;
  QImage scaled;
};
ReadAndScaled ReadAndScale(const std::string& path, int brightness, QImage::Format format, QSize size) {
  ReadAndScaled read{ReadPicture(path), QImage(), QImage()};
  if (!read.picture.isNull() && !size.isEmpty()) {
    read.shown = Brightened(read.picture, brightness).convertToFormat(format);
    read.scaled = ScaledAheadLabel::Scaled(read.shown, size);
  }
  return read;
}

}  // namespace

// The Options tab's choice of the Events picture and its brightness.
class EventsAppearance : public AppearanceEffects {
 public:
  explicit EventsAppearance(EventsTabs& tabs) : tabs_(tabs) {}
  void SetHeaderPicture(HeaderPicture picture, const std::string& path, int brightness) override {
    if (picture == HeaderPicture::Events) tabs_.SetPicture(path, brightness);
  }
  void SetHeaderBrightness(HeaderPicture picture, int brightness) override {
    if (picture == HeaderPicture::Events) tabs_.SetBrightness(brightness);
  }

 private:
  EventsTabs& tabs_;
};

EventsTabs::EventsTabs(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, EventsHome home,
                       std::function<void(CivilDate)> selectDate)
    : QObject(&form), form_(form), core_(core), folder_(programFolder), model_(std::move(programFolder), home),
      selectDate_(std::move(selectDate)) {
  // The model serves the calendar from the start; each tab is made when
  // first shown, with the model's year, scheme and picture as they are then.
  pictureFile_ = core_.settings.EventsImagePath;
  brightness_ = core_.settings.EventsContrast;
  const int events = static_cast<int>(TabPageIndex::Events);
  form_.AddPageBuilder(events, [this, events] {
    // The picture is read, decoded and scaled to the page beside the making
    // of the page. A page not shown yet has its size once shown: that of the
    // pages' stack.
    QWidget* sheet = form_.Sheet(events);
    const QWidget* stack = sheet ? sheet->parentWidget() : nullptr;
    const QSize size = stack ? stack->contentsRect().size() * sheet->devicePixelRatio() : QSize();
    const int brightness = std::clamp(brightness_, -75, 75);
    const QImage::Format format = ScaledAheadLabel::OpaquePixmapFormat();
    std::future<ReadAndScaled> picture;
    try {
      picture = std::async(std::launch::async, ReadAndScale, pictureFile_, brightness, format, size);
    } catch (const std::system_error&) {
      picture = std::async(std::launch::deferred, ReadAndScale, pictureFile_, brightness, format, size);
    }
    BuildEventsTab(sheet);
    FillEventRows();
    // The shadows are worked out while the picture is still on its way.
    if (sheet) {
      // The rows first: their shadows are made on helper threads while the
      // other labels are prepared here.
      rows_->Prepare();
      LabelShadowEffect::Prepare(*sheet);
    }
    ReadAndScaled read = picture.get();
    if (!EventsImage || read.shown.isNull()) {
      ShowPicture(std::move(read.picture), brightness_);
      return;
    }
    picture_ = std::move(read.picture);
    ShowBrightness(brightness_);
    EventsImage->setPixmap(QPixmap::fromImage(std::move(read.shown)));
    EventsImage->SetScaledAhead(read.scaled);
  });
  const int editor = static_cast<int>(TabPageIndex::EventEditor);
  form_.AddPageBuilder(editor, [this, editor] {
    BuildEditorTab(form_.Sheet(editor));
    FillSchemes();
    FillEditor();
  });
  appearance_ = std::make_unique<EventsAppearance>(*this);
  core_.options.appearanceFollowers.push_back(appearance_.get());
}

EventsTabs::~EventsTabs() {
  auto& followers = core_.options.appearanceFollowers;
  followers.erase(std::remove(followers.begin(), followers.end(), appearance_.get()), followers.end());
}

QWidget* EventsTabs::Owner() const { return form_.isVisible() ? &form_ : nullptr; }

void EventsTabs::BuildEventsTab(QWidget* sheet) {
  if (!sheet) return;
  // The picture behind the rows; presses go through to the page.
  EventsImage = new ScaledAheadLabel(sheet);
  EventsImage->setObjectName("EventsImage");
  EventsImage->setGeometry(0, 0, 570, 408);
  EventsImage->setScaledContents(true);
  EventsImage->setAttribute(Qt::WA_TransparentForMouseEvents);
  EventsImage->lower();
  Image24 = new QToolButton(sheet);
  Image24->setObjectName("Image24");
  Image24->setText("\u263C");
  Image24->setToolTip("View Brightness Controls");
  Image24->setGeometry(4, 2, 22, 20);
  connect(Image24, &QToolButton::clicked, this, &EventsTabs::Image24Click);
  TrackBar1 = new QSlider(Qt::Horizontal, sheet);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setRange(-75, 75);
  TrackBar1->setGeometry(30, 2, 150, 20);
  TrackBar1->hide();
  connect(TrackBar1, &QSlider::valueChanged, this, &EventsTabs::TrackBar1Change);
  auto& white = *new SheetLookLabels(sheet, Qt::white);
  dxfLabel15 = WhiteLabel(white, sheet, 184, 4, 40, Qt::AlignLeft);
  dxfLabel15->setObjectName("dxfLabel15");
  dxfLabel15->hide();
  // The 50 rows: 1 to 25 on the left, 26 to 50 on the right, painted as
  // white labels of their own would be, by one widget over the rows'
  // shadows' reach.
  rows_ = new ShadowedTexts(sheet, kShadowOffset, kShadowBlur, kShadowColour);
  rows_->setObjectName("EventRows");
  rows_->setGeometry(kRowsArea);
  WhiteLook(white, &rows_->Look());
  rows_->SetTipWidget(white.Carrier());
  rows_->SetPlaceCursor(Qt::PointingHandCursor);
  rows_->pressed = [this](int place) { SelectWindow(place / 3 + 1); };
  for (int slot = 1; slot <= kMaxActiveEvents; ++slot) {
    const int top = 72 + 12 * ((slot - 1) % 25) - kRowsArea.top();
    const bool left = slot <= 25;
    const auto* names = kRowLabels[slot - 1];
    auto add = [&](int x, int w, Qt::Alignment align, const char* name) {
      rows_->Add(QRect(x - kRowsArea.left(), top, w, 13), align | Qt::AlignVCenter, name);
    };
    add(left ? 5 : 290, left ? 195 : 190, Qt::AlignRight, names[0]);
    add(left ? 200 : 480, 34, Qt::AlignLeft, names[1]);
    add(left ? 234 : 514, 52, Qt::AlignLeft, names[2]);
  }
  auto* yearLabel = WhiteLabel(white, sheet, 8, 28, 34, Qt::AlignLeft);
  yearLabel->setObjectName("Label103");
  yearLabel->setText("Year:");
  Label195 = WhiteLabel(white, sheet, 44, 28, 40, Qt::AlignLeft);
  Label195->setObjectName("Label195");
  UpDown5 = new QSpinBox(sheet);
  UpDown5->setObjectName("UpDown5");
  UpDown5->setRange(1753, 2150);
  UpDown5->setToolTip("Change Event Year");
  UpDown5->setGeometry(88, 24, 64, 22);
  connect(UpDown5, &QSpinBox::valueChanged, this, &EventsTabs::UpDown5Click);
  EventLabel100 = WhiteLabel(white, sheet, 170, 28, 330, Qt::AlignLeft);
  EventLabel100->setObjectName("EventLabel100");
  Image15 = new QToolButton(sheet);
  Image15->setObjectName("Image15");
  Image15->setText("Schemes");
  Image15->setToolTip("Choose Event Scheme");
  Image15->setGeometry(496, 24, 70, 22);
  PopupMenu7 = new QMenu(Image15);
  PopupMenu7->setObjectName("PopupMenu7");
  connect(Image15, &QToolButton::clicked, this, &EventsTabs::Image15MouseDown);
  RXEventlabel368 = WhiteLabel(white, sheet, 8, 375, 556, Qt::AlignHCenter);
  // The clock and day-count lines of the minute's status, between the year
  // row and the event rows.
  WhiteLabel(white, sheet, 8, 46, 556, Qt::AlignHCenter)->setObjectName("EventLabel193");
  WhiteLabel(white, sheet, 8, 59, 556, Qt::AlignHCenter)->setObjectName("EventLabel194");
  // A right click on the picture or the spinner goes back to today.
  sheet->installEventFilter(this);
  UpDown5->installEventFilter(this);
  RXEventlabel368->setObjectName("RXEventlabel368");
}

void EventsTabs::BuildEditorTab(QWidget* sheet) {
  if (!sheet) return;
  categoryIcons_ = LoadCategoryIcons(folder_);
  auto* schemeLabel = new QLabel("Event Scheme:", sheet);
  schemeLabel->setGeometry(8, 8, 90, 22);
  SchemeBox = new QComboBox(sheet);
  SchemeBox->setObjectName("SchemeBox");
  SchemeBox->setGeometry(100, 8, 180, 24);
  connect(SchemeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) SchemeBoxChange(index);
  });
  const struct {
    const char* name;
    const char* text;
    void (EventsTabs::*handler)();
    int x, w;
  } buttons[] = {
      {"JvImgBtn50", "New Scheme", &EventsTabs::JvImgBtn50Click, 288, 96},
      {"JvImgBtn51", "Rename", &EventsTabs::JvImgBtn51Click, 388, 72},
      {"JvImgBtn52", "Delete Scheme", &EventsTabs::JvImgBtn52Click, 464, 104},
  };
  for (const auto& b : buttons) {
    connect(PlacedButton(sheet, b.name, b.text, b.x, 8, b.w), &QPushButton::clicked, this, b.handler);
  }
  connect(PlacedButton(sheet, "Button26", "Event Conv", 490, 356, 78), &QPushButton::clicked, this, [this] {
    const std::vector<int> found = OldSchemesToConvert(folder_);
    if (found.empty()) {
      QMessageBox::information(Owner(), "Event Conv", "No old event files to convert were found.");
      return;
    }
    QString names;
    for (int n : found) names += "\n" + Show(model_.Schemes().names[static_cast<std::size_t>(n)]) + " (" +
                                 QString::fromStdString(SchemeFileTitle(n)) + ")";
    if (QMessageBox::question(Owner(), "Event Conv",
                              "These schemes will be replaced by the converted old files (each is kept as a .BAK "
                              "file):" + names + "\n\nConvert them?") != QMessageBox::Yes)
      return;
    std::vector<std::string> problems;
    for (int n : found) {
      std::string error;
      if (!ConvertOldScheme(folder_, n, error)) problems.push_back(error);
    }
    Report(problems);
    // The lists always show the records as they now are.
    Report(model_.ReadEvents(model_.Year()));
    FillEventRows();
    FillEditor();
  });
  editorCounts_ = new QLabel(sheet);
  editorCounts_->setObjectName("Label257");
  editorCounts_->setGeometry(8, 40, 270, 18);
  // The selected event's rule in words.
  Label207 = new QLabel(sheet);
  Label207->setObjectName("Label207");
  Label207->setGeometry(8, 310, 270, 42);
  Label207->setWordWrap(true);
  Label207->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EventEditorListBox = new QListWidget(sheet);
  EventEditorListBox->setObjectName("EventEditorListBox");
  EventEditorListBox->setGeometry(8, 60, 270, 248);
  // Each visit would otherwise measure and shape every shown line twice.
  EventEditorListBox->setItemDelegate(new PictureItemDelegate(EventEditorListBox));
  connect(EventEditorListBox, &QListWidget::itemChanged, this, &EventsTabs::EventEditorListBoxClickCheck);
  auto* yearEvents = new QLabel("This year's events", sheet);
  yearEvents->setGeometry(290, 40, 150, 18);
  CopyEventListBox = new QListWidget(sheet);
  CopyEventListBox->setObjectName("CopyEventListBox");
  CopyEventListBox->setGeometry(290, 60, 278, 290);
  CopyEventListBox->setItemDelegate(new PictureItemDelegate(CopyEventListBox));
  connect(PlacedButton(sheet, "SortByDateButton2010", "Sort By Date", 290, 356, 94), &QPushButton::clicked, this,
          &EventsTabs::SortByDateButton2010Click);
  connect(PlacedButton(sheet, "SortByNameButton2010", "Sort By Name", 388, 356, 98), &QPushButton::clicked, this,
          &EventsTabs::SortByNameButton2010Click);
  const struct {
    const char* name;
    const char* text;
    void (EventsTabs::*handler)();
    int x, w;
    QPushButton* EventsTabs::*member;
  } eventButtons[] = {
      {"NewEventButton2010", "New Event", &EventsTabs::NewEventButton2010Click, 8, 86, &EventsTabs::NewEventButton2010},
      {"EditEventButton2010", "Edit Event", &EventsTabs::EditEventButton2010Click, 98, 86, &EventsTabs::EditEventButton2010},
      {"DeleteEventButton2010", "Delete Event", &EventsTabs::DeleteEventButton2010Click, 188, 90, &EventsTabs::DeleteEventButton2010},
  };
  for (const auto& b : eventButtons) {
    this->*b.member = PlacedButton(sheet, b.name, b.text, b.x, 356, b.w);
    connect(this->*b.member, &QPushButton::clicked, this, b.handler);
  }
  connect(EventEditorListBox, &QListWidget::currentRowChanged, this, &EventsTabs::EventEditorListBoxClick);
  connect(EventEditorListBox, &QListWidget::itemDoubleClicked, this, &EventsTabs::EditEventButton2010Click);
}

bool EventsTabs::eventFilter(QObject* watched, QEvent* event) {
  // The picture covers the whole page, whatever its size.
  if (event->type() == QEvent::Resize && EventsImage && watched == EventsImage->parent()) {
    const QRect page = static_cast<QWidget*>(watched)->rect();
    EventsImage->setGeometry(page);
    // The countdown stays on the page, below the last row, on a short page too.
    RXEventlabel368->move(RXEventlabel368->x(), std::min(375, page.height() - RXEventlabel368->height()));
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ReturnToToday();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void EventsTabs::SetPicture(const std::string& path, int brightness) {
  pictureFile_ = path;
  brightness_ = brightness;
  // Read when the tab that shows it is there.
  if (!EventsImage) return;
  ShowPicture(ReadPicture(path), brightness);
}

void EventsTabs::ShowPicture(QImage picture, int brightness) {
  if (!EventsImage) return;
  picture_ = std::move(picture);
  SetBrightness(brightness);
}

void EventsTabs::SetBrightness(int brightness) {
  brightness_ = brightness;
  if (!TrackBar1) return;
  ShowBrightness(brightness);
  ShowPicture();
}

void EventsTabs::ShowBrightness(int brightness) {
  const QSignalBlocker block(TrackBar1);
  TrackBar1->setValue(std::clamp(brightness, -75, 75));
  dxfLabel15->setText(QString("[%1]").arg(TrackBar1->value()));
}

void EventsTabs::ShowPicture() {
  if (!EventsImage) return;
  if (picture_.isNull()) {
    EventsImage->clear();
    return;
  }
  EventsImage->setPixmap(QPixmap::fromImage(Brightened(picture_, TrackBar1->value())));
}

void EventsTabs::Image24Click() {
  const bool show = TrackBar1->isHidden();
  TrackBar1->setVisible(show);
  dxfLabel15->setVisible(show);
}

void EventsTabs::HideBrightnessBar() {
  if (!TrackBar1) return;
  TrackBar1->hide();
  dxfLabel15->hide();
}

void EventsTabs::ShowYear(int year) {
  if (!UpDown5) return;
  {
    const QSignalBlocker block(UpDown5);
    UpDown5->setValue(year);
  }
  Label195->setText(QString::number(year));
}

void EventsTabs::TrackBar1Change(int position) {
  core_.settings.EventsContrast = position;
  brightness_ = position;
  dxfLabel15->setText(QString("[%1]").arg(position));
  ShowPicture();
}

void EventsTabs::ReturnToToday() {
  // The whole selected date moves to today, never the year alone.
  const QDate today = CivilToday();
  core_.selected.year = today.year();
  core_.selected.month = today.month();
  core_.selected.day = today.day();
  if (returnToToday_) returnToToday_();
  Refresh();
}

void EventsTabs::Start() {
  Report(model_.Start(core_.selected.year > 0 ? core_.selected.year : 2024));
  FillSchemes();
  Refresh();
}

void EventsTabs::Refresh() {
  if (model_.Year() != core_.selected.year && core_.selected.year > 0) Report(model_.ReadEvents(core_.selected.year));
  FillEventRows();
  FillEditor();
}

void EventsTabs::FillEventRows() {
  if (!UpDown5) return;
  {
    const QSignalBlocker block(UpDown5);
    UpDown5->setValue(model_.Year());
  }
  Label195->setText(QString::number(model_.Year()));
  EventLabel100->setText(Show(model_.SchemeCaption()));
  const MonthEventLines& eventSlots = model_.SortedSlots();
  const QFontMetrics metrics = rows_->Look().fontMetrics();
  for (int slot = 1; slot <= kMaxActiveEvents; ++slot) {
    const EventRowTexts row = EventRow(eventSlots[static_cast<std::size_t>(slot)]);
    const int name = 3 * (slot - 1);
    // A long name is shortened at its end rather than cut at its start.
    rows_->SetText(name, metrics.elidedText(Show(row.name), Qt::ElideMiddle, rows_->TextRect(name).width()));
    rows_->SetToolTip(name, Show(row.name));
    rows_->SetText(name + 1, Show(row.weekday));
    rows_->SetText(name + 2, Show(row.date));
  }
  ShowDayTexts(model_.DayInfo(core_.selected.month, core_.selected.day, false));
}

void EventsTabs::ShowDayTexts(const EventDayTexts& texts) {
  if (RXEventlabel368) RXEventlabel368->setText(Show(texts.countdown));
}

void EventsTabs::FillEditor() {
  if (!EventEditorListBox) return;
  filling_ = true;
  const int keep = EventEditorListBox->currentRow();
  EventEditorListBox->clear();
  for (const EventRecord& r : model_.Records()) {
    auto* item = new QListWidgetItem(Show(r.Name), EventEditorListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(r.Active == "True" ? Qt::Checked : Qt::Unchecked);
    // Calculated events are drawn in red, dated ones in black.
    if (r.Computed == "True") item->setForeground(QColor(255, 0, 0));
  }
  if (keep >= 0 && keep < EventEditorListBox->count()) EventEditorListBox->setCurrentRow(keep);
  CopyEventListBox->clear();
  for (const EventListLine& line : model_.ListLines()) {
    auto* item = new QListWidgetItem(Show(line.text), CopyEventListBox);
    // Light blue and white lines in turn.
    if (CopyEventListBox->count() % 2 == 1) item->setBackground(QColor(0xDA, 0xEA, 0xFA));
    if (line.category >= 0 && line.category < static_cast<int>(categoryIcons_.size())) {
      item->setIcon(categoryIcons_[static_cast<std::size_t>(line.category)]);
    }
  }
  editorCounts_->setText(QString("Scheme events: %1, active: %2 (ticked)")
                             .arg(model_.Records().size())
                             .arg(model_.Active().ActiveEventCount));
  filling_ = false;
  EventEditorListBoxClick();
}

void EventsTabs::FillSchemes() {
  if (!SchemeBox) return;
  filling_ = true;
  SchemeBox->clear();
  const SchemeList& list = model_.Schemes();
  for (int n = 0; n <= list.count; ++n) SchemeBox->addItem(Show(list.names[static_cast<std::size_t>(n)]));
  SchemeBox->setCurrentIndex(list.chosen);
  filling_ = false;
}

void EventsTabs::Image15MouseDown() {
  // Made afresh each time, so it always names the schemes as they are.
  PopupMenu7->clear();
  const SchemeList& list = model_.Schemes();
  for (int n = 0; n <= list.count; ++n) {
    QAction* item = PopupMenu7->addAction(Show(list.names[static_cast<std::size_t>(n)]));
    item->setCheckable(true);
    item->setChecked(n == list.chosen);
    connect(item, &QAction::triggered, this, [this, n] { SchemeBoxChange(n); });
  }
  PopupMenu7->popup(QCursor::pos() + QPoint(-90, 10));
}

void EventsTabs::SchemeBoxChange(int scheme) {
  Report(model_.ChooseScheme(scheme));
  FillSchemes();
  FillEventRows();
  FillEditor();
}

void EventsTabs::UpDown5Click(int year) {
  core_.selected.year = year;
  // 29 February becomes 28 February in a common year.
  const int length = DaysInMonth(year, core_.selected.month);
  if (core_.selected.day > length) core_.selected.day = length;
  if (dateChange_) {
    dateChange_(core_.selected);
    return;
  }
  Refresh();
}

void EventsTabs::SelectWindow(int slot) {
  const ActiveEventSlot& s = model_.SortedSlots()[static_cast<std::size_t>(slot)];
  if (s.dayText == ">>" || s.day > 31) return;
  if (selectDate_) selectDate_({model_.Year(), s.month, s.day});
}

void EventsTabs::EventEditorListBoxClickCheck(QListWidgetItem* item) {
  if (filling_) return;
  const int row = EventEditorListBox->row(item);
  std::string message;
  if (!model_.SetActive(static_cast<std::size_t>(row), item->checkState() == Qt::Checked, message)) {
    if (!message.empty()) QMessageBox::warning(Owner(), "Event Editor", Show(message));
  }
  // The list always shows the records as they are now.
  Refresh();
}

void EventsTabs::SortByDateButton2010Click() {
  model_.sortByName = false;
  Refresh();
}

void EventsTabs::SortByNameButton2010Click() {
  model_.sortByName = true;
  Refresh();
}

void EventsTabs::EventEditorListBoxClick() {
  // Edit and Delete work on the selected event only; with none selected
  // there is nothing for them to change.
  const int row = EventEditorListBox->currentRow();
  const bool selected = row >= 0 && row < static_cast<int>(model_.Records().size());
  if (selected) {
    const EventRecord& r = model_.Records()[static_cast<std::size_t>(row)];
    editorCounts_->setText(Show(EventCountsLine(model_.Active().ActiveEventCount, model_.Active().InactiveEventCount, row + 1,
                                                r.Active == "True")));
    const QString description = Show(EventDescriptionText(r));
    EventEditorListBox->setToolTip(description);
    // Two lines at most; the whole text stays in the tooltip.
    Label207->setText(Label207->fontMetrics().elidedText(description, Qt::ElideRight, Label207->width() * 2 - 20));
    Label207->setToolTip(description);
  }
  EditEventButton2010->setEnabled(selected);
  DeleteEventButton2010->setEnabled(selected);
}

void EventsTabs::NewEventButton2010Click() {
  if (model_.Schemes().chosen == 0) {
    QMessageBox::warning(Owner(), "Event Editor", "You cannot add new events to the Master Event File !!");
    return;
  }
  // Nothing is typed into a scheme that cannot be saved.
  if (model_.ReadOnly()) {
    QMessageBox::warning(Owner(), "Event Editor", Show(model_.ReadOnlyText()));
    return;
  }
  if (!form2_) {
    form2_ = new TForm2(&form_, [this](const std::optional<EventEditTarget>& edit, const EventFormInput& input) {
      std::string message;
      std::size_t saved = 0;
      if (edit && model_.Schemes().chosen != editScheme_)
        return std::string("The event scheme was switched since this event was opened; please open it again.");
      if (!model_.SaveEvent(edit, input, message, &saved)) return message.empty() ? std::string("Not saved.") : message;
      FillEditor();
      FillEventRows();
      EventEditorListBox->setCurrentRow(static_cast<int>(saved));
      return std::string();
    });
    form2_->SetCategoryIcons(categoryIcons_);
  }
  form2_->OpenNew(CivilToday().year());
}

void EventsTabs::EditEventButton2010Click() {
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= static_cast<int>(model_.Records().size())) return;
  const EventRecord& record = model_.Records()[static_cast<std::size_t>(row)];
  // A calculated event has a rule, not a date: the form has nothing to show
  // it with, so it is not opened.
  if (record.Computed == "True") return;
  if (model_.Schemes().chosen == 0) {
    QMessageBox::warning(Owner(), "Event Editor", "You cannot edit an event from the Master Event File !!");
    return;
  }
  if (model_.ReadOnly()) {
    QMessageBox::warning(Owner(), "Event Editor", Show(model_.ReadOnlyText()));
    return;
  }
  NewEventButton2010Click();  // makes the form
  editScheme_ = model_.Schemes().chosen;
  form2_->OpenEdit({static_cast<std::size_t>(row), record});
}

void EventsTabs::DeleteEventButton2010Click() {
  const int row = EventEditorListBox->currentRow();
  if (row < 0 || row >= static_cast<int>(model_.Records().size())) return;
  const bool calculated = model_.Records()[static_cast<std::size_t>(row)].Computed == "True";
  if (calculated || model_.Schemes().chosen == 0) {
    if (form2_) form2_->hide();
    QMessageBox::warning(Owner(), "Event Editor",
                         calculated ? kCalculatedEventDeleteText
                                    : "You cannot delete an event from the Master Event File !!");
    return;
  }
  const QString text = "Delete Event?\n\n" + Show(model_.Records()[static_cast<std::size_t>(row)].Name);
  if (QMessageBox::question(Owner(), "Event Editor", text) != QMessageBox::Yes) return;
  if (form2_) form2_->hide();
  std::string message;
  if (!model_.DeleteEvent(static_cast<std::size_t>(row), message)) {
    QMessageBox::warning(Owner(), "Event Editor", Show(message));
    return;
  }
  FillEditor();
  FillEventRows();
  EventEditorListBox->setCurrentRow(std::min(row, EventEditorListBox->count() - 1));
}

void EventsTabs::JvImgBtn50Click() {
  const SchemeList before = model_.Schemes();
  bool ok = false;
  const QString name = QInputDialog::getText(Owner(), "New Event Scheme", "Scheme Name", QLineEdit::Normal,
                                             "My Scheme Name", &ok);
  if (!ok) return;  // the chosen scheme stays as it was
  const SchemeChange change = orbisal::NewScheme(folder_, before, Store(name.trimmed()));
  if (!change.ok) {
    QMessageBox::warning(Owner(), "New Event Scheme", Show(change.message));
    return;
  }
  model_.SetSchemes(change.list);
  SchemeBoxChange(change.list.chosen);
}

void EventsTabs::JvImgBtn51Click() {
  const SchemeList list = model_.Schemes();
  const int scheme = SchemeBox->currentIndex();
  if (scheme == 0) {
    QMessageBox::warning(Owner(), "Rename Event Scheme", Show(orbisal::RenameScheme(folder_, list, 0, "").message));
    return;
  }
  bool ok = false;
  const QString name = QInputDialog::getText(Owner(), "Rename Event Scheme", "Scheme Name", QLineEdit::Normal,
                                             Show(list.names[static_cast<std::size_t>(scheme)]), &ok);
  if (!ok) return;
  const SchemeChange change = orbisal::RenameScheme(folder_, list, scheme, Store(name.trimmed()));
  if (!change.ok) {
    QMessageBox::warning(Owner(), "Rename Event Scheme", Show(change.message));
    return;
  }
  model_.SetSchemes(change.list);
  FillSchemes();
  FillEventRows();
}

void EventsTabs::JvImgBtn52Click() {
  const SchemeList list = model_.Schemes();
  const int scheme = SchemeBox->currentIndex();
  if (scheme == 0) {
    QMessageBox::warning(Owner(), "Delete Scheme", Show(orbisal::DeleteScheme(folder_, list, 0).message));
    return;
  }
  const QString text = "Are you sure you want to delete this scheme?\n\n" +
                       Show(list.names[static_cast<std::size_t>(scheme)]);
  if (QMessageBox::question(Owner(), "Delete Scheme", text) != QMessageBox::Yes) return;
  const SchemeChange change = orbisal::DeleteScheme(folder_, list, scheme);
  if (!change.ok) {
    QMessageBox::warning(Owner(), "Delete Scheme", Show(change.message));
    return;
  }
  model_.SetSchemes(change.list);
  SchemeBoxChange(0);
}

void EventsTabs::Report(const std::vector<std::string>& messages) {
  if (messages.empty()) return;
  QString text;
  for (const std::string& m : messages) text += Show(m) + "\n";
  QMessageBox::warning(Owner(), "Event Scheme", text.trimmed());
}

}  // namespace orbisal
