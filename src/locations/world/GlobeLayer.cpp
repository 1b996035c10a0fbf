#include "locations/world/GlobeLayer.h"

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
// FNV-1a hash, then the layer: title, kind, objects (title, points, holes),
// every count and length a 64-bit number, every point its five doubles.
constexpr char kPreparedMagic[8] = {'O', 'R', 'B', 'L', 'A', 'Y', 'P', '1'};
constexpr std::uint64_t kByteOrderMark = 0x0102030405060708ULL;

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
  void Raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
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
  bool AtEnd() const { return p_ == end_; }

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
  w.Number(layer.objects.size());
  for (const GlobeObject& o : layer.objects) {
    w.Text(o.title);
    w.Points(o.points);
    w.Number(o.holes.size());
    for (const auto& hole : o.holes) w.Points(hole);
  }
  return WriteFileAtomically(file, w.bytes());
}

bool ReadPreparedGlobeLayer(const std::filesystem::path& file, std::string_view text, GlobeLayer& layer) {
  layer = GlobeLayer{};
  std::string bytes;
  if (!ReadAll(file, bytes)) return false;
  PreparedReader r(bytes);
  char magic[sizeof kPreparedMagic];
  std::uint64_t mark = 0, size = 0, hash = 0, kind = 0;
  if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kPreparedMagic, sizeof magic) != 0) return false;
  if (!r.Number(mark) || mark != kByteOrderMark) return false;
  if (!r.Number(size) || size != text.size() || !r.Number(hash) || hash != TextHash(text)) return false;
  GlobeLayer read;
  if (!r.Text(read.title) || !r.Number(kind) || kind > static_cast<std::uint64_t>(GlobeLayerKind::kPoint)) return false;
  read.kind = static_cast<GlobeLayerKind>(kind);
  std::size_t objects = 0;
  // An object takes at least its three counts.
  if (!r.Count(objects, 3 * sizeof(std::uint64_t))) return false;
  read.objects.resize(objects);
  for (GlobeObject& o : read.objects) {
    std::size_t holes = 0;
    if (!r.Text(o.title) || !r.Points(o.points) || !r.Count(holes, sizeof(std::uint64_t))) return false;
    o.holes.resize(holes);
    for (auto& hole : o.holes)
      if (!r.Points(hole)) return false;
  }
  if (!r.AtEnd()) return false;
  layer = std::move(read);
  return true;
}

std::shared_ptr<const GlobeLayer> SharedGlobeLayer(const std::filesystem::path& path, std::string& error) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::weak_ptr<const GlobeLayer>> held;
  const std::filesystem::path key = path.lexically_normal();
  const std::lock_guard<std::mutex> lock(guard);
  if (auto shared = held[key].lock()) return shared;
  auto layer = std::make_shared<GlobeLayer>();
  std::string text;
  const bool prepared = ReadAll(path, text) && ReadPreparedGlobeLayer(PreparedLayerPath(path), text, *layer);
  if (!prepared && !ReadGlobeLayer(path, *layer, error)) return nullptr;
  held[key] = layer;
  return layer;
}

}  // namespace orbisal
