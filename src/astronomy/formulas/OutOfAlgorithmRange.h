#pragma once

#include <stdexcept>
#include <string>

namespace orbisal {

// A calendar or astronomy conversion was asked for a date its published
// formula does not cover. The message is the fixed text the user sees.
class E_OutOfAlgorithmRange : public std::runtime_error {
 public:
  explicit E_OutOfAlgorithmRange(const std::string& message = "Out of range of the algorithm")
      : std::runtime_error(message) {}
};

}  // namespace orbisal
