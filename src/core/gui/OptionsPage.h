#pragma once

// The Options tab's widgets: the switch groups built from OptionSwitches(),
// the chime, start page, statistics, horoscope, mini-calendar, distance and
// twilight choices, and the save button. The widgets only show the settings
// and pass the user's changes to OptionsTab, which decides.

#include "core/options/OptionsTab.h"

#include <QSizePolicy>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

namespace orbisal {

struct ProgramCore;
class TForm1;

class OptionsPage : public QWidget {
  Q_OBJECT
 public:
  OptionsPage(OptionsTab& tab, QWidget* parent = nullptr);

  // Every control from the settings (the program's own update: no handler runs).
  void ShowSettings();
  // The page was shown: the statistics picker's date is taken again, once
  // the page has been painted.
  void PageShown();

  QCheckBox* Switch(const std::string& control) const;
  QComboBox* ChimeComboBox = nullptr;
  QPushButton* SoundButton = nullptr;
  QComboBox* PageSelector = nullptr;
  QRadioButton* CurrentdateButton1 = nullptr;
  QRadioButton* CurrentDateButton2 = nullptr;
  QDateEdit* DateTimePicker2 = nullptr;
  QComboBox* HoroscopeList = nullptr;
  QComboBox* MiniCalendarBox = nullptr;
  QComboBox* DistanceBox = nullptr;
  QComboBox* TwilightBox = nullptr;
  QPushButton* BitBtnApply2010 = nullptr;

  // The sound dialog; returns "" when cancelled (tests give their own).
  std::function<std::string()> chooseSoundFile;
  // Another group of controls, placed above the save button.
  void AddSection(QWidget* section);
  // Chimes the start-up found beyond the first five ("Grandfather", ...).
  void AddChimeItems(const std::vector<std::string>& items);
  // The page's first show lays out every section, keeping its room (the
  // page scrolls as far), but shows only those in view; the others are
  // shown once that showing has been painted, or as they come into view.
  // Sections added later, before that first showing, wait too.
  void HoldSectionsOutOfView();

 private:
  void SoundButtonClick();
  void ShareIndicators();
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void GuardWheel();
  void Hold(QWidget* section);
  void ShowHeldInView();
  void ShowAllHeld();
  OptionsTab& tab_;
  QScrollArea* scroll_ = nullptr;
  QObject* wheelGuard_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  std::map<std::string, QCheckBox*> switches_;
  bool holding_ = false;
  bool revealQueued_ = false;
  bool takingDate_ = false;
  std::vector<std::pair<QWidget*, QSizePolicy>> held_;  // with the policy each had
};

// The Options page as the other installers see it at the start. The page's
// widgets are made at its first visit; each section added here is made
// then, in the order added, above the save button.
class OptionsSections {
 public:
  explicit OptionsSections(TForm1& form) : form_(form) {}
  // `make` makes the section (its parent is set as it is placed).
  void AddSection(std::function<QWidget*()> make);
  // The page once built; null before.
  OptionsPage* Page() const { return page_; }
  void SetPage(OptionsPage* page) { page_ = page; }

 private:
  TForm1& form_;
  OptionsPage* page_ = nullptr;
};

// The Options tab of the main form: its decisions, at the start, and its
// widgets on page 18, at its first visit; what an option changes in the
// window, the timer and the status; it fills in the core's OptionsLinks and
// tells their followers. `save` is SaveAllSettings (false when a file was
// refused; it has said so). The program's own fonts (FONTS\ of the program
// folder) are loaded for the font list.
OptionsSections& InstallOptionsPage(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder,
                                    std::function<bool(bool silent)> save);

}  // namespace orbisal
