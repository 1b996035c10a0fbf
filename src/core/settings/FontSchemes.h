#pragma once

// The ring of ten saved calendar font schemes (Settings::FontSchemeSlots).

#include "core/settings/Settings.h"

namespace orbisal {

inline constexpr const char* kFontSchemePositionName = "CurrentPosition";

// The record step of "Save Scheme": `current` goes into slot
// NextFontSchemeSlot and into slot 11 (the scheme in use); the ring moves on
// (after 10 comes 1) and slot 12 records the new position with colours 0.
// Returns the slot that was filled. The caller then writes the slots with
// WriteSettings(..., kFontSchemeActions).
int StoreFontScheme(Settings& settings, const FontScheme& current);

// The scheme list entry of a slot: "Arial (8)", " (0)" for an empty slot.
std::string FontSchemeEntry(const FontScheme& scheme);

}  // namespace orbisal
