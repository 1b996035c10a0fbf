#pragma once

// The Options tab's appearance controls: the calendar font and size, the
// saved schemes, the preview's two caption lines with their colour grid and
// colour dialog, the three header pictures with their brightness, the own
// calendar picture, the nature pack and the clock colours. The decisions are
// CalendarAppearance's; this panel shows them and passes the user's choices.

#include "astronomy/calendar/MonthGrid.h"
#include "core/options/Appearance.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace orbisal {

class AppearancePanel : public QWidget {
  Q_OBJECT
 public:
  AppearancePanel(CalendarAppearance& appearance, QWidget* parent = nullptr);

  // Controls from the appearance in force (no handler runs).
  void ShowAppearance();
  void RefreshSchemeList(int selectSlot);
  // The preview's two lines in their colours.
  void PaintPreview(ColourGroup group, bool text, BgrColour colour);
  // The pictures' thumbnails, already fitted to kThumbnailBox with their
  // proportions kept, smoothly (as the picture cache keeps them).
  void ShowThumbnail(HeaderPicture picture, const QImage& thumbnail, int brightness);
  void ShowOwnPicture(const QImage& thumbnail, bool own);
  // The preview month: its 42 cells as the Calendar tab laid them out, on
  // white; and its seven weekday headings.
  void PrefCalDisplay(const MonthGridCells& cells);
  void SetWeekdayHeadings(const std::array<std::string, 7>& headings);
  // The grid labels take the calendar font.
  void SetGridFont(const QFont& font);
  // The calendar font's list, made when first asked for or before the panel
  // is first shown (until then a stand-in that measures as it does holds its
  // place).
  QFontComboBox* FontList();
  void setVisible(bool visible) override;

  QFontComboBox* ComboBox1 = nullptr;  // null until FontList() made it
  QSpinBox* Edit1 = nullptr;
  QPushButton* Button3 = nullptr;  // Save Scheme
  QComboBox* ComboBox3 = nullptr;  // saved schemes
  QLabel* Label70 = nullptr;       // preview date line
  QLabel* Label71 = nullptr;       // preview rise and set line
  QWidget* ColorGrid2 = nullptr;
  QPushButton* SaveColourButton2 = nullptr;
  std::array<QToolButton*, 3> thumbnails{};  // Thumbnail2, ThumbNail1, Thumbnail3
  std::array<QSlider*, 3> trackBars{};       // OptionsTrackBar1, OptionsTrackBar3, TrackBar4
  std::array<QLabel*, 3> brightnessLabels{};  // OptionsLabel15, OptionsLabel16, dxfLabel17
  QToolButton* ThumbNail0 = nullptr;
  QLabel* Label10 = nullptr;
  QComboBox* ComboBox6 = nullptr;   // nature pack
  QComboBox* ComboBox8 = nullptr;   // clock faces
  QComboBox* ComboBox20 = nullptr;  // clock hands
  std::array<QLabel*, 7> headings{};  // Label282, Label288, ... Label322
  std::array<QLabel*, 42> cells{};

  // Dialogs (tests replace them): a JPEG file, a colour, a yes/no question.
  std::function<std::string(const char* title)> choosePicture;
  std::function<std::optional<BgrColour>(BgrColour start)> chooseColour;
  std::function<bool(const char* question)> ask;
  std::function<void(const std::string& text)> showError;

  // A press on a colour band (target 1 to 4; 0 keeps the target chosen
  // last): the right button opens the colour dialog for the band's
  // background, the left shows the colour grid.
  void ChangeBackground1Colour(int target, Qt::MouseButton button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PictureThumbnailClick(HeaderPicture picture);
  void OwnPictureClick();
  CalendarAppearance& look_;
  QGridLayout* fontGrid_ = nullptr;
  QWidget* fontListStandIn_ = nullptr;
  QString fontShown_;  // the calendar font the controls last showed
  std::array<QImage, 3> thumbnails_;  // without their brightness
};

// The box a picture's thumbnail is fitted to, its proportions kept (twice
// the thumbnail buttons' icon size of 72 x 48).
inline constexpr QSize kThumbnailBox{144, 96};

QColor ToQColor(BgrColour colour);
BgrColour FromQColor(const QColor& colour);
// The cells of a month as the preview shows it before the Calendar tab
// sends its own: the days of the month in black, Saturday and Sunday in
// red, the days of the months around it in silver.
MonthGridCells PreviewMonthCells(int year, int month, bool weekStartsSunday);

// The picture with its brightness step applied to every colour byte.
QImage WithBrightness(const QImage& picture, int value);

}  // namespace orbisal
