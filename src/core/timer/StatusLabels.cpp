/*
 * Ties label names to the members of MinuteStatusTexts that hold their texts, through one constant
 * table that both functions read. One function hands out the names of the leading Astronomy rows;
 * the other walks the whole table and copies each text out of the given object. The table's order
 * is the order of both results, so moving a row moves it for the callers too.
 */
#include "core/timer/StatusLabels.h"

namespace orbisal {

namespace {

using Field = std::string MinuteStatusTexts::*;

// The label is a string literal, which lives as long as the program, so its pointer can be handed
// out without a copy. The field is a pointer to a member: it says which string to take but needs
// an object to take it from.
struct Entry {
  const char* label;
  Field field;
};

// Astronomy first, in the tab's order; then the other tabs' labels.
constexpr Entry kEntries[] = {
    {"AstroLabel4", &MinuteStatusTexts::AstroLabel4},
    {"AstroLabel6", &MinuteStatusTexts::AstroLabel6},
    {"AstroLabel10", &MinuteStatusTexts::AstroLabel10},
    {"AstroLabel8", &MinuteStatusTexts::AstroLabel8},
    {"AstroLabel11", &MinuteStatusTexts::AstroLabel11},
    {"AstroLabel23", &MinuteStatusTexts::AstroLabel23},
    {"AstroLabel12", &MinuteStatusTexts::AstroLabel12},
    {"AstroLabel13", &MinuteStatusTexts::AstroLabel13},
    {"AstroLabel9", &MinuteStatusTexts::AstroLabel9},
    {"AstroLabel18", &MinuteStatusTexts::AstroLabel18},
    {"AstroLabel16", &MinuteStatusTexts::AstroLabel16},
    {"AstroLabel644", &MinuteStatusTexts::AstroLabel644},
    {"AstroLabel17", &MinuteStatusTexts::AstroLabel17},
    {"RXAstroLabel22", &MinuteStatusTexts::RXAstroLabel22},
    {"AstroLabel7", &MinuteStatusTexts::AstroLabel7},
    {"AstroLabel565", &MinuteStatusTexts::AstroLabel565},
    {"AstroLabel642", &MinuteStatusTexts::AstroLabel642},
    {"AstroLabel643", &MinuteStatusTexts::AstroLabel643},
    {"AstroLabel528", &MinuteStatusTexts::AstroLabel528},
    {"AstroLabel641", &MinuteStatusTexts::AstroLabel641},
    {"AstroLabel800", &MinuteStatusTexts::AstroLabel800},
    {"SolarEclipseLabel", &MinuteStatusTexts::SolarEclipseLabel},
    {"LunarEclipseLabel", &MinuteStatusTexts::LunarEclipseLabel},
    {"Label493_2010", &MinuteStatusTexts::Label493_2010},
    {"Label490_2010", &MinuteStatusTexts::Label490_2010},
    {"Label492_2010", &MinuteStatusTexts::Label492_2010},
    {"SazText_2010", &MinuteStatusTexts::SazText_2010},
    {"SaltText_2010", &MinuteStatusTexts::SaltText_2010},
    {"MazText_2010", &MinuteStatusTexts::MazText_2010},
    {"MaltText_2010", &MinuteStatusTexts::MaltText_2010},
    {"EventLabel193", &MinuteStatusTexts::EventLabel193},
    {"EventLabel194", &MinuteStatusTexts::EventLabel194},
    {"Label261", &MinuteStatusTexts::Label261},
};

// Covers the rows from AstroLabel4 to LunarEclipseLabel. It has to change with them: with a row
// added there and this number left alone, the last name would drop out; with one removed,
// Label493_2010 would slip in.
constexpr std::size_t kAstronomyCount = 23;

}  // namespace

const std::vector<const char*>& AstronomyStatusLabelNames() {
  // Filled on the first call only; the language makes that initialisation happen once even if
  // threads call together, and later calls return the same vector.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> v;
    for (std::size_t i = 0; i < kAstronomyCount; ++i) v.push_back(kEntries[i].label);
    return v;
  }();
  return names;
}

// The texts are copied, so the result stays valid after `texts` changes or goes away.
std::vector<StatusLabelText> StatusLabelTexts(const MinuteStatusTexts& texts) {
  std::vector<StatusLabelText> out;
  out.reserve(std::size(kEntries));
  for (const Entry& e : kEntries)
    out.push_back({e.label, texts.*e.field});
  return out;
}

}  // namespace orbisal
