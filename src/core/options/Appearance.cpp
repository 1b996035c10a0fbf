/*
 * Keeps the calendars' font, colours, pictures and clock colours, and passes each change on to
 * `AppearanceEffects`. The font and the four colours live in members, loaded from scheme slot 11
 * and written back to the settings only through the scheme methods; the brightness, picture and
 * clock choices go straight into `Settings`. Slots 1 to 10 hold the saved schemes, 11 the one in
 * use and 12 the position in the ring. The constructor sends no effects, so `ApplyAll` has to be
 * called to show the loaded look.
 */
#include "core/options/Appearance.h"

#include "core/settings/FontSchemes.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <cstring>

namespace orbisal {

// `ClockFace` and `ClockHands` store positions in this list, so a new order would change the
// colours of settings already saved. Position 9 is Red, written 0x0000FF because red is the low
// byte.
const std::array<ReportColour, 22> ReportColours = {{
    {"Black", 0x000000},   {"Maroon", 0x000080},  {"Green", 0x008000},     {"Olive", 0x008080},
    {"Navy", 0x800000},    {"Purple", 0x800080},  {"Teal", 0x808000},      {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},  {"Red", 0x0000FF},     {"Lime", 0x00FF00},      {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},    {"Fuchsia", 0xFF00FF}, {"White", 0xFFFFFF},     {"L. Blue", 0xFF6830},
    {"L. Green", 0xC0DCC0}, {"D. Green", 0x609830}, {"Hot Light", 0xCB8B64}, {"Orange", 0x0098FF},
    {"Plum", 0x603090},    {"Pale Blue", 0xFFC890},
}};

// The tests run from the largest size down, and the first that fits wins: 13 gets the same
// measures as 14 but without the large font flag, and anything under 11 gets the last row.
FontSizeLayout FontSizeLayoutFor(int size) {
  if (size >= 14) return {115, 116, 19, 20, 20, true};
  if (size >= 12) return {115, 116, 19, 20, 20, false};
  if (size == 11) return {115, 116, 18, 20, 18, false};
  return {115, 113, 18, 16, 15, false};
}

// Target 0, before any band was clicked, also ends in Bottom; `ColourDialogChosen` relies on that.
ColourGroup GroupOfTarget(int target) {
  return target == 1 || target == 3 ? ColourGroup::Top : ColourGroup::Bottom;
}

void ApplyBrightness(const std::uint8_t* source, std::uint8_t* target, std::size_t bytes, int value) {
  // The usual brightness, at each first show of a picture.
  if (value == 0) {
    // `memcpy` needs two buffers that do not overlap, each at least `bytes` long.
    std::memcpy(target, source, bytes);
    return;
  }
  // The sum is made in `int`, so it cannot wrap round before it is held: 250 + 75 = 325 becomes
  // 255, and 10 - 75 = -65 becomes 0. Values held at an end lose their differences, so a new
  // brightness has to start from the untouched source, not from an earlier result.
  for (std::size_t i = 0; i < bytes; ++i) target[i] = static_cast<std::uint8_t>(std::clamp(source[i] + value, 0, 255));
}

std::string NatureTemplatePath(int pack) { return NaturePictureFolder(pack) + "\\Template.jpg"; }

namespace {

// The brightness member of a picture, for a changeable or a read-only Settings.
template <typename AnySettings>
auto& ContrastOf(AnySettings& s, HeaderPicture picture) {
  // Returns a reference to the member itself, const when `s` is const; the writable overload of
  // `BrightnessSetting` depends on this to let callers assign through it.
  switch (picture) {
    case HeaderPicture::Events: return s.EventsContrast;
    case HeaderPicture::MoonPhases: return s.MoonContrast;
    case HeaderPicture::Astronomy: break;
  }
  return s.AstronomyContrast;
}

}  // namespace

std::int32_t BrightnessSetting(const Settings& s, HeaderPicture picture) { return ContrastOf(s, picture); }
std::int32_t& BrightnessSetting(Settings& s, HeaderPicture picture) { return ContrastOf(s, picture); }

std::string& PicturePathSetting(Settings& s, HeaderPicture picture) {
  switch (picture) {
    case HeaderPicture::Events: return s.EventsImagePath;
    case HeaderPicture::MoonPhases: return s.MoonPhaseImagePath;
    case HeaderPicture::Astronomy: break;
  }
  return s.AstronomyImagePath;
}

namespace {

// Judges by the extension alone, in any letter case: "photo.JPG" passes, and the content is not
// read.
bool IsJpeg(const std::string& path) {
  const std::string extension = AsciiLowered(std::filesystem::path(path).extension().string());
  return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

CalendarAppearance::CalendarAppearance(Settings& settings, AppearanceEffects& effects)
    : settings_(settings), effects_(effects) {
  // Both references are kept, so the settings and the effects must outlive this object.
  const FontScheme& inUse = settings_.FontSchemeSlots[11];
  fontName_ = inUse.Name;
  // An empty slot's size 0 becomes 9 here. `SeedUnsetColours` therefore looks at the slot itself
  // to tell whether a scheme was saved.
  fontSize_ = std::clamp(inUse.Size, kMinCalendarFontSize, kMaxCalendarFontSize);
  TopTextColour = inUse.TopText;
  TopBackColour = inUse.TopBack;
  BottomTextColour = inUse.BottomText;
  BottomBackColour = inUse.BottomBack;
}

void CalendarAppearance::SeedUnsetColours(BgrColour text, BgrColour ground) {
  const FontScheme& inUse = settings_.FontSchemeSlots[11];
  // A saved scheme that is black throughout is the user's choice and stays. Without one, a single
  // colour other than 0 is enough to leave all four alone.
  const bool saved = !inUse.Name.empty() && inUse.Size > 0;
  if (saved || TopTextColour != 0 || TopBackColour != 0 || BottomTextColour != 0 || BottomBackColour != 0) return;
  TopTextColour = BottomTextColour = text;
  TopBackColour = BottomBackColour = ground;
}

void CalendarAppearance::FontNameChanged(const std::string& name) {
  fontName_ = name;
  effects_.SetCalendarFont(fontName_, fontSize_);
}

// The layout is sent before the font, as in `ChooseScheme` and `ApplyAll`. No slot is written
// until the scheme is saved.
void CalendarAppearance::FontSizeChanged(int size) {
  fontSize_ = std::clamp(size, kMinCalendarFontSize, kMaxCalendarFontSize);
  effects_.SetFontSizeLayout(FontSizeLayoutFor(fontSize_));
  effects_.SetCalendarFont(fontName_, fontSize_);
}

int CalendarAppearance::SaveScheme() {
  FontScheme current{fontName_, fontSize_, TopTextColour, TopBackColour, BottomTextColour, BottomBackColour};
  const int slot = StoreFontScheme(settings_, current);
  effects_.SaveFontSchemes();
  return slot;
}

std::vector<SchemeEntry> CalendarAppearance::SchemeList() const {
  std::vector<SchemeEntry> list;
  // Slots 11 and 12 are left out because they are not saved schemes. Each entry carries its slot
  // number since gaps shift the positions: with slots 1 and 3 filled, the second entry is slot 3.
  for (int slot = 1; slot <= 10; ++slot) {
    const FontScheme& scheme = settings_.FontSchemeSlots[static_cast<std::size_t>(slot)];
    if (scheme.Name.empty() || scheme.Size <= 0) continue;
    list.push_back({slot, FontSchemeEntry(scheme)});
  }
  return list;
}

void CalendarAppearance::ChooseScheme(int slot) {
  if (slot < 1 || slot > 10) return;
  const FontScheme chosen = settings_.FontSchemeSlots[static_cast<std::size_t>(slot)];
  if (chosen.Name.empty() || chosen.Size <= 0) return;
  settings_.FontSchemeSlots[11] = chosen;
  // Slot 12 is no real scheme: its size field carries `NextFontSchemeSlot`, under a name that
  // marks it.
  FontScheme position{kFontSchemePositionName, settings_.NextFontSchemeSlot, TopTextColour, TopBackColour,
                      BottomTextColour, BottomBackColour};
  settings_.FontSchemeSlots[12] = position;
  effects_.SaveFontSchemes();
  // Paints the chosen scheme's colours without copying them to the four colour members, which a
  // later `SaveScheme` or `ApplyAll` uses.
  PaintScheme(chosen);
  fontName_ = chosen.Name;
  fontSize_ = std::clamp(chosen.Size, kMinCalendarFontSize, kMaxCalendarFontSize);
  effects_.SetFontSizeLayout(FontSizeLayoutFor(fontSize_));
  effects_.SetCalendarFont(fontName_, fontSize_);
}

void CalendarAppearance::PaintScheme(const FontScheme& scheme) {
  effects_.PaintText(ColourGroup::Top, scheme.TopText);
  effects_.PaintText(ColourGroup::Bottom, scheme.BottomText);
  effects_.PaintBackground(ColourGroup::Top, scheme.TopBack);
  effects_.PaintBackground(ColourGroup::Bottom, scheme.BottomBack);
}

void CalendarAppearance::ColourGridClick(BgrColour colour) {
  // Without a target there is no band to colour, and `GroupOfTarget` would answer Bottom for 0, so
  // the click is dropped here.
  if (ColourTarget < 1 || ColourTarget > 4) return;
  const ColourGroup group = GroupOfTarget(ColourTarget);
  (group == ColourGroup::Top ? TopTextColour : BottomTextColour) = colour;
  effects_.PaintText(group, colour);
}

void CalendarAppearance::ColourDialogChosen(BgrColour colour) {
  const ColourGroup group = GroupOfTarget(ColourTarget);
  (group == ColourGroup::Top ? TopBackColour : BottomBackColour) = colour;
  effects_.PaintBackground(group, colour);
}

void CalendarAppearance::BrightnessChanged(HeaderPicture picture, int value) {
  // A value of 100 is stored and shown as 75, so the setting and the picture agree.
  const int brightness = std::clamp(value, -75, 75);
  BrightnessSetting(settings_, picture) = brightness;
  effects_.SetHeaderBrightness(picture, brightness);
}

void CalendarAppearance::ApplyEventsImageBrightness() {
  effects_.SetHeaderBrightness(HeaderPicture::Events, settings_.EventsContrast);
}
void CalendarAppearance::ApplyMoonPhaseImageBrightness() {
  effects_.SetHeaderBrightness(HeaderPicture::MoonPhases, settings_.MoonContrast);
}
void CalendarAppearance::ApplySunAndMoonImageBrightness() {
  effects_.SetHeaderBrightness(HeaderPicture::Astronomy, settings_.AstronomyContrast);
}

bool CalendarAppearance::HeaderPictureChosen(HeaderPicture picture, const std::string& path) {
  if (!IsJpeg(path)) return false;
  PicturePathSetting(settings_, picture) = path;
  // The stored brightness goes along with the path, so the new picture takes over the level set
  // for the old one.
  effects_.SetHeaderPicture(picture, path, BrightnessSetting(settings_, picture));
  return true;
}

bool CalendarAppearance::OwnCalendarPictureChosen(const std::string& path) {
  if (!IsJpeg(path)) return false;
  settings_.OwnCalendarImagePath = path;
  settings_.UseOwnCalendarImage = true;
  effects_.SetOwnCalendarPicture(path);
  return true;
}

// Only the switch is cleared; the stored path stays in the settings.
void CalendarAppearance::OwnCalendarPictureOff() {
  settings_.UseOwnCalendarImage = false;
  effects_.SetOwnCalendarPicture("");
}

bool CalendarAppearance::NaturePackChanged(int pack) {
  if (pack < 1 || pack > 3) return false;
  const std::string wanted = NatureTemplatePath(pack);
  // The template is looked for before any setting changes, so a refusal leaves both the pack and
  // the own picture as they were.
  if (!effects_.FileExists(wanted)) {
    // A menu choice must not end the program: the pack in use stays.
    effects_.ShowError("The pictures of Nature " + std::to_string(pack) + " are missing:\n" + wanted +
                       "\n\nThe nature pack in use stays.");
    return false;
  }
  // The own picture stands in place of the nature picture, so choosing a pack has to switch it
  // off.
  settings_.UseOwnCalendarImage = false;
  settings_.NaturePictureSet = pack;
  effects_.ShowNaturePack(pack, wanted);
  return true;
}

void CalendarAppearance::ClockFaceChanged(int index) {
  // Valid positions are 0 to 21; any other index neither changes the setting nor reaches the
  // clocks.
  if (index < 0 || index >= static_cast<int>(ReportColours.size())) return;
  settings_.ClockFace = index;
  effects_.SetClockFaceColour(ReportColours[static_cast<std::size_t>(index)].value);
}

void CalendarAppearance::ClockHandsChanged(int index) {
  if (index < 0 || index >= static_cast<int>(ReportColours.size())) return;
  settings_.ClockHands = index;
  effects_.SetClockHandColour(ReportColours[static_cast<std::size_t>(index)].value);
}

void CalendarAppearance::ApplyAll() {
  // Uses the members, not slot 11, so colours set by `SeedUnsetColours` beforehand are painted
  // too.
  PaintScheme({fontName_, fontSize_, TopTextColour, TopBackColour, BottomTextColour, BottomBackColour});
  effects_.SetFontSizeLayout(FontSizeLayoutFor(fontSize_));
  effects_.SetCalendarFont(fontName_, fontSize_);
  ApplyEventsImageBrightness();
  ApplyMoonPhaseImageBrightness();
  ApplySunAndMoonImageBrightness();
  // The click handlers serve again here: they store the same index once more and send its colour,
  // or do nothing if the stored index is out of range.
  ClockFaceChanged(settings_.ClockFace);
  ClockHandsChanged(settings_.ClockHands);
}

}  // namespace orbisal
