#include "events/OnThisDay.h"

#include <array>
#include <system_error>

#include "events/TextLines.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

struct MonthFolder {
  int firstDay;
  const char* folder;
  const char* code;
};
constexpr std::array<MonthFolder, 12> kMonths = {{
    {1, "001 - 031 January", "JAN"},     {32, "032 - 060 February", "FEB"}, {61, "061 - 091 March", "MAR"},
    {92, "092 - 121 April", "APR"},      {122, "122 - 152 May", "MAY"},     {153, "153 - 182 June", "JUN"},
    {183, "183 - 213 July", "JUL"},      {214, "214 - 244 August", "AUG"},  {245, "245 - 274 September", "SEP"},
    {275, "275 - 305 October", "OCT"},   {306, "306 - 335 November", "NOV"}, {336, "336 - 366 December", "DEC"},
}};

std::string Digits(int n, int width) {
  std::string s = std::to_string(n);
  while (static_cast<int>(s.size()) < width) s.insert(0, "0");
  return s;
}

std::string BaseOfDayNumber(int dayNumber) {
  std::size_t m = 0;
  while (m + 1 < kMonths.size() && kMonths[m + 1].firstDay <= dayNumber) ++m;
  const int dayOfMonth = dayNumber - kMonths[m].firstDay + 1;
  return std::string("On This Day\\") + kMonths[m].folder + "\\" + Digits(dayNumber, 3) + kMonths[m].code +
         Digits(dayOfMonth, 2);
}

std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& relative) {
  return PathResolver(folder).Resolve(relative).value_or(folder / relative);
}

}  // namespace

int OnThisDayNumber(int year, int month, int day) {
  static constexpr int kLeapStart[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  (void)year;  // every year is counted as a leap year
  return kLeapStart[month - 1] + day;
}

std::string OnThisDayBase(int year, int month, int day) { return BaseOfDayNumber(OnThisDayNumber(year, month, day)); }

OnThisDayBuild SplitOnThisDay(const std::filesystem::path& programFolder) {
  OnThisDayBuild report;
  const PathResolver resolver(programFolder);
  for (const MonthFolder& m : kMonths) {
    if (!resolver.ResolveForWrite(std::string("On This Day\\") + m.folder + "\\x")) {
      report.errors.push_back(std::string("Unable to create the folder On This Day/") + m.folder);
    }
  }
  std::string source, error;
  bool missing = false;
  if (!ReadWholeFile(Resolve(programFolder, "Data\\OTHISDAY.TXT"), source, &error, &missing)) {
    report.sourceMissing = missing;
    if (!missing) report.errors.push_back(error);
    return report;
  }
  // Whole lines of any length: the source is split, not cut.
  const std::vector<std::string> lines = SplitRecordLines(source, std::string::npos);
  for (int d = 1; d <= 366; ++d) {
    std::string content;
    for (int k = 0; k < 10; ++k) {
      const std::size_t line = static_cast<std::size_t>((d - 1) * 10 + k);
      AppendRecordLine(content, line < lines.size() ? lines[line] : std::string());
    }
    const std::filesystem::path file = Resolve(programFolder, BaseOfDayNumber(d) + ".TXT");
    if (WriteFileAtomically(file, content, &error)) {
      ++report.filesWritten;
    } else {
      report.errors.push_back(error);
    }
  }
  return report;
}

OnThisDayText LoadOnThisDay(const std::filesystem::path& programFolder, const std::string& base) {
  OnThisDayText result;
  if (!ReadWholeFile(Resolve(programFolder, base + ".TXT"), result.text, &result.error, &result.missing) &&
      result.missing) {
    result.error.clear();
  }
  return result;
}

bool SaveOnThisDay(const std::filesystem::path& programFolder, const std::string& base, const std::string& text,
                   std::string& error) {
  error.clear();
  const std::filesystem::path file = Resolve(programFolder, base + ".TXT");
  const std::filesystem::path backup = Resolve(programFolder, base + ".BAK");
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && !std::filesystem::exists(backup, ec) &&
      !CopyFileAtomically(file, backup, &error)) {
    return false;  // without its backup the old text would be gone
  }
  return WriteFileAtomically(file, text, &error, ParentFolders::kCreate);
}

RestoreResult RestoreOnThisDay(const std::filesystem::path& programFolder, const std::string& base,
                               std::string& text, std::string& error) {
  error.clear();
  const std::filesystem::path file = Resolve(programFolder, base + ".TXT");
  const std::filesystem::path backup = Resolve(programFolder, base + ".BAK");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(backup, ec)) return RestoreResult::kNoBackup;
  std::filesystem::rename(backup, file, ec);
  if (ec) {
    error = "Unable to restore " + file.string() + ": " + ec.message();
    return RestoreResult::kFailed;
  }
  ReadWholeFile(file, text, &error);
  return RestoreResult::kRestored;
}

std::string OnThisDayLinkKey(OnThisDayLink link, bool leftButton, bool homeIsUsa) {
  const bool us = !leftButton || homeIsUsa;
  switch (link) {
    case OnThisDayLink::kNews: return us ? "NewsUS" : "News";
    case OnThisDayLink::kSport: return us ? "SportsUS" : "Sports";
    case OnThisDayLink::kTV: return us ? "TVUS" : "TV";
    case OnThisDayLink::kFinance: return us ? "FinanceUS" : "Finance";
    case OnThisDayLink::kBirthdays: return leftButton ? "History2" : "";
    case OnThisDayLink::kChronicle: return leftButton ? "Chronicle" : "Chronicle2";
  }
  return "";
}

std::string ChronicleDayPath(const CivilDate& date) {
  static constexpr std::array<const char*, 12> kMonths = {"january", "february", "march",     "april",
                                                          "may",     "june",     "july",      "august",
                                                          "september", "october", "november", "december"};
  if (date.month < 1 || date.month > 12) return "";
  return std::string(kMonths[static_cast<std::size_t>(date.month - 1)]) + "/" + std::to_string(date.day) +
         "/default.stm";
}

std::string HoroscopePath(int sign, const CivilDate& date) {
  static constexpr std::array<const char*, 12> kSigns = {"capricorn", "aquarius", "pisces",  "aries",
                                                         "taurus",    "gemini",   "cancer",  "leo",
                                                         "virgo",     "libra",    "scorpio", "sagittarius"};
  if (sign < 0 || sign > 11) return "";
  return std::string("/style/horoscope/") + kSigns[static_cast<std::size_t>(sign)] + "/daily-" +
         Digits(date.year, 4) + Digits(date.month, 2) + Digits(date.day, 2) + ".html";
}

const Portrait* OnThisDayPortraitAt(int x, int y) {
  struct Frame {
    int left, right, top, bottom;  // bounds included; -1: no bound
    Portrait who;
  };
  // Tested in this order, the first match wins: the top band, the right
  // column, the left column, the bottom band.
  static constexpr std::array<Frame, 17> kFrames = {{
      {0, 68, 0, 102, {"Isaac_Newton", "Isaac Newton"}},
      {70, 135, 0, 102, {"Galileo_Galilei", "Galileo Galilei"}},
      {137, 204, 0, 102, {"Nicolaus_Copernicus", "Nicolaus Copernicus"}},
      {365, 432, 0, 102, {"Johannes_Kepler", "Johannes Kepler"}},
      {433, 500, 0, 102, {"Charles_Darwin", "Charles Darwin"}},
      {503, 570, 0, 102, {"Abraham_Lincoln", "Abraham Lincoln"}},
      {503, 570, 104, 193, {"Queen_Victoria", "Queen Victoria"}},
      {503, 570, 195, 284, {"Charles_Dickens", "Charles Dickens"}},
      {0, 68, 104, 193, {"Wolfgang_Amadeus_Mozart", "Wolfgang Amadeus Mozart"}},
      {0, 68, 195, 284, {"James_Watt", "James Watt"}},
      {0, 110, 307, -1, {"Elizabeth_I", "Elizabeth I"}},
      {113, 180, 307, -1, {"Napoleon", "Napoleon"}},
      {181, 248, 307, -1, {"Thomas_Edison", "Thomas Edison"}},
      {251, 318, 307, -1, {"Roald_Amundsen", "Roald Amundsen"}},
      {321, 388, 307, -1, {"Wright_brothers", "The Wright brothers"}},
      {390, 457, 307, -1, {"Charlemagne", "Charlemagne"}},
      {459, -1, 307, -1, {"Thomas_Becket", "Thomas Becket"}},
  }};
  for (const Frame& f : kFrames) {
    if (x >= f.left && (f.right < 0 || x <= f.right) && y >= f.top && (f.bottom < 0 || y <= f.bottom)) return &f.who;
  }
  return nullptr;
}

}  // namespace orbisal
