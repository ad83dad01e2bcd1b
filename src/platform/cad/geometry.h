// Plain 3-D geometry for the CAD layer: points and directions in metres, and
// the frame of a plane, which maps a sketch's own x and y to the model.
#pragma once

#include <cmath>

namespace rovindel::cad {

struct Vec3 {
  double x = 0, y = 0, z = 0;

  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  bool operator==(const Vec3&) const = default;
};

inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline double Distance(const Vec3& a, const Vec3& b) { return Length(a - b); }
inline Vec3 Normalized(const Vec3& a) {
  const double l = Length(a);
  return l > 0 ? a * (1.0 / l) : a;
}

// Rotates v about the unit direction `axis` by `angle` radians (right hand).
inline Vec3 Rotated(const Vec3& v, const Vec3& axis, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

// Distance from p to the segment a-b.
inline double DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 d = b - a;
  const double len2 = Dot(d, d);
  if (len2 == 0) return Distance(p, a);
  double t = Dot(p - a, d) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return Distance(p, a + d * t);
}

// An infinite line: a point on it and its unit direction.
struct Line3 {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  double DistanceTo(const Vec3& p) const { return Length(Cross(p - origin, direction)); }
};

// A plane with its own axes: u and v span it, n is its normal (u x v).
struct Frame {
  Vec3 origin;
  Vec3 u{1, 0, 0};
  Vec3 v{0, 1, 0};
  Vec3 n{0, 0, 1};

  Vec3 ToModel(double x, double y) const { return origin + u * x + v * y; }
  // The sketch coordinates of the model point's projection onto the plane.
  void ToSketch(const Vec3& p, double& x, double& y) const {
    x = Dot(p - origin, u);
    y = Dot(p - origin, v);
  }
  double DistanceTo(const Vec3& p) const { return std::abs(Dot(p - origin, n)); }
};

}  // namespace rovindel::cad
