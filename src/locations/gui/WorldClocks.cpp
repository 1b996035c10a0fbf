#include "locations/gui/WorldClocks.h"

namespace orbisal {

WorldClocks::WorldClocks(QObject* parent, std::function<DateTime()> now)
    : QObject(parent), now_(now ? std::move(now) : std::function<DateTime()>([] { return orbisal::Now(); })) {}

void WorldClocks::SetInputs(const WorldClockInputs& inputs) {
  inputs_ = inputs;
  Refresh();
}

void WorldClocks::SetDaylightStates(const std::array<bool, 8>& favourites, bool home) {
  bool changed = inputs_.homeDstActive != home;
  inputs_.homeDstActive = home;
  for (std::size_t n = 0; n < favourites.size(); ++n) {
    changed = changed || inputs_.places[n].dstActive != favourites[n];
    inputs_.places[n].dstActive = favourites[n];
  }
  if (changed) Refresh();
}

void WorldClocks::Refresh() {
  const DateTime now = now_();
  lastMinute_ = static_cast<int>(now * 1440);
  rows_ = UpdateWorldClockRows(inputs_, now);
  emit Refreshed();
}

void WorldClocks::RefreshIfMinuteTurned() {
  if (static_cast<int>(now_() * 1440) != lastMinute_) Refresh();
}

}  // namespace orbisal
