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

TEST(EcbRates, CurrentFileKeepsTheLinesOfCodesItLacks) {
  TempDir dir;
  const auto file = dir.Write("EURORATE2.INI", ReadShipped("EURORATE2.INI"));
  std::string error;
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-current.xml")), &error)) << error;
  const std::string text = ReadLines(file);
  EXPECT_NE(text.find("USD:=1.0773\n"), std::string::npos);
  EXPECT_NE(text.find("IDR:=17004.33\n"), std::string::npos);
  // The bank no longer publishes these two: their old lines stay.
  EXPECT_NE(text.find("RUB:=75.412\n"), std::string::npos);
  EXPECT_NE(text.find("HRK:=7.4125\n"), std::string::npos);
  // A code the file does not hold is not added.
  EXPECT_EQ(text.find("ISK"), std::string::npos);
  EXPECT_NE(text.find("[DATES]\nDate:=2026-12-28\n"), std::string::npos);

  // The converter reads what was written.
  tools::ConversionRegistry registry;
  tools::EuroConv conv(registry);
  const auto read = conv.ReadEuroRates(file);
  EXPECT_EQ(read.ratesStored, 20);
  EXPECT_EQ(conv.RatesDateText(), "2026-12-28");
  EXPECT_TRUE(conv.HasUsableRate("RUB"));
  EXPECT_TRUE(conv.HasUsableRate("USD"));
}

TEST(EcbRates, OlderFileWritesRubAndHrkToo) {
  TempDir dir;
  const auto file = dir.Write("EURORATE2.INI", ReadShipped("EURORATE2.INI"));
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-older.xml"))));
  const std::string text = ReadLines(file);
  EXPECT_NE(text.find("RUB:=77.5425\n"), std::string::npos);
  EXPECT_NE(text.find("HRK:=7.4375\n"), std::string::npos);
  EXPECT_NE(text.find("Date:=2018-11-30\n"), std::string::npos);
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

TEST(EcbRates, NewFileGetsEveryCodeTheDownloadHas) {
  TempDir dir;
  const auto file = dir.path() / "EURORATE2.INI";
  ASSERT_TRUE(WriteEuroRatesFile(file, ReadEcbRates(FeedFixture("ecb-current.xml"))));
  const std::string text = ReadLines(file);
  EXPECT_EQ(text.rfind("[EURORATES]\nUSD:=1.0773\nGBP:=0.83863\n", 0), 0u);
  EXPECT_EQ(text.find("RUB"), std::string::npos);
}

}  // namespace
}  // namespace orbisal::feeds
