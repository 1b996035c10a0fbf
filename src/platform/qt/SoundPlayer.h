#pragma once

// Sounds of the program (alarms, the save click, the birthday tune). The
// audio libraries come with a module of our own (orbisal-sound.so in
// <prefix>/lib/orbisal, found from the program's own path) that is loaded
// at the first sound, not at the start. Without the module every sound is
// left out, said once in the log, and the program goes on.

#include <filesystem>
#include <memory>

namespace orbisal {

namespace sound {
class Effect;
struct Module;
}

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays the file once, or over and over until Stop, in place of whatever
  // this player played before.
  void Play(const std::filesystem::path& file, bool loop = false);
  void Stop();

 private:
  std::unique_ptr<sound::Effect> effect_;
};

// Whether the system offers an audio output (false without the module).
bool HasSoundOutput();

// Where the program looks for the module: <folder of the executable>/../lib/orbisal.
std::filesystem::path SoundModulePath(const std::filesystem::path& executable);
// The module in `file`; null, with a log line saying why, when it is missing,
// no module of ours, or of another version. A module loaded stays loaded.
const sound::Module* LoadSoundModule(const std::filesystem::path& file);

}  // namespace orbisal
