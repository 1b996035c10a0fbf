/*
 * Fills a ring of ten font scheme slots, keeps the ring's position in the settings and formats a
 * scheme as list text.
 */
#include "core/settings/FontSchemes.h"

namespace orbisal {

int StoreFontScheme(Settings& settings, const FontScheme& current) {
  int slot = settings.NextFontSchemeSlot;
  // A position outside 1 to 10 restarts at 1, so the ring can't overwrite slots 11 and 12.
  if (slot < 1 || slot > 10) slot = 1;
  settings.FontSchemeSlots[static_cast<std::size_t>(slot)] = current;
  settings.FontSchemeSlots[11] = current;
  settings.NextFontSchemeSlot = slot == 10 ? 1 : slot + 1;
  FontScheme position;
  position.Name = kFontSchemePositionName;
  position.Size = settings.NextFontSchemeSlot;
  settings.FontSchemeSlots[12] = position;
  return slot;
}

std::string FontSchemeEntry(const FontScheme& scheme) {
  return scheme.Name + " (" + std::to_string(scheme.Size) + ")";
}

}  // namespace orbisal
