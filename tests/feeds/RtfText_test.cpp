#include "feeds/RtfText.h"

#include <gtest/gtest.h>

namespace orbisal::feeds {
namespace {

TEST(RtfText, ReadsTheWordsOfANewsletter) {
  const char* doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
      "{\\*\\generator Riched20 10.0;}{\\info{\\title Secret}}\\viewkind4\\uc1\\pard\\f0\\fs20 "
      "{\\b Orbisal News}\\par\n"
      "Caf\\'e9 \\endash  \\u8364?5 off\\line next line\\par\n"
      "Braces \\{ and \\} and \\\\ stay.\\tab end\\par}";
  EXPECT_EQ(PlainTextFromRtf(doc),
            "Orbisal News\nCaf\u00E9 \u2013 \u20AC5 off\nnext line\nBraces { and } and \\ stay.\tend");
}

TEST(RtfText, RefusesWhatIsNotRtfAndSurvivesDamage) {
  EXPECT_EQ(PlainTextFromRtf("<html>not rtf</html>"), "");
  EXPECT_EQ(PlainTextFromRtf(""), "");
  EXPECT_EQ(PlainTextFromRtf("{\\rtf1 cut \\'"), "cut");
  EXPECT_EQ(PlainTextFromRtf(std::string("{\\rtf1 ") + std::string(1000, '{') + "deep"), "");
  EXPECT_EQ(PlainTextFromRtf("{\\rtf1 {\\pict\\pngblip 89504e47}after}"), "after");
}

}  // namespace
}  // namespace orbisal::feeds
