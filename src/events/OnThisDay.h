#pragma once

// On This Day: 366 day files, one per day of a leap year, in twelve month
// folders of "On This Day", built from "Data\OTHISDAY.TXT" (ten lines per
// day). The user edits a day file; a save keeps the text of before the
// first save as "<day>.BAK" beside it, and a restore brings that back.
//
// Saving and restoring never leave a day without its file: the backup is a
// copy, the new text goes to a temporary file renamed over the old one, and
// the restore renames the backup over the day file in one step.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {

// The day number of a date counted as in a leap year (1 March is always 61).
int OnThisDayNumber(int year, int month, int day);

// Program-relative path of the date's day file without ".TXT", e.g.
// "On This Day\\061 - 091 March\\061MAR01".
std::string OnThisDayBase(int year, int month, int day);

struct OnThisDayBuild {
  int filesWritten = 0;
  bool sourceMissing = false;
  std::vector<std::string> errors;
};
// Builds the folders and day files from the source file; each day file is
// replaced atomically, existing backups are kept. Without the source the
// folders are made and existing day files left alone.
OnThisDayBuild SplitOnThisDay(const std::filesystem::path& programFolder);

struct OnThisDayText {
  std::string text;       // the file's bytes (Windows-1252, CR LF lines)
  bool missing = false;   // no day file: shown as an empty text
  std::string error;      // a file that could not be read
};
OnThisDayText LoadOnThisDay(const std::filesystem::path& programFolder, const std::string& base);

// Saves the day text: the first save since the last restore copies the old
// day file to the backup. False with `error` set when the day file kept its
// old text.
bool SaveOnThisDay(const std::filesystem::path& programFolder, const std::string& base, const std::string& text,
                   std::string& error);

enum class RestoreResult { kRestored, kNoBackup, kFailed };
// Puts the backup back as the day file; `text` gets the restored text.
RestoreResult RestoreOnThisDay(const std::filesystem::path& programFolder, const std::string& base,
                               std::string& text, std::string& error);

// The link buttons of the tab that open a page of the news file's [Web]
// section. The four news buttons give the US page when the home country is
// the USA, or with any button but the left one.
enum class OnThisDayLink { kNews, kSport, kTV, kFinance, kBirthdays, kChronicle };
// The [Web] key of the press; "" when the press opens nothing.
std::string OnThisDayLinkKey(OnThisDayLink link, bool leftButton, bool homeIsUsa);
// What a left press on Chronicle adds to its address: "december/24/default.stm".
std::string ChronicleDayPath(const CivilDate& date);

// The outside pages whose hosts the news file's [Web] section may give
// ("Horoscope", "YearByYear", "Encyclopaedia"); the encyclopaedia has a
// default, the others open nothing while the news file names no host.
inline constexpr const char* kEncyclopaediaHost = "https://en.wikipedia.org";
// What the horoscope page adds to its host for a star sign (0 Capricorn ..
// 11 Sagittarius) and a date: "/style/horoscope/leo/daily-20240804.html";
// "" for a sign out of range.
std::string HoroscopePath(int sign, const CivilDate& date);
// The right press on Birthdays: the year-by-year page of its host.
inline constexpr const char* kYearByYearPath = "/yearbyyear.html";

// The portraits of the tab's picture (571 by 408 pixels): the article and
// the name of the person at a point, bounds included; nullptr between them.
struct Portrait {
  const char* article;  // "/wiki/" + article on the encyclopaedia
  const char* name;
};
const Portrait* OnThisDayPortraitAt(int x, int y);

}  // namespace orbisal
