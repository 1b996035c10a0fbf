#pragma once

// The whole of a small text file the tools read (system files, desktop
// entries, settings files to dump), bytes as stored; empty when it cannot
// be read.

#include <filesystem>
#include <string>

namespace orbisal::tools {

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace orbisal::tools
