#include "locations/FavouritesStore.h"

#include <algorithm>
#include <cstdio>

#include "platform/AtomicFileWriter.h"
#include "platform/ClassicFormat.h"

namespace orbisal {
namespace {

void AppendRecord(std::string& text, const LocationRecord& record) {
  for (const std::string& line : record) text += line + "\r\n";
}

std::string TwoDecimals(std::string_view text) {
  return ClassicFormat("%.2f", LeadingReal(text));
}

std::string& Rank(LocationRecord& r) { return r[kLocRank - 1]; }

void SortByCity(std::vector<LocationRecord>& records) {
  // Byte order of the names; a stable sort keeps equal names in file order.
  std::stable_sort(records.begin(), records.end(), [](const LocationRecord& a, const LocationRecord& b) {
    return Line(a, kLocCity) < Line(b, kLocCity);
  });
}

}  // namespace

std::string FavouritesFileText(int count, const std::vector<LocationRecord>& records) {
  std::string text = std::to_string(count) + "\r\n\r\n";
  for (const LocationRecord& r : records) {
    AppendRecord(text, r);
    text += "\r\n";
  }
  return text;
}

bool WriteFavouritesFile(const std::filesystem::path& path, int count, const std::vector<LocationRecord>& records,
                         std::string& error) {
  return WriteFileAtomically(path, FavouritesFileText(count, records), &error);
}

UserDefinedFile ReadUserDefinedFile(const std::filesystem::path& path) {
  UserDefinedFile file;
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    file.error = "cannot be read";
    return file;
  }
  file.count = lines.empty() ? 0 : LeadingInteger(lines[0]);
  // A save writes back what was read: more cities than the list takes, or
  // text the records do not hold, would be lost, so such a file is left as
  // it is (`error`).
  if (file.count > kFavouriteSlots)
    file.error = "holds " + std::to_string(file.count) + " cities, at most " + std::to_string(kFavouriteSlots) +
                 " are allowed";
  const int wanted = std::clamp(file.count, 0, kFavouriteSlots);
  std::size_t next = 2;
  for (int slot = 0; slot < wanted; ++slot) {
    if (next + 19 > lines.size()) {
      if (file.error.empty()) file.error = "ends after " + std::to_string(slot) + " cities";
      break;
    }
    LocationRecord record;
    for (std::size_t k = 0; k < 19; ++k) record[k] = lines[next + k].substr(0, 255);
    file.records.push_back(std::move(record));
    next += 20;
  }
  // An empty file holds nothing a save could lose.
  if (file.error.empty() && !lines.empty()) file.error = RecordFileLayoutProblem(lines, file.records.size(), "cities");
  return file;
}

std::string UserDefinedFileText(int count, const std::vector<LocationRecord>& records) {
  std::string text = std::to_string(count) + "\r\n\r\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) text += "\r\n";
    AppendRecord(text, records[i]);
  }
  return text;
}

bool WriteUserDefinedFile(const std::filesystem::path& path, int count, const std::vector<LocationRecord>& records,
                          std::string& error) {
  return WriteFileAtomically(path, UserDefinedFileText(count, records), &error);
}

int HomeSlotOf(const std::vector<LocationRecord>& favourites) {
  for (std::size_t i = 0; i < favourites.size(); ++i)
    if (Line(favourites[i], kLocRank) == "8") return static_cast<int>(i) + 1;
  return 0;
}

int DefaultReplaceSlotOf(const std::vector<LocationRecord>& favourites) {
  for (std::size_t i = 0; i < favourites.size(); ++i)
    if (Line(favourites[i], kLocRank) == "1") return static_cast<int>(i) + 1;
  return 0;
}

std::string StoreOutcomeText(StoreOutcome outcome) {
  switch (outcome) {
    case StoreOutcome::kDone: return "";
    case StoreOutcome::kDuplicate: return "City chosen already in favourites! Please choose another city.";
    case StoreOutcome::kAlreadyHome:
      return "Your chosen city is already the default home location!\rPlease choose another city.";
    case StoreOutcome::kNotFavourite:
      return "Your chosen city is not in your favourites!\rPlease either click the Store button and then Use, "
             "or choose another city.";
    case StoreOutcome::kBadSlot: return "Please choose a favourite to replace other than your home location.";
    case StoreOutcome::kDamaged:
      return "The favourites file does not hold eight favourites with one home; it is left as it is.";
  }
  return "";
}

FavouritesChange MemoriseFavourite(std::vector<LocationRecord> favourites, const LocationRecord& chosen,
                                   int replaceSlot) {
  FavouritesChange change;
  // Writing back fewer than eight, or without a home, would lose favourites.
  if (favourites.size() != static_cast<std::size_t>(kFavouriteSlots) || HomeSlotOf(favourites) == 0) {
    change.outcome = StoreOutcome::kDamaged;
    return change;
  }
  for (const LocationRecord& r : favourites) {
    if (Line(r, kLocCity) == Line(chosen, kLocCity)) {
      change.outcome = StoreOutcome::kDuplicate;
      return change;
    }
  }
  if (replaceSlot < 1 || replaceSlot > kFavouriteSlots || replaceSlot == HomeSlotOf(favourites)) {
    change.outcome = StoreOutcome::kBadSlot;
    return change;
  }
  for (LocationRecord& r : favourites) {
    r[kLocLatitude - 1] = TwoDecimals(Line(r, kLocLatitude));
    r[kLocLongitude - 1] = TwoDecimals(Line(r, kLocLongitude));
  }
  LocationRecord& target = favourites[static_cast<std::size_t>(replaceSlot - 1)];
  const std::string rank = Rank(target);
  target = chosen;  // the new city's coordinates stay as its list has them
  Rank(target) = rank;
  SortByCity(favourites);
  change.favourites = std::move(favourites);
  change.homeSlot = HomeSlotOf(change.favourites);
  return change;
}

FavouritesChange UseFavouriteAsHome(std::vector<LocationRecord> favourites, const LocationRecord& chosen) {
  FavouritesChange change;
  const int oldHome = HomeSlotOf(favourites);
  if (favourites.size() != static_cast<std::size_t>(kFavouriteSlots) || oldHome == 0) {
    change.outcome = StoreOutcome::kDamaged;
    return change;
  }
  if (Line(favourites[static_cast<std::size_t>(oldHome - 1)], kLocCity) == Line(chosen, kLocCity)) {
    change.outcome = StoreOutcome::kAlreadyHome;
    return change;
  }
  const auto found = std::find_if(favourites.begin(), favourites.end(),
                                  [&](const LocationRecord& r) { return Line(r, kLocCity) == Line(chosen, kLocCity); });
  if (found == favourites.end()) {
    change.outcome = StoreOutcome::kNotFavourite;
    return change;
  }
  Rank(favourites[static_cast<std::size_t>(oldHome - 1)]) = Rank(*found);
  Rank(*found) = "8";
  SortByCity(favourites);
  change.favourites = std::move(favourites);
  change.homeSlot = HomeSlotOf(change.favourites);
  return change;
}

LocationListKeys KeysAfterNewHome(int homeSlot) {
  return {homeSlot - 1, kMemorisedList, homeSlot, kMemorisedList};
}

}  // namespace orbisal
