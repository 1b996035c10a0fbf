#pragma once

// How the calendars look, as chosen on the Options tab: the month grids'
// font and size, the colours of the two caption bands (kept with the font in
// the ring of ten saved schemes), the brightness of the three header
// pictures, the user's own calendar picture, the nature picture pack and the
// world clocks' face and hand colours.
//
// Every change is handed to AppearanceEffects at once, so each tab that shows
// the font, a colour or a picture follows it without a restart.

#include "core/settings/Settings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orbisal {

using BgrColour = std::int32_t;  // 0x00BBGGRR, red in the low byte

struct ReportColour {
  const char* name;
  BgrColour value;
};
// The colour list of the clocks (and of the reports).
extern const std::array<ReportColour, 22> ReportColours;

inline constexpr int kMinCalendarFontSize = 9;
inline constexpr int kMaxCalendarFontSize = 15;

// The grid geometry that follows the font size.
struct FontSizeLayout {
  int bevel8Top, bevel7Top, bevel2Top, shape9Height, shape44Height;
  bool LargeCalendarFont;
  friend bool operator==(const FontSizeLayout&, const FontSizeLayout&) = default;
};
FontSizeLayout FontSizeLayoutFor(int size);

// The two caption bands: top (the date) and bottom (rise and set).
enum class ColourGroup { Top, Bottom };
// Colour targets: 1 the Calendar tab's date band, 2 its rise and set band,
// 3 the preview's date line, 4 the preview's rise and set line; 0 before any
// was clicked.
ColourGroup GroupOfTarget(int target);

enum class HeaderPicture { Events, MoonPhases, Astronomy };

// The brightness setting of a header picture (-75..75) and its path setting.
std::int32_t& BrightnessSetting(Settings& settings, HeaderPicture picture);
std::int32_t BrightnessSetting(const Settings& settings, HeaderPicture picture);
std::string& PicturePathSetting(Settings& settings, HeaderPicture picture);

// One picture's brightness step: each colour byte + value, held to 0..255.
void ApplyBrightness(const std::uint8_t* source, std::uint8_t* target, std::size_t bytes, int value);

class AppearanceEffects {
 public:
  virtual ~AppearanceEffects() = default;
  // The font of all the month grids' labels.
  virtual void SetCalendarFont(const std::string& /*name*/, int /*size*/) {}
  virtual void SetFontSizeLayout(const FontSizeLayout& /*layout*/) {}
  virtual void PaintText(ColourGroup /*group*/, BgrColour /*colour*/) {}
  virtual void PaintBackground(ColourGroup /*group*/, BgrColour /*colour*/) {}
  // Writes the twelve scheme slots; false when the file was refused (said so).
  virtual bool SaveFontSchemes() { return true; }
  virtual void SetHeaderPicture(HeaderPicture /*picture*/, const std::string& /*path*/, int /*brightness*/) {}
  virtual void SetHeaderBrightness(HeaderPicture /*picture*/, int /*brightness*/) {}
  // The user's own picture in place of the month's nature picture ("": none).
  virtual void SetOwnCalendarPicture(const std::string& /*path*/) {}
  virtual bool FileExists(const std::string& /*relativeOrFull*/) { return true; }
  // A nature pack's template shown, and the month picture reloaded from it.
  virtual void ShowNaturePack(int /*pack*/, const std::string& /*templatePath*/) {}
  virtual void SetClockFaceColour(BgrColour /*colour*/) {}
  virtual void SetClockHandColour(BgrColour /*colour*/) {}
  virtual void ShowError(const std::string& /*text*/) {}
};

struct SchemeEntry {
  int slot;          // 1..10
  std::string text;  // "Arial (10)"
};

class CalendarAppearance {
 public:
  // The font, size and colours in use are those of slot 11.
  CalendarAppearance(Settings& settings, AppearanceEffects& effects);

  // The font box and the size box.
  void FontNameChanged(const std::string& name);
  void FontSizeChanged(int size);
  const std::string& fontName() const { return fontName_; }
  int fontSize() const { return fontSize_; }

  // Save Scheme: the slot filled (the list then selects it); the scheme file
  // is written at once.
  int SaveScheme();
  // The saved schemes to choose from: the filled slots only (an empty slot
  // would give every grid an empty font of size 0).
  std::vector<SchemeEntry> SchemeList() const;
  // Choose Scheme: slot 1..10 of the list. The four current colours stay as
  // they were, so a later save keeps the colours last chosen.
  void ChooseScheme(int slot);

  // The colour controls. A band click sets the target; the grid or the
  // colour dialog then colours its group.
  int ColourTarget = 0;
  void ColourGridClick(BgrColour colour);   // the text colour of the group (nothing while the target is 0)
  void ColourDialogChosen(BgrColour colour);  // the background of the group (bottom while the target is 0)
  BgrColour TopTextColour = 0, TopBackColour = 0, BottomTextColour = 0, BottomBackColour = 0;
  // Before any scheme is saved the four colours are all 0, black on black;
  // the window's own text and ground colours stand in until the user picks.
  void SeedUnsetColours(BgrColour text, BgrColour ground);

  void BrightnessChanged(HeaderPicture picture, int value);
  // Each header picture once more in its stored brightness.
  void ApplyEventsImageBrightness();
  void ApplyMoonPhaseImageBrightness();
  void ApplySunAndMoonImageBrightness();
  // A header picture chosen in the dialog; false for a file that is not a
  // JPEG picture (the page shows kNotAPictureText).
  bool HeaderPictureChosen(HeaderPicture picture, const std::string& path);
  // The own calendar picture: on with a chosen JPEG, or off (the nature
  // picture comes back).
  bool OwnCalendarPictureChosen(const std::string& path);
  void OwnCalendarPictureOff();
  // Nature pack 1..3. A pack whose template is missing is reported and the
  // pack in use stays; false then.
  bool NaturePackChanged(int pack);
  void ClockFaceChanged(int index);
  void ClockHandsChanged(int index);

  // The whole look once more (the start-up, after the settings are read).
  void ApplyAll();

  int Brightness(HeaderPicture picture) const { return BrightnessSetting(settings_, picture); }
  int NaturePack() const {
    return settings_.NaturePictureSet >= 1 && settings_.NaturePictureSet <= 3 ? settings_.NaturePictureSet : 1;
  }
  int ClockFace() const { return settings_.ClockFace; }
  int ClockHands() const { return settings_.ClockHands; }
  bool UsesOwnPicture() const { return settings_.UseOwnCalendarImage; }
  const Settings& settings() const { return settings_; }

 private:
  void PaintScheme(const FontScheme& scheme);
  Settings& settings_;
  AppearanceEffects& effects_;
  std::string fontName_;
  int fontSize_ = kMinCalendarFontSize;
};

inline constexpr const char* kUnrecognisedFileText = "Not a recognized file type!";
inline constexpr const char* kNotAPictureText = kUnrecognisedFileText;
// "Seasons_Nature_01\Template.jpg" for pack 1.
std::string NatureTemplatePath(int pack);

}  // namespace orbisal
