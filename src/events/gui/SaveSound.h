#pragma once

// The short sound that says a save went through ("Sounds\SNAP.WAV" of the
// program folder). Callers play it only once the write succeeded; a
// missing sound file only leaves it out.

#include <filesystem>

#include "platform/PathResolver.h"
#include "platform/qt/SoundPlayer.h"

namespace orbisal {

class SaveSound {
 public:
  explicit SaveSound(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}
  void Play() {
    const auto file = PathResolver(folder_).Resolve("Sounds\\SNAP.WAV");
    if (!file) return;
    sound_.Play(*file);
  }

 private:
  std::filesystem::path folder_;
  SoundPlayer sound_;
};

}  // namespace orbisal
