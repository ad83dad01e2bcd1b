// Independent checks of a drawn tooth sketch, from the textbook geometry of
// an involute: a point at radius r on the involute of a base circle of radius
// rb lies at the polar angle c + sense x inv(arccos(rb / r)), inv(a) being
// tan(a) - a, for one constant c that fixes where the involute starts.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/cad/sketch.h"

namespace rovindel::testing {

inline double Involute(double alpha) { return std::tan(alpha) - alpha; }

struct InvoluteFit {
  double startAngle = 0;  // c, radians
  double worst = 0;       // the largest distance of a point from that involute, along the circle through it
};

// sense +1: the involute turns counter-clockwise as the radius grows (the
// flank left of the centre line); -1: clockwise (its mirror image).
inline InvoluteFit FitInvolute(const std::vector<cad::Point2>& points, double rb, int sense) {
  InvoluteFit fit;
  if (points.empty()) return fit;
  std::vector<double> c;
  for (const cad::Point2& p : points) {
    const double r = std::hypot(p.x, p.y);
    c.push_back(std::atan2(p.y, p.x) - sense * Involute(std::acos(std::min(1.0, rb / r))));
  }
  double sum = 0;
  for (double v : c) sum += v;
  fit.startAngle = sum / static_cast<double>(c.size());
  for (size_t i = 0; i < points.size(); ++i)
    fit.worst = std::max(fit.worst, std::hypot(points[i].x, points[i].y) * std::abs(c[i] - fit.startAngle));
  return fit;
}

// The angle from the sketch's y axis to where the involute crosses the
// circle of radius r: half the tooth space there, in radians.
inline double HalfSpaceAngle(const InvoluteFit& fit, double rb, double r, int sense) {
  return std::abs(fit.startAngle + sense * Involute(std::acos(rb / r)) - std::numbers::pi / 2);
}

inline std::vector<cad::Point2> FitPoints(const cad::SketchSegment& spline) {
  std::vector<cad::Point2> out;
  for (const cad::SketchPoint* p : spline.fitPoints) out.push_back(p->Position());
  return out;
}

inline bool CentredOnOrigin(const cad::SketchSegment& s) {
  return s.centre != nullptr && std::hypot(s.centre->X(), s.centre->Y()) < 1e-12;
}

// Radii of the arcs about the sketch origin, smallest first.
inline std::vector<double> ArcRadiiAboutOrigin(const cad::Sketch& sketch) {
  std::vector<double> radii;
  for (const auto& s : sketch.Segments())
    if (s->Type() == cad::SegmentType::Arc && CentredOnOrigin(*s)) radii.push_back(s->Radius());
  std::sort(radii.begin(), radii.end());
  return radii;
}

// Whether every segment has a mirror image across the y axis: the sketch is
// one whole tooth space, symmetric about its centre line.
inline bool SymmetricAboutYAxis(const cad::Sketch& sketch, double tolerance) {
  auto image = [](const cad::SketchSegment& s) {
    std::vector<cad::Point2> pts;
    for (const cad::Point2& p : s.Sample(8)) pts.push_back({-p.x, p.y});
    return pts;
  };
  auto same = [&](const std::vector<cad::Point2>& a, const std::vector<cad::Point2>& b) {
    if (a.size() != b.size()) return false;
    const bool forward = std::hypot(a.front().x - b.front().x, a.front().y - b.front().y) < tolerance;
    for (size_t i = 0; i < a.size(); ++i) {
      const cad::Point2& q = forward ? b[i] : b[b.size() - 1 - i];
      if (std::hypot(a[i].x - q.x, a[i].y - q.y) > tolerance) return false;
    }
    return true;
  };
  for (const auto& s : sketch.Segments()) {
    if (s->ConstructionGeometry()) continue;
    const auto mirrored = image(*s);
    bool found = false;
    for (const auto& other : sketch.Segments())
      found = found ||
              (!other->ConstructionGeometry() && other->Type() == s->Type() && same(mirrored, other->Sample(8)));
    if (!found) return false;
  }
  return true;
}

// Whether the drawn (not construction) segments form closed loops: every
// end of a segment meets exactly one end of another.
inline bool ClosedProfile(const cad::Sketch& sketch, double tolerance) {
  std::vector<cad::Point2> ends;
  for (const auto& s : sketch.Segments()) {
    if (s->ConstructionGeometry()) continue;
    if (s->Type() == cad::SegmentType::Spline) {
      ends.push_back(s->fitPoints.front()->Position());
      ends.push_back(s->fitPoints.back()->Position());
    } else if (s->Type() != cad::SegmentType::Circle) {
      ends.push_back(s->start->Position());
      ends.push_back(s->end->Position());
    }
  }
  for (size_t i = 0; i < ends.size(); ++i) {
    int meeting = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      meeting += j != i && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) <= tolerance;
    if (meeting != 1) return false;
  }
  return !ends.empty();
}

// The drawn segments of a sketch joined end to end into one closed outline,
// each sampled finely; empty when they do not close into one loop.
inline std::vector<cad::Point2> Outline(const cad::Sketch& sketch, double tolerance) {
  std::vector<std::vector<cad::Point2>> pieces;
  for (const auto& s : sketch.Segments())
    if (!s->ConstructionGeometry()) pieces.push_back(s->Sample(256));
  if (pieces.empty()) return {};
  auto near = [&](cad::Point2 a, cad::Point2 b) { return std::hypot(a.x - b.x, a.y - b.y) <= tolerance; };
  std::vector<cad::Point2> out = pieces.front();
  std::vector<bool> used(pieces.size(), false);
  used[0] = true;
  for (size_t joined = 1; joined < pieces.size(); ++joined) {
    bool found = false;
    for (size_t k = 0; k < pieces.size() && !found; ++k) {
      if (used[k]) continue;
      std::vector<cad::Point2> next = pieces[k];
      if (near(next.back(), out.back())) std::reverse(next.begin(), next.end());
      if (!near(next.front(), out.back())) continue;
      out.insert(out.end(), next.begin() + 1, next.end());
      used[k] = found = true;
    }
    if (!found) return {};
  }
  if (!near(out.front(), out.back())) return {};
  out.pop_back();
  return out;
}

// The area of a simple polygon inside the circle of radius r about the
// origin, exactly: each edge's triangle with the origin, its part inside the
// circle a triangle and its part outside a sector.
inline double AreaInsideCircle(const std::vector<cad::Point2>& polygon, double r) {
  auto cross = [](cad::Point2 a, cad::Point2 b) { return a.x * b.y - a.y * b.x; };
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const cad::Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const cad::Point2 d{b.x - a.x, b.y - a.y};
    const double qa = d.x * d.x + d.y * d.y, qb = 2 * (a.x * d.x + a.y * d.y), qc = a.x * a.x + a.y * a.y - r * r;
    std::vector<double> ts{0};
    const double disc = qb * qb - 4 * qa * qc;
    if (disc > 0 && qa > 0)
      for (double t : {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)})
        if (t > 0 && t < 1) ts.push_back(t);
    ts.push_back(1);
    for (size_t k = 0; k + 1 < ts.size(); ++k) {
      const cad::Point2 p{a.x + ts[k] * d.x, a.y + ts[k] * d.y}, q{a.x + ts[k + 1] * d.x, a.y + ts[k + 1] * d.y};
      const cad::Point2 m{(p.x + q.x) / 2, (p.y + q.y) / 2};
      if (std::hypot(m.x, m.y) <= r) area += cross(p, q) / 2;
      else area += r * r * std::atan2(cross(p, q), p.x * q.x + p.y * q.y) / 2;
    }
  }
  return std::abs(area);
}

}  // namespace rovindel::testing
