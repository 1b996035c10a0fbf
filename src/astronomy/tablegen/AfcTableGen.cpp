// Turns the coefficient lists of Meeus's "Astronomical Formulae for
// Calculators" under data/meeus (the moon's longitude, latitude and parallax
// series and the planetary perturbations of Jupiter and Saturn; CSV, one
// header line, one row per term) into a C++ header of constexpr arrays.
//
// Usage: orbisal_afc_tablegen <data/meeus folder> <output header>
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

std::vector<std::string> splitLine(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.push_back(cell);
      cell.clear();
    } else if (c != '\r') {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

std::vector<Row> readCsv(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string line;
  if (!std::getline(in, line)) throw std::runtime_error("empty file " + path);
  const std::vector<std::string> header = splitLine(line);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    if (line.empty() || line == "\r") continue;
    const std::vector<std::string> cells = splitLine(line);
    if (cells.size() != header.size()) throw std::runtime_error("bad row in " + path + ": " + line);
    Row row;
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

const std::string& cell(const Row& row, const std::string& column) {
  const auto it = row.find(column);
  if (it == row.end()) throw std::runtime_error("missing column " + column);
  return it->second;
}

// A number cell; an empty cell reads as 0.
std::string number(const Row& row, const std::string& column) {
  const std::string& text = cell(row, column);
  if (text.empty()) return "0";
  std::size_t used = 0;
  (void)std::stod(text, &used);
  if (used != text.size()) throw std::runtime_error("not a number: " + text);
  return text;
}

std::string integer(const Row& row, const std::string& column) {
  const std::string& text = cell(row, column);
  if (text.empty()) return "0";
  std::size_t used = 0;
  (void)std::stoi(text, &used);
  if (used != text.size()) throw std::runtime_error("not an integer: " + text);
  return text;
}

void emitMoonSeries(std::ostream& out, const std::string& dir, const std::string& file,
                    const std::string& name, const std::string& coefColumn, bool skipConstant) {
  const std::vector<Row> rows = readCsv(dir + file);
  std::ostringstream body;
  int count = 0;
  for (const Row& row : rows) {
    if (skipConstant && cell(row, "n") == "0") continue;
    for (const char* column : {"D", "M", "Mprime", "F"}) {
      const int multiple = std::stoi(integer(row, column));
      if (multiple < -4 || multiple > 4) throw std::runtime_error(file + ": multiple outside -4..4");
    }
    body << "    {" << integer(row, "D") << ", " << integer(row, "M") << ", " << integer(row, "Mprime")
         << ", " << integer(row, "F") << ", " << integer(row, "E_power") << ", "
         << number(row, coefColumn) << "},\n";
    ++count;
  }
  out << "// From " << file << ".\n";
  out << "inline constexpr AfcMoonTerm " << name << "[" << count << "] = {\n" << body.str() << "};\n\n";
}

std::string parallaxConstant(const std::string& dir) {
  for (const Row& row : readCsv(dir + "afc_moon_parallax.csv"))
    if (cell(row, "n") == "0") return number(row, "cos_coef_deg");
  throw std::runtime_error("afc_moon_parallax.csv has no constant row");
}

std::string quantityName(const std::string& q) {
  static const std::map<std::string, std::string> names = {
      {"mean_longitude", "MeanLongitude"}, {"perihelion_B", "Perihelion"},
      {"eccentricity", "Eccentricity"},    {"semi_major_axis", "SemiMajorAxis"},
      {"latitude", "Latitude"}};
  const auto it = names.find(q);
  if (it == names.end()) throw std::runtime_error("unknown quantity " + q);
  return "AfcQuantity::" + it->second;
}

std::string functionName(const std::string& f) {
  if (f == "sin") return "AfcFunction::Sin";
  if (f == "cos") return "AfcFunction::Cos";
  if (f.empty()) return "AfcFunction::One";
  throw std::runtime_error("unknown function " + f);
}

std::string argumentName(const std::string& a) {
  static const std::map<std::string, std::string> names = {
      {"V", "V"}, {"W", "W"}, {"zeta", "Zeta"}, {"psi", "Psi"}, {"P", "P"}, {"Q", "Q"}, {"S", "S"}, {"", "V"}};
  const auto it = names.find(a);
  if (it == names.end()) throw std::runtime_error("unknown argument " + a);
  return "AfcArgument::" + it->second;
}

std::string additiveTarget(const std::string& t) {
  static const std::map<std::string, std::string> names = {
      {"Lprime", "Lprime"}, {"M", "M"}, {"Mprime", "Mprime"}, {"D", "D"}, {"F", "F"},
      {"beta_factor", "LatitudeFactor"}};
  const auto it = names.find(t);
  if (it == names.end()) throw std::runtime_error("unknown additive target " + t);
  return "AfcMoonElement::" + it->second;
}

void emitAdditiveTerms(std::ostream& out, const std::string& dir) {
  const std::vector<Row> rows = readCsv(dir + "afc_moon_additive_terms.csv");
  out << "// From afc_moon_additive_terms.csv.\n";
  out << "inline constexpr AfcMoonAdditiveTerm kMoonAdditiveTerms[" << rows.size() << "] = {\n";
  for (const Row& row : rows) {
    out << "    {" << additiveTarget(cell(row, "target")) << ", " << number(row, "coef") << ", "
        << functionName(cell(row, "func")) << ", " << number(row, "arg_c0") << ", " << number(row, "arg_cT")
        << ", " << number(row, "arg_cT2") << ", " << number(row, "arg_Omega") << "},\n";
  }
  out << "};\n\n";
}

void emitPerturbations(std::ostream& out, const std::string& dir, const std::string& file,
                       const std::string& name) {
  const std::vector<Row> rows = readCsv(dir + file);
  out << "// From " << file << ".\n";
  out << "inline constexpr AfcPerturbationTerm " << name << "[" << rows.size() << "] = {\n";
  for (const Row& row : rows) {
    out << "    {" << quantityName(cell(row, "quantity")) << ", " << number(row, "c0") << ", "
        << number(row, "c_nu") << ", " << number(row, "c_nu2") << ", " << functionName(cell(row, "func1"))
        << ", " << integer(row, "mult1") << ", " << argumentName(cell(row, "arg1")) << ", "
        << functionName(cell(row, "func2")) << ", " << integer(row, "mult2") << ", "
        << argumentName(cell(row, "arg2")) << "},\n";
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orbisal_afc_tablegen <data/meeus folder> <output header>\n";
    return 2;
  }
  try {
    std::string dir = argv[1];
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::ostringstream out;
    out << "// Generated by orbisal_afc_tablegen from data/meeus; do not edit.\n"
        << "#pragma once\n\n#include \"astronomy/epoch1900/AfcTerms.h\"\n\nnamespace orbisal::afc {\n\n";
    emitMoonSeries(out, dir, "afc_moon_longitude.csv", "kMoonLongitudeTerms", "sin_coef_deg", false);
    emitMoonSeries(out, dir, "afc_moon_latitude.csv", "kMoonLatitudeTerms", "sin_coef_deg", false);
    out << "// The constant term of afc_moon_parallax.csv, degrees.\n"
        << "inline constexpr double kMoonParallaxConstant = " << parallaxConstant(dir) << ";\n\n";
    emitMoonSeries(out, dir, "afc_moon_parallax.csv", "kMoonParallaxTerms", "cos_coef_deg", true);
    emitAdditiveTerms(out, dir);
    emitPerturbations(out, dir, "afc_jupiter_perturbations.csv", "kJupiterPerturbations");
    emitPerturbations(out, dir, "afc_saturn_perturbations.csv", "kSaturnPerturbations");
    out << "}  // namespace orbisal::afc\n";
    orbisal::tablegen::WriteGeneratedFile(argv[2], out.str());
  } catch (const std::exception& e) {
    std::cerr << "orbisal_afc_tablegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
