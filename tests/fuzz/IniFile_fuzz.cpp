// Any bytes as a settings file: every section and key is listed and read in
// every form, and one value is changed (in memory: a save to disk per input
// would make the run a hundred times slower).
#include "FuzzFile.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = orbisal::fuzz::WriteInput("OR600.INI", data, size);
  orbisal::IniFile ini(file, orbisal::IniFile::Mode::kBatch);
  for (const std::string& section : ini.Sections()) {
    for (const std::string& key : ini.Keys(section)) {
      (void)ini.ReadString(section, key, "");
      (void)ini.ReadInteger(section, key, 0);
      (void)ini.ReadBool(section, key, false);
      (void)ini.ReadDate(section, key, 0);
    }
  }
  (void)ini.Damage();
  std::int32_t value = 0;
  (void)orbisal::ParseIniInteger(std::string_view(reinterpret_cast<const char*>(data), size), value);
  ini.WriteInteger("Settings", "Times Orbisal Used: ", 1);
  return 0;
}
