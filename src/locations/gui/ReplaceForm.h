#pragma once

// "Replace Favourite": the eight favourites, the home not selectable, and
// the city to store; the slot highlighted is always the slot replaced.

#include <QWidget>
#include <array>
#include <vector>

#include "locations/LocationFiles.h"

class QLabel;
class QFrame;

namespace orbisal {

class TReplaceForm : public QWidget {
  Q_OBJECT

 public:
  explicit TReplaceForm(QWidget* parent = nullptr);

  // Shows the favourites and the city; the slot offered first is the one
  // ranked "1" (never the home), and the highlight shows it.
  void Fill(const std::vector<LocationRecord>& favourites, const LocationRecord& chosen,
            const std::vector<std::string>& zoneTexts);
  void ChooseSlot(int slot);
  int ReplaceSlot() const { return replaceSlot_; }
  void Button2Click();  // Replace

 signals:
  void Replace(int slot);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::array<QFrame*, 9> boxes_{};
  std::array<QLabel*, 18> labels_{};
  int replaceSlot_ = 1;
  int homeSlot_ = 0;
};

}  // namespace orbisal
