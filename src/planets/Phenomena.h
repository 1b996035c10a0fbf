#pragma once

// The sky phenomena of a year, as the phenomena lists and their printed
// pages show them: conjunctions, oppositions and elongations of the planets,
// equinoxes and solstices, the moon's apsides and phases and the Earth's
// perihelion and aphelion, in the home place's local time.

#include <array>
#include <string>

#include "planets/PlanetAstronomy.h"

namespace orbisal::planets {

// Categories: 0 Moon/Planets, 1 Sun Conjunctions, 2 Sun/Planets,
// 3 Equinoxes, 4 Apogee/Perigee, 5 Aphelion/Perihelion, 6 Moon Phases,
// 7 all of 0 to 6, 8 the moon's (0, 4, 6), 9 the sun's (1, 2, 3, 5).
inline constexpr int kPhenomenaCategories = 10;

struct Phenomenon {
  long double julianDay = 0;  // of the local date and time
  std::string firstText;      // "Fri\t13 Sep 2024\t17:43\tFULL MOON"
  std::string secondText;     // "FULL MOON"
};

// Room for 250 phenomena at indices 1 to 250; index 0 is the sort's scratch
// entry. Entries 1 to nextFree - 1 are valid.
struct PhenomenaTable {
  static constexpr int kCapacity = 250;
  std::array<Phenomenon, kCapacity + 1> entries;
  int nextFree = 1;

  // Adds an entry; a full table keeps what it has and returns false.
  bool Append(Phenomenon p);
  // Ascending by Julian day; entries of the same day keep their order.
  void SortByDate();
};

// Starts the table afresh and fills it with the year's phenomena of the
// category (local years of the place), sorted by date. A category outside
// 0 to 9 leaves the table empty.
void GeneratePhenomena(PhenomenaTable& table, int year, int category, const SkyPlace& place);

// The process's one table, which the generator's button fills and the
// printed phenomena pages read. Main thread only.
PhenomenaTable& SharedPhenomenaTable();

// The first text of a phenomenon at the local date-time.
std::string PhenomenonText(double local, const std::string& secondText);

}  // namespace orbisal::planets
