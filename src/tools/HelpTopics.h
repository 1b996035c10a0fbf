#pragma once

// The manual's topics: one anchor per topic id in Help/ORMANUAL.HTML, the
// topic of each tab for F1, and the Help tab's buttons.

#include <optional>
#include <string>

namespace orbisal::tools {

inline constexpr const char* kManualFile = "Help/ORMANUAL.HTML";
inline constexpr const char* kContentsTopic = "HDK3B9ACA1A";
inline constexpr const char* kBugFixesTopic = "HDK3B9ACA63";
inline constexpr const char* kNewFeaturesTopic = "HDK3B9ACA62";
inline constexpr const char* kGlobeManualTopic = "TGLOBE4";  // the globe's pages start here
inline constexpr const char* kCalculatorTopic = "HDK3B9ACA25";

// The topic of the page at `pageIndex` (hidden pages counted), or nothing.
std::optional<std::string> TabTopic(int pageIndex);

// The topic the Manual button opens: the globe's pages with Shift held.
std::string ManualTopic(bool shiftHeld);

}  // namespace orbisal::tools
