#pragma once

// Runs a test under another locale, as the program runs for a user who has
// one: the C locale (printf, strtod; Qt sets it from the environment at
// start) and the C++ global locale (streams) both switch to `name` for the
// scope and back after.
//
// A locale that cannot be set fails the test, never skips it: a reader that
// misreads "2,5" must not pass unseen on a machine without the locale.
// scripts/install-deps.sh --test generates kDecimalCommaLocale.
//
//   testing::ScopedLocale german(testing::kDecimalCommaLocale);
//   ASSERT_TRUE(german.Active()) << german.Problem();
//
// or, for a whole fixture, derive from DecimalCommaTest.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>

namespace orbisal::testing {

// A locale whose decimal point is a comma and whose digits group with ".".
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : cLocale_(std::setlocale(LC_ALL, nullptr)), cppLocale_() {
    if (!std::setlocale(LC_ALL, name)) {
      problem_ = std::string("the locale ") + name +
                 " is not installed (scripts/install-deps.sh --test generates it with localedef)";
      ADD_FAILURE() << problem_;
      return;
    }
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error& e) {
      problem_ = std::string("the C++ library cannot make the locale ") + name + ": " + e.what();
      ADD_FAILURE() << problem_;
      Restore();
      return;
    }
    active_ = true;
  }
  ~ScopedLocale() {
    if (active_) Restore();
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool Active() const { return active_; }
  const std::string& Problem() const { return problem_; }

  // What plain printf writes for 2.5 now: "2,5" under a decimal-comma
  // locale, so a test can show that the locale bites.
  static std::string PrintfOfTwoAndAHalf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    return text;
  }

 private:
  void Restore() {
    std::locale::global(cppLocale_);
    std::setlocale(LC_ALL, cLocale_.c_str());
  }

  std::string cLocale_;
  std::locale cppLocale_;
  bool active_ = false;
  std::string problem_;
};

// Each test of a fixture derived from this runs under kDecimalCommaLocale,
// and fails when the locale cannot be set or writes no decimal comma.
class DecimalCommaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(locale_.Active()) << locale_.Problem();
    ASSERT_EQ(ScopedLocale::PrintfOfTwoAndAHalf(), "2,5") << kDecimalCommaLocale << " writes no decimal comma";
  }

 private:
  ScopedLocale locale_{kDecimalCommaLocale};
};

}  // namespace orbisal::testing
