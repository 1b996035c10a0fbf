#pragma once

// The capital-and-interest mortgage: one payment a month, the regular
// payment rounded to the cent, each month's interest rounded to the cent,
// the last month clearing the balance. MORTGAGE.TXT is the schedule as CR
// LF text; the printout lays its lines out on pages of a fixed-pitch font.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

// The longest term accepted, in months (a hundred years).
inline constexpr int kMaxMortgageTerm = 1200;

struct MortgageRow {
  int number = 0;
  double balance = 0;  // after this payment
  double interest = 0;
  double interestToDate = 0;
  double capital = 0;
  double capitalToDate = 0;
};

struct MortgageSchedule {
  double principal = 0;
  double annualRate = 0;  // per cent
  int term = 0;           // months
  double payment = 0;     // the regular payment, to the cent
  std::vector<MortgageRow> rows;
  double lastPayment = 0;
  double totalPayments = 0;
};

// x to the cent, a tie going to the even cent.
double RoundToCent(double x);

// The schedule; the entries must have passed CheckMortgageEntries (rate not
// 0, term 1 to kMaxMortgageTerm).
MortgageSchedule BuildMortgageSchedule(double principal, double annualRate, int term);

// The file's text, every line ended by CR LF.
std::string MortgageText(const MortgageSchedule& schedule);

// The three entries checked in order; the first failure's message, the
// field it names, and whether it is an information (not an error) box.
struct MortgageEntries {
  enum class Field { kNone, kPrincipal, kRate, kTerm };
  Field failed = Field::kNone;
  std::string message;
  bool information = false;
  double principal = 0;
  double annualRate = 0;
  int term = 0;
};
MortgageEntries CheckMortgageEntries(std::string_view principal, std::string_view rate, std::string_view term);

// Writes MORTGAGE.TXT (or any path) in one step, never half a file
// (WriteExportFile); false with the reason in `error` when it cannot.
bool WriteMortgageFile(const std::filesystem::path& file, const MortgageSchedule& schedule,
                       std::string* error = nullptr);

// The printout of the schedule view's lines (the file's lines, counted
// from 0): pages of lines, empty strings for blank lines. The first page
// opens with five blank lines, each later one with four; view line 8 gives
// way to two column headings; a page ends after every view line j with
// j + 1 a multiple of 56.
std::vector<std::vector<std::string>> MortgagePrintPages(const std::vector<std::string>& viewLines);

// The file's text as view lines (CR LF or LF ends; no empty last line).
std::vector<std::string> SplitViewLines(std::string_view text);

}  // namespace orbisal::tools
