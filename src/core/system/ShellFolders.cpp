#include "core/system/ShellFolders.h"

#include <cstdlib>

namespace orbisal {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Or(const std::string& value, const std::string& fallback) { return value.empty() ? fallback : value; }

}  // namespace

ShellEnvironment ShellEnvironment::FromProcess() {
  return {Env("HOME"), Env("XDG_CONFIG_HOME"), Env("XDG_DATA_HOME"), Env("XDG_CACHE_HOME"), Env("TMPDIR")};
}

void GetShellFolderPath(int index, std::string& path, const ShellEnvironment& env) {
  const std::string home = env.home;
  const std::string data = Or(env.xdgDataHome, home.empty() ? "" : home + "/.local/share");
  const std::string config = Or(env.xdgConfigHome, home.empty() ? "" : home + "/.config");
  const std::string cache = Or(env.xdgCacheHome, home.empty() ? "" : home + "/.cache");
  auto under = [](const std::string& base, const char* child) { return base.empty() ? base : base + "/" + child; };
  switch (index) {
    case 0: path = under(home, "Desktop"); break;
    case 1:
    case 2: path = under(data, "applications"); break;
    case 3: path = under(config, "autostart"); break;
    case 4: path = under(home, "Documents"); break;
    case 5: path = config; break;
    case 6: path = under(data, "fonts"); break;
    case 10: path = cache; break;
    case 15: path = under(home, "Templates"); break;
    case 16: path = data; break;
    case 18: path = "/usr/bin"; break;
    case 19: path = Or(env.tmpDir, "/tmp"); break;
    case 20: path = "/"; break;
    case 21: path = "/usr"; break;
    case 22: path = "/usr/share"; break;
    case 25: path = "/usr/share/sounds"; break;
    case 26: path = "/usr/share/backgrounds"; break;
    default:
      if (index >= 0 && index <= 26) path.clear();  // no counterpart on this platform
      break;
  }
  if (!path.empty() && path.back() != '/') path += '/';
}

}  // namespace orbisal
