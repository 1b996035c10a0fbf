#include "platform/qt/FontConfigurationAhead.h"

#include <QFontDatabase>
#include <QStringList>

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
    helper_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: Qt reads the configuration at the first text.
  }
}

FontConfigurationAhead::~FontConfigurationAhead() { Wait(); }

void FontConfigurationAhead::Run() {
  ReadFontConfiguration();
  {
    std::unique_lock lock(mutex_);
    decided_.wait(lock, [this] { return next_ != Next::kUndecided; });
    if (next_ != Next::kFill) return;
  }
  // Qt's database fills itself from the configuration at its first question,
  // under the lock every use of it takes.
  QFontDatabase::families();
}

void FontConfigurationAhead::FillFontDatabase() {
  {
    const std::lock_guard lock(mutex_);
    if (next_ == Next::kUndecided) next_ = Next::kFill;
  }
  decided_.notify_one();
}

void FontConfigurationAhead::Wait() {
  {
    const std::lock_guard lock(mutex_);
    if (next_ == Next::kUndecided) next_ = Next::kEnd;
  }
  decided_.notify_one();
  if (helper_.joinable()) helper_.join();
}

}  // namespace orbisal
