#pragma once

// What the sound module (orbisal-sound.so, the one piece that links Qt
// Multimedia) hands the program. The program loads it at its first sound,
// so a start pays nothing for the audio libraries underneath; both sides
// are built together, and the version only guards against a stale file
// left in the module folder by an older install.

namespace orbisal::sound {

inline constexpr int kModuleVersion = 1;
// The module's one exported function, returning its Module.
inline constexpr const char kModuleEntry[] = "orbisal_sound_module";
inline constexpr const char kModuleFile[] = "orbisal-sound.so";

// One sound at a time: Play replaces whatever this effect played before.
class Effect {
 public:
  virtual ~Effect() = default;
  // `file` is a local file's path in UTF-8; `loop` plays it until Stop.
  virtual void Play(const char* file, bool loop) = 0;
  virtual void Stop() = 0;
};

struct Module {
  int version;
  Effect* (*newEffect)();
  // Whether the system offers any audio output.
  bool (*hasOutput)();
};

using ModuleEntry = const Module* (*)();

}  // namespace orbisal::sound
