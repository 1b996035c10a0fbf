#pragma once

// The line rule shared by the program's record files (schemes, diaries,
// contacts): 8-bit text, one field per line, lines ended by CR LF. A field
// holds at most 255 characters; a longer line is cut. The files are kept in
// one fixed single-byte encoding, Windows-1252, whatever the desktop's
// locale; the bytes are held as they are and turned into UTF-8 only for
// display (Cp1252ToUtf8 / Utf8ToCp1252, platform/texts/Utf8Text.h).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

inline constexpr std::size_t kFieldCapacity = 255;

// Splits a file's bytes into lines. CR LF ends a line, and so does a lone LF
// (a file edited elsewhere); a final line without an end is a line too, an
// empty tail after the last end is not. Each line is cut to `capacity`
// bytes.
std::vector<std::string> SplitRecordLines(std::string_view content, std::size_t capacity = kFieldCapacity);

// Calls `line(index, text)` for each line SplitRecordLines cuts, uncut and
// without copying it (a last line without its newline keeps any carriage
// return): for files read at every start.
template <typename Line>
void ForEachRecordLine(std::string_view content, Line&& line) {
  std::size_t start = 0, index = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    std::size_t stop = end;
    if (!last && stop > start && content[stop - 1] == '\r') --stop;
    line(index++, content.substr(start, stop - start));
    start = last ? end : end + 1;
  }
}

// A file of line records as the schemes and the contacts keep them: header
// lines, then records of `fields` lines each followed by one empty line (the
// last record's may be missing at the end of the file).
struct RecordLines {
  std::vector<std::string> lines;  // every line, cut to kFieldCapacity
  std::size_t records = 0;         // whole records after the header
  // What a save would lose or change, one clause each ("line 40 is longer
  // than 255 characters"); empty when the file is in its layout. The header's
  // own lines are the caller's to judge.
  std::vector<std::string> problems;
};
// Empty lines after the last record are no damage; neither is the count of
// records, which the caller compares with its header. A last line without
// its line end is: the file was cut off inside it.
RecordLines ReadRecordLines(std::string_view content, std::size_t headerLines, std::size_t fields,
                            std::string_view noun);

// Appends `line` and CR LF.
void AppendRecordLine(std::string& out, std::string_view line);

// Reads a whole file's bytes. False (and `error` set) when it cannot be read;
// a missing file sets `missing` when given.
bool ReadWholeFile(const std::filesystem::path& path, std::string& content, std::string* error = nullptr,
                   bool* missing = nullptr);

}  // namespace orbisal
