#pragma once

// "Add New Location" / "Edit User Defined Location": the user's own city,
// checked field by field (each failure says in a box what to correct and
// keeps the input), saved into the user-defined list through a whole-file
// atomic rewrite. The coloured boxes fill in the rules of four regions.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "locations/NewCity.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace orbisal {

class TNewCityForm : public QWidget {
  Q_OBJECT

 public:
  explicit TNewCityForm(std::filesystem::path dataFolder, QWidget* parent = nullptr);

  // "New": empty fields, the "D°M'" entry as `degreesMinutes` says; "Edit":
  // the fields of a user city, its name fixed.
  void StartNew(bool degreesMinutes = false);
  void StartEdit(const LocationRecord& city);
  void ApplyPreset(int index);  // acts only with "Daylight Saving As Per Rule"

  // The dialog's input as the checks see it.
  NewCityInput Input() const;
  // Save: the checks, then the merge and the write. Returns the message
  // shown in a box ("" when the city was saved, or nothing was written
  // because the user answered No to the question asked without daylight
  // saving).
  QString Button2Click();
  // The boxes (message boxes by default): an error, and a Yes/No question.
  std::function<void(const QString& text)> showError;
  std::function<bool(const QString& title, const QString& text)> askYesNo;

  // The rule presets: a click on either box of a pair (the start's caption
  // on one, the end's on the other) fills in that region's rule.
  void Label3Click() { ApplyPreset(0); }
  void Label9Click() { ApplyPreset(0); }
  void Label10Click() { ApplyPreset(1); }
  void Label11Click() { ApplyPreset(1); }
  void Label12Click() { ApplyPreset(2); }
  void Label13Click() { ApplyPreset(2); }
  void Label16Click() { ApplyPreset(3); }
  void Label17Click() { ApplyPreset(3); }
  void CheckBox1Click(bool on);  // "D°M'": the degree and minute fields

  QLineEdit *NewCityEdit = nullptr, *NewCountryEdit = nullptr, *LatitudeEdit = nullptr, *LongitudeEdit = nullptr;
  QLineEdit *LatDegEdit = nullptr, *LatMinEdit = nullptr, *LonDegEdit = nullptr, *LonMinEdit = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QComboBox *BearingNSCombo = nullptr, *BearingWECombo = nullptr, *NewTimeZoneCombo = nullptr;
  QRadioButton *DSTNoRadio = nullptr, *DSTRuleRadio = nullptr, *DSTPermanentRadio = nullptr;
  // The eight preset labels, start and end of each pair in turn.
  std::array<QLabel*, 8> presetLabels{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void Saved(int position, bool added);

 private:
  struct SideControls {
    QComboBox *occurrence = nullptr, *weekday = nullptr, *month = nullptr;
    QTimeEdit* time = nullptr;
  };
  void SetRuleEnabled(bool on);
  DstRuleSide Side(const SideControls& c) const;
  void SetSide(SideControls& c, const DstRuleSide& s);

  void ShowError(const QString& text);

  std::filesystem::path data_;
  bool editMode_ = false;
  std::string editRank_;
  SideControls start_, end_;
};

}  // namespace orbisal
