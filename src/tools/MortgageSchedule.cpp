#include "tools/MortgageSchedule.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "platform/ClassicFormat.h"
#include "tools/Finance.h"
#include "tools/TextFile.h"

namespace orbisal::tools {

double RoundToCent(double x) {
  // nearbyint follows the current rounding mode, which is to nearest with
  // ties to even unless someone changed it.
  return std::nearbyint(x * 100) / 100;
}

MortgageSchedule BuildMortgageSchedule(double principal, double annualRate, int term) {
  MortgageSchedule s;
  s.principal = principal;
  s.annualRate = annualRate;
  s.term = term;
  s.payment = RoundToCent(LoanPayment(term, 12, annualRate, principal));
  const double monthlyRate = annualRate / 12;  // per cent
  double balance = principal;
  double interestToDate = 0;
  double capitalToDate = 0;
  for (int k = 1; k <= term; ++k) {
    const double interest = RoundToCent(balance * monthlyRate / 100);
    double payment = k == term ? balance + interest : s.payment;
    double capital = payment - interest;
    balance -= capital;
    if (balance < 0) {
      payment += balance;
      capital += balance;
      balance = 0;
    }
    s.totalPayments += payment;
    interestToDate += interest;
    capitalToDate += capital;
    s.rows.push_back({k, balance, interest, interestToDate, capital, capitalToDate});
    s.lastPayment = payment;
    if (balance == 0) break;
  }
  return s;
}

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  return ClassicFormat(format, args...);
}

const std::string kDoubleRule = " " + std::string(63, '=');

}  // namespace

std::string MortgageText(const MortgageSchedule& s) {
  std::string text;
  auto line = [&text](const std::string& l) { text += l + "\r\n"; };
  line("             MORTGAGE - Analysis of Loan Repayments");
  line(kDoubleRule);
  line(" Amount Borrowed               = " + Format("%-10.2f", s.principal));
  line(" Annual Interest Rate (%)      = " + Format("%-2.6f", s.annualRate));
  line(" Term of Loan (Months)         = " + Format("%-5d", s.term));
  line(" Number of Payments Per Month  = " + Format("%-1d", 1));
  line(" Regular Payment Per Period    = " + Format("%-10.2f", s.payment));
  line(kDoubleRule);
  line(std::string(23, ' ') + "Repayment Schedule" + std::string(23, ' '));
  line(" " + std::string(63, '-'));
  for (const MortgageRow& r : s.rows)
    line(Format("%5d %13.2f %10.2f %10.2f %10.2f %11.2f", r.number, r.balance, r.interest, r.interestToDate,
                r.capital, r.capitalToDate));
  line(kDoubleRule);
  line("");
  line(" Last payment      = " + Format("%11.2f", s.lastPayment));
  line(" Total payments    = " + Format("%11.2f", s.totalPayments));
  line(" Cost of borrowing = " + Format("%11.2f", s.totalPayments - s.principal));
  return text;
}

MortgageEntries CheckMortgageEntries(std::string_view principal, std::string_view rate, std::string_view term) {
  MortgageEntries e;
  auto fail = [&e](MortgageEntries::Field field, std::string message, bool information = false) {
    e.failed = field;
    e.message = std::move(message);
    e.information = information;
    return e;
  };
  const auto p = ParseRealEntry(principal);
  if (!p || !(*p > 0) || !std::isfinite(*p))
    return fail(MortgageEntries::Field::kPrincipal, "Invalid Principal Value", true);
  const auto r = ParseRealEntry(rate);
  if (!r || !(*r < 100)) return fail(MortgageEntries::Field::kRate, "Invalid Interest Rate");
  // With no interest the payment formula divides 0 by 0.
  if (*r == 0)
    return fail(MortgageEntries::Field::kRate, "Annual Interest (%) cannot be 0: the payment is undefined.");
  // A rate of -1200 % a year or less leaves nothing to take the logarithm of.
  if (!(*r > -1200)) return fail(MortgageEntries::Field::kRate, "Invalid Interest Rate");
  const auto realTerm = ParseRealEntry(term);
  if (!realTerm || !(*realTerm > 0)) return fail(MortgageEntries::Field::kTerm, "Invalid Term of Loan");
  if (*realTerm > kMaxMortgageTerm) return fail(MortgageEntries::Field::kTerm, "Invalid Term of Loan");
  const auto n = ParseWholeEntry(term);
  if (!n)
    return fail(MortgageEntries::Field::kTerm,
                "Term of Loan (Months): \"" + std::string(term) + "\" is not a whole number.");
  e.principal = *p;
  e.annualRate = *r;
  e.term = *n;
  return e;
}

bool WriteMortgageFile(const std::filesystem::path& file, const MortgageSchedule& schedule, std::string* error) {
  return WriteExportFile(file, MortgageText(schedule), error);
}

std::vector<std::string> SplitViewLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.emplace_back(l);
    start = end + 1;
  }
  return lines;
}

std::vector<std::vector<std::string>> MortgagePrintPages(const std::vector<std::string>& viewLines) {
  const std::string margin(10, ' ');
  std::vector<std::vector<std::string>> pages(1, std::vector<std::string>(5));
  for (std::size_t j = 0; j < viewLines.size() && j < 8; ++j) pages.back().push_back(margin + viewLines[j]);
  pages.back().push_back("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--");
  pages.back().push_back("           Number   Balance     This Time   To Date   This Time    To Date");
  for (std::size_t j = 9; j < viewLines.size(); ++j) {
    pages.back().push_back(margin + viewLines[j]);
    if ((j + 1) % 56 == 0) pages.emplace_back(4);
  }
  return pages;
}

}  // namespace orbisal::tools
