#pragma once

// The screen magnifier `TForm11`, "Zoom": a small window above the others
// showing the screen around the cursor enlarged 2 to 8 times, every 25 ms
// while it is shown. With the cursor over the window itself it shows its
// settings (the zoom slider and "Show crosshair") instead.
//
// Reading the screen outside our own windows needs an X11 session: under
// Wayland a program sees only its own windows, so there the opener says so
// and makes no window.

#include <functional>

#include <QPixmap>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

namespace orbisal::tools {

class TForm11 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);

  // One refresh: the settings with the cursor over the window, else the
  // magnified screen around it.
  void Timer11Timer();
  // The same with the cursor, the screen's size and its reader given
  // (tests pass a picture of their own).
  using ScreenReader = std::function<QPixmap(const QRect& area)>;
  void Refresh(const QPoint& cursor, const QSize& screenSize, const ScreenReader& read);

  QWidget* Panel11 = nullptr;
  QLabel* Image11 = nullptr;
  QSlider* Slider = nullptr;
  QCheckBox* cbSrediste = nullptr;
  QTimer* timer11 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Escape closes it, as it does a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* groupBox11_ = nullptr;
};

// Whether this session lets the program read the whole screen.
bool ScreenGrabAvailable();
inline constexpr const char* kZoomUnavailableText =
    "The Zoom function needs an X11 session: under Wayland a program cannot read the screen outside its own "
    "windows.";

// The opener for the Sundial tab's button `SpeedButton15`: makes the window
// on first use and shows it; without a screen to read, the box above.
void SpeedButton15Click(QWidget& owner);

}  // namespace orbisal::tools
