#pragma once

#include <QMainWindow>

namespace orbisal {

// The main form. It grows tab by tab.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The command that shows the main window (tray item "Orbisal 2019", tray
  // click, a second start of the program).
  void Details1Click();
  // A second copy of the program asked this one to come to the front: it is
  // shown centred for its fixed 576 x 480 frame, keeping its size.
  void ShowFromOtherInstance();

  bool programStopping = false;  // set before every halt: the show command does nothing then
  bool tabShowGuard = false;     // hidden start: the next show command keeps the window hidden
};

}  // namespace orbisal
