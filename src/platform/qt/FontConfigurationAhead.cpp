#include "platform/qt/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

#include <locale.h>
#include <system_error>

namespace orbisal {

namespace {

void ReadFontConfiguration() {
  // This thread's own locale: the program sets its locale on the main thread
  // meanwhile, which must not change under the reading. It is the locale the
  // main thread has when Qt reads the configuration in place.
  locale_t environment = newlocale(LC_ALL_MASK, "", nullptr);
  if (environment == nullptr) environment = newlocale(LC_ALL_MASK, "C", nullptr);
  if (environment == nullptr) return;  // Qt reads it in place
  const locale_t reading = newlocale(LC_NUMERIC_MASK, "C", environment);
  if (reading == nullptr) {
    freelocale(environment);
    return;
  }
  const locale_t before = uselocale(reading);
  FcInit();
  uselocale(before);
  freelocale(reading);
}

}  // namespace

FontConfigurationAhead::FontConfigurationAhead() {
  try {
    helper_ = std::thread(ReadFontConfiguration);
  } catch (const std::system_error&) {
    // No thread: Qt reads the configuration at the first text.
  }
}

FontConfigurationAhead::~FontConfigurationAhead() { Wait(); }

void FontConfigurationAhead::Wait() {
  if (helper_.joinable()) helper_.join();
}

}  // namespace orbisal
