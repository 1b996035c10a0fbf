#pragma once

// The labels that show the minute's status texts, by the names of those
// texts (StatusLabelTexts). Each tab adds its own labels; a text whose
// label is not there is passed over.

#include "core/timer/StatusLabels.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace orbisal {

class StatusLabelSet {
 public:
  // `hideEmpty`: the label is hidden while its text is empty.
  void Add(const std::string& name, QLabel* label, bool hideEmpty = false) {
    labels_[name] = label;
    if (hideEmpty) hideEmpty_.insert(name);
  }
  // Takes every named label below `root` whose name is a status label's.
  void Collect(QWidget* root);
  void Show(const std::vector<StatusLabelText>& texts) const;
  QLabel* Find(const std::string& name) const;

 private:
  std::map<std::string, QLabel*> labels_;
  std::set<std::string> hideEmpty_;
};

}  // namespace orbisal
