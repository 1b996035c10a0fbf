#pragma once

// "Add New Location" / "Edit User Defined Location": the user's own city,
// checked field by field (each failure says what to correct and keeps the
// input), saved into the user-defined list through a whole-file atomic
// rewrite.

#include <QWidget>
#include <filesystem>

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

  // "New": empty fields; "Edit": the fields of a user city, its name fixed.
  void StartNew();
  void StartEdit(const LocationRecord& city);
  void ApplyPreset(int index);  // acts only with "Daylight Saving As Per Rule"

  // The dialog's input as the checks see it.
  NewCityInput Input() const;
  // Save: the checks, then the merge and the write. Returns the message
  // shown ("" when the city was saved); `confirmNoDst` answers the question
  // asked when no daylight saving is chosen.
  QString Button2Click(bool confirmNoDst = true);
  QString LastMessage() const;

  QLineEdit *NewCityEdit = nullptr, *NewCountryEdit = nullptr, *LatitudeEdit = nullptr, *LongitudeEdit = nullptr;
  QComboBox *BearingNSCombo = nullptr, *BearingWECombo = nullptr, *NewTimeZoneCombo = nullptr;
  QRadioButton *DSTNoRadio = nullptr, *DSTRuleRadio = nullptr, *DSTPermanentRadio = nullptr;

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

  std::filesystem::path data_;
  bool editMode_ = false;
  std::string editRank_;
  SideControls start_, end_;
  QLabel* message_ = nullptr;
};

}  // namespace orbisal
