#pragma once

#include <QApplication>

namespace orbisal::testing {

// Lets every queued update and paint happen.
inline void Flush() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace orbisal::testing
