#pragma once

// The whole of a small text file the tools read (system files, desktop
// entries, settings files to dump), bytes as stored; empty when it cannot
// be read.

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisal::tools {

std::string ReadWholeFile(const std::filesystem::path& file);

// Replaces an export file the program can write again from its entries
// (MORTGAGE.TXT): the text goes to a temporary file beside it that is then
// renamed over the old one, so a reader never sees half a file and a failed
// write leaves the old file whole. Unlike the saves of the user's own work
// it does not wait for the disk: after a power cut the user at worst
// computes the schedule again. False, with the reason in `error`, when it
// cannot be written.
bool WriteExportFile(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

}  // namespace orbisal::tools
