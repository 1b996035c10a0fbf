// Any bytes as a downloaded news file: checked, and read as the start-up
// reads it; what the check passes must read without a problem.
#include "FuzzFile.h"
#include "core/settings/NewsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = orbisal::fuzz::WriteInput(orbisal::kNewsFileName, data, size);
  const std::vector<std::string> problems = orbisal::ValidateNewsFile(file, {});
  orbisal::NewsValues news;
  const orbisal::SettingsReport read = orbisal::ReadNewsFile(file, news);
  if (problems.empty() && !read.ok()) std::abort();
  return 0;
}
