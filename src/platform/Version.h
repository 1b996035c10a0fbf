#pragma once

namespace orbisal {

// The program's own version texts, shown by the start-up and the About tab.
inline constexpr const char* kProductName = "Orbisal";
inline constexpr const char* kVersionText = "1.06";
inline constexpr const char* kBuildText = "1126";

}  // namespace orbisal
