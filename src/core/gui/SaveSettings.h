#pragma once

// TForm1::SaveAllSettings on the desktop: the busy cursor around the save,
// the problems shown and logged, and the save sound unless silent.

#include <functional>

#include "core/diagnostics/Stop.h"
#include "core/settings/SaveAll.h"

namespace orbisal {

inline constexpr const char* kSettingsNotSavedText = "Some settings could not be saved (the others were):";

// `playSaveSound` plays Sounds\SNAP.WAV without waiting (when it exists);
// it is played only when every file was saved.
SettingsReport SaveAllSettingsOnDesktop(const SaveAllPlaces& places, Settings& settings, StopHandler& reporter,
                                        bool silent, const std::function<void()>& playSaveSound);

}  // namespace orbisal
