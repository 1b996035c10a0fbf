#pragma once

// The short sound that says a save went through ("Sounds\SNAP.WAV" of the
// program folder). Callers play it only once the write succeeded; a
// missing sound file only leaves it out.

#include <QSoundEffect>
#include <QUrl>

#include <filesystem>
#include <memory>

#include "platform/PathResolver.h"

namespace orbisal {

class SaveSound {
 public:
  explicit SaveSound(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}
  void Play() {
    const auto file = PathResolver(folder_).Resolve("Sounds\\SNAP.WAV");
    if (!file) return;
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
    sound_->play();
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<QSoundEffect> sound_;
};

}  // namespace orbisal
