#include "desktop/solid_picture.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace rovindel::desktop {

QImage PaintSolid(const cad::SolidMesh& mesh, const ViewDirection& view, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (mesh.triangles.empty()) return image;
  const cad::Vec3 toward = cad::Normalized(view.towardViewer);
  const cad::Vec3 right = cad::Normalized(cad::Cross(view.up, toward));
  const cad::Vec3 up = cad::Cross(toward, right);

  std::vector<QPointF> screen(mesh.vertices.size());
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const double x = cad::Dot(mesh.vertices[i], right), y = cad::Dot(mesh.vertices[i], up);
    screen[i] = {x, y};
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const double margin = 0.05 * std::min(width, height);
  const double scale = std::min((width - 2 * margin) / std::max(x1 - x0, 1e-12),
                                (height - 2 * margin) / std::max(y1 - y0, 1e-12));
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  for (QPointF& p : screen) p = {width / 2.0 + (p.x() - cx) * scale, height / 2.0 - (p.y() - cy) * scale};

  // A depth buffer: each pixel keeps the nearest triangle's shade.
  std::vector<double> nearest(static_cast<size_t>(width) * height, -std::numeric_limits<double>::infinity());
  for (const auto& [a, b, c] : mesh.triangles) {
    const cad::Vec3 n = cad::Normalized(
        cad::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]));
    const double facing = cad::Dot(n, toward);
    if (facing <= 0) continue;
    const double shade = 0.35 + 0.65 * facing;
    const QRgb colour = qRgb(static_cast<int>(70 * shade), static_cast<int>(120 * shade), static_cast<int>(190 * shade));
    const QPointF pa = screen[a], pb = screen[b], pc = screen[c];
    const double da = cad::Dot(mesh.vertices[a], toward), db = cad::Dot(mesh.vertices[b], toward),
                 dc = cad::Dot(mesh.vertices[c], toward);
    const double area = (pb.x() - pa.x()) * (pc.y() - pa.y()) - (pc.x() - pa.x()) * (pb.y() - pa.y());
    if (std::abs(area) < 1e-12) continue;
    const int left = std::max(0, static_cast<int>(std::floor(std::min({pa.x(), pb.x(), pc.x()}))));
    const int right = std::min(width - 1, static_cast<int>(std::ceil(std::max({pa.x(), pb.x(), pc.x()}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({pa.y(), pb.y(), pc.y()}))));
    const int bottom = std::min(height - 1, static_cast<int>(std::ceil(std::max({pa.y(), pb.y(), pc.y()}))));
    for (int y = top; y <= bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = left; x <= right; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double wa = ((pb.x() - px) * (pc.y() - py) - (pc.x() - px) * (pb.y() - py)) / area;
        const double wb = ((pc.x() - px) * (pa.y() - py) - (pa.x() - px) * (pc.y() - py)) / area;
        const double wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const double depth = wa * da + wb * db + wc * dc;
        double& kept = nearest[static_cast<size_t>(y) * width + x];
        if (depth <= kept) continue;
        kept = depth;
        line[x] = colour;
      }
    }
  }
  return image;
}

}  // namespace rovindel::desktop
