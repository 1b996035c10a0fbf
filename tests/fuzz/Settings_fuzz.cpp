// Any bytes as one of the settings files (the first byte picks which), read
// with the others as the start-up reads them.
#include "FuzzFile.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Each input starts from an empty folder: no file of an earlier one stays.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(orbisal::fuzz::FuzzFolder(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
  const std::vector<std::string>& files = orbisal::RequiredSettingsFiles();
  std::string relative = files[data[0] % files.size()];
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  orbisal::fuzz::WriteInput(relative, data + 1, size - 1);
  orbisal::Settings settings;
  (void)orbisal::ReadSettingsFiles(orbisal::fuzz::FuzzFolder(), settings);
  orbisal::ApplyStartupRules(settings);
  return 0;
}
