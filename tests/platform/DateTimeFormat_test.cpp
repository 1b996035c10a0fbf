#include "platform/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Printers.h"

namespace orbisal {
namespace {

struct PatternCase {
  const char* pattern;
  const char* expected;
};

// Monday 5 November 2018, 09:07:03.045, and the same day at 0:00, 12:30 and 23:59.
const DateTime kMorning = EncodeDateTime(2018, 11, 5, 9, 7, 3, 45);

TEST(FormatDateTime, FieldTokens) {
  const PatternCase cases[] = {
      {"d", "5"},
      {"dd", "05"},
      {"ddd", "Mon"},
      {"dddd", "Monday"},
      {"ddddd", "05/11/2018"},
      {"m", "11"},
      {"mm", "11"},
      {"mmm", "Nov"},
      {"mmmm", "November"},
      {"yy", "18"},
      {"yyyy", "2018"},
      {"h", "9"},
      {"hh", "09"},
      {"n", "7"},
      {"nn", "07"},
      {"s", "3"},
      {"ss", "03"},
      {"z", "45"},
      {"zzz", "045"},
      {"dd/mm/yyyy", "05/11/2018"},
      {"DD/MM/YYYY", "05/11/2018"},
      {"dddd, d mmmm yyyy", "Monday, 5 November 2018"},
      {"ddd d mmm yyyy", "Mon 5 Nov 2018"},
      {"hh:nn:ss.zzz", "09:07:03.045"},
      {"", ""},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, kMorning), c.expected) << c.pattern;
  }
}

TEST(FormatDateTime, MAfterAnHourIsMinutes) {
  const PatternCase cases[] = {
      {"h:mm", "9:07"},         {"hh:mm", "09:07"},    {"hh mm", "09 07"},
      {"h:m", "9:7"},           {"hh:mm dd/mm", "09:07 05/11"},
      {"mm hh", "11 09"},       {"hh:nn mm", "09:07 11"},
      {"hh:mmmm", "09:November"},  // names stay names
      {"d/m h:m", "5/11 9:7"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, kMorning), c.expected) << c.pattern;
  }
}

TEST(FormatDateTime, AmPmSwitchesToTheTwelveHourClock) {
  struct Case {
    int hour, minute;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, "h:nn am/pm", "12:00 am"},   {0, 30, "hh:nn am/pm", "12:30 am"},
      {9, 7, "h:nn am/pm", "9:07 am"},    {11, 59, "h:nn am/pm", "11:59 am"},
      {12, 0, "h:nn am/pm", "12:00 pm"},  {12, 30, "h:mm am/pm", "12:30 pm"},
      {13, 5, "h:nn am/pm", "1:05 pm"},   {23, 59, "hh:nn am/pm", "11:59 pm"},
      {13, 5, "h:nn AM/PM", "1:05 PM"},   {9, 5, "h:nn Am/Pm", "9:05 Am"},
      {13, 5, "h:nn a/p", "1:05 p"},      {9, 5, "h:nn A/P", "9:05 A"},
      {13, 5, "h:nn ampm", "1:05 pm"},    {0, 5, "h:nn ampm", "12:05 am"},
      {13, 5, "hh:nn", "13:05"},          {0, 5, "h:nn", "0:05"},
      {13, 5, "am/pm h", "pm 13"},  // only an am/pm after the hour switches it
  };
  for (const Case& c : cases) {
    const DateTime value = EncodeDateTime(2018, 11, 5, c.hour, c.minute);
    EXPECT_EQ(FormatDateTime(c.pattern, value), c.expected) << c.pattern << " " << c.hour;
  }
}

TEST(FormatDateTime, LiteralsAndSeparators) {
  FormatSettings dotted;
  dotted.dateSeparator = '.';
  dotted.timeSeparator = '-';
  const PatternCase cases[] = {
      {"'Today is' dddd", "Today is Monday"},
      {"\"d/m\" d/m", "d/m 5/11"},
      {"'it''s'", "its"},
      {"dd 'unclosed mm", "05 unclosed mm"},
      {"[hh]", "[09]"},
      {"d%x", "5%x"},
      {"d \xc2\xb0 h", "5 \xc2\xb0 9"},  // UTF-8 copied byte for byte
      {"at", "at"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, kMorning), c.expected) << c.pattern;
  }
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", kMorning, dotted), "05.11.2018 09-07");
  EXPECT_EQ(FormatDateTime("'dd/mm' dd/mm", kMorning, dotted), "dd/mm 05.11");
}

TEST(FormatDateTime, YearsAndDaysAtTheEdges) {
  struct Case {
    DateTime value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {EncodeDate(1899, 12, 30), "dddd dd/mm/yyyy", "Saturday 30/12/1899"},
      {EncodeDateTime(1899, 12, 29, 6, 0), "ddd dd/mm/yyyy hh:nn", "Fri 29/12/1899 06:00"},
      {EncodeDate(2000, 1, 1), "dddd yy", "Saturday 00"},
      {EncodeDate(5, 3, 1), "yyyy yy", "0005 05"},
      {EncodeDate(9999, 12, 31), "d mmm yyyy", "31 Dec 9999"},
      {EncodeDate(2018, 12, 30), "ddd", "Sun"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, c.value), c.expected) << c.pattern;
  }
  EXPECT_THROW(FormatDateTime("dd", 1e9), EConvertError);
}

TEST(FormatDateTime, NamesComeFromTheSettings) {
  FormatSettings german;
  german.names.longMonthNames[2] = "M\xc3\xa4rz";
  german.names.longDayNames[5] = "Freitag";
  const DateTime value = EncodeDate(2019, 3, 15);  // a Friday
  EXPECT_EQ(FormatDateTime("dddd, d. mmmm yyyy", value, german), "Freitag, 15. M\xc3\xa4rz 2019");

  LocaleNames names = EnglishLocaleNames();
  names.shortMonthNames[2] = "mars";
  SetLocaleNames(names);
  EXPECT_EQ(FormatDateTime("d mmm", value), "15 mars");
  EXPECT_EQ(CurrentFormatSettings().shortDateFormat, "dd/mm/yyyy");
  SetLocaleNames(EnglishLocaleNames());
  EXPECT_EQ(FormatDateTime("d mmm", value), "15 Mar");
}

TEST(DateToStr, UsesTheFixedShortFormat) {
  EXPECT_EQ(DateToStr(EncodeDateTime(2018, 11, 26, 23, 59)), "26/11/2018");
  EXPECT_EQ(DateToStr(EncodeDate(2000, 1, 1)), "01/01/2000");
  const FormatSettings& s = CurrentFormatSettings();
  EXPECT_EQ(s.dateSeparator, '/');
  EXPECT_EQ(s.timeSeparator, ':');
  EXPECT_EQ(s.decimalSeparator, '.');
}

TEST(StrToDate, ReadsDayMonthYear) {
  struct Case {
    const char* text;
    CivilDate expected;
  };
  const Case cases[] = {
      {"26/11/2018", {2018, 11, 26}}, {"01/01/2000", {2000, 1, 1}},
      {"5/1/2019", {2019, 1, 5}},     {" 29/02/2000 ", {2000, 2, 29}},
      {"30/12/1899", {1899, 12, 30}}, {"31/12/9999", {9999, 12, 31}},
      {"1/1/0001", {1, 1, 1}},        {"12/06/150", {150, 6, 12}},
  };
  for (const Case& c : cases) {
    DateTime value = 0;
    ASSERT_TRUE(TryStrToDate(c.text, value)) << c.text;
    EXPECT_EQ(DecodeDate(value), c.expected) << c.text;
    EXPECT_EQ(value, DateOf(value)) << "midnight";
    EXPECT_EQ(StrToDate(c.text), value);
  }
}

TEST(StrToDate, TwoDigitYearsLieNearTheCurrentYear) {
  FixedClock clock(EncodeDate(2019, 6, 1));
  ScopedClock use(clock);
  struct Case {
    const char* text;
    int year;
  };
  for (const Case& c : {Case{"1/1/19", 2019}, Case{"1/1/68", 2068}, Case{"1/1/69", 1969},
                        Case{"1/1/00", 2000}, Case{"1/1/5", 2005}}) {
    EXPECT_EQ(DecodeDate(StrToDate(c.text)).year, c.year) << c.text;
  }
}

TEST(StrToDate, RefusesTextThatIsNoDate) {
  const char* bad[] = {
      "",           "   ",         "29/02/2019", "31/04/2019", "32/01/2019", "00/01/2019",
      "01/13/2019", "01/00/2019",  "1/1",        "1/1/2019/", "2019-01-01", "1.1.2019",
      "a/1/2019",   "1/1/2019x",   "123/1/2019", "1/1/20190", "1//2019",    "/1/2019",
      "1/1/0000",   "2019/01/01",
  };
  for (const char* text : bad) {
    DateTime value = 77;
    EXPECT_FALSE(TryStrToDate(text, value)) << "'" << text << "'";
    EXPECT_EQ(value, 77);
    EXPECT_THROW(StrToDate(text), EConvertError) << text;
  }
  try {
    StrToDate("31/04/2019");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("31/04/2019"), std::string::npos) << e.what();
  }
}

TEST(StrToDate, RoundTripsWithDateToStr) {
  for (int n = EncodeDate(1899, 12, 25); n <= EncodeDate(1900, 3, 5); ++n) {
    ASSERT_EQ(StrToDate(DateToStr(n)), n) << DateToStr(n);
  }
  for (int n = EncodeDate(2099, 12, 25); n <= EncodeDate(2100, 3, 5); ++n) {
    ASSERT_EQ(StrToDate(DateToStr(n)), n) << DateToStr(n);
  }
}

TEST(StrToTime, ReadsClockTimes) {
  struct Case {
    const char* text;
    ClockTime expected;
  };
  const Case cases[] = {
      {"10:20", {10, 20, 0, 0}},        {" 9: 5", {9, 5, 0, 0}},
      {"23:59:59", {23, 59, 59, 0}},    {"0:00", {0, 0, 0, 0}},
      {" 9: 5: 7", {9, 5, 7, 0}},       {"10:20:30.5", {10, 20, 30, 500}},
      {"10:20:30.045", {10, 20, 30, 45}}, {"12:00 am", {0, 0, 0, 0}},
      {"12:30 pm", {12, 30, 0, 0}},     {" 1:05 PM", {13, 5, 0, 0}},
      {"11:59am", {11, 59, 0, 0}},
  };
  for (const Case& c : cases) {
    DateTime value = 0;
    ASSERT_TRUE(TryStrToTime(c.text, value)) << c.text;
    EXPECT_EQ(DecodeTime(value), c.expected) << c.text;
    EXPECT_LT(value, 1.0);
  }
}

TEST(StrToTime, RefusesTextThatIsNoTime) {
  for (const char* text : {"", "24:00", "10:60", "10:20:60", "10", "10:", ":20", "ab:cd",
                           "13:00 pm", "0:30 am", "10:20 xm", "10:20:30.1234", "100:20",
                           "10-20"}) {
    DateTime value = 0;
    EXPECT_FALSE(TryStrToTime(text, value)) << "'" << text << "'";
    EXPECT_THROW(StrToTime(text), EConvertError) << text;
  }
}

}  // namespace
}  // namespace orbisal
