#pragma once

// The readers take files, so each input is written to a file of this
// process's own folder first (one folder per process, removed at exit).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orbisal::fuzz {

inline const std::filesystem::path& FuzzFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbisal-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(FuzzFolder(), ec);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline std::filesystem::path WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = FuzzFolder() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  return file;
}

}  // namespace orbisal::fuzz
