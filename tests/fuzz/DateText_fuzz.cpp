// Any text as a date or a time typed by the user, and as a format pattern.
#include "platform/DateTimeFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  orbisal::DateTime value = 0;
  (void)orbisal::TryStrToDate(text, value);
  (void)orbisal::TryStrToTime(text, value);
  if (size < 256) (void)orbisal::FormatDateTime(text, orbisal::EncodeDateTime(2024, 2, 29, 23, 59, 58));
  return 0;
}
