#include "tools/Finance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/MortgageSchedule.h"

namespace orbisal::tools {
namespace {

TEST(Finance, LoanPaymentMatchesTheClosedForm) {
  for (double rate : {0.5, 1.0, 3.75, 6.0, 12.0, 18.5, 25.0}) {
    for (int n : {1, 2, 12, 60, 120, 240, 360}) {
      const double i = rate / 100 / 12;
      const double expected = 10000 * i / (1 - std::pow(1 + i, -n));
      EXPECT_NEAR(LoanPayment(n, 12, rate, 10000) / expected, 1.0, 1e-12) << rate << "% over " << n;
    }
  }
}

TEST(Finance, LoanPaymentModeShowsPaymentAndSummary) {
  const CalculationResult r = CalculateLoanPayment({"10000", "12", "12", "12"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.resultText, "888.49");
  EXPECT_EQ(r.summary,
            "Total Payable: 10,661.85, Interest Charged: 661.85, Monthly Interest: 55.15 (833.33)");
  EXPECT_EQ(CalculateLoanPayment({"1000000", "5", "360", "12"}, '.').resultText, "5.368.22");
}

TEST(Finance, LoanPaymentModeRefusesWhatItCannotCompute) {
  struct Case {
    std::array<std::string, 4> entries;
    int field;
    const char* message;
  };
  const Case cases[] = {
      {{"10000", "", "12", "12"}, 2, "Data entries incomplete!"},
      {{"10000", "12", "12.5", "12"}, 3, "Term (Total Number of Payments): \"12.5\" is not a whole number."},
      {{"ten", "12", "12", "12"}, 1, "Amount Borrowed: \"ten\" is not a number."},
      {{"10000", "0", "12", "12"}, 2, "Annual Interest Rate (%) cannot be 0: the payment is undefined."},
      {{"10000", "12", "0", "12"}, 3, "Term (Total Number of Payments) cannot be 0."},
      {{"10000", "12", "12", "0"}, 4, "Number of Payments Per Year cannot be 0."},
      {{"1.7e308", "12", "12", "12"}, 2, "Annual Interest Rate (%): no payment can be computed for these entries."},
  };
  for (const Case& c : cases) {
    const CalculationResult r = CalculateLoanPayment(c.entries);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorField, c.field);
    EXPECT_EQ(r.error, c.message);
    EXPECT_TRUE(r.resultText.empty());
  }
}

TEST(Finance, PercentChangeMode) {
  EXPECT_EQ(CalculatePercentChange("80", "100").resultText, "25.00");
  EXPECT_EQ(CalculatePercentChange("100", "80").resultText, "-20.00");
  EXPECT_EQ(CalculatePercentChange("1", "100001").resultText, "10,000,000.00");
  const CalculationResult zero = CalculatePercentChange("0", "5");
  EXPECT_FALSE(zero.ok);
  EXPECT_EQ(zero.error, "Cannot have a zero value!");
  EXPECT_TRUE(zero.blankFirstEntry);
  const CalculationResult empty = CalculatePercentChange("80", "");
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.errorField, 3);
}

TEST(Finance, MoneyTexts) {
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},         {999.994, "999.99"},  {1000, "1,000.00"}, {-1234567.891, "-1,234,567.89"},
      {-0.001, "0.00"},    {100000, "100,000.00"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatMoney(value), text);
}

// The schedule against the closed forms over a table of rates and terms:
// the balance after k payments within a few cents of
// P(1 + i)^k − A((1 + i)^k − 1)/i, the totals adding up, the last row at 0.
TEST(MortgageSchedule, FollowsTheClosedForms) {
  const double principal = 150000;
  for (double rate : {0.5, 2.0, 4.25, 7.5, 12.0, 25.0}) {
    for (int term : {1, 2, 12, 60, 180, 360}) {
      const MortgageSchedule s = BuildMortgageSchedule(principal, rate, term);
      const double i = rate / 100 / 12;
      ASSERT_EQ(s.rows.size(), static_cast<std::size_t>(term)) << rate << "% over " << term;
      EXPECT_NEAR(s.payment, principal * i / (1 - std::pow(1 + i, -term)), 0.005);
      double interest = 0;
      for (const MortgageRow& row : s.rows) {
        const double growth = std::pow(1 + i, row.number);
        const double closed = principal * growth - s.payment * (growth - 1) / i;
        // Interest rounded to the cent each month drifts by at most half a
        // cent a month, compounded.
        EXPECT_NEAR(row.balance, std::max(closed, 0.0), 0.005 * row.number * growth + 0.01)
            << rate << "% over " << term << ", row " << row.number;
        interest += row.interest;
      }
      EXPECT_EQ(s.rows.back().balance, 0.0);
      EXPECT_NEAR(s.rows.back().capitalToDate, principal, 1e-6);
      EXPECT_NEAR(s.totalPayments, principal + interest, 1e-6);
      EXPECT_NEAR(s.totalPayments, (term - 1) * s.payment + s.lastPayment, 1e-6);
    }
  }
}

TEST(MortgageSchedule, OneMonthPaysPrincipalAndOneMonthsInterest) {
  const MortgageSchedule s = BuildMortgageSchedule(1000, 12, 1);
  ASSERT_EQ(s.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(s.lastPayment, 1010);
  EXPECT_EQ(s.rows[0].balance, 0);
}

TEST(MortgageSchedule, EntriesAreCheckedInOrder) {
  using F = MortgageEntries::Field;
  const std::tuple<const char*, const char*, const char*, F, const char*> cases[] = {
      {"0", "5", "12", F::kPrincipal, "Invalid Principal Value"},
      {"", "5", "12", F::kPrincipal, "Invalid Principal Value"},
      {"1000", "100", "12", F::kRate, "Invalid Interest Rate"},
      {"1000", "0", "12", F::kRate, "Annual Interest (%) cannot be 0: the payment is undefined."},
      {"1000", "5", "0", F::kTerm, "Invalid Term of Loan"},
      {"1000", "5", "1201", F::kTerm, "Invalid Term of Loan"},
      {"1000", "5", "12.5", F::kTerm, "Term of Loan (Months): \"12.5\" is not a whole number."},
      {"1000", "99.9", "1200", F::kNone, ""},
      {"1000", "-3", "12", F::kNone, ""},
  };
  for (const auto& [p, r, n, field, message] : cases) {
    const MortgageEntries e = CheckMortgageEntries(p, r, n);
    EXPECT_EQ(e.failed, field) << p << " " << r << " " << n;
    EXPECT_EQ(e.message, message);
  }
  EXPECT_TRUE(CheckMortgageEntries("0", "5", "12").information);
  EXPECT_FALSE(CheckMortgageEntries("1", "100", "12").information);
}

}  // namespace
}  // namespace orbisal::tools
