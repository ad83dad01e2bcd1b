// Curves through points, the pierce relation, deleting features, and a cut
// swept along guide curves: a twisted prism cut through a disc, whose volume
// is its profile's area times the disc's thickness whatever the twist
// (Cavalieri), whose section meets every guide curve, and whose profile's
// arc stays on its circle all the way.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <optional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/curve_through_points.h"
#include "platform/cad/document_json.h"
#include "platform/cad/guided_sweep.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "platform/cad/step_writer.h"
#include "support/every_copy_cut.h"
#include "support/one_thread.h"
#include "support/runtime_error.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 0.05, kThickness = 0.02;
// The profile's plane, above the disc; the curves run down past its far face.
constexpr double kProfileHeight = 0.015;
constexpr double kCurveStep = 0.005;
constexpr int kCurvePoints = 8;
constexpr double kTwist = 20 * kPi / 180;  // over the whole curve
// A 10 mm square whose top side is a half circle outward: area 1e-4 + pi r^2 / 2.
constexpr double kHalfCircle = 0.005;
const double kProfileArea = 0.01 * 0.01 + kPi * kHalfCircle * kHalfCircle / 2;
const std::vector<Point2> kCorners = {{0.02, -0.005}, {0.03, -0.005}, {0.03, 0.005}, {0.02, 0.005}};

void Disc(Document& doc) {
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, kRadius, 0, 0);
  doc.FeatureExtrusion(true, false, false, 6, 0, kThickness, 0, false, false, false, false, 0, 0, false, false);
}

// The same disc turned about its axis from its half section through the
// axis, with a bore of `kBore` radius: a solid of revolution.
constexpr double kBore = 0.005;
void RevolvedDisc(Document& doc) {
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.ClearSelection2(true);
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  const Frame f = doc.GetActiveSketch()->GetFrame();
  const Vec3 axis{0, 0, 1};
  const Vec3 radial = Normalized(std::abs(Dot(f.u, axis)) < 0.5 ? f.u - axis * Dot(f.u, axis) : f.v - axis * Dot(f.v, axis));
  auto at = [&](double r, double z) {
    Point2 q;
    f.ToSketch(radial * r + axis * z, q.x, q.y);
    return q;
  };
  const Point2 a = at(0, -kThickness), b = at(0, kThickness);
  doc.CreateCenterLine(a.x, a.y, 0, b.x, b.y, 0);
  const std::vector<Point2> corners = {at(kBore, -kThickness / 2), at(kRadius, -kThickness / 2),
                                       at(kRadius, kThickness / 2), at(kBore, kThickness / 2)};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point2 &p = corners[i], &q = corners[(i + 1) % corners.size()];
    doc.CreateLine(p.x, p.y, 0, q.x, q.y, 0);
  }
  ASSERT_NE(doc.FeatureRevolve(2 * kPi, false, 0, 0), nullptr);
}

// The profile on a plane above the disc, left open; its frame.
Frame Profile(Document& doc) {
  doc.ClearSelection2(true);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.CreatePlaneAtOffset(kProfileHeight, true);
  doc.InsertSketch();
  const auto& c = kCorners;
  doc.CreateLine(c[0].x, c[0].y, 0, c[1].x, c[1].y, 0);
  doc.CreateLine(c[1].x, c[1].y, 0, c[2].x, c[2].y, 0);
  doc.CreateArc((c[2].x + c[3].x) / 2, c[2].y, 0, c[2].x, c[2].y, 0, c[3].x, c[3].y, 0, 1);
  doc.CreateLine(c[3].x, c[3].y, 0, c[0].x, c[0].y, 0);
  return doc.GetActiveSketch()->GetFrame();
}

// The points of the guide curve through a profile point: turning about the
// disc's axis as it runs down through the disc.
std::vector<Vec3> GuidePoints(const Frame& frame, Point2 p, double twist = kTwist) {
  std::vector<Vec3> points;
  for (int k = 0; k < kCurvePoints; ++k) {
    const Vec3 at = frame.ToModel(p.x, p.y);
    const Vec3 foot = frame.n * Dot(at, frame.n);
    points.push_back(foot + Rotated(at - foot, frame.n, twist * k / (kCurvePoints - 1)) - frame.n * (kCurveStep * k));
  }
  return points;
}

Feature* Curve(Document& doc, const std::vector<Vec3>& points) {
  doc.InsertCurveFileBegin();
  for (const Vec3& p : points) doc.InsertCurveFilePoint(p.x, p.y, p.z);
  return doc.InsertCurveFileEnd();
}

// The disc with the profile, one guide curve for each corner and the pierce
// relations, the profile closed; the cut not yet made.
struct GuidedFixture {
  Application app;
  Document& doc = *app.NewPart();
  Frame frame;
  std::vector<Feature*> curves;
  std::string sketch;

  explicit GuidedFixture(double twist = kTwist, bool revolved = false) {
    if (revolved)
      RevolvedDisc(doc);
    else
      Disc(doc);
    frame = Profile(doc);
    sketch = doc.GetActiveSketch()->Name();
    doc.InsertSketch();
    for (const Point2& c : kCorners) curves.push_back(Curve(doc, GuidePoints(frame, c, twist)));
    doc.ClearSelection2(true);
    doc.SelectByID(sketch, "SKETCH", 0, 0, 0);
    doc.EditSketch();
    for (size_t i = 0; i < kCorners.size(); ++i) {
      const Vec3 at = frame.ToModel(kCorners[i].x, kCorners[i].y);
      doc.ClearSelection2(true);
      doc.SelectByID("", "SKETCHPOINT", at.x, at.y, at.z);
      doc.Extension().SelectByID2(curves[i]->Name(), "REFERENCECURVES", 0, 0, 0, true, 2);
      EXPECT_TRUE(doc.SketchAddConstraints("sgATPIERCE")) << "corner " << i;
    }
    doc.EditSketch();
  }

  Feature* Cut() {
    doc.ClearSelection2(true);
    for (Feature* c : curves) doc.Extension().SelectByID2(c->Name(), "REFERENCECURVES", 0, 0, 0, true, 2);
    doc.Extension().SelectByID2(sketch, "SKETCH", 0, 0, 0, true, 1);
    return doc.GetFeatureManager().InsertCutSwept4({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0});
  }
};

TEST(CurveThroughPoints, PassesThroughEveryPointIsNamedSelectableAndKeptInTheFile) {
  Application app;
  Document& doc = *app.NewPart();
  const std::vector<Vec3> points = {{0, 0, 0}, {0.01, 0.002, 0}, {0.02, 0, 0.003}, {0.03, -0.004, 0.001}};
  Feature* first = Curve(doc, points);
  Feature* second = Curve(doc, {{0, 0, 0.01}, {0.01, 0, 0.01}});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Name(), "Curve1");
  EXPECT_EQ(second->Name(), "Curve2");
  EXPECT_TRUE(doc.SelectByID("Curve1", "REFERENCECURVES", 0, 0, 0));
  EXPECT_EQ(Document::SelectionTypeOf(*first), "REFERENCECURVES");
  // Through each point: a plane across the chord at a point meets the curve there.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec3 n = Normalized(points[i + 1] - points[i - 1]);
    const Vec3 u = Normalized(Cross(n, {0, 0, 1})), v = Cross(n, u);
    const auto at = CurveCrossing(points, Frame{points[i], u, v, n}, points[i]);
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(Distance(*at, points[i]), 1e-12) << "point " << i;
  }
  const auto again = DocumentFromJson(DocumentToJson(doc));
  const Feature* read = again->FeatureByName("Curve1");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Type(), FeatureType::Curve);
  EXPECT_EQ(read->curvePoints, points);
  EXPECT_TRUE(CheckDocument(*again).empty());

  // A curve of fewer than two distinct points is not made and takes no name.
  doc.InsertCurveFileBegin();
  doc.InsertCurveFilePoint(0, 0, 0);
  doc.InsertCurveFilePoint(0, 0, 0);
  EXPECT_EQ(doc.InsertCurveFileEnd(), nullptr);
  EXPECT_EQ(Curve(doc, {{0, 0, 0}, {0, 0.01, 0}})->Name(), "Curve3");
  try {
    doc.InsertCurveFilePoint(0, 0, 0);
    ADD_FAILURE() << "a point without a curve begun";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 91);
  }
}

TEST(CurveThroughPoints, APierceHoldsOnlyWhereTheCurveMeetsThePoint) {
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  const Frame frame = doc.GetActiveSketch()->GetFrame();
  SketchPoint* point = doc.CreatePoint(0.01, 0.02, 0);
  const std::string sketch = doc.GetActiveSketch()->Name();
  doc.InsertSketch();
  const Vec3 at = frame.ToModel(0.01, 0.02);
  // Through the point, and the same curve shifted across the plane by twice
  // the tolerance.
  const std::vector<Vec3> path = {at + frame.n * 0.01 + frame.u * 0.001, at, at - frame.n * 0.01 + frame.u * 0.0005};
  std::vector<Vec3> shifted = path;
  for (Vec3& p : shifted) p = p + frame.v * (2 * kCurveTolerance);
  Feature* through = Curve(doc, path);
  Feature* beside = Curve(doc, shifted);
  doc.SelectByID(sketch, "SKETCH", 0, 0, 0);
  doc.EditSketch();
  for (const auto& [curve, holds] : {std::pair{beside, false}, std::pair{through, true}}) {
    doc.ClearSelection2(true);
    doc.SelectEntity(*point, false, 0);
    doc.Extension().SelectByID2(curve->Name(), "REFERENCECURVES", 0, 0, 0, true, 2);
    EXPECT_EQ(doc.SketchAddConstraints("sgATPIERCE"), holds) << curve->Name();
  }
  ASSERT_EQ(doc.GetActiveSketch()->Relations().size(), 1u);
  EXPECT_EQ(doc.GetActiveSketch()->Relations()[0].type, "sgATPIERCE");
  doc.EditSketch();
  EXPECT_TRUE(CheckDocument(doc).empty());

  // Deleting the curve takes its pierce with it.
  doc.ClearSelection2(true);
  doc.SelectByID(through->Name(), "REFERENCECURVES", 0, 0, 0);
  EXPECT_TRUE(doc.Extension().DeleteSelection2(0));
  EXPECT_EQ(doc.FeatureByName("Curve1"), nullptr);
  EXPECT_TRUE(doc.FeatureByName(sketch)->GetSpecificFeature()->Relations().empty());
  EXPECT_TRUE(CheckDocument(doc).empty());
}

TEST(GuidedSweepCut, CarriesTheProfileAlongItsCurvesAndCutsItsTwistedPrism) {
  GuidedFixture g;
  Feature* cut = g.Cut();
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Name(), "Cut-Sweep1");
  EXPECT_TRUE(CheckDocument(g.doc).empty());
  EXPECT_TRUE(CheckPartSolid(g.doc).empty());
  const double disc = kPi * kRadius * kRadius * kThickness;
  EXPECT_NEAR(CheckSolid(g.doc).volume, disc - kProfileArea * kThickness, kProfileArea * kThickness * 1e-4);

  // Each guide curve lies on the cut's faces: where it crosses a plane
  // across the disc, the section's hole has a corner.
  for (const double z : {0.008, 0.0, -0.006}) {
    const Frame across{g.frame.n * z, g.frame.u, g.frame.v, g.frame.n};
    const PlanarSection section = SectionOfSolid(g.doc, across, Line3{{0, 0, 0}, g.frame.n});
    for (size_t i = 0; i < g.curves.size(); ++i) {
      const Vec3 near = g.frame.ToModel(kCorners[i].x, kCorners[i].y);
      const auto crossing = CurveCrossing(g.curves[i]->curvePoints, across, near);
      ASSERT_TRUE(crossing.has_value());
      double gap = 1;
      for (const SectionLoop& loop : section.loops)
        for (size_t k = 0; k < loop.points.size(); ++k)
          gap = std::min(gap, DistanceToSegment(*crossing, loop.points[k], loop.points[(k + 1) % loop.points.size()]));
      EXPECT_LT(gap, kCurveTolerance) << "curve " << i << " at z " << z;
    }
    // The profile's half circle is carried whole: there its arc lies on
    // the circle through the crossings of its ends' curves, centred midway
    // between them, of the profile's radius.
    const auto end1 = CurveCrossing(g.curves[2]->curvePoints, across, g.frame.ToModel(kCorners[2].x, kCorners[2].y));
    const auto end2 = CurveCrossing(g.curves[3]->curvePoints, across, g.frame.ToModel(kCorners[3].x, kCorners[3].y));
    const auto inner = CurveCrossing(g.curves[0]->curvePoints, across, g.frame.ToModel(kCorners[0].x, kCorners[0].y));
    ASSERT_TRUE(end1 && end2 && inner);
    const Vec3 centre = (*end1 + *end2) * 0.5;
    const double radius = Distance(*end1, *end2) / 2;
    EXPECT_NEAR(radius, kHalfCircle, kCurveTolerance) << "at z " << z;
    // Round the arc, away from the chord on the side the square is not, a
    // point a tolerance inside the circle is in the space and one a
    // tolerance outside it in the disc.
    const Vec3 along = (*end1 - centre) * (1 / radius);
    Vec3 outward = Normalized(Cross(across.n, along));
    if (Dot(*inner - centre, outward) > 0) outward = outward * -1.0;
    constexpr int kProbes = 47;
    std::vector<Vec3> probes;
    for (int k = 1; k <= kProbes; ++k) {
      const double t = kPi * k / (kProbes + 1);
      const Vec3 radial = along * std::cos(t) + outward * std::sin(t);
      probes.push_back(centre + radial * (radius - kCurveTolerance));
      probes.push_back(centre + radial * (radius + kCurveTolerance));
    }
    const std::vector<bool> inside = InsideBody(g.doc, probes);
    for (int k = 0; k < kProbes; ++k) {
      EXPECT_FALSE(inside[2 * k]) << "probe " << k << " at z " << z;
      EXPECT_TRUE(inside[2 * k + 1]) << "probe " << k << " at z " << z;
    }
  }

  // The file keeps the cut and what guides it.
  const auto again = DocumentFromJson(DocumentToJson(g.doc));
  EXPECT_NEAR(CheckSolid(*again).volume, CheckSolid(g.doc).volume, 1e-12);
}

// Ten twisted spaces about the disc's axis, each reaching past its own
// tenth of the disc into its neighbours' and running on above the disc: the
// pattern cut the quick way is the one every copy cut makes, and each space
// takes its profile's area at every height of the disc (Cavalieri).
TEST(GuidedSweepCut, APatternOfSpacesReachingIntoTheirNeighboursIsEveryCopyCut) {
  constexpr int kCopies = 10;
  GuidedFixture g(30 * kPi / 180, true);
  Feature* cut = g.Cut();
  ASSERT_NE(cut, nullptr);
  g.doc.ClearSelection2(true);
  g.doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  g.doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  ASSERT_NE(g.doc.GetFeatureManager().FeatureCircularPattern(kCopies, 2 * kPi / kCopies, false, "NULL", true), nullptr);
  const double disc = kPi * (kRadius * kRadius - kBore * kBore) * kThickness;
  EXPECT_NEAR(CheckSolid(g.doc).volume, disc - kCopies * kProfileArea * kThickness, kProfileArea * kThickness * 1e-4);
  const std::vector<Frame> planes = {
      {g.frame.n * -0.006, g.frame.u, g.frame.v, g.frame.n},
      {{0, 0, 0}, g.frame.u, g.frame.n, Cross(g.frame.u, g.frame.n)},
  };
  // The section along the axis crosses the lofted faces along their
  // length, where its curves are approximated.
  testing::ExpectSameAsEveryCopyCut(g.doc, planes, 1e-3);
}

// The STEP text of the pattern of spaces reaching into their neighbours:
// the sweep's sections, the reach of its space round the axis, and the
// copies' tools are each made side by side.
std::string PatternedSpacesStep() {
  GuidedFixture g(30 * kPi / 180, true);
  Feature* cut = g.Cut();
  g.doc.ClearSelection2(true);
  g.doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  g.doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  g.doc.GetFeatureManager().FeatureCircularPattern(10, 2 * kPi / 10, false, "NULL", true);
  const std::optional<std::string> text =
      DirectStepText(g.doc.SolidState()->stages.back().body.solid, "Spaces", "2026-01-01T00:00:00");
  return text.value_or("");
}

TEST(GuidedSweepCut, APatternMadeOnManyThreadsIsTheOneMadeOnOne) {
  std::string one;
  {
    const testing::OnOneThread only;
    one = PatternedSpacesStep();
  }
  ASSERT_FALSE(one.empty());
  EXPECT_TRUE(one == PatternedSpacesStep());
}

// Sections of a 10 mm square with a half circle on one side, each turned a
// little further about an axis beside it and carried further along the
// axis to one side of the first: made afresh for each loft, since a loft
// shares its sections' corners and may widen them.
std::vector<TopoDS_Wire> TwistedSections(double side) {
  std::vector<TopoDS_Wire> sections;
  for (int k = 0; k <= 6; ++k) {
    gp_Trsf turn, shift;
    turn.SetRotation(gp::OZ(), 0.05 * k);
    shift.SetTranslation(gp_Vec(0, 0, side * 0.004 * k));
    const gp_Trsf to = shift * turn;
    auto corner = [&](double x, double y) { return BRepBuilderAPI_MakeVertex(gp_Pnt(x, y, 0).Transformed(to)).Vertex(); };
    const TopoDS_Vertex a = corner(0.02, -0.005), b = corner(0.03, -0.005), c = corner(0.03, 0.005),
                        d = corner(0.02, 0.005);
    const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(BRep_Tool::Pnt(c), gp_Pnt(0.025, 0.01, 0).Transformed(to),
                                                             BRep_Tool::Pnt(d))
                                              .Value();
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(a, b).Edge(), BRepBuilderAPI_MakeEdge(b, c).Edge(),
                                 BRepBuilderAPI_MakeEdge(arc, c, d).Edge(), BRepBuilderAPI_MakeEdge(d, a).Edge());
    sections.push_back(wire.Wire());
  }
  return sections;
}

// Each face, edge and corner of the one loft as the other's, in the same
// order, the same way round, on the same geometry to the last bit, with the
// same tolerances and the same marks.
void ExpectSameLoft(const TopoDS_Shape& ours, const TopoDS_Shape& kernels, const std::string& name) {
  EXPECT_EQ(ours.Orientation(), kernels.Orientation()) << name;
  TopExp_Explorer a(ours, TopAbs_FACE), b(kernels, TopAbs_FACE);
  for (int i = 0; a.More() && b.More(); a.Next(), b.Next(), ++i) {
    EXPECT_EQ(a.Current().Orientation(), b.Current().Orientation()) << name << ", face " << i;
    const BRepAdaptor_Surface p(TopoDS::Face(a.Current()), Standard_False), q(TopoDS::Face(b.Current()), Standard_False);
    ASSERT_EQ(p.GetType(), q.GetType()) << name << ", face " << i;
    if (p.GetType() == GeomAbs_Plane) {
      double pc[4], qc[4];
      p.Plane().Coefficients(pc[0], pc[1], pc[2], pc[3]);
      q.Plane().Coefficients(qc[0], qc[1], qc[2], qc[3]);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(pc[k], qc[k]) << name << ", face " << i;
    } else {
      const Handle(Geom_BSplineSurface) ps = p.BSpline(), qs = q.BSpline();
      ASSERT_EQ(ps->NbUPoles() * 1000 + ps->NbVPoles(), qs->NbUPoles() * 1000 + qs->NbVPoles()) << name;
      for (int u = 1; u <= ps->NbUPoles(); ++u)
        for (int v = 1; v <= ps->NbVPoles(); ++v)
          EXPECT_EQ(ps->Pole(u, v).Distance(qs->Pole(u, v)), 0.0) << name << ", face " << i;
    }
  }
  EXPECT_EQ(a.More(), b.More()) << name;
  a.Init(ours, TopAbs_EDGE);
  b.Init(kernels, TopAbs_EDGE);
  for (int i = 0; a.More() && b.More(); a.Next(), b.Next(), ++i) {
    const TopoDS_Edge &p = TopoDS::Edge(a.Current()), &q = TopoDS::Edge(b.Current());
    EXPECT_EQ(p.Orientation(), q.Orientation()) << name << ", edge " << i;
    EXPECT_EQ(BRep_Tool::Tolerance(p), BRep_Tool::Tolerance(q)) << name << ", edge " << i;
    EXPECT_EQ(BRep_Tool::SameParameter(p), BRep_Tool::SameParameter(q)) << name << ", edge " << i;
    EXPECT_EQ(BRep_Tool::MaxContinuity(p), BRep_Tool::MaxContinuity(q)) << name << ", edge " << i;
  }
  EXPECT_EQ(a.More(), b.More()) << name;
  a.Init(ours, TopAbs_VERTEX);
  b.Init(kernels, TopAbs_VERTEX);
  for (int i = 0; a.More() && b.More(); a.Next(), b.Next(), ++i)
    EXPECT_EQ(BRep_Tool::Tolerance(TopoDS::Vertex(a.Current())), BRep_Tool::Tolerance(TopoDS::Vertex(b.Current())))
        << name << ", corner " << i;
  EXPECT_EQ(a.More(), b.More()) << name;
  EXPECT_EQ(DirectStepText(ours, "Loft", "2026-01-01T00:00:00"), DirectStepText(kernels, "Loft", "2026-01-01T00:00:00"))
      << name;
}

// The loft closed without the kernel's classification is the kernel's own
// solid, swept either way from the first section, and it faces outward: its
// first end looks back against the sweep.
TEST(LoftThrough, IsTheKernelsLoftOfASolidSweptEitherWay) {
  for (const double side : {1.0, -1.0}) {
    const std::string name = side > 0 ? "along the axis" : "against the axis";
    const LoftedSolid ours = LoftThrough(TwistedSections(side), gp_Dir(0, 0, side));
    BRepOffsetAPI_ThruSections kernels(Standard_True, Standard_False);
    kernels.CheckCompatibility(Standard_False);
    for (const TopoDS_Wire& section : TwistedSections(side)) kernels.AddWire(section);
    kernels.Build();
    ASSERT_TRUE(kernels.IsDone()) << name;
    ASSERT_FALSE(ours.solid.IsNull()) << name;
    ExpectSameLoft(ours.solid, TopExp_Explorer(kernels.Shape(), TopAbs_SOLID).Current(), name);
    ExpectSameLoft(ours.first, kernels.FirstShape(), name + ", first end");
    TopExp_Explorer first(ours.solid, TopAbs_FACE);
    while (first.More() && !first.Current().IsSame(ours.first)) first.Next();
    ASSERT_TRUE(first.More()) << name;
    gp_Dir out = BRepAdaptor_Surface(TopoDS::Face(first.Current())).Plane().Axis().Direction();
    if (first.Current().Orientation() == TopAbs_REVERSED) out.Reverse();
    EXPECT_LT(out.Z() * side, 0) << name;
  }
}

TEST(GuidedSweepCut, ReplacedCurvesGuideTheCutAndACutInUseKeepsItsSketch) {
  GuidedFixture g(0);
  ASSERT_NE(g.Cut(), nullptr);
  const double straight = CheckSolid(g.doc).volume;
  // A sketch a cut is made from cannot be deleted.
  g.doc.ClearSelection2(true);
  g.doc.SelectByID(g.sketch, "SKETCH", 0, 0, 0);
  EXPECT_FALSE(g.doc.Extension().DeleteSelection2(0));
  EXPECT_NE(g.doc.FeatureByName(g.sketch), nullptr);
  // The curves deleted, the cut has nothing to follow; new ones pinned to
  // the profile guide it again.
  g.doc.ClearSelection2(true);
  for (Feature* c : g.curves) g.doc.Extension().SelectByID2(c->Name(), "REFERENCECURVES", 0, 0, 0, true, 0);
  ASSERT_TRUE(g.doc.Extension().DeleteSelection2(0));
  EXPECT_FALSE(CheckPartSolid(g.doc).empty());
  g.doc.SelectByID(g.sketch, "SKETCH", 0, 0, 0);
  g.doc.EditSketch();
  for (const Point2& c : kCorners) {
    Feature* curve = Curve(g.doc, GuidePoints(g.frame, c));
    const Vec3 at = g.frame.ToModel(c.x, c.y);
    g.doc.ClearSelection2(true);
    g.doc.SelectByID("", "SKETCHPOINT", at.x, at.y, at.z);
    g.doc.Extension().SelectByID2(curve->Name(), "REFERENCECURVES", 0, 0, 0, true, 2);
    EXPECT_TRUE(g.doc.SketchAddConstraints("sgATPIERCE"));
  }
  g.doc.EditSketch();
  EXPECT_EQ(g.doc.FeatureByName("Curve8")->Type(), FeatureType::Curve);
  EXPECT_TRUE(CheckPartSolid(g.doc).empty());
  EXPECT_NEAR(CheckSolid(g.doc).volume, straight, kProfileArea * kThickness * 1e-4);
}

// A curve made after the cut is moved to stand beside the other curves, and
// the cut still follows it; a feature is never moved before one it is made
// from.
TEST(GuidedSweepCut, AReorderedCurveGuidesTheCutAndNoFeatureGoesBeforeItsSource) {
  GuidedFixture g(0);
  Feature* cut = g.Cut();
  ASSERT_NE(cut, nullptr);
  const double volume = CheckSolid(g.doc).volume;
  Feature* last = g.curves.back();
  Feature* made = Curve(g.doc, last->curvePoints);
  ASSERT_NE(made, nullptr);
  const auto position = [&g](const Feature* f) {
    int k = 0;
    while (g.doc.Features()[static_cast<size_t>(k)].get() != f) ++k;
    return k;
  };
  ASSERT_GT(position(made), position(cut));
  EXPECT_TRUE(g.doc.Extension().ReorderFeature(made->Name(), last->Name()));
  EXPECT_EQ(position(made), position(last) + 1);
  EXPECT_LT(position(made), position(cut));
  EXPECT_FALSE(g.doc.Extension().ReorderFeature(g.sketch, cut->Name()));
  EXPECT_FALSE(g.doc.Extension().ReorderFeature(made->Name(), made->Name()));
  EXPECT_FALSE(g.doc.Extension().ReorderFeature("no such feature", cut->Name()));
  EXPECT_LT(position(g.doc.FeatureByName(g.sketch)), position(cut));
  EXPECT_TRUE(CheckPartSolid(g.doc).empty());
  EXPECT_NEAR(CheckSolid(g.doc).volume, volume, 1e-9 * volume);
}

TEST(GuidedSweepCut, CurvesLeavingToBothSidesFailTheCutAndLeaveNothing) {
  GuidedFixture g;
  // The first curve turned round: it now runs up from the profile.
  std::vector<Vec3>& first = g.curves[0]->curvePoints;
  const Vec3 start = first.front();
  for (size_t k = 0; k < first.size(); ++k) first[k] = start + g.frame.n * (kCurveStep * k);
  const size_t before = g.doc.Features().size();
  try {
    g.Cut();
    ADD_FAILURE() << "the cut was made";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_NE(std::string(e.what()).find("Cut-Sweep1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(g.doc.Features().size(), before);
}

}  // namespace
}  // namespace rovindel::cad
