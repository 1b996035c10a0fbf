#include "locations/world/GlobeProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Angles.h"

namespace orbisal {
namespace {

constexpr double kRad = std::numbers::pi / 180;

double WrapLongitude(double lon) { return PutIn360(lon + 180) - 180; }

}  // namespace

GlobeProjection::GlobeProjection(const GlobeView& view, int width, int height) : view_(view) {
  view_.centreLatitude = std::clamp(view.centreLatitude, -90.0, 90.0);
  view_.centreLongitude = WrapLongitude(view.centreLongitude);
  view_.zoom = std::max(view.zoom, 0.1);
  cx_ = width / 2.0;
  cy_ = height / 2.0;
  radius_ = std::min(width, height) / 2.0 * view_.zoom;
  pixelsPerDegree_ = std::min(width / 360.0, height / 180.0) * view_.zoom;
  if (view_.kind == GlobeProjectionKind::kEquirectangular) {
    // The map never leaves empty bands above or below it that it could fill.
    const double halfHeight = height / 2.0 / pixelsPerDegree_;
    const double limit = std::max(0.0, 90 - halfHeight);
    view_.centreLatitude = std::clamp(view_.centreLatitude, -limit, limit);
  }
  const double phi = view_.centreLatitude * kRad, lambda = view_.centreLongitude * kRad;
  const double sp = std::sin(phi), cp = std::cos(phi), sl = std::sin(lambda), cl = std::cos(lambda);
  // Towards the viewer: the centre's unit vector; right: east; up: north.
  r_[0][0] = cp * cl, r_[0][1] = cp * sl, r_[0][2] = sp;
  r_[1][0] = -sl, r_[1][1] = cl, r_[1][2] = 0;
  r_[2][0] = -sp * cl, r_[2][1] = -sp * sl, r_[2][2] = cp;
}

bool GlobeProjection::Project(const GeoPoint& p, ScreenPoint& screen) const {
  if (view_.kind == GlobeProjectionKind::kEquirectangular) {
    const double lon = WrapLongitude(p.longitude - view_.centreLongitude);
    screen = {cx_ + lon * pixelsPerDegree_, cy_ - (p.latitude - view_.centreLatitude) * pixelsPerDegree_};
    return true;
  }
  const double depth = r_[0][0] * p.x + r_[0][1] * p.y + r_[0][2] * p.z;
  const double right = r_[1][0] * p.x + r_[1][1] * p.y + r_[1][2] * p.z;
  const double up = r_[2][0] * p.x + r_[2][1] * p.y + r_[2][2] * p.z;
  screen = {cx_ + right * radius_, cy_ - up * radius_};
  return depth >= 0;
}

void GlobeProjection::ViewVector(const GeoPoint& p, double& depth, double& right, double& up) const {
  depth = r_[0][0] * p.x + r_[0][1] * p.y + r_[0][2] * p.z;
  right = r_[1][0] * p.x + r_[1][1] * p.y + r_[1][2] * p.z;
  up = r_[2][0] * p.x + r_[2][1] * p.y + r_[2][2] * p.z;
}

ScreenPoint GlobeProjection::LimbPoint(const GeoPoint& p) const {
  const double right = r_[1][0] * p.x + r_[1][1] * p.y + r_[1][2] * p.z;
  const double up = r_[2][0] * p.x + r_[2][1] * p.y + r_[2][2] * p.z;
  const double n = std::hypot(right, up);
  if (n == 0) return {cx_ + radius_, cy_};
  return {cx_ + right / n * radius_, cy_ - up / n * radius_};
}

bool GlobeProjection::Unproject(ScreenPoint screen, double& latitude, double& longitude) const {
  if (view_.kind == GlobeProjectionKind::kEquirectangular) {
    latitude = view_.centreLatitude - (screen.y - cy_) / pixelsPerDegree_;
    const double lon = (screen.x - cx_) / pixelsPerDegree_;
    if (std::fabs(latitude) > 90 || std::fabs(lon) > 180) return false;
    longitude = WrapLongitude(view_.centreLongitude + lon);
    return true;
  }
  const double right = (screen.x - cx_) / radius_, up = (cy_ - screen.y) / radius_;
  const double rr = right * right + up * up;
  if (rr > 1) return false;
  const double depth = std::sqrt(1 - rr);
  // The transpose turns the view vector back into an Earth vector.
  const double x = r_[0][0] * depth + r_[1][0] * right + r_[2][0] * up;
  const double y = r_[0][1] * depth + r_[1][1] * right + r_[2][1] * up;
  const double z = r_[0][2] * depth + r_[1][2] * right + r_[2][2] * up;
  latitude = std::asin(std::clamp(z, -1.0, 1.0)) / kRad;
  longitude = std::atan2(y, x) / kRad;
  return true;
}

GlobeView GlobeProjection::Dragged(double dx, double dy) const {
  GlobeView v = view_;
  const double degreesPerPixel =
      view_.kind == GlobeProjectionKind::kEquirectangular ? 1 / pixelsPerDegree_ : 1 / (radius_ * kRad);
  v.centreLongitude = WrapLongitude(v.centreLongitude - dx * degreesPerPixel);
  v.centreLatitude = std::clamp(v.centreLatitude + dy * degreesPerPixel, -90.0, 90.0);
  return v;
}

}  // namespace orbisal
