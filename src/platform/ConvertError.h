#pragma once

#include <stdexcept>
#include <string>

namespace orbisal {

// A value could not be converted: a date that does not exist, a number that
// does not parse. The message is the fixed text the user sees.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orbisal
