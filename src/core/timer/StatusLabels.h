#pragma once

// Which label of which tab shows each of the minute's status texts. The tabs
// look their labels up by these names once, then take the texts by name.

#include "core/timer/MinuteStatus.h"

#include <string>
#include <utility>
#include <vector>

namespace orbisal {

struct StatusLabelText {
  const char* label;
  std::string text;
};

// The Astronomy tab's labels, top to bottom as the tab shows them.
const std::vector<const char*>& AstronomyStatusLabelNames();

// Every label the minute's status writes, with its text.
std::vector<StatusLabelText> StatusLabelTexts(const MinuteStatusTexts& texts);

}  // namespace orbisal
