#pragma once

// The views of the globe widget: an orthographic globe (the Earth seen from
// far away, centred on a point) and an equirectangular map (longitude and
// latitude as x and y). Screen pixels have y downwards.

#include "locations/world/GlobeLayer.h"

namespace orbisal {

enum class GlobeProjectionKind { kOrthographic, kEquirectangular };

struct GlobeView {
  GlobeProjectionKind kind = GlobeProjectionKind::kOrthographic;
  double centreLatitude = 0;   // degrees, north positive
  double centreLongitude = 0;  // degrees, east positive
  // 1: the globe's diameter is the widget's smaller side, or the whole map
  // fits the widget; larger values zoom in.
  double zoom = 1;
};

struct ScreenPoint {
  double x = 0, y = 0;
};

class GlobeProjection {
 public:
  GlobeProjection(const GlobeView& view, int width, int height);

  const GlobeView& view() const { return view_; }
  // The globe's radius in pixels (orthographic); pixels per degree (map).
  double radius() const { return radius_; }
  double pixelsPerDegree() const { return pixelsPerDegree_; }
  ScreenPoint centre() const { return {cx_, cy_}; }

  // The screen point of a place; false when it lies on the far side of the
  // globe, and then `limb` is where its direction meets the globe's edge.
  bool Project(const GeoPoint& p, ScreenPoint& screen) const;
  ScreenPoint LimbPoint(const GeoPoint& p) const;
  // A place's unit vector in view axes: towards the viewer, right, up.
  void ViewVector(const GeoPoint& p, double& depth, double& right, double& up) const;
  // The screen point of view axes' right and up (a point on the globe's
  // face, or on its edge for a unit direction).
  ScreenPoint FromView(double right, double up) const { return {cx_ + right * radius_, cy_ - up * radius_}; }
  // The place under a screen point; false off the globe or the map.
  bool Unproject(ScreenPoint screen, double& latitude, double& longitude) const;

  // The view turned so that a drag by (dx, dy) pixels moves the surface
  // with the pointer (the globe turns, the map pans).
  GlobeView Dragged(double dx, double dy) const;

 private:
  GlobeView view_;
  double cx_ = 0, cy_ = 0, radius_ = 0, pixelsPerDegree_ = 0;
  // Rows of the rotation taking Earth vectors to view vectors: the first
  // points at the viewer, the second right, the third up.
  double r_[3][3] = {};
};

}  // namespace orbisal
