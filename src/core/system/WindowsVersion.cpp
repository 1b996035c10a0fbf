#include "core/system/WindowsVersion.h"

namespace orbisal {

int GetWindowsVersion() { return 100; }

}  // namespace orbisal
