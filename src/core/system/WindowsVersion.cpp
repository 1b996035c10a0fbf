#include "core/system/WindowsVersion.h"

namespace orbisal {

int WindowsVersionIndex(const OsVersion& v) {
  if (!v.queried) return 100;
  if (v.family == OsFamily::kWindows9x) {
    if (v.major != 4) return -2;
    switch (v.minor) {
      case 0: return 0;
      case 10: return v.servicePack.size() >= 2 && v.servicePack[1] == 'A' ? 2 : 1;
      case 90: return 3;
      default: return -2;
    }
  }
  if (v.family == OsFamily::kWindowsNt) {
    if (v.major <= 3) return 10;
    if (v.major == 4) return 4;
    if (v.major == 5) {
      if (v.minor <= 1) return 6;
      if (v.minor <= 4) return v.minor + 5;  // 5.2 -> 7, 5.3 -> 8, 5.4 -> 9
      return 100;
    }
    if (v.major == 6) return v.minor <= 3 ? 11 + v.minor : 100;
    return 100;
  }
  return 100;
}

int GetWindowsVersion() { return 100; }

}  // namespace orbisal
