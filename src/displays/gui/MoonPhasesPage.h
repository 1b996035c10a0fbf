#pragma once

// The Moon Phases tab: fifteen rows of phase picture, phase name, weekday,
// date and year with time, in three blocks of five, over the user's picture.
// Three buttons choose the three-month view or the yearly lists of full and
// new moons; a click on a row opens its date; the picture at the top returns
// to today (right button) or opens the month menu; the information label
// tells of the coming moons.

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "displays/MoonPhaseLayouts.h"

class QLabel;
class QPainter;
class QSlider;
class QToolButton;

namespace orbisal {

struct PictureToKeep;

class MoonPhasesPage : public QWidget {
  Q_OBJECT

 public:
  MoonPhasesPage(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

  void SetHome(const RiseSetSettings& home) { home_ = home; }
  void SetBackground(const QPixmap& picture);
  // What a helper thread makes of a background file.
  struct BackgroundRead {
    std::filesystem::path file;  // empty when none decoded
    QImage decoded;              // as decoded
    // For a picture the window's pixmaps keep as it is: the picture and its
    // brightened and stretched copies, as SetBackground and the paint make
    // them; null otherwise.
    QImage source, shown, stretched;
    int brightness = 0;
  };
  // A background being read: its result, and the helper thread, which
  // goes on to write the decoded pixels' cache file once the result is
  // given (joined when this goes).
  class BackgroundReading {
   public:
    BackgroundReading() = default;
    BackgroundReading(BackgroundReading&& other) noexcept = default;
    BackgroundReading& operator=(BackgroundReading&& other) noexcept;
    ~BackgroundReading();
    bool valid() const { return result.valid(); }

   private:
    friend class MoonPhasesPage;
    std::future<BackgroundRead> result;
    std::thread thread;
  };
  // The background from the first of `files` that decodes, its decoded
  // pixels kept in `cacheFolder` between starts (ReadCachedPicture): read,
  // brightened by `brightness` and stretched to `coming` (the size the page
  // will be shown at) at `ratio` on a helper thread, or here when no thread
  // can be had. Call it on the GUI thread.
  static BackgroundReading StartReading(std::vector<std::filesystem::path> files,
                                        const std::filesystem::path& cacheFolder, QSize coming, qreal ratio,
                                        int brightness);
  // The brightness the bar shows for a setting.
  static int ShownBrightness(int setting);
  // The background being read, taken at the page's next paint or next change
  // of the background or brightness: the same pixels as SetBackground with
  // the picture read here; shown at another size than the one it was
  // stretched to, the paint stretches the picture itself. When none decodes
  // the background stays.
  void ReadBackground(BackgroundReading reading);
  void ReadBackground(std::vector<std::filesystem::path> files, const std::filesystem::path& cacheFolder,
                      QSize coming);
  // Whether a background is being read, and the file of the one last read.
  bool ReadingBackground() const { return reading_.valid(); }
  const std::filesystem::path& BackgroundFile() const { return backgroundFile_; }
  // Waits for the background being read and shows it.
  void TakeReadBackground();
  // The picture's brightness, -75..75 (the brightness bar follows).
  void SetBrightness(int brightness);
  int Brightness() const;
  // "View Brightness Controls": shows or hides the bar and its value.
  void Image22Click();

  // The three layouts, for the selected month and year.
  void MoonPhaseDisplayBX(int year, int month);
  void MoonPhaseDisplayC_2014X(int year);
  void MoonPhaseDisplayD_2014X(int year);

  // The view buttons: the three-month view, the new moon and the full moon lists.
  void AllPhasesButtonClick();
  void NewMoonPhasesButtonClick();
  void FullMoonPhasesButtonClick();
  // A press on the top picture: right button today, others the month menu.
  void Image8MouseDown(Qt::MouseButton button, QPoint screenPoint);

  const MoonPhasesTab& Tab() const { return tab_; }

  // What the page asks of the rest of the program.
  std::function<void(CivilDate)> openDate;        // a row's date, on the Calendar tab
  std::function<void()> returnToToday;            // right button on the top picture
  std::function<void(QPoint)> showMonthMenu;      // other buttons, at that screen point
  std::function<CivilDate()> selectedDate;        // the Calendar tab's date
  std::function<std::string()> fridayMessage;     // right-button text of the information label
  std::function<void(const std::string&)> report; // a picture that does not load
  std::function<void(int)> brightnessChanged;     // the bar moved (for the settings)
  std::function<void()> brightnessControlsClicked;  // after "View Brightness Controls"

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Row {
    QLabel* picture = nullptr;
    QLabel* name = nullptr;
    QLabel* weekday = nullptr;
    QLabel* date = nullptr;
    QLabel* yearAndTime = nullptr;
  };
  enum class View { ThreeMonths, FullMoons, NewMoons };

  void Show(View view);
  // The picture as the background, brightened; and the brightened copy
  // made again when the brightness changed.
  void ShowBackground(const QPixmap& picture);
  void Brighten();
  // Takes a background read on the helper thread; whether it changed the
  // background.
  bool TakeRead();
  void FillRows(bool yearList);
  // Sized to its text, the right edge kept at `right` (or the left at
  // `left`), never left of `minLeft`: the desktop's fonts can be wider than
  // the layout's design. Returns the label's right edge.
  int Place(QLabel* label, const std::string& text, int y, int right, int extra, int left = -1, int minLeft = 0);
  void RowClicked(int n);
  void InformationPressed(Qt::MouseButton button);
  const QPixmap& Picture(const std::string& path);
  // The picture at a row's size, made once (the rows show the same few
  // phases again and again).
  const QPixmap& RowPicture(const std::string& path);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The background stretched over the page as `painter` draws it, or null
  // where it is not painted at whole device pixels.
  const QPixmap* ScaledBackground(const QPainter& painter);

  std::filesystem::path folder_;
  RiseSetSettings home_;
  MoonPhasesTab tab_;
  std::array<Row, 15> rows_{};
  std::map<const QObject*, int> rowOf_;  // each row's labels, to its number (1..15)
  QPixmap background_;
  QImage backgroundSource_;  // as read, before the brightness
  std::optional<int> backgroundBrightness_;  // the brightness background_ was made with
  static BackgroundRead Read(const std::vector<std::filesystem::path>& files, const std::filesystem::path& cacheFolder,
                          int brightness, QSize stretchTo, int ratio, bool pixmapsKeepRgb32, PictureToKeep& keep);
  BackgroundReading reading_;
  std::filesystem::path backgroundFile_;
  QPixmap scaledBackground_;                 // background_ at the page's size
  qint64 scaledFrom_ = 0;                    // the cacheKey of the background_ it shows
  QToolButton* image22_ = nullptr;
  QSlider* trackBar3_ = nullptr;
  QLabel* dxfLabel16_ = nullptr;
  QLabel* todayPicture_ = nullptr;
  QLabel* information_ = nullptr;
  std::map<std::string, QPixmap> pictures_;
  std::map<std::string, QPixmap> rowPictures_;
  QFont measuredFont_;               // the font the widths are for
  std::map<QString, int> widths_;    // each text's advance in it
  View view_ = View::ThreeMonths;
};

}  // namespace orbisal
