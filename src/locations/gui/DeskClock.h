#pragma once

// "Desktop Clock": a small borderless window with the PC time in one of its
// styles (digital in three sizes, date and time, or strips of the
// favourites' clocks). A left drag moves it (the window system's own move);
// its menu (right button) chooses the style, makes it translucent where the
// desktop composites, and saves the settings.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "locations/world/DeskClockLayout.h"
#include "locations/world/WorldClockRows.h"

class QLabel;
class QTimer;

namespace orbisal {

class TForm6 : public QWidget {
  Q_OBJECT

 public:
  // `settingsFile`: ZUDOVED.INI; `rows` gives the favourites' clock rows
  // when a strip needs them.
  TForm6(std::filesystem::path settingsFile, std::function<std::array<WorldClockRow, 8>()> rows,
         QWidget* parent = nullptr, std::function<DateTime()> now = {});

  const DeskClockSettings& Settings() const { return settings_; }
  void SetStyle(DeskClockStyle style);
  // Places the compact window by the chosen screen position.
  void Image2Click();
  bool Button6Click();  // Save
  // The one-second tick: the texts.
  void Timer1Timer();
  // The slot (1..8) shown beside home in the 2x1 strip.
  int deskClockSlot = 2;

 signals:
  // A strip clock was clicked: compare that favourite (1..8).
  void CompareRequested(int slot);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Layout();
  std::filesystem::path file_;
  std::function<std::array<WorldClockRow, 8>()> rows_;
  std::function<DateTime()> now_;
  DeskClockSettings settings_;
  QLabel* time_ = nullptr;
  QLabel* date_ = nullptr;
  std::array<QLabel*, 8> strip_{};
  QTimer* timer_ = nullptr;
};

}  // namespace orbisal
