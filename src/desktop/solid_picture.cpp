#include "desktop/solid_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace rovindel::desktop {

namespace {

constexpr QRgb kFace = qRgb(70, 120, 190);
constexpr QRgb kHighlight = qRgb(235, 150, 40);
constexpr QRgb kEdge = qRgb(25, 30, 40);
// How far, in pixels of depth, an edge may lie behind the face it bounds
// and still show: the edge's points are the faces' own mesh nodes, so only
// rounding separates them.
constexpr double kEdgeDepthAllowance = 1.5;

// The light comes from over the viewer's left shoulder, so faces turned
// different ways read apart, as they would on a bench.
cad::Vec3 LightOf(const SolidCamera& camera) {
  return cad::Normalized(camera.Toward() * 2 + camera.Up() - camera.Right() * 0.7);
}

QRgb Shaded(QRgb colour, double lit) {
  const double shade = 0.35 + 0.65 * std::max(lit, 0.0);
  return qRgb(static_cast<int>(qRed(colour) * shade), static_cast<int>(qGreen(colour) * shade),
              static_cast<int>(qBlue(colour) * shade));
}

// The picture and, for each pixel, the depth of what it shows.
class Raster {
 public:
  Raster(int width, int height)
      : image_(width, height, QImage::Format_RGB32),
        nearest_(static_cast<size_t>(width) * height, -std::numeric_limits<double>::infinity()) {
    image_.fill(Qt::white);
  }

  void Triangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, QRgb colour) {
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12) return;
    const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int right = std::min(image_.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int bottom = std::min(image_.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = top; y <= bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = left; x <= right; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        const double wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        double& kept = nearest_[static_cast<size_t>(y) * image_.width() + x];
        const double depth = wa * a.depth + wb * b.depth + wc * c.depth;
        if (depth <= kept) continue;
        kept = depth;
        line[x] = colour;
      }
    }
  }

  // A line a pixel wide, shown where nothing lies nearer by more than
  // `allowance` (in depth units).
  void Line(const ScreenPoint& a, const ScreenPoint& b, double allowance, QRgb colour) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
      const int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
      if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) continue;
      const double depth = a.depth + (b.depth - a.depth) * t;
      if (depth + allowance < nearest_[static_cast<size_t>(y) * image_.width() + x]) continue;
      image_.setPixel(x, y, colour);
    }
  }

  QImage Take() { return std::move(image_); }

 private:
  QImage image_;
  std::vector<double> nearest_;
};

}  // namespace

QImage PaintSolid(const cad::SolidMesh& mesh, const SolidCamera& camera, const std::vector<bool>& highlighted) {
  Raster raster(camera.Width(), camera.Height());
  const cad::Vec3 light = LightOf(camera);
  std::vector<ScreenPoint> screen(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) screen[i] = camera.Project(mesh.vertices[i]);
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const auto& [a, b, c] = mesh.triangles[t];
    const cad::Vec3 n = cad::Normalized(
        cad::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]));
    if (cad::Dot(n, camera.Toward()) <= 0) continue;
    const bool marked = t < highlighted.size() && highlighted[t];
    raster.Triangle(screen[a], screen[b], screen[c], Shaded(marked ? kHighlight : kFace, cad::Dot(n, light)));
  }
  const double allowance = kEdgeDepthAllowance / camera.Scale();
  for (const std::vector<cad::Vec3>& edge : mesh.edges)
    for (size_t i = 1; i < edge.size(); ++i)
      raster.Line(camera.Project(edge[i - 1]), camera.Project(edge[i]), allowance, kEdge);
  return raster.Take();
}

QImage PaintSolid(const cad::SolidMesh& mesh, const ViewDirection& view, int width, int height) {
  SolidCamera camera;
  camera.SetViewport(width, height);
  camera.Look(view);
  camera.Fit(mesh.vertices);
  return PaintSolid(mesh, camera);
}

}  // namespace rovindel::desktop
