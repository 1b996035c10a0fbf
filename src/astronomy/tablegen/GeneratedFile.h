#pragma once
// Writes a generated file beside its target and renames it into place, so an
// interrupted generator leaves no half file for the build to take as done.

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace orbisal::tablegen {

inline void WriteGeneratedFile(const std::string& target, const std::string& text) {
  const std::string temp = target + ".tmp";
  {
    std::ofstream file(temp, std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + temp);
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0)
    throw std::runtime_error("cannot rename " + temp + " to " + target);
}

}  // namespace orbisal::tablegen
