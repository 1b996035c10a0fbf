/*
 * Checks where the sound module is looked for and how it loads. SoundModulePath derives the
 * module's place from the program's path, and LoadSoundModule turns that file into a table with a
 * version and a maker of effects, or into null when it cannot be loaded.
 */
#include "platform/qt/SoundPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "platform/qt/sound/SoundModule.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

std::filesystem::path ThisExecutable() {
  std::error_code ec;
  // Linux links this name to the running program; on failure the error code is set and the path
  // comes back empty, with no exception.
  return std::filesystem::read_symlink("/proc/self/exe", ec);
}

// The program's file name and its folder are dropped and lib/orbisal is added, so /usr/bin/orbisal
// leads through /usr. The folder need not be called bin, as the last case shows.
TEST(SoundModulePath, LiesInLibOrbisalBesideTheProgramsBinFolder) {
  const struct {
    const char* executable;
    const char* module;
  } cases[] = {
      {"/usr/bin/orbisal", "/usr/lib/orbisal/orbisal-sound.so"},
      {"/opt/o r/bin/orbisal", "/opt/o r/lib/orbisal/orbisal-sound.so"},
      {"/home/ann/build/tests/platform_qt_tests", "/home/ann/build/lib/orbisal/orbisal-sound.so"},
  };
  for (const auto& c : cases) EXPECT_EQ(SoundModulePath(c.executable), std::filesystem::path(c.module)) << c.executable;
}

// The tests lie in a folder beside bin/ of the build tree, so they find the
// module the build made as the program does.
TEST(LoadSoundModule, TheBuiltModuleLoadsAndMakesEffects) {
  const sound::Module* module = LoadSoundModule(SoundModulePath(ThisExecutable()));
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->version, sound::kModuleVersion);
  sound::Effect* effect = module->newEffect();
  ASSERT_NE(effect, nullptr);
  effect->Stop();  // nothing played yet
  // The effect made by the module belongs to the caller.
  delete effect;
}

TEST(LoadSoundModule, AMissingOrForeignFileGivesNoModule) {
  const testing::TempDir dir;
  const std::filesystem::path notALibrary = dir.Write("lib/orbisal/orbisal-sound.so", "not a library\n");
  for (const std::filesystem::path& file : {dir.path() / "lib" / "missing.so", notALibrary}) {
    EXPECT_EQ(LoadSoundModule(file), nullptr) << file;
  }
}

}  // namespace
}  // namespace orbisal
