#include "platform/ClassicFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace orbisal {
namespace {

// The "C" locale, made once; (locale_t)0 only if even that fails, when the
// calls below run in the thread's own locale.
locale_t ClassicLocale() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return classic;
}

// The calling thread in the "C" locale for the scope.
class ClassicScope {
 public:
  ClassicScope() : previous_(ClassicLocale() ? uselocale(ClassicLocale()) : static_cast<locale_t>(0)) {}
  ~ClassicScope() {
    if (previous_) uselocale(previous_);
  }
  ClassicScope(const ClassicScope&) = delete;
  ClassicScope& operator=(const ClassicScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

std::string ClassicFormat(const char* format, ...) {
  const ClassicScope scope;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

double ClassicStrtod(const char* text, char** end) {
  const ClassicScope scope;
  return std::strtod(text, end);
}

}  // namespace orbisal
