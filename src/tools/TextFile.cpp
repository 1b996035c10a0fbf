#include "tools/TextFile.h"

#include <fstream>
#include <sstream>

namespace orbisal::tools {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace orbisal::tools
