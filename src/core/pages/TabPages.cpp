/*
 * Groups tabs into rows by width and steps round a ring of tabs; both functions work on plain
 * numbers and keep no state.
 */
#include "core/pages/TabPages.h"

#include <algorithm>

namespace orbisal {

std::vector<std::vector<int>> TabRows(const std::vector<int>& tabWidths, int rowWidth, int selected) {
  std::vector<std::vector<int>> rows;
  int used = 0;
  for (int i = 0; i < static_cast<int>(tabWidths.size()); ++i) {
    if (rows.empty() || (used + tabWidths[i] > rowWidth && !rows.back().empty())) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(i);
    used += tabWidths[i];
  }
  const auto holder = std::find_if(rows.begin(), rows.end(), [selected](const std::vector<int>& row) {
    return std::find(row.begin(), row.end(), selected) != row.end();
  });
  // Widths 60, 60, 60 in a row of 130 with tab 0 selected: {0,1},{2} becomes {2},{0,1}.
  if (holder != rows.end()) std::rotate(holder, holder + 1, rows.end());
  return rows;
}

int NeighbourTab(int current, int delta, int count) {
  // A C++ remainder can be negative: from 0 by -1 of 22 gives -1, then 21.
  return ((current + delta) % count + count) % count;
}

}  // namespace orbisal
