// The sound module: QSoundEffect behind the plain interface of
// SoundModule.h, loaded by the program at its first sound.
#include "platform/qt/sound/SoundModule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace {

class QtEffect final : public orbisal::sound::Effect {
 public:
  void Play(const char* file, bool loop) override {
    // A fresh effect each time: the one before stops as it goes.
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(QString::fromUtf8(file)));
    sound_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    sound_->play();
  }
  void Stop() override {
    if (sound_) sound_->stop();
  }

 private:
  std::unique_ptr<QSoundEffect> sound_;
};

orbisal::sound::Effect* NewEffect() { return new QtEffect; }

bool HasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

constexpr orbisal::sound::Module kModule{orbisal::sound::kModuleVersion, &NewEffect, &HasOutput};

}  // namespace

extern "C" Q_DECL_EXPORT const orbisal::sound::Module* orbisal_sound_module() { return &kModule; }
