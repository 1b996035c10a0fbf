#pragma once

// The start-up's window side for a window installed without a user: every
// question answered No, every box kept in `boxes` instead of shown.

#include "core/startup/StartupSequence.h"
#include "platform/DateTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orbisal::testing {

struct QuietStartupHost : StartupHost {
  std::vector<std::string> boxes;
  void SetProgramStopping() override {}
  void StopTimers() override {}
  void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
  void ShowWarningBox(const std::string& text) override { boxes.push_back(text); }
  void ReleaseAstronomyLibrary() override {}
  void Halt(int) override {}
  DateTime Now() override { return orbisal::Now(); }
  void ShowInformation(const std::string& text) override { boxes.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    boxes.push_back(text);
    return false;
  }
  void PlaySound(const std::filesystem::path&) override {}
  double PcTimeZoneOffset() override { return 0; }
  std::string SystemVersionText() override { return "Debian GNU/Linux 12"; }
  bool Is64Bit() override { return true; }
  bool PictureDecodes(const std::filesystem::path&) override { return true; }
};

}  // namespace orbisal::testing
