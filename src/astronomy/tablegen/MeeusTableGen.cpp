// Turns the Meeus coefficient tables under data/meeus (CSV, one header line,
// one row per term in the published order) into a C++ header of constexpr
// arrays in the integer units the astronomy routines use (or, for the few
// series evaluated in extended precision, in the published decimals).
//
// Usage: orbisal_meeus_tablegen <data/meeus folder> <output header>
//
// Every decimal is scaled by a power of ten as text, so the integers are the
// published digits exactly; a value with more digits than its unit holds stops
// the build instead of being rounded.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedFile.h"

namespace {

using Row = std::map<std::string, std::string>;

std::vector<Row> readCsv(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string line;
  std::vector<std::string> header;
  std::vector<Row> rows;
  auto split = [](const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string cell;
    while (std::getline(ss, cell, ',')) out.push_back(cell);
    if (!s.empty() && s.back() == ',') out.emplace_back();
    return out;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    auto cells = split(line);
    if (header.empty()) {
      header = cells;
      continue;
    }
    if (cells.size() != header.size())
      throw std::runtime_error(path + ": row with " + std::to_string(cells.size()) +
                               " cells, header has " + std::to_string(header.size()));
    Row row;
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// The decimal text s times 10^shift, which must come out a whole number.
std::int64_t scaled(const std::string& s, int shift, const std::string& where) {
  std::string t = s;
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  std::string whole = t, fraction;
  if (auto dot = t.find('.'); dot != std::string::npos) {
    whole = t.substr(0, dot);
    fraction = t.substr(dot + 1);
  }
  if (whole.empty() && fraction.empty()) throw std::runtime_error(where + ": empty number");
  for (char c : whole + fraction)
    if (c < '0' || c > '9') throw std::runtime_error(where + ": not a decimal: " + s);
  while (static_cast<int>(fraction.size()) < shift) fraction.push_back('0');
  std::string digits = whole + fraction.substr(0, shift);
  for (char c : fraction.substr(shift))
    if (c != '0') throw std::runtime_error(where + ": " + s + " has more digits than its unit");
  std::int64_t v = digits.empty() ? 0 : std::stoll(digits);
  return negative ? -v : v;
}

std::string field(const Row& row, const std::string& name, const std::string& where) {
  auto it = row.find(name);
  if (it == row.end()) throw std::runtime_error(where + ": no column " + name);
  return it->second;
}

struct Column {
  std::string name;
  int shift;  // power of ten that turns the file's unit into the table's unit
  // Written as the published decimal with an L suffix instead (shift unused),
  // for the few series evaluated in extended precision.
  bool longDouble = false;
};

// Writes one constexpr array: each row becomes a brace list of the columns.
void emitTable(std::ostream& out, const std::string& type, const std::string& name,
               const std::vector<Row>& rows, const std::vector<Column>& columns,
               const std::string& file, const std::string& comment) {
  out << "// " << comment << " (" << file << ", " << rows.size() << " rows)\n";
  out << "inline constexpr std::array<" << type << ", " << rows.size() << "> " << name << "{{\n";
  int n = 0;
  for (const Row& row : rows) {
    ++n;
    std::string where = file + " row " + std::to_string(n);
    out << "    {";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i) out << ", ";
      const std::string text = field(row, columns[i].name, where);
      if (columns[i].longDouble) {
        // The compiler rounds the literal once to the nearest extended value.
        scaled(text, 12, where);  // a plain decimal of at most 12 places, or stop
        out << text << "L";
      } else {
        out << scaled(text, columns[i].shift, where);
      }
    }
    out << "},\n";
  }
  out << "}};\n\n";
}

std::vector<Row> rowsOfSeries(const std::vector<Row>& rows, const std::string& series) {
  std::vector<Row> out;
  for (const Row& r : rows)
    if (field(r, "series", "additive terms") == series) out.push_back(r);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <data/meeus folder> <output header>\n";
    return 2;
  }
  try {
    const std::string dir = std::string(argv[1]) + "/";
    std::ostringstream out;
    out << "// Generated by orbisal_meeus_tablegen from data/meeus; do not edit.\n"
           "#pragma once\n#include <array>\n#include \"astronomy/formulas/MeeusTerms.h\"\n\n"
           "namespace orbisal::meeus {\n\n";

    emitTable(out, "NutationTerm", "kNutationTerms", readCsv(dir + "nutation_table22A.csv"),
              {{"D", 0}, {"M", 0}, {"Mprime", 0}, {"F", 0}, {"Omega", 0},
               {"psi_sin", 0}, {"psi_sin_T", 1}, {"eps_cos", 0}, {"eps_cos_T", 1}},
              "nutation_table22A.csv", "Meeus table 22.A, IAU 1980 nutation");
    emitTable(out, "MoonLongitudeDistanceTerm", "kMoonLongitudeDistanceTerms",
              readCsv(dir + "moon_table47A_longitude_distance.csv"),
              {{"D", 0}, {"M", 0}, {"Mprime", 0}, {"F", 0}, {"sigma_l", 0}, {"sigma_r", 0}},
              "moon_table47A_longitude_distance.csv", "Meeus table 47.A");
    emitTable(out, "MoonLatitudeTerm", "kMoonLatitudeTerms",
              readCsv(dir + "moon_table47B_latitude.csv"),
              {{"D", 0}, {"M", 0}, {"Mprime", 0}, {"F", 0}, {"sigma_b", 0}},
              "moon_table47B_latitude.csv", "Meeus table 47.B");
    const auto additive = readCsv(dir + "moon_table47_additive_terms.csv");
    const std::vector<Column> additiveColumns{{"A1", 0}, {"A2", 0}, {"A3", 0}, {"Lprime", 0},
                                              {"Mprime", 0}, {"F", 0}, {"coef", 0}};
    emitTable(out, "MoonAdditiveTerm", "kMoonLongitudeAdditiveTerms",
              rowsOfSeries(additive, "sigma_l"), additiveColumns,
              "moon_table47_additive_terms.csv", "Meeus ch. 47, additive terms of the longitude");
    emitTable(out, "MoonAdditiveTerm", "kMoonLatitudeAdditiveTerms",
              rowsOfSeries(additive, "sigma_b"), additiveColumns,
              "moon_table47_additive_terms.csv", "Meeus ch. 47, additive terms of the latitude");
    const std::vector<Column> apsisColumns{{"D", 0}, {"F", 0}, {"M", 0},
                                           {"sin_coef", 4}, {"sin_coef_T", 5}};
    emitTable(out, "ApsisTerm", "kPerigeeTerms", readCsv(dir + "moon_apsis_perigee_time.csv"),
              apsisColumns, "moon_apsis_perigee_time.csv", "Meeus ch. 50, perigee time terms");
    emitTable(out, "ApsisTerm", "kApogeeTerms", readCsv(dir + "moon_apsis_apogee_time.csv"),
              apsisColumns, "moon_apsis_apogee_time.csv", "Meeus ch. 50, apogee time terms");
    emitTable(out, "EarthApsisTerm", "kEarthApsisTerms", readCsv(dir + "earth_perihelion_aphelion.csv"),
              {{"A_c0", 0, true}, {"A_c1", 0, true}, {"perihelion", 0, true}, {"aphelion", 0, true}},
              "earth_perihelion_aphelion.csv", "Meeus ch. 38, the Earth's perihelion and aphelion corrections");
    out << "}  // namespace orbisal::meeus\n";

    orbisal::tablegen::WriteGeneratedFile(argv[2], out.str());
  } catch (const std::exception& e) {
    std::cerr << "orbisal_meeus_tablegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
