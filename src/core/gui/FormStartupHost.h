#pragma once

// The desktop side of the start-up and of the missing-file stop: message
// boxes, the drum sound, the PC's time zone, the system's name, and whether
// a picture file can be decoded.

#include "core/startup/StartupSequence.h"
#include "platform/qt/SoundPlayer.h"

#include <memory>

class QWidget;

namespace orbisal {

class TForm1;

class FormStartupHost : public StartupHost {
 public:
  explicit FormStartupHost(TForm1& form);
  ~FormStartupHost() override;

  void SetProgramStopping() override;
  void StopTimers() override;
  void ShowErrorBox(const std::string& text) override;
  void ShowWarningBox(const std::string& text) override;
  void ReleaseAstronomyLibrary() override {}  // the astronomy routines are linked in
  [[noreturn]] void Halt(int exitCode) override;
  DateTime Now() override;
  void ShowInformation(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void PlaySound(const std::filesystem::path& file) override;
  double PcTimeZoneOffset() override;
  std::string SystemVersionText() override;
  bool Is64Bit() override;
  bool PictureDecodes(const std::filesystem::path& file) override;

 private:
  QWidget* Parent() const;
  TForm1& form_;
  SoundPlayer sound_;
};

}  // namespace orbisal
