#include "platform/qt/SoundPlayer.h"

#include <QLibrary>
#include <QString>
#include <QtGlobal>

#include <system_error>

#include "platform/qt/sound/SoundModule.h"

namespace orbisal {

namespace {

// Loaded once, at the first sound, and never unloaded.
const sound::Module* LoadedModule() {
  static const sound::Module* const module = [] {
    std::error_code ec;
    return LoadSoundModule(SoundModulePath(std::filesystem::read_symlink("/proc/self/exe", ec)));
  }();
  return module;
}

}  // namespace

const sound::Module* LoadSoundModule(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    qWarning("Sound: no sounds, the sound module %s is missing", file.string().c_str());
    return nullptr;
  }
  QLibrary library(QString::fromStdString(file.string()));
  // Qt would close the library at exit, with Qt Multimedia's threads still
  // running in it.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  const auto entry = reinterpret_cast<sound::ModuleEntry>(library.resolve(sound::kModuleEntry));
  if (!entry) {
    qWarning("Sound: no sounds, the sound module could not be loaded: %s", qPrintable(library.errorString()));
    return nullptr;
  }
  const sound::Module* module = entry();
  if (!module || module->version != sound::kModuleVersion) {
    qWarning("Sound: no sounds, %s belongs to another version of the program", file.string().c_str());
    return nullptr;
  }
  return module;
}

std::filesystem::path SoundModulePath(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "lib" / "orbisal" / sound::kModuleFile;
}

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::filesystem::path& file, bool loop) {
  if (!effect_) {
    const sound::Module* module = LoadedModule();
    if (!module) return;
    effect_.reset(module->newEffect());
  }
  effect_->Play(file.string().c_str(), loop);
}

void SoundPlayer::Stop() {
  if (effect_) effect_->Stop();
}

bool HasSoundOutput() {
  const sound::Module* module = LoadedModule();
  return module && module->hasOutput();
}

}  // namespace orbisal
