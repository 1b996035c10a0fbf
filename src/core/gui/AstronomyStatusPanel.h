#pragma once

// The minute's sun and moon status on the tabs: the Astronomy tab's column
// of status lines, and the labels of the Calendar, Events and About tabs
// that show the same texts. Each label is found by its name once; every
// status run then hands the texts over by name.

#include "core/timer/StatusLabels.h"

#include <QScrollArea>

#include <map>
#include <set>
#include <string>

class QLabel;

namespace orbisal {

class TForm1;

// Labels by name; a text whose label is not there is passed over.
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

// The Astronomy tab's status lines in a scroll area (the page is short and
// the lists share it).
class AstronomyStatusPanel : public QScrollArea {
  Q_OBJECT
 public:
  explicit AstronomyStatusPanel(QWidget* parent = nullptr);
  const StatusLabelSet& Labels() const { return labels_; }

 private:
  StatusLabelSet labels_;
};

// Puts the panel on the Astronomy page above its lists, the About tab's
// moon line, and chains the form's status hook and the Astronomy page's
// show hook so the texts are shown each run and as soon as the page shows.
// Call after the tabs that own the other labels are built.
AstronomyStatusPanel* InstallStatusLabels(TForm1& form);

}  // namespace orbisal
