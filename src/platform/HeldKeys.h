#pragma once

namespace orbisal {

// Keys held when the program was started. Where the desktop cannot tell the
// left key from the right one, a held Shift or Ctrl counts as the left one.
struct HeldKeys {
  bool leftShift = false;
  bool rightShift = false;
  bool leftCtrl = false;
  bool rightCtrl = false;
  bool alt = false;
};

}  // namespace orbisal
