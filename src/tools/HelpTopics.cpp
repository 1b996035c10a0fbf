#include "tools/HelpTopics.h"

#include <array>

namespace orbisal::tools {

std::optional<std::string> TabTopic(int pageIndex) {
  static constexpr std::array<const char*, 22> kTopics = {
      "HDK3B9ACA1D", "HDK3B9ACA1E", "HDK3B9ACA1F", "HDK3B9ACA20", "HDK3B9ACA21", "HDK3B9ACA22",
      "HDK3B9ACA23", "HDK3B9ACA24", "HDK3B9ACA25", "HDK3B9ACA26", "HDK3B9ACA27", "HDK3B9ACA2B",
      "HDK3B9ACABF", "HDK3B9ACAC4", "HDK3B9ACAC5", "HDK3B9ACACA", "HDK3B9ACACB", "HDK3B9ACACE",
      "HDK3B9ACA29", "HDK3B9ACA2C", "HDK3B9ACA2A", "HDK3B9ACA2D"};
  if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= kTopics.size()) return std::nullopt;
  return kTopics[static_cast<std::size_t>(pageIndex)];
}

std::string ManualTopic(bool shiftHeld) { return shiftHeld ? kGlobeManualTopic : kContentsTopic; }

}  // namespace orbisal::tools
