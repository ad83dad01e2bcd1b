// A helical gear's teeth, each tooth space swept along the helix and
// patterned round the blank, as the gear builder draws them: the solid,
// built from one space's sweep turned into every place, is the one the
// sweep of the whole toothed outline makes, for an external gear with all
// its teeth and with some of them, one with a bore and its keyway, and an
// internal gear's ring.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "support/cross_sections.h"

namespace rovindel::cad {
namespace {

using testing::EndLoops;
using testing::Loop;
using testing::SectionAt;

constexpr double kPi = std::numbers::pi;
// A blank 30 mm out and 20 mm wide; tooth spaces 1.5 mm either side of
// their middle at a root 25 mm out, 3 mm at 33 mm, past the blank; a helix
// of 20 degrees on the 28 mm pitch circle. An internal gear's ring reaches
// from 30 mm out to 45 mm, its spaces cut outward from 28.5 mm to a root
// 34 mm out.
constexpr double kBlank = 0.030, kFace = 0.020, kPitch = 0.028, kHelixAngle = 20 * kPi / 180;
constexpr double kRingOutside = 0.045;

struct Gear {
  const char* name;
  int teeth;
  int drawn;
  bool leftHand;
  bool internal;
  bool keyedBore;
  // Whether the solids are cut across the middle too, which costs a second
  // or more of a toothed solid's faces.
  bool middle;
  // Whether the keyway is cut before the teeth are patterned: the pattern
  // then cuts the space's sweeps from the solid.
  bool keyFirst = false;
};

constexpr Gear kGears[] = {
    {"external, every tooth", 12, 12, false, false, false, false},
    {"external, left hand, nine teeth of 12", 12, 9, true, false, false, false},
    {"external, bore and keyway", 12, 12, false, false, true, false},
    {"internal ring", 12, 12, false, true, false, false},
    {"external, fewest teeth swept so, cut across the middle", 8, 8, false, false, false, true},
    // Too few teeth for their places to be checked as one: swept whole.
    {"external, six teeth", 6, 6, false, false, false, false},
    {"external, keyway cut before four teeth are patterned", 4, 4, false, false, true, false, true},
};

// The space's outline: a root arc about the axis at `root`, the flanks
// curving out to `tip`, and a line across there.
void DrawSpace(Document& doc, double root, double rootHalf, double tip, double tipHalf) {
  const double a = rootHalf / root;
  const double rx = root * std::cos(a), ry = root * std::sin(a);
  doc.CreateArc(0, 0, 0, rx, -ry, 0, rx, ry, 0, 1);
  for (const double side : {1.0, -1.0}) {
    const double mx = (rx + tip) / 2, my = side * ((ry + tipHalf) / 2 - 0.0002);
    doc.SketchSpline(2, rx, side * ry, 0);
    doc.SketchSpline(1, mx, my, 0);
    doc.SketchSpline(0, tip, side * tipHalf, 0);
  }
  doc.CreateLine(tip, tipHalf, 0, tip, -tipHalf, 0);
}

std::unique_ptr<Application> Build(const Gear& g) {
  auto app = std::make_unique<Application>();
  Document& doc = *app->NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, g.internal ? kRingOutside : kBlank, 0, 0);
  if (g.internal) doc.CreateCircle(0, 0, 0, kBlank, 0, 0);
  if (g.keyedBore) doc.CreateCircle(0, 0, 0, 0.008, 0, 0);
  doc.FeatureExtrusion(true, false, false, 0, 0, kFace, 0, false, false, false, false, 0, 0, false, false);

  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  if (g.internal) DrawSpace(doc, 0.034, 0.0015, 0.0285, 0.0025);
  else DrawSpace(doc, 0.025, 0.0015, 0.033, 0.003);
  doc.InsertSketch();
  doc.FeatureByPositionReverse(0)->SetName("Space");

  const double lead = 2 * kPi * kPitch / std::tan(kHelixAngle), turns = kFace / lead;
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, kPitch, 0, 0);
  doc.InsertHelix(false, g.leftHand, false, true, 1, lead * turns, lead, turns, 0, kPi / 2);
  doc.ClearSelection2(true);
  doc.Extension().SelectByID2("Helix/Spiral1", "REFERENCECURVES", 0, 0, 0, false, 4);
  doc.Extension().SelectByID2("Space", "SKETCH", 0, 0, 0, true, 1);
  Feature* sweep = doc.GetFeatureManager().InsertCutSwept(
      {false, true, false, false, false, false, false, false, false, false, false, false, false, false, true, true});
  EXPECT_NE(sweep, nullptr);
  sweep->SetName("Tooth");

  auto keyway = [&] {
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    const double x[] = {0.006, 0.0105, 0.0105, 0.006}, y[] = {-0.002, -0.002, 0.002, 0.002};
    for (int i = 0; i < 4; ++i) doc.CreateLine(x[i], y[i], 0, x[(i + 1) % 4], y[(i + 1) % 4], 0);
    doc.InsertSketch();
    doc.FeatureCut(false, false, false, 1, 1, 0.1, 0.1, false, false, false, false, 0, 0, false, false);
  };
  if (g.keyFirst) keyway();

  // The teeth turn about the axis where the side planes meet.
  doc.ClearSelection2(true);
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  EXPECT_TRUE(doc.InsertAxis());
  doc.ClearSelection2(true);
  doc.SelectByID("Tooth", "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  EXPECT_NE(doc.GetFeatureManager().FeatureCircularPattern(g.drawn, 2 * kPi / g.teeth, false, "NULL", true), nullptr);

  if (g.keyedBore && !g.keyFirst) keyway();
  return app;
}

// A face by its kind of surface, its area and its middle (mm).
struct FaceMeasure {
  int kind = 0;
  double area = 0;
  gp_Pnt middle;
};

// What tells one solid from another: its check; its faces by the kind of
// surface, each with its area and middle; the loops of its ends, the
// sections there, and of a section across the middle where asked; and how
// many of its faces share their surface with another, as the places of one
// swept space turned do.
struct Measures {
  SolidCheck check;
  std::vector<FaceMeasure> faces;
  std::vector<std::vector<Loop>> sections;
  int sharingFaces = 0;
  // Whether its check looked at the shapes every other repeats, not at
  // each of its faces.
  bool checkedByPlaces = false;
  // The widest tolerance of its edges (mm).
  double widest = 0;
};

Measures Measure(const Document& doc, bool middle) {
  Measures m{CheckSolid(doc), {}, {}, 0};
  EXPECT_TRUE(HasSolid(doc));
  const Body& body = doc.SolidState()->stages.back().body;
  const TopoDS_Shape solid = body.solid;
  m.checkedByPlaces = body.distinct && body.distinct->solid.IsSame(solid);
  for (TopExp_Explorer e(solid, TopAbs_EDGE); e.More(); e.Next())
    m.widest = std::max(m.widest, BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
  const double lo = m.check.boxMin.z * 1000, hi = m.check.boxMax.z * 1000;
  std::map<const Geom_Surface*, int> surfaces;
  for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    const BRepAdaptor_Surface surface(face);
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    m.faces.push_back({surface.GetType(), props.Mass(), props.CentreOfMass()});
    ++surfaces[BRep_Tool::Surface(face).get()];
  }
  for (const auto& [surface, faces] : surfaces)
    if (faces > 1) m.sharingFaces += faces;
  const auto ends = EndLoops(solid, lo, hi);
  m.sections = {ends[0], ends[1]};
  if (middle) m.sections.push_back(SectionAt(solid, (lo + hi) / 2));
  return m;
}

class HelicalTeeth : public ::testing::Test {
 protected:
  struct Built {
    std::unique_ptr<Application> app;
    Measures quick, whole;
  };

  static void SetUpTestSuite() {
    for (const Gear& g : kGears) {
      Built& b = built_[g.name];
      b.app = Build(g);
      const Document& doc = *b.app->ActiveDoc();
      b.quick = Measure(doc, g.middle);
      // Every copy of the space cut from the section, its outline then
      // swept whole.
      CutEveryCopy(doc, true);
      b.whole = Measure(doc, g.middle);
      CutEveryCopy(doc, false);
    }
  }
  static void TearDownTestSuite() { built_.clear(); }

  static inline std::map<std::string, Built> built_;
};

TEST_F(HelicalTeeth, TheSolidIsTheOneTheWholeOutlinesSweepMakes) {
  for (const Gear& g : kGears) {
    SCOPED_TRACE(g.name);
    const Measures& quick = built_.at(g.name).quick;
    const Measures& whole = built_.at(g.name).whole;
    for (const Measures* m : {&quick, &whole}) {
      EXPECT_EQ(m->check.solids, 1);
      EXPECT_TRUE(m->check.valid);
      EXPECT_TRUE(m->check.closed);
    }
    EXPECT_NEAR(quick.check.volume, whole.check.volume, whole.check.volume * 1e-7);
    // Its edges no looser than the whole sweep's.
    EXPECT_LE(quick.widest, whole.widest);
    for (const auto& [a, b] : {std::pair{quick.check.boxMin, whole.check.boxMin},
                               std::pair{quick.check.boxMax, whole.check.boxMax}}) {
      EXPECT_NEAR(a.x, b.x, 1e-9);
      EXPECT_NEAR(a.y, b.y, 1e-9);
      EXPECT_NEAR(a.z, b.z, 1e-9);
    }
    // Face for face, each of the same kind and area in the same place.
    ASSERT_EQ(quick.faces.size(), whole.faces.size());
    for (const FaceMeasure& a : quick.faces) {
      const auto b = std::find_if(whole.faces.begin(), whole.faces.end(),
                                  [&](const FaceMeasure& f) { return f.middle.Distance(a.middle) < 1e-6; });
      ASSERT_NE(b, whole.faces.end());
      EXPECT_EQ(a.kind, b->kind);
      EXPECT_NEAR(a.area, b->area, b->area * 1e-7);
    }
    ASSERT_EQ(quick.sections.size(), whole.sections.size());
    for (std::size_t i = 0; i < quick.sections.size(); ++i) {
      SCOPED_TRACE(i == 0 ? "lower end" : i == 1 ? "upper end" : "middle");
      testing::ExpectSameLoops(quick.sections[i], whole.sections[i]);
    }
  }
}

// The teeth cut the ends' outline in every place drawn: its loop reaches in
// to the roots and out to the tips (in to the tips and out to the roots of
// a ring's hole), each space taking away its area from the blank's circle.
TEST_F(HelicalTeeth, EachEndHoldsTheSpacesDrawn) {
  for (const Gear& g : kGears) {
    SCOPED_TRACE(g.name);
    for (const std::vector<Loop>& end : {built_.at(g.name).quick.sections[0], built_.at(g.name).quick.sections[1]}) {
      ASSERT_EQ(end.size(), g.internal || g.keyedBore ? 2u : 1u);
      const Loop& teeth = g.internal ? end.front() : end.back();
      EXPECT_NEAR(teeth.nearest, g.internal ? 30 : 25, 1e-6);
      EXPECT_NEAR(teeth.farthest, g.internal ? 34 : 30, 1e-6);
      // Each space is near the trapezium 3 mm wide at its root, 4.9 mm at
      // the rim 5 mm out (4.5 mm at a ring's hole 4 mm in), less about 0.7
      // mm2 where each flank bows in 0.2 mm.
      const double disc = kPi * kBlank * kBlank * 1e6;
      EXPECT_NEAR(std::abs(teeth.area - disc) / g.drawn, g.internal ? 13.8 : 18.4, 0.5);
      if (g.internal) {
        EXPECT_NEAR(end.back().nearest, kRingOutside * 1000, 1e-6);
      }
    }
  }
}

// Where the quick way is taken each place's faces lie on the surfaces of
// the first's, turned, and the solid is checked in the places every other
// repeats, where the whole outline's sweep gives each face a surface of its
// own; a gear of fewer teeth is made the plain way either way.
TEST_F(HelicalTeeth, ThePlacesShareTheSweptSpacesSurfaces) {
#ifndef NDEBUG
  // In the unoptimised build the quick way is taken too, but the places'
  // faces come out on surfaces of their own; the solid is the same (the
  // tests above), so only the optimised build's sharing is held here.
  GTEST_SKIP() << "the places' shared surfaces are measured in the optimised build only";
#endif
  for (const Gear& g : kGears) {
    SCOPED_TRACE(g.name);
    const Built& b = built_.at(g.name);
    if (g.drawn < 8) {
      EXPECT_EQ(b.quick.sharingFaces, b.whole.sharingFaces);
    } else {
      EXPECT_EQ(b.whole.sharingFaces, 0);
      EXPECT_GE(b.quick.sharingFaces, 3 * g.drawn);
      EXPECT_TRUE(b.quick.checkedByPlaces);
    }
  }
}

}  // namespace
}  // namespace rovindel::cad
