#include "platform/texts/DigitTexts.h"

namespace orbisal {

std::string TwoDigitsText(int value) {
  std::string text = std::to_string(value);
  return value <= 9 ? "0" + text : text;
}

}  // namespace orbisal
