#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace orbisal::testing {

// The bytes of any file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a fixture document made by fixtures/make_fixtures.py.
inline std::string FeedFixture(const std::string& name) {
  std::ifstream in(std::string(ORBISAL_FEEDS_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a file the program ships in its program folder.
inline std::string ReadShipped(const std::string& relative) {
  std::ifstream in(std::string(ORBISAL_SHIPPED_DATA) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orbisal::testing
