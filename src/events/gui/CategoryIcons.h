#pragma once

// The twenty event categories: the names the New Event form lists and the
// pictures of the program folder's "Backgrounds" that mark an event's
// category in the lists.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <filesystem>

#include "platform/PathResolver.h"

namespace orbisal {

inline constexpr std::array<const char*, 20> kCategoryNames = {
    "Anniversary", "Astronomy",   "Birthday", "Calculated",     "Cinema",          "Coffee",       "Concert",
    "Date",        "Day Out",     "Doctors",  "Drinks",         "Fixed Event",     "Meal",         "Meeting",
    "Public Holiday", "Religious Event", "Sports Event", "Travel", "Vacation", "Wedding"};

// The pictures' file names differ from the names shown for two categories.
inline constexpr std::array<const char*, 20> kCategoryIconFiles = {
    "00 - Anniversary.bmp", "01 - Astronomy.bmp", "02 - Birthday.bmp", "03 - Calculated.bmp",
    "04 - Cinema.bmp",      "05 - Coffee.bmp",    "06 - Concert.bmp",  "07 - Date.bmp",
    "08 - Day Out.bmp",     "09 - Doctors.bmp",   "10 - Drinks.bmp",   "11 - Fixed Event.bmp",
    "12 - Meal.bmp",        "13 - Meeting.bmp",   "14 - Public Holiday.bmp", "15 - Religious.bmp",
    "16 - Sports.bmp",      "17 - Travel.bmp",    "18 - Vacation.bmp", "19 - Wedding.bmp"};

// A missing picture gives an empty icon; the category still works.
inline std::array<QIcon, 20> LoadCategoryIcons(const std::filesystem::path& programFolder) {
  std::array<QIcon, 20> icons;
  const PathResolver resolver(programFolder);
  for (std::size_t k = 0; k < icons.size(); ++k) {
    const auto file = resolver.Resolve(std::string("Backgrounds\\") + kCategoryIconFiles[k]);
    if (file) icons[k] = QIcon(QPixmap(QString::fromStdString(file->string())));
  }
  return icons;
}

}  // namespace orbisal
