// Reads a globe layer file as the program would and writes its prepared
// copy (`<file>.points` beside the file's copy in the install tree) with
// the layer's thinned copies, which the program's views read instead of
// parsing and thinning the text.
//
//   orbisal_preparedlayers <layer file> <prepared file>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "locations/world/GlobeLayer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orbisal_preparedlayers <layer file> <prepared file>\n");
    return 2;
  }
  const std::filesystem::path file = argv[1];
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  orbisal::GlobeLayer layer;
  std::string error;
  if (!in.is_open() || in.bad() || !orbisal::ReadGlobeLayer(file, layer, error)) {
    std::fprintf(stderr, "orbisal_preparedlayers: %s\n", error.empty() ? argv[1] : error.c_str());
    return 1;
  }
  if (!orbisal::WritePreparedGlobeLayer(argv[2], layer, text)) {
    std::fprintf(stderr, "orbisal_preparedlayers: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
