// Build-time generator: turns the published VSOP87 term files (fixed-column
// text, Bretagnon & Francou 1988, CDS catalogue VI/81) into C++ sources.
//
//   vsop87_generator series FILE PLANET OUTDIR [--split-r]
//       One source per coordinate, Vsop87<PLANET>L.cpp, ...B.cpp, ...R.cpp:
//       straight-line code, one statement per term, terms in file order.
//       --split-r writes the radius vector as two routines, ...R.cpp for the
//       blocks T^0..T^2 and ...RHigh.cpp, which adds the blocks T^3..T^5.
//   vsop87_generator table FILE PLANET OUTFILE SCALE
//       One source with the planet's terms as constant tables, one per
//       coordinate and power of t, amplitudes multiplied by 10^SCALE (done on
//       the decimal text, so the table holds the nearest extended value to the
//       scaled decimal, not a product rounded at run time).
//   vsop87_generator truncated FILE PLANET OUTFILE DISPLACEMENT RADIUS SPAN
//       One source with the planet's larger terms only, as tables of double
//       constants, one per coordinate and power of t: a term of power k is
//       kept when its amplitude times SPAN^k (Julian millennia) moves the
//       planet by DISPLACEMENT (au) or more, a longitude or latitude term
//       being taken at RADIUS (au, the orbit's size). The source also gives
//       SPAN, the time either side of J2000.0 the cut was chosen for. Each
//       number may be given as a product, "1.5e-7*0.26".
//   vsop87_generator pluto FILE OUTFILE
//       The Pluto term table (whitespace-separated rows j s p and six
//       coefficients) as a constant table.
//
// In the series each coefficient becomes the nearest 80-bit value to the
// printed decimal (rounded once, by strtold), written as the exact pair of
// double literals hi + lo of that value; the decimal stands in a comment. In
// the tables each is the printed decimal with an L suffix, which the
// compiler rounds in the same way.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Term {
  std::string amplitude;  // A, as printed
  std::string phase;      // B, radians, as printed
  std::string frequency;  // C, radians per Julian millennium, as printed
  bool constant = false;  // C == 0: contributes +A or -A, no cosine
  bool negative = false;  // constant term with phase pi
};

// blocks[coordinate 0..2][power 0..5]
using Series = std::array<std::array<std::vector<Term>, 6>, 3>;

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

bool IsDecimal(const std::string& s) {
  bool digit = false;
  bool point = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == '-' && i == 0) {
    } else {
      return false;
    }
  }
  return digit;
}

bool IsZero(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// Moves the decimal point of a non-negative decimal `scale` places right.
std::string ScaleDecimal(const std::string& s, int scale) {
  const auto point = s.find('.');
  std::string whole = point == std::string::npos ? s : s.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
  while (static_cast<int>(fraction.size()) < scale) fraction += '0';
  whole += fraction.substr(0, scale);
  fraction = fraction.substr(scale);
  const auto nonzero = whole.find_first_not_of('0');
  whole = nonzero == std::string::npos ? "0" : whole.substr(nonzero);
  return fraction.empty() ? whole + ".0" : whole + "." + fraction;
}

// Reads one VSOP87 version D file: header records and term records in the
// columns the catalogue's notice gives.
Series ReadSeries(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  Series series;
  std::vector<Term>* block = nullptr;
  int expected = 0;
  int lineNo = 0;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.size() < 131) Fail(path, lineNo, "line shorter than 131 characters");
    if (line.compare(0, 15, " VSOP87 VERSION") == 0) {
      if (block && static_cast<int>(block->size()) != expected)
        Fail(path, lineNo, "previous series has a wrong number of terms");
      if (line[17] != '4') Fail(path, lineNo, "not a version D file");
      const int coordinate = line[41] - '1';
      const int power = line[59] - '0';
      if (coordinate < 0 || coordinate > 2 || power < 0 || power > 5)
        Fail(path, lineNo, "bad coordinate or power in header");
      block = &series[coordinate][power];
      if (!block->empty()) Fail(path, lineNo, "series given twice");
      expected = std::atoi(line.substr(60, 7).c_str());
      if (expected <= 0) Fail(path, lineNo, "bad term count in header");
      continue;
    }
    if (!block) Fail(path, lineNo, "term before the first header");
    Term term;
    term.amplitude = Trim(line.substr(79, 18));
    term.phase = Trim(line.substr(97, 14));
    term.frequency = Trim(line.substr(111, 20));
    for (const std::string* field : {&term.amplitude, &term.phase, &term.frequency})
      if (!IsDecimal(*field) || (*field)[0] == '-') Fail(path, lineNo, "bad coefficient '" + *field + "'");
    if (IsZero(term.frequency)) {
      term.constant = true;
      if (IsZero(term.phase)) {
        term.negative = false;
      } else if (term.phase == "3.14159265359") {
        term.negative = true;
      } else {
        Fail(path, lineNo, "constant term with a phase other than 0 or pi");
      }
    }
    block->push_back(term);
  }
  if (block && static_cast<int>(block->size()) != expected)
    Fail(path, lineNo, "last series has a wrong number of terms");
  return series;
}

// The nearest 80-bit value to a decimal as "hi, lo", two double literals
// whose sum is exactly that value. strtold rounds correctly (to nearest,
// ties to even), the rounding a long double literal gets. Where long double
// is wider (binary128), the value is rounded on to a 64-bit significand, so
// every platform's series start from the same constants.
std::string ExtendedPair(const std::string& decimal) {
  long double v = std::strtold(decimal.c_str(), nullptr);
#if LDBL_MANT_DIG > 64
  if (v != 0.0L && std::isfinite(v)) {
    int exponent = 0;
    const long double fraction = std::frexp(v, &exponent);
    v = std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
  }
#endif
  const double hi = static_cast<double>(v);
  const double lo = static_cast<double>(v - hi);
  if (static_cast<long double>(hi) + lo != v) throw std::runtime_error("cannot split " + decimal);
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%a, %a", hi, lo);
  return buffer;
}

const char* const kCoordinateLetter[3] = {"L", "B", "R"};
const char* const kCoordinateName[3] = {"heliocentric longitude, radians, not reduced to one turn",
                                        "heliocentric latitude, radians",
                                        "radius vector, astronomical units"};

void WriteFile(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temp);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename to " + path);
}

// One term statement of block sum `sum`.
std::string TermStatement(const Term& term, const std::string& sum) {
  std::ostringstream out;
  if (term.constant) {
    out << "  " << sum << " = static_cast<double>(" << sum << (term.negative ? " - " : " + ")
        << "ExtendedConstant(" << ExtendedPair(term.amplitude) << "));  // " << (term.negative ? "-" : "+") << term.amplitude << "\n";
  } else {
    out << "  " << sum << " = SeriesTerm(" << sum << ", t, " << ExtendedPair(term.frequency) << ", "
        << ExtendedPair(term.phase) << ", " << ExtendedPair(term.amplitude) << ");  // A " << term.amplitude
        << " B " << term.phase << " C " << term.frequency << "\n";
  }
  return out.str();
}

// One routine over blocks first..last of one coordinate: straight-line code,
// one statement per term in the file's order. `addToResult` makes it add its
// blocks to the value the result variable holds.
std::string Routine(const std::string& name, const std::string& planet, const Series& series, int coordinate,
                    int first, int last, bool addToResult) {
  std::ostringstream out;
  out << "// Generated by vsop87_generator from the VSOP87D file of " << planet << "; do not edit.\n"
      << "// Each term: A cos(B + C t), the published decimals in the comment; the\n"
      << "// literals are the exact double pairs of their nearest 80-bit values.\n"
      << "#include \"series/Vsop87.h\"\n\n"
      << "#include \"series/ExtendedConstant.h\"\n#include \"series/SeriesTerm.h\"\n\n"
      << "namespace orbisal::series {\n\n"
      << "// " << kCoordinateName[coordinate] << ", blocks T^" << first << " to T^" << last << ".\n"
      << "void " << name << "(double& result, double t) {\n"
      << "  const long double tl = t;\n";
  for (int k = first; k <= last; ++k) {
    const auto& terms = series[coordinate][k];
    out << "\n  // T^" << k << ": " << terms.size() << " terms\n";
    out << "  double s" << k << " = 0.0;\n";
    const std::string sum{'s', static_cast<char>('0' + k)};
    for (const Term& term : terms) out << TermStatement(term, sum);
    if (k == 0) {
      out << "  const double p0 = s0;\n";
    } else {
      out << "  const double p" << k << " = static_cast<double>(";
      for (int i = 0; i < k; ++i) out << '(';
      out << "s" << k;
      for (int i = 0; i < k; ++i) out << " * tl)";
      out << ");\n";
    }
  }
  out << "\n  result = static_cast<double>(";
  const int count = last - first + 1 + (addToResult ? 1 : 0);
  for (int i = 1; i < count; ++i) out << '(';
  if (addToResult) {
    out << "static_cast<long double>(result)";
  } else {
    out << "static_cast<long double>(p" << first << ")";
  }
  for (int k = addToResult ? first : first + 1; k <= last; ++k) out << " + p" << k << ")";
  out << ");\n}\n\n}  // namespace orbisal::series\n";
  return out.str();
}

void GenerateSeries(const std::string& file, const std::string& planet, const std::string& outDir, bool splitR) {
  const Series series = ReadSeries(file);
  for (int c = 0; c < 3; ++c) {
    const std::string name = "Vsop87" + planet + kCoordinateLetter[c];
    if (c == 2 && splitR) {
      WriteFile(outDir + "/" + name + ".cpp", Routine(name, planet, series, c, 0, 2, false));
      WriteFile(outDir + "/" + name + "High.cpp", Routine(name + "High", planet, series, c, 3, 5, true));
    } else {
      WriteFile(outDir + "/" + name + ".cpp", Routine(name, planet, series, c, 0, 5, false));
    }
  }
}

void GenerateTable(const std::string& file, const std::string& planet, const std::string& outFile, int scale) {
  const Series series = ReadSeries(file);
  std::ostringstream out;
  out << "// Generated by vsop87_generator from the VSOP87D file of " << planet << "; do not edit.\n"
      << "#include \"series/Vsop87" << planet << "Table.h\"\n\n"
      << "namespace orbisal::series {\n\nnamespace {\n\n";
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 6; ++k) {
      const auto& terms = series[c][k];
      if (terms.empty()) continue;
      out << "constexpr Vsop87TableTerm k" << kCoordinateLetter[c] << k << "[" << terms.size() << "] = {\n";
      for (const Term& term : terms)
        out << "    {" << ScaleDecimal(term.amplitude, scale) << "L, " << term.phase << "L, " << term.frequency
            << "L},\n";
      out << "};\n\n";
    }
  }
  out << "}  // namespace\n\n"
      << "std::span<const Vsop87TableTerm> Vsop87" << planet << "Terms(int coordinate, int power) {\n"
      << "  switch (coordinate * 10 + power) {\n";
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 6; ++k)
      if (!series[c][k].empty())
        out << "    case " << c * 10 + k << ": return k" << kCoordinateLetter[c] << k << ";\n";
  out << "    default: return {};\n  }\n}\n\n}  // namespace orbisal::series\n";
  WriteFile(outFile, out.str());
}

void GenerateTruncated(const std::string& file, const std::string& planet, const std::string& outFile,
                       double displacement, double radius, double span) {
  if (!(displacement > 0 && radius > 0 && span > 0)) throw std::runtime_error("bad truncation arguments");
  const Series series = ReadSeries(file);
  std::ostringstream out;
  int kept = 0, total = 0;
  std::ostringstream tables;
  std::array<std::array<std::size_t, 6>, 3> counts{};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 6; ++k) {
      std::vector<const Term*> terms;
      for (const Term& term : series[c][k]) {
        ++total;
        const double moves = std::strtod(term.amplitude.c_str(), nullptr) * std::pow(span, k) * (c == 2 ? 1.0 : radius);
        if (moves >= displacement) terms.push_back(&term);
      }
      counts[c][k] = terms.size();
      kept += static_cast<int>(terms.size());
      if (terms.empty()) continue;
      tables << "constexpr Vsop87TruncatedTerm k" << kCoordinateLetter[c] << k << "[" << terms.size() << "] = {\n";
      for (const Term* term : terms) {
        // A constant term with phase pi is its amplitude negated.
        const std::string amplitude = term->constant && term->negative ? "-" + term->amplitude : term->amplitude;
        tables << "    {" << amplitude << ", " << (term->constant ? "0.0" : term->phase) << ", "
               << (term->constant ? "0.0" : term->frequency) << "},\n";
      }
      tables << "};\n\n";
    }
  }
  out << "// Generated by vsop87_generator from the VSOP87D file of " << planet << "; do not edit.\n"
      << "// " << kept << " of the " << total << " terms: those that move the planet by " << displacement
      << " au or more\n// within " << span << " millennia of J2000.0 (longitude and latitude taken at " << radius
      << " au).\n"
      << "#include \"series/Vsop87Truncated.h\"\n\n"
      << "namespace orbisal::series {\n\nnamespace {\n\n"
      << tables.str() << "}  // namespace\n\n"
      << "std::span<const Vsop87TruncatedTerm> Vsop87" << planet << "TruncatedTerms(int coordinate, int power) {\n"
      << "  switch (coordinate * 10 + power) {\n";
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 6; ++k)
      if (counts[c][k] != 0) out << "    case " << c * 10 + k << ": return k" << kCoordinateLetter[c] << k << ";\n";
  out << "    default: return {};\n  }\n}\n\n"
      << "double Vsop87" << planet << "TruncatedSpan() { return " << span << "; }\n\n"
      << "}  // namespace orbisal::series\n";
  WriteFile(outFile, out.str());
}

// A positive decimal, or a product of them written with '*'.
double Product(const std::string& text) {
  double value = 1;
  std::size_t from = 0;
  while (true) {
    const std::size_t star = text.find('*', from);
    const std::string factor = text.substr(from, star == std::string::npos ? std::string::npos : star - from);
    char* end = nullptr;
    const double v = std::strtod(factor.c_str(), &end);
    if (factor.empty() || *end != 0) throw std::runtime_error("bad number '" + text + "'");
    value *= v;
    if (star == std::string::npos) return value;
    from = star + 1;
  }
}

void GeneratePluto(const std::string& file, const std::string& outFile) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open " + file);
  std::ostringstream rows;
  int count = 0;
  int lineNo = 0;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::vector<std::string> values;
    for (std::string v; fields >> v;) {
      if (!IsDecimal(v)) Fail(file, lineNo, "bad value '" + v + "'");
      values.push_back(v);
    }
    if (values.empty()) continue;
    if (values.size() != 9) Fail(file, lineNo, "a row needs nine values");
    rows << "    {";
    for (std::size_t i = 0; i < values.size(); ++i) rows << (i ? ", " : "") << values[i] << (i < 3 ? ".0" : "");
    rows << "},\n";
    ++count;
  }
  if (count == 0) Fail(file, lineNo, "no rows");
  std::ostringstream out;
  out << "// Generated by vsop87_generator from the Pluto term table; do not edit.\n"
      << "#include \"series/PlutoTermTable.h\"\n\n"
      << "namespace orbisal::series {\n\n"
      << "const std::array<PlutoTerm, " << count << "> PlutoTermTable = {{\n"
      << rows.str() << "}};\n\n}  // namespace orbisal::series\n";
  WriteFile(outFile, out.str());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "series" && (args.size() == 4 || (args.size() == 5 && args[4] == "--split-r"))) {
      GenerateSeries(args[1], args[2], args[3], args.size() == 5);
    } else if (args.size() == 5 && args[0] == "table") {
      GenerateTable(args[1], args[2], args[3], std::atoi(args[4].c_str()));
    } else if (args.size() == 7 && args[0] == "truncated") {
      GenerateTruncated(args[1], args[2], args[3], Product(args[4]), Product(args[5]), Product(args[6]));
    } else if (args.size() == 3 && args[0] == "pluto") {
      GeneratePluto(args[1], args[2]);
    } else {
      std::cerr << "usage: vsop87_generator series FILE PLANET OUTDIR [--split-r]\n"
                   "       vsop87_generator table FILE PLANET OUTFILE SCALE\n"
                   "       vsop87_generator truncated FILE PLANET OUTFILE DISPLACEMENT RADIUS SPAN\n"
                   "       vsop87_generator pluto FILE OUTFILE\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "vsop87_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
