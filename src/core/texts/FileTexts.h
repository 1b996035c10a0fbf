#pragma once

// Two file utilities the download and data features lean on.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orbisal {

// Byte offset (from 0) of the first occurrence of `text` in the file, or -1
// (empty text or name, unreadable file, no match). The file is searched in
// blocks of 32768 bytes overlapping by the text's length, so a match across a
// block edge is found; a zero byte ends a piece of text, so a match across a
// zero byte is not. Without `caseSensitive`, ASCII letters match in either
// case. Texts of 32768 bytes or more are refused (-1).
std::int64_t FindTextInFile(const std::filesystem::path& file, std::string_view text, bool caseSensitive);

// The file's size in bytes (64-bit) right-aligned in 7 characters; a longer
// number takes the room it needs. An unreadable file gives "      0", which
// the callers treat as a failed download.
std::string FileSizeText(const std::filesystem::path& file);

}  // namespace orbisal
