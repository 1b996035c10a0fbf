#include "feeds/EuroRatesFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "feeds/Fixtures.h"
#include "support/TempDir.h"
#include "tools/EuroConv.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::ReadShipped;
using testing::TempDir;

std::string Read(const std::filesystem::path& p) { return testing::ReadBytes(p.string()); }

std::filesystem::path ShippedPath(const std::string& name) { return std::filesystem::path(ORBISAL_SHIPPED_DATA) / name; }

// The shipped file has CRLF line ends, which a save keeps.
std::string ReadLines(const std::filesystem::path& p) {
  std::string text = Read(p);
  std::erase(text, '\r');
  return text;
}

TEST(EcbRates, ReadsTheDailyReferenceFile) {
  const EcbRates r = ReadEcbRates(FeedFixture("ecb-current.xml"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.date, "2026-12-28");
  ASSERT_EQ(r.rates.size(), 30u);
  EXPECT_EQ(r.rates.front(), (std::pair<std::string, std::string>("USD", "1.0773")));
}

// Today's file names the currencies: the Icelandic krona comes in, and the
// rouble and the kuna, which the bank no longer publishes, keep their last
// rate under its own date, never under today's.
TEST(EcbRates, TodaysCurrenciesComeFromTheBanksFile) {
  TempDir dir;
  const auto file = dir.Write("EURORATE2.INI", ReadShipped("EURORATE2.INI"));
  std::string error;
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-current.xml")), &error)) << error;
  const std::string text = ReadLines(file);
  EXPECT_NE(text.find("USD:=1.0773\n"), std::string::npos);
  EXPECT_NE(text.find("IDR:=17004.33\n"), std::string::npos);
  EXPECT_NE(text.find("ISK:=146.10\n"), std::string::npos);
  EXPECT_NE(text.find("RUB:=75.412\n"), std::string::npos);
  EXPECT_NE(text.find("HRK:=7.4125\n"), std::string::npos);
  EXPECT_NE(text.find("[RATE DATES]\nRUB:=Factory rates of November 2018\nHRK:=Factory rates of November 2018\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[DATES]\nDate:=2026-12-28\n"), std::string::npos);

  // The converter reads what was written: the rouble is not available.
  tools::ConversionRegistry registry;
  tools::EuroConv conv(registry);
  conv.ReadEuroRates(ShippedPath("EURORATE2.INI"));
  const auto read = conv.ReadEuroRates(file);
  EXPECT_EQ(read.ratesStored, 21);
  EXPECT_EQ(conv.RatesDateText(), "2026-12-28");
  EXPECT_TRUE(conv.HasUsableRate("USD"));
  EXPECT_TRUE(conv.HasUsableRate("ISK"));
  EXPECT_FALSE(conv.HasUsableRate("RUB"));
  ASSERT_EQ(conv.RatesNotAvailable().size(), 1u);
  EXPECT_EQ(conv.RatesNotAvailable()[0].description, "Russian Roubles");
  EXPECT_EQ(conv.RatesNotAvailable()[0].lastRateDate, "Factory rates of November 2018");
}

TEST(EcbRates, ACurrencyLeavingTheListKeepsTheDateOfItsLastRate) {
  TempDir dir;
  const auto file = dir.Write("EURORATE2.INI", ReadShipped("EURORATE2.INI"));
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-older.xml"))));
  std::string text = ReadLines(file);
  EXPECT_NE(text.find("RUB:=77.5425\n"), std::string::npos);
  EXPECT_NE(text.find("HRK:=7.4375\n"), std::string::npos);
  EXPECT_NE(text.find("Date:=2018-11-30\n"), std::string::npos);
  EXPECT_EQ(text.find("[RATE DATES]"), std::string::npos);  // every rate is of that day
  // Two later files without the rouble: its rate stays of 2018-11-30.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-current.xml"))));
  text = ReadLines(file);
  EXPECT_NE(text.find("RUB:=77.5425\n"), std::string::npos);
  EXPECT_NE(text.find("RUB:=2018-11-30\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("USD:=2018"), std::string::npos);
  // The rouble published again: its own date goes.
  EcbRates back = ReadEcbRates(FeedFixture("ecb-current.xml"));
  back.rates.emplace_back("RUB", "95.1");
  ASSERT_TRUE(WriteEuroRatesFile(file, back));
  text = ReadLines(file);
  EXPECT_NE(text.find("RUB:=95.1\n"), std::string::npos);
  EXPECT_EQ(text.find("RUB:=2018-11-30"), std::string::npos);
}

TEST(EcbRates, BadDocumentsLeaveTheFileUntouched) {
  const std::string cases[] = {
      FeedFixture("ecb-malformed.xml"),
      FeedFixture("ecb-entities.xml"),
      "<html>Service unavailable</html>",
      // Rates that are not positive decimals.
      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2026-12-28'>"
      "<Cube currency='USD' rate='1,0773'/></Cube></Cube></gesmes:Envelope>",
      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2026-12-28'>"
      "<Cube currency='USD' rate='0'/></Cube></Cube></gesmes:Envelope>",
      // The right shape in the wrong namespace.
      "<Envelope><Cube><Cube time='2026-12-28'><Cube currency='USD' rate='1.1'/></Cube></Cube></Envelope>",
  };
  for (const std::string& doc : cases) {
    TempDir dir;
    const std::string before = ReadShipped("EURORATE2.INI");
    const auto file = dir.Write("EURORATE2.INI", before);
    const EcbRates rates = ReadEcbRates(doc);
    EXPECT_FALSE(rates.ok) << doc.substr(0, 60);
    std::string error;
    EXPECT_FALSE(WriteEuroRatesFile(file, rates, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file), before);
  }
}

TEST(EcbRates, NewFileGetsEveryCodeTheDownloadHasInItsOrder) {
  TempDir dir;
  const auto file = dir.path() / "EURORATE2.INI";
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-current.xml"))));
  const std::string text = ReadLines(file);
  EXPECT_EQ(text.rfind("[EURORATES]\nUSD:=1.0773\nJPY:=162.41\nBGN:=1.9558\n", 0), 0u) << text;
  EXPECT_NE(text.find("ZAR:=19.4623\n"), std::string::npos);
  EXPECT_EQ(text.find("RUB"), std::string::npos);
}

}  // namespace
}  // namespace orbisal::feeds
