// Drafted extrusions and cuts against the frustum and the truncated pyramid
// worked out by hand: volumes, boxes and sections at known heights.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/runtime_error.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// The kernel's volume integration is good to about 5e-5 of the volume.
constexpr double kVolumeTolerance = 5e-5;
constexpr double kLength = 1e-9;  // metres; exact surfaces meet to the kernel's precision

double Frustum(double height, double r0, double r1) { return kPi * height / 3 * (r0 * r0 + r0 * r1 + r1 * r1); }
// A truncated square pyramid from its end squares' half sides.
double SquareFrustum(double height, double s0, double s1) {
  const double a0 = 4 * s0 * s0, a1 = 4 * s1 * s1;
  return height / 3 * (a0 + a1 + std::sqrt(a0 * a1));
}

void Square(Document& doc, double s) {
  doc.CreateLine(-s, -s, 0, s, -s, 0);
  doc.CreateLine(s, -s, 0, s, s, 0);
  doc.CreateLine(s, s, 0, -s, s, 0);
  doc.CreateLine(-s, s, 0, -s, -s, 0);
}

void ExpectOneValidSolid(const SolidCheck& check) {
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);
}

// A circle or a square of 20 mm half size on the first plane, extruded 30 mm
// one way with a draft of 5 degrees: its far end is smaller by 30 tan 5 mm
// when drafted inward, larger when drafted outward.
TEST(DraftedExtrusion, IsAFrustumOfTheProfile) {
  struct Case {
    const char* name;
    bool square, reverse, inward;
  };
  constexpr double s0 = 0.02, h = 0.03, angle = 5 * kDegree;
  for (const Case& c : {Case{"circle inward", false, false, true}, Case{"circle outward", false, false, false},
                        Case{"circle inward, reversed", false, true, true}, Case{"square inward", true, false, true},
                        Case{"square outward, reversed", true, true, false}}) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    if (c.square) Square(doc, s0);
    else doc.CreateCircle(0, 0, 0, s0, 0, 0);
    ASSERT_NE(doc.FeatureExtrusion(true, false, c.reverse, 0, 0, h, 0, true, false, c.inward, false, angle, 0, false,
                                   false),
              nullptr);
    const double s1 = s0 + (c.inward ? -1 : 1) * h * std::tan(angle);
    const SolidCheck check = CheckSolid(doc);
    ExpectOneValidSolid(check);
    const double volume = c.square ? SquareFrustum(h, s0, s1) : Frustum(h, s0, s1);
    EXPECT_NEAR(check.volume, volume, volume * kVolumeTolerance);
    EXPECT_NEAR(c.reverse ? -check.boxMin.z : check.boxMax.z, h, 1e-6);
    EXPECT_NEAR(c.reverse ? check.boxMax.z : check.boxMin.z, 0, 1e-6);

    // Halfway along, the section is the profile grown or shrunk by half.
    const double sm = (s0 + s1) / 2;
    const PlanarSection mid = SectionOfSolid(doc, Frame{{0, 0, (c.reverse ? -h : h) / 2}}, Line3{});
    ASSERT_EQ(mid.loops.size(), 1u);
    EXPECT_NEAR(mid.area, c.square ? 4 * sm * sm : kPi * sm * sm, 1e-9);
    EXPECT_NEAR(mid.loops[0].minRadius, sm, kLength);
    EXPECT_NEAR(mid.loops[0].maxRadius, c.square ? std::sqrt(2.0) * sm : sm, kLength);
    // Beyond its end a plane meets nothing.
    const PlanarSection beyond = SectionOfSolid(doc, Frame{{0, 0, (c.reverse ? -h : h) * 2}}, Line3{});
    EXPECT_TRUE(beyond.loops.empty());
    EXPECT_EQ(beyond.area, 0);
    EXPECT_TRUE(CheckDocument(doc).empty());
  }
}

// Each direction leans by its own draft: two frustums base to base.
TEST(DraftedExtrusion, BothDirectionsTakeTheirOwnDrafts) {
  constexpr double r0 = 0.02, h1 = 0.03, h2 = 0.01, a1 = 5 * kDegree, a2 = 3 * kDegree;
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, r0, 0, 0);
  ASSERT_NE(doc.FeatureExtrusion(false, false, false, 0, 0, h1, h2, true, true, true, false, a1, a2, false, false),
            nullptr);
  const SolidCheck check = CheckSolid(doc);
  ExpectOneValidSolid(check);
  const double volume = Frustum(h1, r0, r0 - h1 * std::tan(a1)) + Frustum(h2, r0, r0 + h2 * std::tan(a2));
  EXPECT_NEAR(check.volume, volume, volume * kVolumeTolerance);
  EXPECT_NEAR(check.boxMax.z, h1, 1e-6);
  EXPECT_NEAR(check.boxMin.z, -h2, 1e-6);
  const PlanarSection below = SectionOfSolid(doc, Frame{{0, 0, -h2 / 2}}, Line3{});
  ASSERT_EQ(below.loops.size(), 1u);
  EXPECT_NEAR(below.loops[0].maxRadius, r0 + h2 / 2 * std::tan(a2), kLength);
}

// A tapered hole cut from the disc's top face through all, back into the
// disc: drafted outward it narrows as it goes in, as a bore for a taper
// bushing does; drafted inward it widens. The hole is small enough that its
// taper would close within the disc's diagonal, so through all must stop
// just past the disc.
TEST(DraftedCut, IsAFrustumOfHoleThroughTheDisc) {
  constexpr double R = 0.05, t = 0.02, r0 = 0.005, angle = 4 * kDegree;
  for (const bool inward : {false, true}) {
    SCOPED_TRACE(inward ? "inward" : "outward");
    Application app;
    Document& doc = *app.NewPart();
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateCircle(0, 0, 0, R, 0, 0);
    doc.FeatureExtrusion(true, false, false, 6, 0, t, 0, false, false, false, false, 0, 0, false, false);
    doc.ClearSelection2(true);
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    ASSERT_NE(doc.CreatePlaneAtOffset(t / 2, true), nullptr);
    doc.InsertSketch();
    doc.CreateCircle(0, 0, 0, r0, 0, 0);
    Feature* bore =
        doc.FeatureCut3(true, false, true, 1, 0, 0.0508, 0.0508, true, false, inward, false, angle, 0, false, false, false);
    ASSERT_NE(bore, nullptr);
    const double grow = inward ? 1 : -1;
    const SolidCheck check = CheckSolid(doc);
    ExpectOneValidSolid(check);
    const double volume = kPi * R * R * t - Frustum(t, r0, r0 + grow * t * std::tan(angle));
    EXPECT_NEAR(check.volume, volume, volume * kVolumeTolerance);
    for (const double z : {t / 4, 0.0, -t / 4}) {
      const PlanarSection s = SectionOfSolid(doc, Frame{{0, 0, z}}, Line3{});
      ASSERT_EQ(s.loops.size(), 2u);
      const double hole = std::min(s.loops[0].minRadius, s.loops[1].minRadius);
      EXPECT_NEAR(hole, r0 + grow * (t / 2 - z) * std::tan(angle), kLength) << z;
    }
    EXPECT_TRUE(CheckDocument(doc).empty());
  }
}

// A taper that closes the profile before the extrusion's end fails the query
// naming the feature, as every feature that cannot be evaluated does.
TEST(DraftedExtrusion, ATaperThatClosesFailsTheCallNamingTheFeature) {
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.005, 0, 0);
  const size_t features = doc.Features().size();
  try {
    doc.FeatureExtrusion(true, false, false, 0, 0, 0.1, 0, true, false, true, false, 10 * kDegree, 0, false, false);
    FAIL() << "a closed taper was made";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_NE(std::string(e.what()).find("Boss-Extrude1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(doc.Features().size(), features);
  EXPECT_FALSE(HasSolid(doc));
}

}  // namespace
}  // namespace rovindel::cad
