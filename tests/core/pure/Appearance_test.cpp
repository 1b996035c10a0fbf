/*
 * Drives the calendar's appearance logic through an effects interface that records instead of
 * painting, so results show up either in Settings or in the recorder. The tests cover the ring of
 * font schemes, the choice of colours by target, the layout for a font size, brightness, nature
 * packs, header and own pictures, and the clock face. The appearance object works on the Settings
 * and the recorder it was built with, which is why tests read both after each call.
 */
#include "core/options/Appearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orbisal {
namespace {

// Keeps the last value of each effect, apart from saves, which are counted, and errors, which are
// collected. Files exist only if their path was put into the set.
class Recorder : public AppearanceEffects {
 public:
  void SetCalendarFont(const std::string& name, int size) override { font = name + " " + std::to_string(size); }
  void SetFontSizeLayout(const FontSizeLayout& l) override { layout = l; }
  void PaintText(ColourGroup g, BgrColour c) override { (g == ColourGroup::Top ? topText : bottomText) = c; }
  void PaintBackground(ColourGroup g, BgrColour c) override { (g == ColourGroup::Top ? topBack : bottomBack) = c; }
  bool SaveFontSchemes() override { return ++saves, true; }
  bool FileExists(const std::string& path) override { return existing.count(path) != 0; }
  void ShowNaturePack(int pack, const std::string&) override { shownPack = pack; }
  void SetClockFaceColour(BgrColour c) override { face = c; }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::string font;
  FontSizeLayout layout{};
  // No colour used here is negative, so -1 means that nothing has been painted yet.
  BgrColour topText = -1, bottomText = -1, topBack = -1, bottomBack = -1, face = -1;
  int saves = 0, shownPack = 0;
  std::set<std::string> existing;
  std::vector<std::string> errors;
};

TEST(Appearance, SchemesFillARingOfTen) {
  Settings s;
  s.NextFontSchemeSlot = 1;
  Recorder r;
  CalendarAppearance look(s, r);
  look.FontNameChanged("DejaVu Sans");
  std::vector<int> slots;
  // Twelve saves into ten slots force a wrap: the eleventh goes to slot 1 and the twelfth to slot
  // 2, leaving 3 as the next. The varying size makes successive schemes differ.
  for (int n = 0; n < 12; ++n) {
    look.FontSizeChanged(9 + n % 7);
    slots.push_back(look.SaveScheme());
  }
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
  EXPECT_EQ(s.NextFontSchemeSlot, 3);
  // Slot 12 lies outside the ring and holds the next position in its Size field, so the position
  // is stored along with the schemes.
  EXPECT_EQ(s.FontSchemeSlots[12].Name, "CurrentPosition");
  EXPECT_EQ(s.FontSchemeSlots[12].Size, 3);
  EXPECT_EQ(r.saves, 12);
}

// Empty slots are not offered: choosing one would give the grids no font.
TEST(Appearance, SchemeListHoldsFilledSlotsOnly) {
  Settings s;
  s.NextFontSchemeSlot = 1;
  Recorder r;
  CalendarAppearance look(s, r);
  look.FontNameChanged("Liberation Serif");
  look.FontSizeChanged(12);
  look.SaveScheme();
  const std::vector<SchemeEntry> list = look.SchemeList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].slot, 1);
  EXPECT_EQ(list[0].text, "Liberation Serif (12)");
  r.font.clear();
  look.ChooseScheme(5);  // empty: nothing happens
  EXPECT_TRUE(r.font.empty());
}

TEST(Appearance, ChoosingASchemeKeepsTheColoursLastChosen) {
  Settings s;
  s.NextFontSchemeSlot = 1;
  s.FontSchemeSlots[3] = {"DejaVu Serif", 14, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
  Recorder r;
  CalendarAppearance look(s, r);
  look.ColourTarget = 1;
  // With target 1 this sets the top text colour, which the scheme chosen next paints over but does
  // not replace as the picked colour.
  look.ColourGridClick(0x123456);
  look.ChooseScheme(3);
  // The bands show the scheme, the grids its font and size.
  EXPECT_EQ(r.topText, 0x0000FF);
  EXPECT_EQ(r.bottomBack, 0xFFFFFF);
  EXPECT_EQ(r.font, "DejaVu Serif 14");
  EXPECT_TRUE(r.layout.LargeCalendarFont);
  // Slot 11, also outside the ring, receives a copy of the chosen scheme.
  EXPECT_EQ(s.FontSchemeSlots[11].Name, "DejaVu Serif");
  // A save now stores the colour picked before the choice.
  const int slot = look.SaveScheme();
  EXPECT_EQ(s.FontSchemeSlots[static_cast<std::size_t>(slot)].TopText, 0x123456);
}

TEST(Appearance, ColourTargetsPaintTheirGroup) {
  Settings s;
  Recorder r;
  CalendarAppearance look(s, r);
  // Without a target the two ways of picking differ: a click in the grid is ignored, while the
  // dialog falls back to a default band.
  look.ColourGridClick(0x111111);  // no target yet: nothing
  EXPECT_EQ(r.topText, -1);
  EXPECT_EQ(r.bottomText, -1);
  look.ColourDialogChosen(0x222222);  // no target: the bottom band
  EXPECT_EQ(r.bottomBack, 0x222222);
  const struct {
    int target;
    bool top;
  } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    look.ColourTarget = c.target;
    // Each target gives its own colour, 0x301 to 0x304, so a value left by an earlier round cannot
    // satisfy the check.
    look.ColourGridClick(0x300 + c.target);
    EXPECT_EQ(c.top ? r.topText : r.bottomText, 0x300 + c.target) << c.target;
    EXPECT_EQ(c.top ? look.TopTextColour : look.BottomTextColour, 0x300 + c.target);
  }
}

TEST(Appearance, FontSizeLayoutByStep) {
  EXPECT_EQ(FontSizeLayoutFor(9), (FontSizeLayout{115, 113, 18, 16, 15, false}));
  EXPECT_EQ(FontSizeLayoutFor(11), (FontSizeLayout{115, 116, 18, 20, 18, false}));
  EXPECT_EQ(FontSizeLayoutFor(13), (FontSizeLayout{115, 116, 19, 20, 20, false}));
  // The large-font flag turns on between 13 and 14, though the other measures stay the same.
  EXPECT_EQ(FontSizeLayoutFor(14), (FontSizeLayout{115, 116, 19, 20, 20, true}));
}

TEST(Appearance, BrightnessIsHeldToTheByteRange) {
  const std::uint8_t source[] = {200, 50, 0, 255, 128};
  std::uint8_t brighter[5], darker[5];
  // The offset is added to each byte and the sum is clamped: 200 + 75 = 275 becomes 255, and 50 -
  // 75 = -25 becomes 0. Plain byte arithmetic would wrap to 19 and 231.
  ApplyBrightness(source, brighter, 5, 75);
  ApplyBrightness(source, darker, 5, -75);
  EXPECT_EQ(brighter[0], 255);
  EXPECT_EQ(brighter[1], 125);
  EXPECT_EQ(darker[1], 0);
  EXPECT_EQ(darker[3], 180);
  EXPECT_EQ(darker[4], 53);
  std::uint8_t same[5];
  ApplyBrightness(source, same, 5, 0);
  EXPECT_TRUE(std::equal(source, source + 5, same));
}

// A missing nature pack is reported and the pack in use stays.
TEST(Appearance, MissingNaturePackKeepsTheCurrentOne) {
  Settings s;
  s.NaturePictureSet = 2;
  Recorder r;
  // Only pack 3 has its template file, which makes pack 1 the missing one.
  r.existing = {"Seasons_Nature_03\\Template.jpg"};
  CalendarAppearance look(s, r);
  EXPECT_FALSE(look.NaturePackChanged(1));
  EXPECT_EQ(s.NaturePictureSet, 2);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("Seasons_Nature_01"), std::string::npos);
  // Set beforehand to show that a successful change of pack also switches the user's own picture
  // off.
  s.UseOwnCalendarImage = true;
  EXPECT_TRUE(look.NaturePackChanged(3));
  EXPECT_EQ(s.NaturePictureSet, 3);
  EXPECT_FALSE(s.UseOwnCalendarImage);
  EXPECT_EQ(r.shownPack, 3);
}

TEST(Appearance, PicturesMustBeJpeg) {
  Settings s;
  Recorder r;
  CalendarAppearance look(s, r);
  EXPECT_FALSE(look.HeaderPictureChosen(HeaderPicture::Events, "/p/a.png"));
  EXPECT_TRUE(s.EventsImagePath.empty());
  // The extension is compared without regard to case, and the path is stored as given.
  EXPECT_TRUE(look.HeaderPictureChosen(HeaderPicture::Events, "/p/Sea.JPG"));
  EXPECT_EQ(s.EventsImagePath, "/p/Sea.JPG");
  EXPECT_FALSE(look.OwnCalendarPictureChosen("/p/me.bmp"));
  EXPECT_FALSE(s.UseOwnCalendarImage);
  EXPECT_TRUE(look.OwnCalendarPictureChosen("/p/me.jpg"));
  EXPECT_TRUE(s.UseOwnCalendarImage);
  look.OwnCalendarPictureOff();
  EXPECT_FALSE(s.UseOwnCalendarImage);
}

TEST(Appearance, ClockColoursFromTheColourList) {
  Settings s;
  Recorder r;
  CalendarAppearance look(s, r);
  look.ClockFaceChanged(19);
  EXPECT_EQ(s.ClockFace, 19);
  // The colour is in blue-green-red order: red FF in the low byte, green 98, blue 00.
  EXPECT_EQ(r.face, 0x0098FF);  // "Orange"
  look.ClockFaceChanged(22);    // no such colour
  EXPECT_EQ(s.ClockFace, 19);
}

}  // namespace
}  // namespace orbisal
