#pragma once

// The globe and map layers: named objects of points on the Earth, read from
// the program's layer files (format in data/README.md). Each point keeps its
// unit vector too, so a view turns it with a few multiplications instead of
// trigonometry every frame.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

struct GeoPoint {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  // Unit vector: x towards 0°N 0°E, y towards 0°N 90°E, z towards the north pole.
  double x = 0, y = 0, z = 0;
  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};
GeoPoint MakeGeoPoint(double latitude, double longitude);

enum class GlobeLayerKind { kPolygon, kLine, kPoint };

struct GlobeObject {
  std::string title;
  std::vector<GeoPoint> points;              // a polygon closes by itself
  std::vector<std::vector<GeoPoint>> holes;  // polygons only
  friend bool operator==(const GlobeObject&, const GlobeObject&) = default;
};

struct GlobeLayer {
  std::string title;
  GlobeLayerKind kind = GlobeLayerKind::kPoint;
  std::vector<GlobeObject> objects;
  friend bool operator==(const GlobeLayer&, const GlobeLayer&) = default;
};

// The layer with each ring thinned: a point closer than `toleranceDegrees`
// (in latitude and longitude) to the last point kept is dropped, and rings
// left with too few points to show go. A view draws the coarsest copy whose
// tolerance stays under a pixel.
GlobeLayer ThinnedLayer(const GlobeLayer& layer, double toleranceDegrees);
// The tolerances of the thinned copies every view chooses from (degrees,
// finest first); the prepared files hold a copy for each.
inline constexpr double kThinnedLayerTolerances[3] = {0.05, 0.15, 0.5};

// Whether a place (degrees) lies inside a polygon's ring as the map shows
// it: each edge is the short way between its points, so a ring may cross the
// date line, and a ring that goes once round a pole (Antarctica's coast)
// holds the side of the pole nearest to it. Points on the ring count either way.
bool RingContains(const std::vector<GeoPoint>& ring, double latitude, double longitude);

// Reads a layer file; false with `error` naming the file and line when it is
// not in the format (the layer is then left empty).
bool ReadGlobeLayer(const std::filesystem::path& path, GlobeLayer& layer, std::string& error);

// The prepared copy of a layer file, which the build writes beside it
// (`<file>.points`): the layer as ReadGlobeLayer gives it and its copy
// thinned to each of kThinnedLayerTolerances, points with their unit
// vectors, stored as they lie in memory so a view reads the one copy it
// draws without parsing, trigonometry or thinning, and without reading the
// others. It names the size and a hash of the text it was made from, so a
// text file the user changed or restored is read as text.
std::filesystem::path PreparedLayerPath(const std::filesystem::path& textFile);
// Writes `layer`, made from the text `text`, and its thinned copies
// atomically; false when it could not.
bool WritePreparedGlobeLayer(const std::filesystem::path& file, const GlobeLayer& layer, std::string_view text);
// The layer of a prepared file made from `text` (or, with `thinnedLevel`,
// its copy thinned to kThinnedLayerTolerances[*thinnedLevel]); false (the
// layer left empty) when the file is missing, damaged, made from another
// text or on a machine of the other byte order.
bool ReadPreparedGlobeLayer(const std::filesystem::path& file, std::string_view text, GlobeLayer& layer,
                            std::optional<std::size_t> thinnedLevel = std::nullopt);

// A layer and its thinned copies as views share them. A layer file's copies
// come from its prepared file, each read when a view first asks for it and
// held while some view holds it: a small globe reads only the coarse copy it
// draws, and a view that keeps its drawn frame may let go of them until it
// draws again. A layer without a prepared file (or one given in memory) is
// held whole, its thinned copies made from it when first asked for and kept.
class GlobeLayerCopies {
 public:
  explicit GlobeLayerCopies(std::shared_ptr<const GlobeLayer> layer);

  const std::string& title() const { return title_; }
  GlobeLayerKind kind() const { return kind_; }
  // The layer itself; never null (empty when no longer readable).
  std::shared_ptr<const GlobeLayer> Whole() const;
  // The copy thinned to kThinnedLayerTolerances[level]; never null.
  std::shared_ptr<const GlobeLayer> Thinned(std::size_t level) const;

 private:
  friend std::shared_ptr<const GlobeLayerCopies> SharedGlobeLayerCopies(const std::filesystem::path&,
                                                                        std::string&);
  static constexpr std::size_t kCopies = std::size(kThinnedLayerTolerances) + 1;  // the whole layer first
  // The prepared file `prepared`, found made from the text of `textFile`
  // (its size and hash); the text is read instead should a copy turn out
  // damaged later.
  GlobeLayerCopies(std::filesystem::path textFile, std::filesystem::path prepared, std::uint64_t textSize,
                   std::uint64_t textHash, std::string title, GlobeLayerKind kind);
  std::shared_ptr<const GlobeLayer> Copy(std::size_t index) const;
  std::string title_;
  GlobeLayerKind kind_ = GlobeLayerKind::kPoint;
  std::filesystem::path textFile_, prepared_;
  std::uint64_t textSize_ = 0, textHash_ = 0;
  mutable std::mutex guard_;
  // Held for good: the layer read as text (and what was thinned from it).
  mutable std::shared_ptr<const GlobeLayer> kept_[kCopies];
  // Read from the prepared file: held by the views that draw them.
  mutable std::weak_ptr<const GlobeLayer> read_[kCopies];
};

// The layer of a file as every view shares it: read once while any view
// holds it (the Location tab's globe, the Calendar's and the Sundial's all
// show the same coastlines and borders), and read again only after the last
// holder let it go. The text file is read first; its prepared copy stands in
// for parsing it when it was made from that text, and then only what a view
// draws is read. Null with `error` as ReadGlobeLayer gives it.
std::shared_ptr<const GlobeLayerCopies> SharedGlobeLayerCopies(const std::filesystem::path& path,
                                                               std::string& error);
// The whole layer of SharedGlobeLayerCopies.
std::shared_ptr<const GlobeLayer> SharedGlobeLayer(const std::filesystem::path& path, std::string& error);

}  // namespace orbisal
