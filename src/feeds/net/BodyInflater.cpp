#include "feeds/net/BodyInflater.h"

#include <zlib.h>

#include <array>

#include "platform/AsciiCase.h"

namespace orbisal::feeds {

struct BodyInflater::Stream {
  z_stream z{};
  bool open = false;
  ~Stream() {
    if (open) inflateEnd(&z);
  }
  // windowBits 15 + 32: a zlib or gzip header, told apart by zlib itself;
  // -15: raw deflate data, which some servers send as "deflate".
  bool Open(int windowBits) {
    if (open) inflateEnd(&z);
    z = z_stream{};
    open = inflateInit2(&z, windowBits) == Z_OK;
    return open;
  }
};

bool BodyInflater::PackingOf(std::string_view contentEncoding, Packing& packing) {
  std::string name = AsciiLowered(contentEncoding);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
  if (name.empty() || name == "identity") packing = Packing::kNone;
  else if (name == "gzip" || name == "x-gzip") packing = Packing::kGzip;
  else if (name == "deflate") packing = Packing::kDeflate;
  else return false;
  return true;
}

BodyInflater::BodyInflater(Packing packing, Sink sink) : packing_(packing), sink_(std::move(sink)) {
  if (packing_ == Packing::kNone) return;
  stream_ = std::make_unique<Stream>();
  if (!stream_->Open(15 + 32)) error_ = "the unpacker could not start";
}

BodyInflater::~BodyInflater() = default;

bool BodyInflater::Feed(std::string_view packed) {
  if (!error_.empty()) return false;
  if (packing_ == Packing::kNone) return packed.empty() || sink_(packed.data(), packed.size());
  if (ended_) {
    if (packed.empty()) return true;
    error_ = "data follows the end of the packed answer";
    return false;
  }
  z_stream& z = stream_->z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  std::array<char, 64 * 1024> out;
  do {
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_NO_FLUSH);
    if (status == Z_DATA_ERROR && packing_ == Packing::kDeflate && !triedRaw_ && unpacked_ == 0 &&
        z.total_out == 0) {
      // Not a zlib stream: read the same bytes again as raw deflate.
      triedRaw_ = true;
      if (!stream_->Open(-15)) return (error_ = "the unpacker could not start", false);
      return Feed(packed);
    }
    // Z_BUF_ERROR: nothing more to do until more input comes.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      error_ = z.msg ? z.msg : "the packed data is damaged";
      return false;
    }
    const std::size_t made = out.size() - z.avail_out;
    unpacked_ += made;
    if (made > 0 && !sink_(out.data(), made)) return false;
    ended_ = status == Z_STREAM_END;
  } while (!ended_ && (z.avail_in > 0 || z.avail_out == 0));
  if (ended_ && z.avail_in > 0) {
    error_ = "data follows the end of the packed answer";
    return false;
  }
  return true;
}

bool BodyInflater::Complete() const { return packing_ == Packing::kNone || ended_; }

}  // namespace orbisal::feeds
