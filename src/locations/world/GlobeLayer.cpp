#include "locations/world/GlobeLayer.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>

#include "platform/AtomicFileWriter.h"

namespace orbisal {
namespace {

constexpr double kRad = std::numbers::pi / 180;

class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path) : in_(path, std::ios::binary) {}
  bool open() const { return in_.is_open(); }
  bool Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  int number() const { return number_; }

 private:
  std::ifstream in_;
  int number_ = 0;
};

bool ParseCount(const std::string& text, std::size_t& count, std::string* rest) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, count);
  if (ec != std::errc() || count > 10'000'000) return false;
  if (rest) {
    *rest = p < end && *p == ' ' ? std::string(p + 1, end) : std::string();
  } else if (p != end) {
    return false;
  }
  return true;
}

bool ParsePoint(const std::string& text, GeoPoint& point) {
  const char* p = text.data();
  const char* end = p + text.size();
  double lat = 0, lon = 0;
  auto r = std::from_chars(p, end, lat);
  if (r.ec != std::errc() || r.ptr == end || *r.ptr != ' ') return false;
  r = std::from_chars(r.ptr + 1, end, lon);
  if (r.ec != std::errc() || r.ptr != end) return false;
  if (!(std::fabs(lat) <= 90) || !(std::fabs(lon) <= 180)) return false;
  point = MakeGeoPoint(lat, lon);
  return true;
}

bool StartsWith(const std::string& s, const char* prefix, std::string& rest) {
  const std::string p(prefix);
  if (s.compare(0, p.size(), p) != 0) return false;
  rest = s.substr(p.size());
  return true;
}

}  // namespace

GeoPoint MakeGeoPoint(double latitude, double longitude) {
  GeoPoint g;
  g.latitude = latitude;
  g.longitude = longitude;
  const double phi = latitude * kRad, lambda = longitude * kRad;
  g.x = std::cos(phi) * std::cos(lambda);
  g.y = std::cos(phi) * std::sin(lambda);
  g.z = std::sin(phi);
  return g;
}

namespace {

std::vector<GeoPoint> ThinRing(const std::vector<GeoPoint>& ring, double tolerance) {
  // Which points stay is worked out first, so the copy is made at its size.
  std::vector<bool> keep(ring.size());
  std::size_t count = 0;
  const GeoPoint* last = nullptr;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint& g = ring[i];
    if (last && std::fabs(g.latitude - last->latitude) < tolerance && std::fabs(g.longitude - last->longitude) < tolerance)
      continue;
    keep[i] = true;
    last = &g;
    ++count;
  }
  std::vector<GeoPoint> kept;
  kept.reserve(count + 1);
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (keep[i]) kept.push_back(ring[i]);
  // The last point of a line stays where it was, so lines still meet.
  if (!ring.empty() && kept.size() > 1 && kept.back().latitude != ring.back().latitude) kept.push_back(ring.back());
  return kept;
}

}  // namespace

GlobeLayer ThinnedLayer(const GlobeLayer& layer, double toleranceDegrees) {
  GlobeLayer thin;
  thin.title = layer.title;
  thin.kind = layer.kind;
  const std::size_t least = layer.kind == GlobeLayerKind::kPolygon ? 3 : layer.kind == GlobeLayerKind::kLine ? 2 : 1;
  for (const GlobeObject& o : layer.objects) {
    GlobeObject t;
    t.title = o.title;
    t.points = layer.kind == GlobeLayerKind::kPoint ? o.points : ThinRing(o.points, toleranceDegrees);
    if (t.points.size() < least) continue;
    for (const auto& hole : o.holes) {
      std::vector<GeoPoint> h = ThinRing(hole, toleranceDegrees);
      if (h.size() >= 3) t.holes.push_back(std::move(h));
    }
    thin.objects.push_back(std::move(t));
  }
  return thin;
}

// Counts the edges that cross the place's meridian north of it; an odd count
// is inside. A ring round a pole turns the longitude by a whole turn and
// crosses every meridian once more than a ring beside the pole, so for a
// ring round the north pole the count's meaning is the other way round.
bool RingContains(const std::vector<GeoPoint>& ring, double latitude, double longitude) {
  if (ring.size() < 3) return false;
  // Each point's side of the meridian is decided once, so an edge that ends
  // on the meridian and the next that leaves it agree whether it was crossed
  // (a point at 180° and one at -180° are the same distance from it).
  const auto east = [&](const GeoPoint& g) { return std::remainder(g.longitude - longitude, 360.0); };
  bool north = false;  // an odd number of crossings north of the place so far
  double turn = 0, latitudeSum = 0;
  double ea = east(ring.back());
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const GeoPoint &a = ring[j], &b = ring[i];
    const double eb = east(b);
    turn += std::remainder(b.longitude - a.longitude, 360.0);
    latitudeSum += b.latitude;
    // Sides that differ across the meridian itself, not across the one
    // opposite, where the sides differ by nearly a whole turn.
    if ((ea > 0) != (eb > 0) && std::fabs(eb - ea) < 180) {
      const double crossing = a.latitude + (b.latitude - a.latitude) * (0 - ea) / (eb - ea);
      if (crossing > latitude) north = !north;
    }
    ea = eb;
  }
  const bool roundAPole = std::fabs(turn) > 180;
  return roundAPole && latitudeSum > 0 ? !north : north;
}

bool ReadGlobeLayer(const std::filesystem::path& path, GlobeLayer& layer, std::string& error) {
  layer = GlobeLayer{};
  LineReader in(path);
  if (!in.open()) {
    error = "The layer file " + path.string() + " cannot be read.";
    return false;
  }
  GlobeLayer read;
  std::string line, rest;
  const auto fail = [&](const std::string& what) {
    error = "The layer file " + path.string() + " is damaged at line " + std::to_string(in.number()) + ": " + what;
    return false;
  };
  const auto readPoints = [&](std::size_t count, std::vector<GeoPoint>& points) {
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      GeoPoint point;
      if (!in.Next(line)) return fail("the file ends inside an object.");
      if (!ParsePoint(line, point)) return fail("\"" + line + "\" is not a latitude and longitude.");
      points.push_back(point);
    }
    return true;
  };
  if (!in.Next(line) || line != "ORBISAL LAYER 1") return fail("it is not a layer file.");
  if (!in.Next(line) || !StartsWith(line, "TITLE ", read.title)) return fail("the title is missing.");
  if (!in.Next(line) || !StartsWith(line, "KIND ", rest)) return fail("the kind is missing.");
  if (rest == "POLYGON") {
    read.kind = GlobeLayerKind::kPolygon;
  } else if (rest == "LINE") {
    read.kind = GlobeLayerKind::kLine;
  } else if (rest == "POINT") {
    read.kind = GlobeLayerKind::kPoint;
  } else {
    return fail("unknown kind \"" + rest + "\".");
  }
  std::size_t objects = 0;
  if (!in.Next(line) || !StartsWith(line, "OBJECTS ", rest) || !ParseCount(rest, objects, nullptr))
    return fail("the object count is missing.");
  bool pending = in.Next(line);
  for (std::size_t o = 0; o < objects; ++o) {
    std::size_t count = 0;
    GlobeObject object;
    if (!pending) return fail("the file has fewer objects than it announces.");
    if (!StartsWith(line, "OBJECT ", rest) || !ParseCount(rest, count, &object.title))
      return fail("an object line was expected.");
    if (!readPoints(count, object.points)) return false;
    pending = in.Next(line);
    while (pending && StartsWith(line, "HOLE ", rest)) {
      if (read.kind != GlobeLayerKind::kPolygon) return fail("only a polygon has holes.");
      if (!ParseCount(rest, count, nullptr)) return fail("a hole's point count was expected.");
      object.holes.emplace_back();
      if (!readPoints(count, object.holes.back())) return false;
      pending = in.Next(line);
    }
    read.objects.push_back(std::move(object));
  }
  if (pending && !line.empty()) return fail("the file has more objects than it announces.");
  layer = std::move(read);
  return true;
}

namespace {

// The prepared file: the magic, a byte-order mark, the text's size and
// FNV-1a hash, the layer's title and kind, the table of its copies (the
// whole layer, then each thinned one: the tolerance, the copy's offset and
// length in the file), then the copies: each its objects (title, points,
// holes), every count and length a 64-bit number, every point its five
// doubles.
constexpr char kPreparedMagic[8] = {'O', 'R', 'B', 'L', 'A', 'Y', 'P', '2'};
constexpr std::uint64_t kByteOrderMark = 0x0102030405060708ULL;
constexpr std::size_t kPreparedCopies = std::size(kThinnedLayerTolerances) + 1;

std::uint64_t TextHash(std::string_view text) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

class PreparedWriter {
 public:
  void Number(std::uint64_t n) { Raw(&n, sizeof n); }
  void Real(double d) { Raw(&d, sizeof d); }
  void Text(const std::string& s) {
    Number(s.size());
    out_ += s;
  }
  void Points(const std::vector<GeoPoint>& points) {
    Number(points.size());
    for (const GeoPoint& g : points) {
      const double v[5] = {g.latitude, g.longitude, g.x, g.y, g.z};
      Raw(v, sizeof v);
    }
  }
  void Objects(const GlobeLayer& layer) {
    Number(layer.objects.size());
    for (const GlobeObject& o : layer.objects) {
      Text(o.title);
      Points(o.points);
      Number(o.holes.size());
      for (const auto& hole : o.holes) Points(hole);
    }
  }
  void Raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  void Put(std::size_t at, std::uint64_t n) { std::memcpy(out_.data() + at, &n, sizeof n); }
  std::size_t size() const { return out_.size(); }
  const std::string& bytes() const { return out_; }

 private:
  std::string out_;
};

// Every read checks the room left, so a damaged file ends the read instead
// of running past its end or asking for more memory than the file could fill.
class PreparedReader {
 public:
  explicit PreparedReader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool Raw(void* to, std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) return false;
    std::memcpy(to, p_, n);
    p_ += n;
    return true;
  }
  bool Number(std::uint64_t& n) { return Raw(&n, sizeof n); }
  bool Real(double& d) { return Raw(&d, sizeof d); }
  bool Count(std::size_t& n, std::size_t eachBytes) {
    std::uint64_t v = 0;
    if (!Number(v) || v > static_cast<std::uint64_t>(end_ - p_) / eachBytes) return false;
    n = static_cast<std::size_t>(v);
    return true;
  }
  bool Text(std::string& s) {
    std::size_t n = 0;
    if (!Count(n, 1)) return false;
    s.assign(p_, n);
    p_ += n;
    return true;
  }
  bool Points(std::vector<GeoPoint>& points) {
    constexpr std::size_t kPointBytes = 5 * sizeof(double);
    std::size_t n = 0;
    if (!Count(n, kPointBytes)) return false;
    points.resize(n);
    for (GeoPoint& g : points) {
      double v[5] = {};
      Raw(v, sizeof v);
      g.latitude = v[0];
      g.longitude = v[1];
      g.x = v[2];
      g.y = v[3];
      g.z = v[4];
    }
    return true;
  }
  bool Objects(GlobeLayer& layer) {
    std::size_t objects = 0;
    // An object takes at least its three counts.
    if (!Count(objects, 3 * sizeof(std::uint64_t))) return false;
    layer.objects.resize(objects);
    for (GlobeObject& o : layer.objects) {
      std::size_t holes = 0;
      if (!Text(o.title) || !Points(o.points) || !Count(holes, sizeof(std::uint64_t))) return false;
      o.holes.resize(holes);
      for (auto& hole : o.holes)
        if (!Points(hole)) return false;
    }
    return true;
  }
  bool AtEnd() const { return p_ == end_; }
  std::size_t Offset(std::string_view of) const { return static_cast<std::size_t>(p_ - of.data()); }

 private:
  const char* p_;
  const char* end_;
};

// The whole file in one read.
bool ReadAll(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(bytes.data(), size));
}

// A file mapped read-only while it is read: only the pages a read touches
// come into memory, and they leave with the mapping, not kept on the heap.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
      const auto size = static_cast<std::size_t>(status.st_size);
      void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
      if (base != MAP_FAILED) {
        base_ = base;
        size_ = size;
      }
    }
    ::close(fd);
  }
  ~MappedFile() {
    if (base_) ::munmap(base_, size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  std::string_view bytes() const { return {static_cast<const char*>(base_), size_}; }

 private:
  void* base_ = nullptr;
  std::size_t size_ = 0;
};

struct PreparedHeader {
  std::string title;
  GlobeLayerKind kind = GlobeLayerKind::kPoint;
  std::string_view copies[kPreparedCopies];  // each copy's bytes
};

// The header of a prepared file's bytes made from a text of this size and
// hash, its copies' places checked to lie in the file one after another.
std::optional<PreparedHeader> ReadPreparedHeader(std::string_view bytes, std::uint64_t textSize,
                                                 std::uint64_t textHash) {
  PreparedReader r(bytes);
  char magic[sizeof kPreparedMagic];
  std::uint64_t mark = 0, size = 0, hash = 0, kind = 0, copies = 0;
  if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kPreparedMagic, sizeof magic) != 0) return std::nullopt;
  if (!r.Number(mark) || mark != kByteOrderMark) return std::nullopt;
  if (!r.Number(size) || size != textSize || !r.Number(hash) || hash != textHash) return std::nullopt;
  PreparedHeader header;
  if (!r.Text(header.title) || !r.Number(kind) || kind > static_cast<std::uint64_t>(GlobeLayerKind::kPoint))
    return std::nullopt;
  header.kind = static_cast<GlobeLayerKind>(kind);
  if (!r.Number(copies) || copies != kPreparedCopies) return std::nullopt;
  std::uint64_t offsets[kPreparedCopies] = {}, lengths[kPreparedCopies] = {};
  for (std::size_t k = 0; k < kPreparedCopies; ++k) {
    double tolerance = 0;
    if (!r.Real(tolerance) || !r.Number(offsets[k]) || !r.Number(lengths[k])) return std::nullopt;
    // Copies thinned otherwise than a view asks for are not those it would draw.
    if (tolerance != (k == 0 ? 0.0 : kThinnedLayerTolerances[k - 1])) return std::nullopt;
  }
  std::uint64_t next = r.Offset(bytes);
  for (std::size_t k = 0; k < kPreparedCopies; ++k) {
    if (offsets[k] != next || lengths[k] > bytes.size() - next) return std::nullopt;
    header.copies[k] = bytes.substr(next, lengths[k]);
    next += lengths[k];
  }
  if (next != bytes.size()) return std::nullopt;
  return header;
}

// Copy `index` (0 the whole layer) of the prepared file made from a text of
// this size and hash.
bool ReadPreparedCopy(const std::filesystem::path& file, std::uint64_t textSize, std::uint64_t textHash,
                      std::size_t index, GlobeLayer& layer) {
  layer = GlobeLayer{};
  const MappedFile mapped(file);
  const std::optional<PreparedHeader> header = ReadPreparedHeader(mapped.bytes(), textSize, textHash);
  if (!header || index >= kPreparedCopies) return false;
  GlobeLayer read;
  read.title = header->title;
  read.kind = header->kind;
  PreparedReader r(header->copies[index]);
  if (!r.Objects(read) || !r.AtEnd()) return false;
  layer = std::move(read);
  return true;
}

}  // namespace

std::filesystem::path PreparedLayerPath(const std::filesystem::path& textFile) {
  std::filesystem::path p = textFile;
  p += ".points";
  return p;
}

bool WritePreparedGlobeLayer(const std::filesystem::path& file, const GlobeLayer& layer, std::string_view text) {
  PreparedWriter w;
  w.Raw(kPreparedMagic, sizeof kPreparedMagic);
  w.Number(kByteOrderMark);
  w.Number(text.size());
  w.Number(TextHash(text));
  w.Text(layer.title);
  w.Number(static_cast<std::uint64_t>(layer.kind));
  w.Number(kPreparedCopies);
  std::size_t table[kPreparedCopies];
  for (std::size_t k = 0; k < kPreparedCopies; ++k) {
    w.Real(k == 0 ? 0.0 : kThinnedLayerTolerances[k - 1]);
    table[k] = w.size();
    w.Number(0);  // the offset and length, put in below
    w.Number(0);
  }
  for (std::size_t k = 0; k < kPreparedCopies; ++k) {
    const std::size_t offset = w.size();
    if (k == 0) {
      w.Objects(layer);
    } else {
      w.Objects(ThinnedLayer(layer, kThinnedLayerTolerances[k - 1]));
    }
    w.Put(table[k], offset);
    w.Put(table[k] + sizeof(std::uint64_t), w.size() - offset);
  }
  return WriteFileAtomically(file, w.bytes());
}

bool ReadPreparedGlobeLayer(const std::filesystem::path& file, std::string_view text, GlobeLayer& layer,
                            std::optional<std::size_t> thinnedLevel) {
  if (thinnedLevel && *thinnedLevel >= std::size(kThinnedLayerTolerances)) {
    layer = GlobeLayer{};
    return false;
  }
  return ReadPreparedCopy(file, text.size(), TextHash(text), thinnedLevel ? *thinnedLevel + 1 : 0, layer);
}

GlobeLayerCopies::GlobeLayerCopies(std::shared_ptr<const GlobeLayer> layer)
    : title_(layer ? layer->title : std::string()), kind_(layer ? layer->kind : GlobeLayerKind::kPoint) {
  kept_[0] = layer ? std::move(layer) : std::make_shared<const GlobeLayer>();
}

GlobeLayerCopies::GlobeLayerCopies(std::filesystem::path textFile, std::filesystem::path prepared,
                                   std::uint64_t textSize, std::uint64_t textHash, std::string title,
                                   GlobeLayerKind kind)
    : title_(std::move(title)),
      kind_(kind),
      textFile_(std::move(textFile)),
      prepared_(std::move(prepared)),
      textSize_(textSize),
      textHash_(textHash) {}

std::shared_ptr<const GlobeLayer> GlobeLayerCopies::Whole() const { return Copy(0); }

std::shared_ptr<const GlobeLayer> GlobeLayerCopies::Thinned(std::size_t level) const {
  return Copy(std::min(level, kCopies - 2) + 1);
}

std::shared_ptr<const GlobeLayer> GlobeLayerCopies::Copy(std::size_t index) const {
  const std::lock_guard<std::mutex> lock(guard_);
  if (kept_[index]) return kept_[index];
  if (!kept_[0]) {
    if (auto held = read_[index].lock()) return held;
    // A copy's thousands of rings lie amid the heap, which gives freed pages
    // back to the system only from its top: once the views let go of a copy
    // its pages are given back at once, so a globe between two of its
    // frames costs no memory for its layers.
    std::shared_ptr<GlobeLayer> layer(new GlobeLayer, [](const GlobeLayer* gone) {
      delete gone;
      malloc_trim(0);
    });
    if (ReadPreparedCopy(prepared_, textSize_, textHash_, index, *layer)) {
      read_[index] = layer;
      return layer;
    }
    // The prepared file changed since it was found good: the text stands
    // for the layer from now on (empty when that no longer reads either).
    auto whole = std::make_shared<GlobeLayer>();
    std::string error;
    ReadGlobeLayer(textFile_, *whole, error);
    kept_[0] = std::move(whole);
    for (auto& read : read_) read.reset();
    if (index == 0) return kept_[0];
  }
  kept_[index] = std::make_shared<const GlobeLayer>(ThinnedLayer(*kept_[0], kThinnedLayerTolerances[index - 1]));
  return kept_[index];
}

std::shared_ptr<const GlobeLayerCopies> SharedGlobeLayerCopies(const std::filesystem::path& path,
                                                               std::string& error) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::weak_ptr<const GlobeLayerCopies>> held;
  const std::filesystem::path key = path.lexically_normal();
  const std::lock_guard<std::mutex> lock(guard);
  if (auto shared = held[key].lock()) return shared;
  std::shared_ptr<const GlobeLayerCopies> copies;
  std::string text;
  if (ReadAll(path, text)) {
    const std::filesystem::path prepared = PreparedLayerPath(path);
    const std::uint64_t hash = TextHash(text);
    const MappedFile mapped(prepared);
    if (std::optional<PreparedHeader> header = ReadPreparedHeader(mapped.bytes(), text.size(), hash)) {
      copies.reset(new GlobeLayerCopies(path, prepared, text.size(), hash, std::move(header->title), header->kind));
    }
  }
  if (!copies) {
    auto layer = std::make_shared<GlobeLayer>();
    if (!ReadGlobeLayer(path, *layer, error)) return nullptr;
    copies = std::make_shared<const GlobeLayerCopies>(std::move(layer));
  }
  held[key] = copies;
  return copies;
}

std::shared_ptr<const GlobeLayer> SharedGlobeLayer(const std::filesystem::path& path, std::string& error) {
  struct Held {
    std::shared_ptr<const GlobeLayerCopies> copies;
    std::shared_ptr<const GlobeLayer> whole;
  };
  auto copies = SharedGlobeLayerCopies(path, error);
  if (!copies) return nullptr;
  auto held = std::make_shared<const Held>(Held{copies, copies->Whole()});
  return std::shared_ptr<const GlobeLayer>(held, held->whole.get());
}

}  // namespace orbisal
