#include "core/timer/StatusLabels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orbisal {
namespace {

std::map<std::string, std::string> ByLabel(const MinuteStatusTexts& texts) {
  std::map<std::string, std::string> out;
  for (const StatusLabelText& entry : StatusLabelTexts(texts)) {
    EXPECT_TRUE(out.emplace(entry.label, entry.text).second) << "twice: " << entry.label;
  }
  return out;
}

// Each field marked with its own name, so a text sent to the wrong label shows.
MinuteStatusTexts Marked() {
  MinuteStatusTexts t;
#define MARK(field) t.field = #field
  MARK(Label487); MARK(Label493_2010); MARK(AstroLabel6); MARK(Label448); MARK(AstroLabel8);
  MARK(AstroLabel10); MARK(AstroLabel11); MARK(SazText_2010); MARK(SaltText_2010); MARK(MazText_2010);
  MARK(MaltText_2010); MARK(AstroLabel23);
  MARK(Label261); MARK(AstroLabel12); MARK(AstroLabel13); MARK(AstroLabel4); MARK(EventLabel193);
  MARK(AstroLabel9); MARK(AstroLabel16); MARK(MoonFraction_2010); MARK(AstroLabel18); MARK(AstroLabel7);
  MARK(Label58); MARK(Label492_2010); MARK(AstroLabel565); MARK(AstroLabel642); MARK(AstroLabel643);
  MARK(AstroLabel528); MARK(AstroLabel641); MARK(AstroLabel800); MARK(SolarEclipseLabel);
  MARK(Label490_2010); MARK(EventLabel194); MARK(MoonLabel197); MARK(AstroLabel644); MARK(AstroLabel17);
  MARK(RXAstroLabel22); MARK(RXMoonLabel198); MARK(LunarEclipseLabel);
#undef MARK
  return t;
}

TEST(StatusLabels, EachLabelGetsItsOwnText) {
  const auto byLabel = ByLabel(Marked());
  const char* const shown[] = {
      "AstroLabel4",   "AstroLabel6",   "AstroLabel7",    "AstroLabel8",    "AstroLabel9",
      "AstroLabel10",  "AstroLabel11",  "AstroLabel12",   "AstroLabel13",   "AstroLabel16",
      "AstroLabel17",  "AstroLabel18",  "AstroLabel23",   "AstroLabel528",  "AstroLabel565",
      "AstroLabel641", "AstroLabel642", "AstroLabel643",  "AstroLabel644",  "AstroLabel800",
      "RXAstroLabel22", "SolarEclipseLabel", "LunarEclipseLabel", "Label493_2010", "Label490_2010",
      "Label492_2010", "SazText_2010",  "SaltText_2010",  "MazText_2010",   "MaltText_2010",
      "EventLabel193", "EventLabel194", "Label261"};
  for (const char* name : shown) {
    const auto it = byLabel.find(name);
    ASSERT_NE(it, byLabel.end()) << name;
    EXPECT_EQ(it->second, name);
  }
  EXPECT_EQ(byLabel.size(), std::size(shown));
}

TEST(StatusLabels, TabsWithTheirOwnHandlingAreLeftOut) {
  // The Calendar's sun line, the Julian, Planets and Moon tabs take theirs
  // from the status directly.
  const auto byLabel = ByLabel(Marked());
  for (const char* name : {"Label487", "Label448", "Label58", "MoonLabel197", "RXMoonLabel198", "MoonFraction_2010"})
    EXPECT_EQ(byLabel.count(name), 0u) << name;
}

TEST(StatusLabels, AstronomyNamesComeFirstInTheirOrder) {
  const auto& names = AstronomyStatusLabelNames();
  const auto all = StatusLabelTexts({});
  ASSERT_LT(names.size(), all.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(std::string(names[i]), std::string(all[i].label));
    const std::string name = names[i];
    EXPECT_TRUE(name.find("Astro") != std::string::npos || name.find("Eclipse") != std::string::npos) << name;
  }
  EXPECT_EQ(std::string(names.front()), "AstroLabel4");
  EXPECT_EQ(std::string(names.back()), "LunarEclipseLabel");
}

}  // namespace
}  // namespace orbisal
