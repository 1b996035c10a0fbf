/*
 * Builds the calendar appearance controls and connects them to the appearance object look_, which
 * holds the values. User changes go from widget signals to look_; ShowAppearance goes the other
 * way and fills the widgets with signals blocked, so that showing a value is not taken for a
 * change. The preview and thumbnail methods draw what they are given. The font list is made late,
 * by FontList, and ComboBox1 is null until then. File, colour and message dialogs are called
 * through function members that the constructor sets.
 */
#include "core/gui/AppearancePanel.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/OptionsLists.h"
#include "platform/qt/KeptPaint.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <optional>

namespace orbisal {

// The red byte is the lowest one: 0x0000FF becomes QColor(255, 0, 0) and 0x800000 becomes
// QColor(0, 0, 128).
QColor ToQColor(BgrColour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The alpha value is dropped, as BgrColour has no place for it here.
BgrColour FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QImage WithBrightness(const QImage& picture, int value) {
  if (picture.isNull()) return picture;
  // This format has exactly three bytes per pixel, which the byte count of width * 3 below relies
  // on. Any transparency in the picture is lost.
  const QImage source = picture.convertToFormat(QImage::Format_RGB888);
  QImage target(source.size(), QImage::Format_RGB888);
  for (int y = 0; y < source.height(); ++y) {
    // Done row by row because QImage pads its rows to a multiple of four bytes: a row 5 pixels
    // wide has 15 colour bytes in 16. The padding is not part of the count.
    ApplyBrightness(source.constScanLine(y), target.scanLine(y), static_cast<std::size_t>(source.width()) * 3, value);
  }
  return target;
}

// Lays the month out over six weeks, with the ends of the neighbouring months around it. Example:
// a 30-day month after a 31-day one, with FirstWeekday 5 and the week starting on Monday, has a
// lead of 5. Cell 0 gives day -4 and shows 31 - 4 = 27, cell 5 shows 1, and cell 35 gives day 31
// and shows 31 - 30 = 1.
MonthGridCells PreviewMonthCells(int year, int month, bool weekStartsSunday) {
  const MonthGridData grid = GetMonthGrid(month, year, weekStartsSunday);
  // A week that starts on Sunday moves each date one column to the right; the remainder brings a
  // Sunday, 6 + 1, back to column 0.
  const int lead = (grid.FirstWeekday + (weekStartsSunday ? 1 : 0)) % 7;
  MonthGridCells out;
  // 42 cells are enough for any month: a lead of at most 6 and 31 days need 37.
  for (int k = 0; k < 42; ++k) {
    MonthGridCell& cell = out[static_cast<std::size_t>(k)];
    const int day = k - lead + 1;
    // Day 0 is the last day of the previous month, so the sum needs no further correction.
    if (day < 1) {
      cell.DayText = std::to_string(grid.PrevMonthLength + day);
      cell.Colour = kGridOtherMonthColour;
    } else if (day > grid.MonthLength) {
      cell.DayText = std::to_string(day - grid.MonthLength);
      cell.Colour = kGridOtherMonthColour;
    } else {
      cell.DayText = std::to_string(day);
      const int column = k % 7;  // 0 = Monday, or Sunday when the week starts on Sunday
      const bool weekend = weekStartsSunday ? column == 0 || column == 6 : column >= 5;
      cell.Colour = weekend ? kGridWeekendColour : kGridWeekdayColour;
    }
  }
  return out;
}

namespace {

QIcon Swatch(BgrColour colour) {
  QPixmap pixmap(16, 11);
  pixmap.fill(ToQColor(colour));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // A one-pixel outline covers one pixel more than the given width and height, so 15 by 10 frames
  // the 16 by 11 pixmap exactly.
  painter.drawRect(0, 0, 15, 10);
  return QIcon(pixmap);
}

// The swatches of one panel, each colour's drawn once: the two clock lists
// and the colour grid share most of theirs.
class Swatches {
 public:
  // The returned reference stays valid while more colours are added, because a std::map does not
  // move its entries. It ends with the Swatches object.
  const QIcon& Of(BgrColour colour) {
    auto it = icons_.find(colour);
    if (it == icons_.end()) it = icons_.emplace(colour, Swatch(colour)).first;
    return it->second;
  }

 private:
  std::map<BgrColour, QIcon> icons_;
};

// Items stand in the order of ReportColours, and their index is what the clock settings store and
// pass back. Reordering that table would change the meaning of a chosen index.
QComboBox* ColourList(const char* name, Swatches& swatches) {
  auto* box = new OptionsListBox;
  box->setObjectName(name);
  for (const ReportColour& colour : ReportColours) box->addItem(swatches.Of(colour.value), colour.name);
  return box;
}

// The tables below are read with one index k, so entry k must belong to the same picture in all of
// them.
constexpr const char* kThumbnailNames[3] = {"Thumbnail2", "ThumbNail1", "Thumbnail3"};
// The Events and Moon Phases tabs have brightness bars of their own
// (`TrackBar1` with `dxfLabel15`, `TrackBar3` with `dxfLabel16`); these are
// their copies here, and the Astronomy picture's only bar.
constexpr const char* kTrackBarNames[3] = {"OptionsTrackBar1", "OptionsTrackBar3", "TrackBar4"};
constexpr const char* kValueLabelNames[3] = {"OptionsLabel15", "OptionsLabel16", "dxfLabel17"};
constexpr const char* kPictureCaptions[3] = {"Events", "Moon Phases", "Astronomy"};
// ShowThumbnail finds its button from the enum's number, while the constructor uses the position
// in this table. The order here must therefore match the values of HeaderPicture.
constexpr HeaderPicture kPictures[3] = {HeaderPicture::Events, HeaderPicture::MoonPhases, HeaderPicture::Astronomy};

// The 16 colours of the grid, 8 by 2.
constexpr BgrColour kGridColours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                        0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The button is made without a parent; the layout it is added to gives it one, and with it an
// owner.
QToolButton* Thumbnail(const char* name) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIconSize(QSize(72, 48));
  button->setFixedSize(80, 56);
  button->setAutoRaise(false);
  return button;
}

}  // namespace

AppearancePanel::AppearancePanel(CalendarAppearance& appearance, QWidget* parent)
    : QWidget(parent), look_(appearance) {
  setObjectName("AppearancePanel");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // Needed only while the widgets are built: they keep their own QIcon copies, which share the
  // drawn pixmaps.
  Swatches swatches;

  // Font and schemes, with the preview's two lines.
  auto* fonts = new OptionsGroupBox("Calendar Font");
  fonts->setObjectName("FontGroup");
  auto* fontGrid = new QGridLayout(fonts);
  fontGrid_ = fontGrid;
  // Holds the font list's cell in the grid until FontList puts the real list there.
  fontListStandIn_ = new FontListStandIn;
  Edit1 = new KeptSpinBox;
  Edit1->setObjectName("Edit1");
  Edit1->setRange(kMinCalendarFontSize, kMaxCalendarFontSize);
  Edit1->setToolTip("Change Font Size");
  Button3 = new QPushButton("Save Scheme");
  Button3->setObjectName("Button3");
  Button3->setToolTip("Save Calendar Appearance");
  ComboBox3 = new OptionsListBox;
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->setToolTip("Select Calendar Font");
  ComboBox3->setPlaceholderText("Saved schemes");
  fontGrid->addWidget(fontListStandIn_, 0, 0);
  fontGrid->addWidget(Edit1, 0, 1);
  fontGrid->addWidget(ComboBox3, 1, 0);
  fontGrid->addWidget(Button3, 1, 1);
  Label70 = new OptionsLabel("Saturday, 1st June 2002");
  Label70->setObjectName("Label70");
  Label71 = new OptionsLabel("Moonrise: 07:53, Moonset: 19:49");
  Label71->setObjectName("Label71");
  for (QLabel* line : {Label70, Label71}) {
    line->setAutoFillBackground(true);
    line->setAlignment(Qt::AlignCenter);
    line->setMargin(3);
    line->setToolTip("Left click: text colour; right click: background colour");
    // QLabel has no click signal, so presses on the two preview lines are caught in eventFilter.
    line->installEventFilter(this);
  }
  fontGrid->addWidget(Label70, 2, 0, 1, 2);
  fontGrid->addWidget(Label71, 3, 0, 1, 2);
  ColorGrid2 = new QWidget;
  ColorGrid2->setObjectName("ColorGrid2");
  auto* gridLayout = new QGridLayout(ColorGrid2);
  gridLayout->setSpacing(2);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < 16; ++k) {
    auto* cell = new QToolButton;
    cell->setObjectName(QString("ColourCell%1").arg(k));
    cell->setIcon(swatches.Of(kGridColours[k]));
    cell->setFixedSize(22, 18);
    // The colour goes to whichever target look_ has at the time of the click, which
    // ChangeBackground1Colour sets from the preview line that was pressed.
    connect(cell, &QToolButton::clicked, this, [this, k] {
      look_.ColourGridClick(kGridColours[k]);
    });
    gridLayout->addWidget(cell, k / 8, k % 8);
  }
  SaveColourButton2 = new QPushButton("Save Font Colour");
  SaveColourButton2->setObjectName("SaveColourButton2");
  fontGrid->addWidget(ColorGrid2, 4, 0);
  fontGrid->addWidget(SaveColourButton2, 4, 1);
  // The colour grid and its button stay hidden until a left click on a preview line.
  ColorGrid2->hide();
  SaveColourButton2->hide();
  auto* preview = new QWidget;
  preview->setObjectName("PreviewGrid");
  auto* previewGrid = new QGridLayout(preview);
  previewGrid->setSpacing(1);
  static const char* const kHeadingNames[7] = {"Label282", "Label288", "Label294", "Label300",
                                                "Label306", "Label312", "Label322"};
  for (int k = 0; k < 7; ++k) {
    headings[k] = new OptionsLabel;
    headings[k]->setObjectName(kHeadingNames[k]);
    headings[k]->setAlignment(Qt::AlignCenter);
    previewGrid->addWidget(headings[k], 0, k);
  }
  for (int k = 0; k < 42; ++k) {
    cells[k] = new OptionsLabel;
    cells[k]->setObjectName(QString("PreviewDay%1").arg(k + 1));
    cells[k]->setAlignment(Qt::AlignCenter);
    cells[k]->setAutoFillBackground(true);
    // Row 0 holds the headings, so cell 8 goes to row 1 + 1 = 2 and column 1.
    previewGrid->addWidget(cells[k], 1 + k / 7, k % 7);
  }
  fontGrid->addWidget(preview, 5, 0, 1, 2);
  fontGrid->setColumnStretch(0, 1);
  column->addWidget(fonts);

  // Pictures.
  auto* pictures = new OptionsGroupBox("Pictures");
  pictures->setObjectName("PicturesGroup");
  auto* pictureGrid = new QGridLayout(pictures);
  for (int k = 0; k < 3; ++k) {
    thumbnails[k] = Thumbnail(kThumbnailNames[k]);
    thumbnails[k]->setToolTip(QString("Choose the %1 picture").arg(kPictureCaptions[k]));
    trackBars[k] = new QSlider(Qt::Horizontal);
    trackBars[k]->setObjectName(kTrackBarNames[k]);
    trackBars[k]->setRange(-75, 75);
    trackBars[k]->setToolTip("Brightness");
    // Agrees with the slider's starting value of 0, for which no signal is sent.
    brightnessLabels[k] = new OptionsLabel("[0]");
    brightnessLabels[k]->setObjectName(kValueLabelNames[k]);
    brightnessLabels[k]->setAlignment(Qt::AlignCenter);
    pictureGrid->addWidget(new OptionsLabel(kPictureCaptions[k]), 0, k, Qt::AlignHCenter);
    pictureGrid->addWidget(thumbnails[k], 1, k, Qt::AlignHCenter);
    pictureGrid->addWidget(trackBars[k], 2, k);
    pictureGrid->addWidget(brightnessLabels[k], 3, k);
    const HeaderPicture picture = kPictures[k];
    connect(thumbnails[k], &QToolButton::clicked, this, [this, picture] { PictureThumbnailClick(picture); });
    // The thumbnail is drawn again from the stored picture, which has no brightness applied.
    // Moving the bar to 20 and then to 10 thus gives 10, not 30.
    connect(trackBars[k], &QSlider::valueChanged, this, [this, k](int value) {
      look_.BrightnessChanged(kPictures[k], value);
      brightnessLabels[k]->setText(QString("[%1]").arg(value));
      ShowThumbnail(kPictures[k], thumbnails_[k], value);
    });
  }
  Label10 = new OptionsLabel("Calendar Image");
  Label10->setObjectName("Label10");
  ThumbNail0 = Thumbnail("ThumbNail0");
  ThumbNail0->setToolTip("Use a picture of your own on the Calendar tab");
  ComboBox6 = new OptionsListBox;
  ComboBox6->setObjectName("ComboBox6");
  ComboBox6->addItems({"Nature 1", "Nature 2", "Nature 3"});
  ComboBox6->setToolTip("Change Nature Pack");
  pictureGrid->addWidget(Label10, 0, 3, Qt::AlignHCenter);
  pictureGrid->addWidget(ThumbNail0, 1, 3, Qt::AlignHCenter);
  pictureGrid->addWidget(ComboBox6, 2, 3);
  connect(ThumbNail0, &QToolButton::clicked, this, &AppearancePanel::OwnPictureClick);
  column->addWidget(pictures);

  // Clock colours.
  auto* clocks = new OptionsGroupBox("Clock Colours");
  clocks->setObjectName("ClockColoursGroup");
  auto* clockRow = new QHBoxLayout(clocks);
  ComboBox8 = ColourList("ComboBox8", swatches);
  ComboBox20 = ColourList("ComboBox20", swatches);
  clockRow->addWidget(new OptionsLabel("Face:"));
  clockRow->addWidget(ComboBox8, 1);
  clockRow->addWidget(new OptionsLabel("Hands:"));
  clockRow->addWidget(ComboBox20, 1);
  column->addWidget(clocks);

  // A cancelled dialog gives an empty string, which the callers take as no choice.
  choosePicture = [this](const char* title) {
    return QFileDialog::getOpenFileName(this, title, QString(), "JPEG files (*.jpg *.jpeg)").toStdString();
  };
  // An optional is needed because black is 0: a cancelled dialog must differ from a chosen black.
  chooseColour = [this](BgrColour start) -> std::optional<BgrColour> {
    const QColor chosen = QColorDialog::getColor(ToQColor(start), this);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
  };
  ask = [this](const char* question) {
    return QMessageBox::question(this, kProgramTitle, question) == QMessageBox::Yes;
  };
  showError = [this](const std::string& text) {
    QMessageBox::critical(this, kProgramTitle, QString::fromStdString(text));
  };

  connect(Edit1, &QSpinBox::valueChanged, this, [this](int size) { look_.FontSizeChanged(size); });
  // The slot that SaveScheme returns is selected in the rebuilt list; 0 leaves nothing selected.
  connect(Button3, &QPushButton::clicked, this, [this] { RefreshSchemeList(look_.SaveScheme()); });
  connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
    // The slot is read from the item's data, where RefreshSchemeList put it; the position in the
    // list need not be the same number.
    const int slot = ComboBox3->itemData(index).toInt();
    look_.ChooseScheme(slot);
    // FontList() makes the font list if there is none yet, so ComboBox1 can be used on the next
    // line. The blockers keep the scheme's font and size from going back to look_ as two separate
    // user changes.
    const QSignalBlocker a(FontList()), b(Edit1);
    ComboBox1->setCurrentFont(QFont(QString::fromStdString(look_.fontName())));
    Edit1->setValue(look_.fontSize());
  });
  // Only closes the grid: the colour already went to look_ when its cell was clicked.
  connect(SaveColourButton2, &QPushButton::clicked, this, [this] {
    ColorGrid2->hide();
    SaveColourButton2->hide();
  });
  connect(ComboBox6, &QComboBox::activated, this, [this](int index) {
    // The list counts from 0 and the nature packs from 1. If look_ refuses the pack, the list
    // returns to the one still in use.
    if (!look_.NaturePackChanged(index + 1)) {
      const QSignalBlocker block(ComboBox6);
      ComboBox6->setCurrentIndex(look_.NaturePack() - 1);
    }
  });
  connect(ComboBox8, &QComboBox::activated, this, [this](int index) { look_.ClockFaceChanged(index); });
  connect(ComboBox20, &QComboBox::activated, this, [this](int index) { look_.ClockHandsChanged(index); });
  // Offers the label's own palette colours to look_. This must come before ShowAppearance, which
  // paints look_'s colours over that palette.
  look_.SeedUnsetColours(FromQColor(Label70->palette().color(QPalette::WindowText)),
                         FromQColor(Label70->palette().color(QPalette::Window)));
  ShowAppearance();
}

void AppearancePanel::ShowAppearance() {
  {
    // ComboBox1 may still be null here; QSignalBlocker accepts a null pointer and then does
    // nothing.
    const QSignalBlocker a(ComboBox1), b(Edit1);
    // A font list made later starts from this font.
    if (!look_.fontName().empty()) {
      fontShown_ = QString::fromStdString(look_.fontName());
      if (ComboBox1) ComboBox1->setCurrentFont(QFont(fontShown_));
    }
    Edit1->setValue(look_.fontSize());
  }
  // Slot 0 stands for no scheme, so the list shows its placeholder text.
  RefreshSchemeList(0);
  PaintPreview(ColourGroup::Top, true, look_.TopTextColour);
  PaintPreview(ColourGroup::Top, false, look_.TopBackColour);
  PaintPreview(ColourGroup::Bottom, true, look_.BottomTextColour);
  PaintPreview(ColourGroup::Bottom, false, look_.BottomBackColour);
  for (int k = 0; k < 3; ++k) {
    // With the signal blocked, the valueChanged handler does not run, so the label is set by hand
    // below. The thumbnail is not redrawn here.
    const QSignalBlocker block(trackBars[k]);
    const int value = look_.Brightness(kPictures[k]);
    trackBars[k]->setValue(value);
    brightnessLabels[k]->setText(QString("[%1]").arg(value));
  }
  const QSignalBlocker a(ComboBox6), b(ComboBox8), c(ComboBox20);
  ComboBox6->setCurrentIndex(look_.NaturePack() - 1);
  ComboBox8->setCurrentIndex(look_.ClockFace());
  ComboBox20->setCurrentIndex(look_.ClockHands());
  Label10->setText(look_.UsesOwnPicture() ? "Calendar Image-Own" : "Calendar Image");
}

// Makes the font list on the first call and returns the same one afterwards. Code that needs the
// list to exist must call this instead of reading ComboBox1.
QFontComboBox* AppearancePanel::FontList() {
  if (ComboBox1) return ComboBox1;
  ComboBox1 = new QFontComboBox;
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setToolTip("Select Calendar Font");
  if (!fontShown_.isEmpty()) ComboBox1->setCurrentFont(QFont(fontShown_));
  // Connected only after the starting font is set, so that font does not reach look_ as a change.
  connect(ComboBox1, &QFontComboBox::currentFontChanged, this,
          [this](const QFont& font) { look_.FontNameChanged(font.family().toStdString()); });
  // In the stand-in's place, with its hints, its focus policy and its turn
  // in the focus chain: the group lies and tabs as it did.
  ComboBox1->setFocusPolicy(fontListStandIn_->focusPolicy());
  delete fontGrid_->replaceWidget(fontListStandIn_, ComboBox1);
  QWidget::setTabOrder(fontListStandIn_, ComboBox1);
  delete fontListStandIn_;
  fontListStandIn_ = nullptr;
  return ComboBox1;
}

void AppearancePanel::setVisible(bool visible) {
  // Made while the panel is still hidden, so that it shows with its group.
  if (visible) FontList();
  QWidget::setVisible(visible);
}

// Rebuilds the list from look_ and selects the entry with the given slot. Signals are blocked so
// that clearing and filling do not look like choices.
void AppearancePanel::RefreshSchemeList(int selectSlot) {
  const QSignalBlocker block(ComboBox3);
  ComboBox3->clear();
  for (const SchemeEntry& entry : look_.SchemeList()) {
    ComboBox3->addItem(QString::fromStdString(entry.text), entry.slot);
    if (entry.slot == selectSlot) ComboBox3->setCurrentIndex(ComboBox3->count() - 1);
  }
  // QComboBox can select the first item added to an empty list by itself, so no selection has to
  // be set explicitly, after the filling.
  if (selectSlot == 0) ComboBox3->setCurrentIndex(-1);
}

void AppearancePanel::PaintPreview(ColourGroup group, bool text, BgrColour colour) {
  QLabel* line = group == ColourGroup::Top ? Label70 : Label71;
  // Changes one role in a copy of the current palette, so text and background can be painted by
  // separate calls without undoing each other.
  QPalette palette = line->palette();
  palette.setColor(text ? QPalette::WindowText : QPalette::Window, ToQColor(colour));
  line->setPalette(palette);
}

void AppearancePanel::PrefCalDisplay(const MonthGridCells& monthCells) {
  for (std::size_t k = 0; k < monthCells.size(); ++k) {
    QLabel* cell = cells[k];
    cell->setText(QString::fromStdString(monthCells[k].DayText));
    QPalette palette = cell->palette();
    palette.setColor(QPalette::WindowText, ToQColor(static_cast<BgrColour>(monthCells[k].Colour)));
    // The background shows only because the constructor turned on autoFillBackground for these
    // cells.
    palette.setColor(QPalette::Window, Qt::white);
    cell->setPalette(palette);
  }
}

void AppearancePanel::SetWeekdayHeadings(const std::array<std::string, 7>& texts) {
  for (std::size_t k = 0; k < texts.size(); ++k) headings[k]->setText(QString::fromStdString(texts[k]));
}

void AppearancePanel::SetGridFont(const QFont& font) {
  for (QLabel* label : headings) label->setFont(font);
  for (QLabel* label : cells) label->setFont(font);
}

void AppearancePanel::ShowThumbnail(HeaderPicture picture, const QImage& thumbnail, int brightness) {
  const int k = static_cast<int>(picture);
  // The brightness bar passes the stored picture itself, and then there is nothing to copy. Any
  // other picture replaces the stored one, unadjusted, so later brightness changes start from it.
  if (&thumbnail != &thumbnails_[k]) thumbnails_[k] = thumbnail;
  thumbnails[k]->setIcon(QPixmap::fromImage(WithBrightness(thumbnails_[k], brightness)));
}

void AppearancePanel::ShowOwnPicture(const QImage& thumbnail, bool own) {
  ThumbNail0->setIcon(QPixmap::fromImage(thumbnail));
  Label10->setText(own ? "Calendar Image-Own" : "Calendar Image");
}

// Presses of any button on the two preview lines are consumed here, with target 3 for the upper
// line and 4 for the lower. Other events pass on to the base class.
bool AppearancePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == Label70 || watched == Label71)) {
    ChangeBackground1Colour(watched == Label70 ? 3 : 4, static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void AppearancePanel::ChangeBackground1Colour(int target, Qt::MouseButton button) {
  // A target of 0 or less keeps the one chosen before.
  if (target > 0) look_.ColourTarget = target;
  if (button == Qt::RightButton) {
    // The dialog opens on the present background colour of the line that the target belongs to.
    const BgrColour start =
        GroupOfTarget(look_.ColourTarget) == ColourGroup::Top ? look_.TopBackColour : look_.BottomBackColour;
    // A cancelled dialog, or no chooseColour at all, leaves the colour as it is. The test is on
    // the optional, so black counts as a choice.
    if (const auto chosen = chooseColour ? chooseColour(start) : std::nullopt) look_.ColourDialogChosen(*chosen);
  } else if (button == Qt::LeftButton) {
    ColorGrid2->show();
    SaveColourButton2->show();
  }
}

// An empty file name ends the call without a message; the error box appears only when look_
// refuses the file.
void AppearancePanel::PictureThumbnailClick(HeaderPicture picture) {
  const std::string file = choosePicture ? choosePicture("Choose a header picture") : std::string();
  if (file.empty()) return;
  if (!look_.HeaderPictureChosen(picture, file)) showError(kNotAPictureText);
}

void AppearancePanel::OwnPictureClick() {
  // Anything but Yes, including no ask function, turns the user's own picture off. Yes followed by
  // a cancelled file dialog changes nothing, so a picture already in use stays.
  if (!ask || !ask("Do you wish to use a user-defined calendar image?")) {
    look_.OwnCalendarPictureOff();
    Label10->setText("Calendar Image");
    return;
  }
  const std::string file = choosePicture ? choosePicture("Choose your calendar picture") : std::string();
  if (file.empty()) return;
  // Success changes no widget in this method; the icon and the "Own" caption are set by
  // ShowOwnPicture.
  if (!look_.OwnCalendarPictureChosen(file)) showError(kNotAPictureText);
}

}  // namespace orbisal
