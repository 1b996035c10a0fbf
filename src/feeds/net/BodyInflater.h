#pragma once

// Unpacking a body the server sent gzip- or deflate-packed, a piece at a
// time as it arrives, so that the size limit applies to the unpacked bytes
// as they are made: a small answer that unpacks to gigabytes is stopped at
// the limit with only one piece in memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orbisal::feeds {

class BodyInflater {
 public:
  enum class Packing { kNone, kGzip, kDeflate };
  // The packing a Content-Encoding header names; false for one we do not
  // read ("br", "compress", ...). An empty header or "identity" is kNone.
  static bool PackingOf(std::string_view contentEncoding, Packing& packing);

  // `sink` takes each unpacked piece and returns false to stop.
  using Sink = std::function<bool(const char* data, std::size_t size)>;
  BodyInflater(Packing packing, Sink sink);
  ~BodyInflater();
  BodyInflater(const BodyInflater&) = delete;
  BodyInflater& operator=(const BodyInflater&) = delete;

  // Unpacks `packed`; false when the packing is damaged (`Error()` says how)
  // or the sink stopped.
  bool Feed(std::string_view packed);
  // True when the packed stream ended where it should (always for kNone).
  bool Complete() const;
  const std::string& Error() const { return error_; }

 private:
  struct Stream;
  Packing packing_;
  Sink sink_;
  std::unique_ptr<Stream> stream_;
  std::string error_;
  bool ended_ = false;
  bool triedRaw_ = false;
  std::uint64_t unpacked_ = 0;
};

}  // namespace orbisal::feeds
