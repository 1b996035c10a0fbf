#include "locations/world/GlobeLayer.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>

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
  std::vector<GeoPoint> kept;
  for (const GeoPoint& g : ring) {
    if (!kept.empty() && std::fabs(g.latitude - kept.back().latitude) < tolerance &&
        std::fabs(g.longitude - kept.back().longitude) < tolerance)
      continue;
    kept.push_back(g);
  }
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

std::shared_ptr<const GlobeLayer> SharedGlobeLayer(const std::filesystem::path& path, std::string& error) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::weak_ptr<const GlobeLayer>> held;
  const std::filesystem::path key = path.lexically_normal();
  const std::lock_guard<std::mutex> lock(guard);
  if (auto shared = held[key].lock()) return shared;
  auto layer = std::make_shared<GlobeLayer>();
  if (!ReadGlobeLayer(path, *layer, error)) return nullptr;
  held[key] = layer;
  return layer;
}

}  // namespace orbisal
