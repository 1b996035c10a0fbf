#pragma once

// The tips of the "Did You Know?" window: TIPS.TXT, one tip a line. Each
// tip shown, the first included, is drawn with every line equally likely.

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orbisal::tools {

// The file's lines (CR LF or LF ends); an empty file is one empty tip.
// Nothing, with the reason in `error`, when it cannot be read.
std::optional<std::vector<std::string>> ReadTips(const std::filesystem::path& file, std::string* error = nullptr);

// One tip, each line as likely as any other.
const std::string& DrawTip(const std::vector<std::string>& tips, std::mt19937& random);

inline constexpr const char* kIconSpacingQuestion =
    "Do you wish to adjust your desktop horizontal/vertical spacing?\r\rHorizontal: -930, Vertical: -1125";

}  // namespace orbisal::tools
