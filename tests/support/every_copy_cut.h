// A built part's solid set against the same part made the plain way: with
// every copy of its tooth pattern cut from the body, one boolean of all the
// copies, or with each feature after the pattern (its mounting) made by the
// boolean of the whole solid. The quick ways must give the same solid.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/cad/document.h"
#include "platform/cad/solid.h"

namespace rovindel::testing {

struct SolidMeasures {
  cad::SolidCheck check;
  std::vector<cad::PlanarSection> sections;
};

// The part's axis is z.
inline SolidMeasures Measure(const cad::Document& part, const std::vector<cad::Frame>& planes) {
  SolidMeasures m{cad::CheckSolid(part), {}};
  for (const cad::Frame& plane : planes) m.sections.push_back(cad::SectionOfSolid(part, plane, cad::Line3{{0, 0, 0}, {0, 0, 1}}));
  return m;
}

// The loops of a section by their reach from the axis, each as its nearest
// and farthest distance.
inline std::vector<std::pair<double, double>> Reaches(const cad::PlanarSection& s) {
  std::vector<std::pair<double, double>> r;
  for (const cad::SectionLoop& loop : s.loops) r.emplace_back(loop.minRadius, loop.maxRadius);
  std::sort(r.begin(), r.end());
  return r;
}

// Planes across the part's axis at a quarter, half and three quarters of
// its length, through teeth and spaces alike, and two planes along it at
// angles no tooth count makes alike.
inline std::vector<cad::Frame> PlanesThroughTheTeeth(const cad::Document& part) {
  const cad::SolidCheck check = cad::CheckSolid(part);
  std::vector<cad::Frame> planes;
  for (const double at : {0.25, 0.5, 0.75})
    planes.push_back(cad::Frame{{0, 0, check.boxMin.z + at * (check.boxMax.z - check.boxMin.z)}});
  for (const double angle : {0.3, 1.9}) {
    const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
    planes.push_back(cad::Frame{{0, 0, 0}, radial, {0, 0, 1}, {radial.y, -radial.x, 0}});
  }
  return planes;
}

// The part as built against the part made the plain way `plainly` turns on:
// both valid and closed, the same volume within a millionth, and on each
// plane the same area and the same loops, across the axis reaching as near
// and as far from it (within a tenth of a micrometre). The part is left
// evaluated the usual way. `areaShare` is how far the sections' areas may
// differ, as a share of them: a section through lofted or swept faces is
// made of approximated curves.
inline void ExpectSameAsPlainWay(const cad::Document& part, const std::vector<cad::Frame>& planes,
                                 void (*plainly)(const cad::Document&, bool), double areaShare) {
  const SolidMeasures quick = Measure(part, planes);
  plainly(part, true);
  const SolidMeasures plain = Measure(part, planes);
  plainly(part, false);
  for (const SolidMeasures* m : {&quick, &plain}) {
    EXPECT_EQ(m->check.solids, 1);
    EXPECT_TRUE(m->check.valid);
    EXPECT_TRUE(m->check.closed);
  }
  EXPECT_NEAR(quick.check.volume, plain.check.volume, plain.check.volume * 1e-6);
  for (size_t i = 0; i < planes.size(); ++i) {
    SCOPED_TRACE("section " + std::to_string(i));
    EXPECT_NEAR(quick.sections[i].area, plain.sections[i].area, plain.sections[i].area * areaShare);
    const auto a = Reaches(quick.sections[i]), b = Reaches(plain.sections[i]);
    ASSERT_EQ(a.size(), b.size());
    // A section along the axis has no reach from it.
    auto same = [](double x, double y) { return std::isfinite(y) ? std::abs(x - y) <= 1e-7 : x == y; };
    for (size_t k = 0; k < a.size(); ++k) {
      EXPECT_PRED2(same, a[k].first, b[k].first);
      EXPECT_PRED2(same, a[k].second, b[k].second);
    }
  }
}

inline void ExpectSameAsEveryCopyCut(const cad::Document& part, const std::vector<cad::Frame>& planes,
                                     double areaShare = 1e-6) {
  ExpectSameAsPlainWay(part, planes, cad::CutEveryCopy, areaShare);
}

inline void ExpectSameAsBooleanAfterPattern(const cad::Document& part, const std::vector<cad::Frame>& planes,
                                            double areaShare = 1e-6) {
  ExpectSameAsPlainWay(part, planes, cad::BooleanAfterPattern, areaShare);
}

}  // namespace rovindel::testing
