#pragma once

// The diary: one note of up to 255 characters for each day from 1 January
// 2000 to 31 December 2030, kept in three generations of files in the
// program folder:
//   "DATA\DIARY.TXT"           2000 to 2009, 3660 lines: for day number d
//                              (1..366) ten lines, one per year 2000..2009
//   "DATA\DIARY_2010.TXT"      2010, 366 lines, line d = day d
//   "DATA\DIARIES\DIARY_<y>.TXT"  each year from 2011, 366 lines
// One note is one line (CR LF, Windows-1252); line 366 of a common year
// belongs to no date and is written back as it was read.
//
// The whole range is held in memory (under 12 000 short notes), so every
// view reads and writes its dates directly, across year ends too.
//
// Nothing the user writes may be lost:
//  - A line break inside a note is stored as the byte 0x0B (vertical tab),
//    which no memo can type, so a note stays on its line and the other days
//    keep theirs; it reads back as a line break.
//  - A file whose read failed is never saved over; its days are read-only
//    until a later load succeeds.
//  - A note changed but not saved stays in the store (`Dirty`) until Save,
//    whatever the view shows meanwhile.
//  - Save writes only the files that changed, each atomically.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {

inline constexpr int kFirstDiaryYear = 2000;
inline constexpr int kLastDiaryYear = 2030;
inline constexpr std::size_t kDiaryNoteCapacity = 255;
inline constexpr char kStoredLineBreak = '\x0B';

// Entries 1..366 by day number of the year; entry 0 is unused.
using DiaryYearTable = std::array<std::string, 367>;

// The program-relative file that holds the notes of a year 2000..2030.
std::string DiaryFileOfYear(int year);

// A note as stored (one line, line breaks as 0x0B, at most 255 bytes) and
// back ("\n" line breaks; "\r\n" and "\r" are accepted on the way in).
std::string StoredDiaryNote(std::string_view text);
std::string ShownDiaryNote(std::string_view stored);

class DiaryStore {
 public:
  explicit DiaryStore(std::filesystem::path programFolder);

  struct LoadReport {
    std::vector<std::string> errors;  // files that could not be read (their days are read-only)
    // The same files, each by its path and why ("it holds 370 lines where
    // the diary has 366"), for the start-up's box of damaged files.
    struct Damaged {
      std::filesystem::path path;
      std::string reason;
    };
    std::vector<Damaged> damaged;
    bool diary2010Missing = false;    // the file of 2010 the program ships is not there
  };
  // Reads every diary file; missing files give empty notes.
  LoadReport Load();

  static bool InRange(const CivilDate& date);
  // Whether the note of the date can be changed: inside 2000..2030 and its
  // file was read (or is not there yet).
  bool Editable(const CivilDate& date) const;
  // The note as shown ("\n" line breaks); empty outside the range.
  std::string Note(const CivilDate& date) const;
  // Stores a note (cut to 255 stored bytes); false, changing nothing, when
  // the date is not editable.
  bool SetNote(const CivilDate& date, std::string_view text);

  bool Dirty() const;

  struct SaveReport {
    bool ok = true;                   // every changed file is on disk
    int filesWritten = 0;
    std::vector<std::string> errors;  // one per file that kept its old content
  };
  // Writes the changed files. A file that fails stays changed, so a later
  // save tries it again.
  SaveReport Save();

  // The raw tables, by their files (for the printed diary).
  const DiaryYearTable& Year(int year) const;

 private:
  enum class FileState { kRead, kMissing, kFailed };
  struct DiaryFile {
    std::string relative;   // program-relative path
    int firstYear = 0, years = 1;
    FileState state = FileState::kMissing;
    bool dirty = false;
  };

  DiaryFile& FileOf(int year);
  const DiaryFile& FileOf(int year) const;
  std::string Content(const DiaryFile& file) const;
  void Fill(const DiaryFile& file, std::string_view content);

  std::filesystem::path folder_;
  std::vector<DiaryFile> files_;  // DIARY.TXT, DIARY_2010.TXT, then 2011..2030
  std::array<DiaryYearTable, kLastDiaryYear - kFirstDiaryYear + 1> years_{};
};

}  // namespace orbisal
