#include "desktop/solid_camera.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace rovindel::desktop {

namespace {

// The part of the viewport's smaller side left free around a fitted model.
constexpr double kFitMargin = 0.05;
// Half a degree a pixel: a drag across a typical view turns the model about
// half round.
constexpr double kRadiansPerPixel = std::numbers::pi / 360;

struct NamedView {
  const char* name;
  StandardView view;
};
constexpr NamedView kNamedViews[] = {
    {"*Front", StandardView::Front}, {"*Back", StandardView::Back},     {"*Left", StandardView::Left},
    {"*Right", StandardView::Right}, {"*Top", StandardView::Top},       {"*Bottom", StandardView::Bottom},
    {"*Isometric", StandardView::Isometric},
};

}  // namespace

ViewDirection DirectionOf(StandardView view) {
  switch (view) {
    case StandardView::Front: return {{0, 0, 1}, {0, 1, 0}};
    case StandardView::Back: return {{0, 0, -1}, {0, 1, 0}};
    case StandardView::Left: return {{-1, 0, 0}, {0, 1, 0}};
    case StandardView::Right: return {{1, 0, 0}, {0, 1, 0}};
    case StandardView::Top: return {{0, 1, 0}, {0, 0, -1}};
    case StandardView::Bottom: return {{0, -1, 0}, {0, 0, 1}};
    case StandardView::Isometric: break;
  }
  return kIsometric;
}

bool StandardViewNamed(const std::string& name, StandardView& view) {
  for (const NamedView& v : kNamedViews)
    if (name == v.name) {
      view = v.view;
      return true;
    }
  return false;
}

SolidCamera::SolidCamera() { Look(StandardView::Isometric); }

void SolidCamera::SetViewport(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void SolidCamera::Look(const ViewDirection& direction) {
  toward_ = cad::Normalized(direction.towardViewer);
  right_ = cad::Normalized(cad::Cross(direction.up, toward_));
  up_ = cad::Cross(toward_, right_);
}

void SolidCamera::Fit(const std::vector<cad::Vec3>& points) {
  if (points.empty()) return;
  double x0 = std::numeric_limits<double>::max(), y0 = x0, z0 = x0, x1 = -x0, y1 = -x0, z1 = -x0;
  for (const cad::Vec3& p : points) {
    const double x = cad::Dot(p, right_), y = cad::Dot(p, up_), z = cad::Dot(p, toward_);
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
    z0 = std::min(z0, z), z1 = std::max(z1, z);
  }
  target_ = right_ * ((x0 + x1) / 2) + up_ * ((y0 + y1) / 2) + toward_ * ((z0 + z1) / 2);
  const double margin = kFitMargin * std::min(width_, height_);
  // A model with no extent across the view (a point) keeps its scale.
  const double across = std::max(x1 - x0, 0.0), high = std::max(y1 - y0, 0.0);
  if (across <= 0 && high <= 0) return;
  const double free = std::numeric_limits<double>::infinity();
  scale_ = std::min(across > 0 ? (width_ - 2 * margin) / across : free,
                    high > 0 ? (height_ - 2 * margin) / high : free);
}

void SolidCamera::FitBox(const cad::Vec3& low, const cad::Vec3& high) {
  std::vector<cad::Vec3> corners;
  for (int i = 0; i < 8; ++i)
    corners.push_back({(i & 1) != 0 ? high.x : low.x, (i & 2) != 0 ? high.y : low.y, (i & 4) != 0 ? high.z : low.z});
  Fit(corners);
}

void SolidCamera::Orbit(double dx, double dy) {
  // Dragging right brings the model's left side into view: the viewer goes
  // round to the left, and dragging down shows the model's top.
  const double across = -dx * kRadiansPerPixel, over = -dy * kRadiansPerPixel;
  toward_ = cad::Normalized(cad::Rotated(toward_, up_, across));
  right_ = cad::Normalized(cad::Rotated(right_, up_, across));
  toward_ = cad::Normalized(cad::Rotated(toward_, right_, over));
  up_ = cad::Normalized(cad::Cross(toward_, right_));
  right_ = cad::Cross(up_, toward_);
}

void SolidCamera::Pan(double dx, double dy) { target_ = target_ - right_ * (dx / scale_) + up_ * (dy / scale_); }

void SolidCamera::Zoom(double factor, double x, double y) {
  if (!(factor > 0)) return;
  // The model point under (x, y) before and after must be the same.
  const double ox = (x - width_ / 2.0) / scale_, oy = (height_ / 2.0 - y) / scale_;
  scale_ *= factor;
  const double nx = (x - width_ / 2.0) / scale_, ny = (height_ / 2.0 - y) / scale_;
  target_ = target_ + right_ * (ox - nx) + up_ * (oy - ny);
}

ScreenPoint SolidCamera::Project(const cad::Vec3& p) const {
  const cad::Vec3 d = p - target_;
  return {width_ / 2.0 + cad::Dot(d, right_) * scale_, height_ / 2.0 - cad::Dot(d, up_) * scale_,
          cad::Dot(d, toward_)};
}

}  // namespace rovindel::desktop
