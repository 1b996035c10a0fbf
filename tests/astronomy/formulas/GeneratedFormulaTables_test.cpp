// The ΔT polynomials and the Earth's perihelion and aphelion corrections are
// generated from the published tables under data/, the solar terms by the
// build's run of their search. These checks pin the generated routines to
// their results bit for bit over long spans, and a failure names the value
// that changed:
// - ΔT of every month is the published polynomial of its span, read from
//   data/deltat here and evaluated as the routine's header says; each row of
//   that file is pinned, so a changed digit names its row.
// - The perihelia and aphelia, and every field of every Chinese day, are
//   compared with the tables in data/ beside this file, which hold each value
//   where it changes (a Chinese day's fields where they do not follow from
//   the day before). Set ORBISAL_WRITE_FORMULA_TABLES=1 to write those tables
//   anew from the routines as they are, after a change that is meant.
// The values are those of x86-64 arithmetic (double in SSE registers, long
// double in the x87 unit); elsewhere the published values are checked by the
// routines' own tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy/formulas/Apsides.h"
#include "astronomy/formulas/ChineseCalendar.h"
#include "astronomy/formulas/DeltaT.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

#if defined(__x86_64__)
#define ORBISAL_SKIP_UNLESS_X86_64() (void)0
#else
#define ORBISAL_SKIP_UNLESS_X86_64() GTEST_SKIP() << "values of x86-64 arithmetic"
#endif

const fs::path kSource(ORBISAL_SOURCE_DIR);

bool WritingTables() { return std::getenv("ORBISAL_WRITE_FORMULA_TABLES") != nullptr; }

fs::path TableFile(const char* name) { return kSource / "tests" / "astronomy" / "formulas" / "data" / name; }

// A double as text that reads back as the same double.
std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// FNV-1a over a line's bytes.
std::uint64_t LineHash(const std::string& line) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : line) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// ---- ΔT ----------------------------------------------------------------

// One row of data/deltat/espenak_meeus_2006.csv.
struct DeltaTRow {
  double from = -std::numeric_limits<double>::infinity(), to = std::numeric_limits<double>::infinity();
  double origin = 0, scale = 1;
  std::vector<double> c;  // c0 .. the highest written
  double topDivisor = 0;  // the highest term written "1/N": u / N
  double toMinusYear = 0;
};

// The 13 fields of a row (from, to, origin, scale, c0 .. c7, times_to_minus_year).
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  fields.resize(13);
  return fields;
}

// "1/7129" and "-1/233" are the reciprocals the table writes as such.
double Number(const std::string& text, bool& reciprocal, double& divisor) {
  const auto slash = text.find('/');
  reciprocal = slash != std::string::npos;
  if (!reciprocal) return std::strtod(text.c_str(), nullptr);
  divisor = std::strtod(text.c_str() + slash + 1, nullptr) * (text[0] == '-' ? -1 : 1);
  return 1.0 / divisor;
}

std::vector<DeltaTRow> ReadDeltaTTable(std::vector<std::string>& lines) {
  std::ifstream in(kSource / "data" / "deltat" / "espenak_meeus_2006.csv");
  std::vector<DeltaTRow> rows;
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    lines.push_back(line);
    const std::vector<std::string> f = CsvFields(line);
    DeltaTRow row;
    if (!f[0].empty()) row.from = std::strtod(f[0].c_str(), nullptr);
    if (!f[1].empty()) row.to = std::strtod(f[1].c_str(), nullptr);
    row.origin = std::strtod(f[2].c_str(), nullptr);
    row.scale = std::strtod(f[3].c_str(), nullptr);
    int top = 4;
    for (int i = 4; i <= 11; ++i)
      if (!f[static_cast<std::size_t>(i)].empty()) top = i;
    for (int i = 4; i <= top; ++i) {
      bool reciprocal = false;
      double divisor = 0;
      const double value = Number(f[static_cast<std::size_t>(i)], reciprocal, divisor);
      if (i == top && reciprocal && top > 4) {
        row.topDivisor = divisor;
        row.c.push_back(0);
      } else {
        row.c.push_back(f[static_cast<std::size_t>(i)].empty() ? 0 : value);
      }
    }
    if (!f[12].empty()) row.toMinusYear = std::strtod(f[12].c_str(), nullptr);
    rows.push_back(row);
  }
  return rows;
}

// The published polynomial at y, in Horner's form from the highest power
// down, as the routine's generated table says it is evaluated.
double PublishedDeltaT(const std::vector<DeltaTRow>& rows, double y) {
  for (const DeltaTRow& r : rows) {
    if (!(y < r.to)) continue;
    const double u = (y - r.origin) / r.scale;
    const int degree = static_cast<int>(r.c.size()) - 1;
    double inner = r.topDivisor != 0 ? u / r.topDivisor : u * r.c[static_cast<std::size_t>(degree)];
    for (int i = degree - 1; i >= 1; --i) inner = u * (r.c[static_cast<std::size_t>(i)] + inner);
    double value = r.c[0] + inner;
    if (r.toMinusYear != 0) value += r.toMinusYear * (r.to - y);
    return value;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TEST(GeneratedFormulaTables, DeltaTOverEveryMonthOfFourThousandYears) {
  ORBISAL_SKIP_UNLESS_X86_64();
  std::vector<std::string> lines;
  const std::vector<DeltaTRow> rows = ReadDeltaTTable(lines);
  // The published rows as they were when the routine was generated.
  const std::uint64_t pinned[] = {
      0xbf082a0f93a49d8bull, 0xa7b50e87495de008ull, 0x0814204e8e4bfdd9ull, 0x0872b54de4348aeeull,
      0x07e0bd53c16244f4ull, 0xb3b690c4be29b669ull, 0x67a7f53c218742d6ull, 0xff0c7a2c78f9ade8ull,
      0xc3ce2494fd7e42d5ull, 0xc959caf0f02e2f2full, 0x0279399157c45d49ull, 0xdd7018786b88e301ull,
      0x3d90af9fd53a24c5ull, 0xbdefeee16bddbb78ull, 0x34b0d2a5e877e5a5ull,
  };
  ASSERT_EQ(lines.size(), std::size(pinned)) << "data/deltat/espenak_meeus_2006.csv has another number of rows";
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(LineHash(lines[i]), pinned[i]) << "row " << i + 1 << " of data/deltat/espenak_meeus_2006.csv changed: "
                                             << lines[i] << " (hash 0x" << std::hex << LineHash(lines[i]) << ")";
  for (int year = -1000; year <= 3000; ++year)
    for (int month = 1; month <= 12; ++month) {
      const double expected = PublishedDeltaT(rows, year + (month - 0.5) / 12.0);
      const double actual = DeltaTSeconds(year, month);
      if (actual != expected) {
        ADD_FAILURE() << "ΔT of " << month << "/" << year << " is " << Exact(actual) << " s, the published "
                      << "polynomial gives " << Exact(expected) << " s";
        return;
      }
    }
}

// ---- Tables of changes ---------------------------------------------------

// A sequence of records compared with, or written to, a table that holds a
// record where it differs from the one that follows from the record before
// (`Next`). A line: the key, then the record's numbers.
class ChangeTable {
 public:
  using Record = std::vector<double>;
  using Next = Record (*)(const Record& previous);

  ChangeTable(const char* file, std::vector<const char*> fields, Next next)
      : file_(file), fields_(std::move(fields)), next_(next), writing_(WritingTables()) {
    if (writing_) return;
    std::ifstream in(TableFile(file));
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      std::string key;
      words >> key;
      Record r;
      for (double v; words >> v;) r.push_back(v);
      table_.push_back({key, r});
    }
    if (table_.empty()) ADD_FAILURE() << "no table " << TableFile(file);
  }

  // The next record of the sequence; false once one has failed (the first
  // difference is the one reported).
  bool Add(const std::string& key, const Record& actual) {
    if (failed_) return false;
    const bool follows = previous_ && next_(*previous_) == actual;
    previous_ = actual;
    if (writing_) {
      if (!follows) {
        written_ << key;
        for (double v : actual) written_ << ' ' << Exact(v);
        written_ << '\n';
      }
      return true;
    }
    Record expected;
    if (row_ < table_.size() && table_[row_].key == key) {
      expected = table_[row_++].record;
      expectedPrevious_ = expected;
    } else if (expectedPrevious_) {
      expected = next_(*expectedPrevious_);
      expectedPrevious_ = expected;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const double e = i < expected.size() ? expected[i] : std::nan("");
      if (i < actual.size() && actual[i] == e) continue;
      ADD_FAILURE() << file_ << ", " << key << ": " << fields_[i] << " is "
                    << (i < actual.size() ? Exact(actual[i]) : "missing") << ", expected " << Exact(e);
      failed_ = true;
      return false;
    }
    return true;
  }

  ~ChangeTable() {
    if (!writing_) {
      if (!failed_ && row_ != table_.size()) ADD_FAILURE() << file_ << ": " << table_.size() - row_ << " lines left over";
      return;
    }
    std::ofstream out(TableFile(file_.c_str()), std::ios::binary);
    out << "# Written by GeneratedFormulaTables_test with ORBISAL_WRITE_FORMULA_TABLES=1: " << header_ << '\n'
        << written_.str();
  }

  void SetHeader(std::string header) { header_ = std::move(header); }

 private:
  struct Line {
    std::string key;
    Record record;
  };
  std::string file_;
  std::vector<const char*> fields_;
  Next next_;
  bool writing_;
  std::vector<Line> table_;
  std::size_t row_ = 0;
  std::optional<Record> previous_, expectedPrevious_;
  bool failed_ = false;
  std::ostringstream written_;
  std::string header_;
};

ChangeTable::Record Same(const ChangeTable::Record& previous) { return previous; }

TEST(GeneratedFormulaTables, EarthPerihelionAndAphelionOverTwoThousandYears) {
  ORBISAL_SKIP_UNLESS_X86_64();
  ChangeTable table("earth_apsides_1000_3000.txt", {"perihelion", "aphelion"}, Same);
  table.SetHeader("the nearest perihelion and aphelion, every 5 days from 1000 to 3000 (key: the day, counted "
                  "from 30 December 1899)");
  for (double day = -328716.0; day <= 401768.0; day += 5.0) {
    if (!table.Add(Exact(day), {EarthPerihelionAphelion(false, day), EarthPerihelionAphelion(true, day)})) break;
  }
}

// The Chinese calendar reads its solar terms from the table the build
// computes. Every field of every day 1900 to 2100 and each New Year are
// pinned to what the calendar gave when each term was searched at run time.
// Within a month a day follows from the one before: the day of the month
// and the day's stem and branch step on by one.
ChangeTable::Record NextChineseDay(const ChangeTable::Record& d) {
  ChangeTable::Record next = d;
  next[6] += 1;                          // Day
  next[9] = std::fmod(d[9] + 1, 12.0);   // DayBranch
  next[10] = std::fmod(d[10] + 1, 10.0);  // DayStem
  return next;
}

TEST(GeneratedFormulaTables, ChineseCalendarOverEveryDayOf1900To2100) {
  ORBISAL_SKIP_UNLESS_X86_64();
  {
    ChangeTable table("chinese_days_1900_2100.txt",
                      {"Cycle", "YearInCycle", "Year", "Month", "LeapMonth", "LeapYear", "Day", "YearBranch",
                       "YearStem", "DayBranch", "DayStem", "MonthBranch", "MonthStem"},
                      NextChineseDay);
    table.SetHeader("each day's fields where they do not follow from the day before (key: the Gregorian date)");
    for (double day = EncodeDate(1900, 1, 1); day <= EncodeDate(2100, 12, 31); day += 1) {
      const TChineseDate c = DateToChineseDate(day);
      const CivilDate g = DecodeDate(day);
      char key[16];
      std::snprintf(key, sizeof key, "%04d-%02d-%02d", g.year, g.month, g.day);
      if (!table.Add(key, {static_cast<double>(c.Cycle), static_cast<double>(c.YearInCycle),
                           static_cast<double>(c.Year), static_cast<double>(c.Month), c.LeapMonth ? 1.0 : 0.0,
                           c.LeapYear ? 1.0 : 0.0, static_cast<double>(c.Day), static_cast<double>(c.YearBranch),
                           static_cast<double>(c.YearStem), static_cast<double>(c.DayBranch),
                           static_cast<double>(c.DayStem), static_cast<double>(c.MonthBranch),
                           static_cast<double>(c.MonthStem)}))
        break;
    }
  }
  ChangeTable newYears("chinese_new_years_1900_2100.txt", {"ChineseNewYear"},
                       [](const ChangeTable::Record&) { return ChangeTable::Record{}; });
  newYears.SetHeader("the day of each Chinese New Year (key: the Gregorian year)");
  for (int year = 1900; year <= 2100; ++year)
    if (!newYears.Add(std::to_string(year), {ChineseNewYear(year)})) break;
}

}  // namespace
}  // namespace orbisal
