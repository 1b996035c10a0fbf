#pragma once

// The minute's sun and moon status on the tabs: the Astronomy tab's column
// of status lines, and the labels of the Calendar, Events and About tabs
// that show the same texts. Each tab adds its own labels to the core's
// StatusLabelSet as it builds them; every status run then hands the texts
// over by name.

#include "core/gui/StatusLabelSet.h"

#include <QScrollArea>

#include <filesystem>

namespace orbisal {

struct ProgramCore;
class TForm1;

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

// Puts the panel on the Astronomy page above its lists when the page is
// built and the About tab's moon line, adds their labels to the core's set,
// and follows the minute's status, every page's build and the Astronomy
// page's show hook so the texts of every label in the set are shown each
// run, as soon as a page is built and as soon as the page shows. With a
// cache folder the apsis searches' lasting findings are kept there between
// starts (ApsisSearches.cache), so that building the page need not search
// again.
void InstallStatusLabels(TForm1& form, ProgramCore& core, const std::filesystem::path& cacheFolder = {});

}  // namespace orbisal
