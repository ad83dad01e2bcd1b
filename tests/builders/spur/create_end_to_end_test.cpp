// Create on the spur page, clicked in the main window with the spur builder
// plugged in, builds each kind of spur-page part in the test host by both
// manufacturing methods. Each build is checked by its geometry: the flank on
// the involute of the base circle, the tip and root arcs on their circles,
// the pattern, the helix's lead and the names later commands look for. The
// parts are left as JSON documents with their tooth sketches as SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spline_point_export.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "platform/cad/sketch_svg.h"
#include "spur_bench.h"
#include "support/closed_mesh.h"
#include "support/temp_dir.h"
#include "support/teeth_on_loop.h"
#include "tooth_geometry.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kDegree = std::numbers::pi / 180;

enum class Kind { Spur, RightHand, LeftHand, Internal, Rack };

struct Build {
  const char* name;
  Kind kind;
  int16_t method;  // 0 Hobbing, 1 Full Involute
};

std::string PrintName(const ::testing::TestParamInfo<Build>& info) { return info.param.name; }

using testing::TeethOnLoop;

// The part as a solid: one valid closed body whose section at mid-face has
// the design's teeth and radii, and whose volume is that section's area
// times the face width. The kernel integrates volumes bounded by many-span
// spline faces only to about 6e-4 (3e-3 when swept along a helix), so a
// helical body is also held by its sections: the same area near its end as in the middle.
void ExpectGearSolid(const cad::Document& part, bool helical, int teeth, double faceWidth, double tip, double root,
                     double module) {
  EXPECT_TRUE(cad::CheckPartSolid(part).empty());
  const cad::SolidCheck check = cad::CheckSolid(part);
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, faceWidth, 1e-9);
  const double deflection = cad::MeshDeflection(part);
  const testing::MeshFaults mesh = testing::StlFaults(cad::BinaryStl(cad::MeshSolid(part, deflection), ""));
  EXPECT_TRUE(mesh.None()) << "STL: " << mesh.degenerate << " degenerate triangles, " << mesh.openEdges
                           << " open edges, " << mesh.sameWayTwice << " edges used twice one way";
  EXPECT_LE(cad::MeshDeviation(part, deflection), deflection) << "the STL strays from the solid";
  auto sectionAt = [&](double f) {
    const double z = check.boxMin.z + f * (check.boxMax.z - check.boxMin.z);
    return cad::SectionOfSolid(part, cad::Frame{{0, 0, z}}, cad::Line3{});
  };
  const cad::PlanarSection section = sectionAt(0.5);
  EXPECT_NEAR(check.volume, section.area * faceWidth, check.volume * (helical ? 3e-3 : 1e-3));
  if (helical) {
    EXPECT_NEAR(sectionAt(0.98).area, section.area, section.area * 1e-9);
  }
  // The toothed loop is the one that reaches between the tip and root circles.
  const cad::SectionLoop* toothed = nullptr;
  for (const cad::SectionLoop& loop : section.loops)
    if (loop.minRadius < std::max(tip, root) - module / 2 && loop.maxRadius > std::min(tip, root) + module / 2)
      toothed = &loop;
  ASSERT_NE(toothed, nullptr);
  EXPECT_EQ(TeethOnLoop(*toothed, (tip + root) / 2), teeth);
  EXPECT_NEAR(tip < root ? toothed->minRadius : toothed->maxRadius, tip, 1e-6 * module);
  EXPECT_NEAR(tip < root ? toothed->maxRadius : toothed->minRadius, root, 1e-6 * module);
}

// The mid-face section's area from the sketches alone: the blank's circles
// about the axis, outer ones adding and inner ones taking away, less for
// each tooth the tooth space's outline clipped by those circles (Green's
// formula over the outline). A helical gear's section is the same profile
// turned, so the same area.
void ExpectSectionAreaOfSketches(double sectionArea, const cad::Sketch& blank, const cad::Sketch& tooth, int teeth) {
  std::vector<double> radii;
  for (const auto& s : blank.Segments())
    if (s->Type() == cad::SegmentType::Circle && !s->ConstructionGeometry()) {
      ASSERT_TRUE(testing::CentredOnOrigin(*s));
      radii.push_back(s->Radius());
    }
  ASSERT_FALSE(radii.empty());
  std::sort(radii.rbegin(), radii.rend());
  const std::vector<cad::Point2> space = testing::Outline(tooth, 1e-12);
  ASSERT_FALSE(space.empty());
  double expected = 0;
  for (size_t i = 0; i < radii.size(); ++i) {
    const double sign = i % 2 == 0 ? 1 : -1;
    expected += sign * (std::numbers::pi * radii[i] * radii[i] - teeth * testing::AreaInsideCircle(space, radii[i]));
  }
  // The solid's flanks are the kernel's interpolation through the spline's
  // points, the outline here a Catmull-Rom one: they part by a few thousandths
  // of a square millimetre a tooth. A tooth space too few, or a flank a
  // micrometre out, is many times that.
  EXPECT_NEAR(sectionArea, expected, expected * 3e-5);
}

struct GearFeatures {
  int blank = 0, cut = 0, pattern = 0;
};

// Which feature made each face of the gear's mesh, which the 3-D view
// highlights: the blank's extrusion the ends and what is left of its
// circles (the tip lands, an internal gear's rim), the tooth cut the flanks
// and root of the one space about the sketch's y axis (`spaceAxis` in the
// model), the pattern those of every other space. A helical space turns
// along the face, so there only the radial band is checked.
void ExpectFaceFeatures(const cad::Document& part, const GearFeatures& ids, int teeth, double tip, double root,
                        const cad::Vec3* spaceAxis) {
  const cad::SolidCheck check = cad::CheckSolid(part);
  const cad::SolidMesh mesh = cad::MeshSolid(part, cad::MeshDeflection(part));
  ASSERT_EQ(mesh.triangleFeature.size(), mesh.triangles.size());
  constexpr double kOn = 1e-9;
  const double inner = std::min(tip, root), outer = std::max(tip, root);
  auto radius = [](const cad::Vec3& p) { return std::hypot(p.x, p.y); };
  auto onEnd = [&](const cad::Vec3& p) {
    return std::abs(p.z - check.boxMin.z) < kOn || std::abs(p.z - check.boxMax.z) < kOn;
  };
  auto onBlankCircle = [&](const cad::Vec3& p) { return std::abs(radius(p) - tip) < kOn || radius(p) > outer + kOn; };
  auto inBand = [&](const cad::Vec3& p) { return radius(p) > inner - kOn && radius(p) < outer + kOn; };
  const double pitch = 2 * std::numbers::pi / teeth;
  // The space a point lies in, counted from the seed's.
  auto space = [&](const cad::Vec3& p) {
    const double angle = std::atan2(spaceAxis->x * p.y - spaceAxis->y * p.x, spaceAxis->x * p.x + spaceAxis->y * p.y);
    return static_cast<int>(std::lround(angle / pitch) + teeth) % teeth;
  };
  std::vector<int> perSpace(teeth, 0);
  int blankTriangles = 0, cutTriangles = 0;
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const std::array<cad::Vec3, 3> v{mesh.vertices[mesh.triangles[t][0]], mesh.vertices[mesh.triangles[t][1]],
                                     mesh.vertices[mesh.triangles[t][2]]};
    const cad::Vec3 centroid = (v[0] + v[1] + v[2]) * (1.0 / 3);
    const int feature = mesh.triangleFeature[t];
    const bool end = onEnd(v[0]) && onEnd(v[1]) && onEnd(v[2]) && onEnd(centroid);
    if (feature == ids.blank) {
      ++blankTriangles;
      EXPECT_TRUE(end || (onBlankCircle(v[0]) && onBlankCircle(v[1]) && onBlankCircle(v[2]))) << "triangle " << t;
    } else if (feature == ids.cut || feature == ids.pattern) {
      ASSERT_FALSE(end) << "triangle " << t;
      ASSERT_TRUE(inBand(v[0]) && inBand(v[1]) && inBand(v[2])) << "triangle " << t;
      cutTriangles += feature == ids.cut;
      if (spaceAxis != nullptr) {
        ASSERT_EQ(space(centroid) == 0, feature == ids.cut) << "triangle " << t;
        ++perSpace[space(centroid)];
      }
    } else {
      ADD_FAILURE() << "triangle " << t << " is feature " << feature;
      return;
    }
  }
  EXPECT_GT(blankTriangles, 0);
  EXPECT_GT(cutTriangles, 0);
  if (spaceAxis != nullptr) {
    for (int k = 0; k < teeth; ++k) EXPECT_GT(perSpace[k], 0) << "space " << k;
  }
}

CreateBuilders SpurBuilder() {
  CreateBuilders b;
  b.kinds = AvailableCreateBuilders().kinds;
  return b;
}

class CreateOnTheSpurPage : public ::testing::TestWithParam<Build> {
 protected:
  void SetUp() override {
    const Build& b = GetParam();
    t.Module("2.5");
    t.Method(b.method);
    t.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    switch (b.kind) {
      case Kind::Spur: t.Teeth(28, 18); break;
      case Kind::RightHand: t.Teeth(28, 18); t.Helical("Helical R.H.", 20); break;
      case Kind::LeftHand: t.Teeth(28, 18); t.Helical("Helical L.H.", 20); break;
      case Kind::Internal: t.Teeth(40, 18); t.Internal(); break;
      case Kind::Rack: t.Teeth(999, 18); t.Helical("Helical R.H.", 20); break;
    }
    AttachCreateCommand(t.program(), SpurBuilder());
  }

  void Click() { t.window().cmdDraw.UserClicks(); }

  void Keep(const cad::Document& part, const cad::Sketch* tooth) {
    const testing::ArtefactDir folder("spur-builder");
    const std::string name = GetParam().name;
    cad::Document& doc = const_cast<cad::Document&>(part);
    doc.SaveAs(folder / (name + ".json"));
    if (tooth != nullptr) std::ofstream(folder / (name + "-tooth.svg")) << cad::SketchToSvg(*tooth);
  }

  Program& p() { return t.program(); }
  SpurBench t;
};

TEST_P(CreateOnTheSpurPage, BuildsThePartInTheHost) {
  const Build& b = GetParam();
  // The hobbed tooth asks, each time, whether to write its spline points.
  if (b.method == 0 && b.kind != Kind::Internal && b.kind != Kind::Rack)
    t.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  Click();

  cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
  EXPECT_TRUE(cad::CheckDocument(*part).empty());
  const SpurDesign& s = t.spur();
  const PartFeatureNames& names = p().featureNames;
  const int m = 2;

  if (b.kind == Kind::Rack) {
    Keep(*part, nullptr);
    ASSERT_NE(part->FeatureByName(names.RackToothCutName), nullptr);
    const cad::Feature* pattern = nullptr;
    for (const auto& f : part->Features())
      if (f->Type() == cad::FeatureType::LinearPattern) pattern = f.get();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->Parameter("Count1"), 21);
    EXPECT_NEAR(pattern->Parameter("Spacing1"), std::numbers::pi / s.DiametralPitch * 0.0254, 1e-12);
    EXPECT_TRUE(cad::CheckPartSolid(*part).empty());
    return;
  }

  ASSERT_NE(part->FeatureByName("Gear-BaseSketch"), nullptr);
  EXPECT_EQ(names.ToothSketchName, "Tooth-Sketch; Backlash: " + t.window().txtBacklash.Text());
  const cad::Feature* toothFeature = part->FeatureByName(names.ToothSketchName);
  ASSERT_NE(toothFeature, nullptr);
  const cad::Sketch& tooth = *toothFeature->GetSpecificFeature();
  Keep(*part, &tooth);
  const bool helical = b.kind == Kind::RightHand || b.kind == Kind::LeftHand;
  EXPECT_EQ(names.SpurToothExtrusionName,
            std::string(helical ? "Tooth-Cut-Sweep, " : "Tooth-Cut, ") + t.window().cmbToothProportions.Text());
  const cad::Feature* cut = part->FeatureByName(names.SpurToothExtrusionName);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Reference("profile"), toothFeature);

  // The flank: on the involute of the base circle, placed so the space at
  // the pitch circle is the circular pitch less the tooth thickness.
  const double module = s.PitchDiameter[m] / s.NumberOfTeeth[m] / 1000;
  const double rb = s.BaseDiameter[m] / 2000, rp = s.PitchDiameter[m] / 2000;
  const cad::SketchSegment* spline = tooth.SegmentByName("Spline1");
  ASSERT_NE(spline, nullptr);
  std::vector<cad::Point2> flank;
  for (const cad::Point2& q : testing::FitPoints(*spline))
    if (b.method == 1 || b.kind == Kind::Internal || std::hypot(q.x, q.y) >= rp) flank.push_back(q);
  ASSERT_GE(flank.size(), 5u);
  const testing::InvoluteFit fit = testing::FitInvolute(flank, rb, 1);
  EXPECT_LT(fit.worst, 1e-6 * module);
  EXPECT_NEAR(testing::HalfSpaceAngle(fit, rb, rp, 1),
              (std::numbers::pi * s.PitchDiameter[m] / s.NumberOfTeeth[m] - s.ToothThickness[m]) / s.PitchDiameter[m],
              1e-6);
  EXPECT_TRUE(testing::ClosedProfile(tooth, 1e-12));
  EXPECT_TRUE(testing::SymmetricAboutYAxis(tooth, 1e-12));

  const std::vector<double> radii = testing::ArcRadiiAboutOrigin(tooth);
  ASSERT_FALSE(radii.empty());
  if (b.kind == Kind::Internal) {
    // The space reaches the internal gear's root circle and starts on its
    // tip circle, the bore of the ring.
    EXPECT_NEAR(radii.back(), s.MajorDiameter[m] / 2000, 1e-6 * module);
    double inner = 1;
    for (const cad::Point2& q : testing::FitPoints(*spline)) inner = std::min(inner, std::hypot(q.x, q.y));
    EXPECT_NEAR(inner, s.InternalMinorDiameter / 2000, 1e-6 * module);
  } else {
    // The tip arc lies on the outside circle, or beyond it by no more than
    // the builders' allowance of 0.01 in; the root arc on the root circle.
    const double outside = (s.MajorDiameter[m] - 2 * s.ToppingAdjustment[m]) / 2000;
    EXPECT_GE(radii.back(), outside);
    EXPECT_LE(radii.back(), outside + 0.0001270);
    EXPECT_NEAR(radii.front(), s.MinorDiameter[m] / 2000, 1e-6 * module);
  }

  // The tooth pattern: every tooth drawn, one tooth pitch apart.
  const cad::Feature* pattern = part->FeatureByName(names.ToothPattern);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(names.ToothPattern, "Tooth Pattern, " + std::to_string(s.NumberOfTeeth[m]) + " / " +
                                    t.window().txtTeethToDraw(0).Text());
  EXPECT_EQ(pattern->Parameter("Count"), s.NumberOfTeeth[m]);
  EXPECT_NEAR(pattern->Parameter("Spacing"), 2 * std::numbers::pi / s.NumberOfTeeth[m], 1e-9);
  EXPECT_EQ(pattern->Reference("seed"), cut);

  if (helical) {
    const auto* helix = dynamic_cast<const cad::Feature*>(cut->Reference("path"));
    ASSERT_NE(helix, nullptr);
    EXPECT_NEAR(helix->Parameter("Pitch"), std::numbers::pi * 2 * rp / std::tan(s.HelixAngle * kDegree), 1e-12);
    EXPECT_EQ(helix->OptionsOf<cad::HelixOptions>().clockwise, b.kind == Kind::LeftHand);
  }

  const double faceWidth = s.FaceWidth[m] / 1000;
  const double tip = b.kind == Kind::Internal ? s.InternalMinorDiameter / 2000
                                              : (s.MajorDiameter[m] - 2 * s.ToppingAdjustment[m]) / 2000;
  const double root = b.kind == Kind::Internal ? s.MajorDiameter[m] / 2000 : s.MinorDiameter[m] / 2000;
  ExpectGearSolid(*part, helical, s.NumberOfTeeth[m], faceWidth, tip, root, module);
  const cad::SolidCheck check = cad::CheckSolid(*part);
  const double midFace = (check.boxMin.z + check.boxMax.z) / 2;
  ExpectSectionAreaOfSketches(cad::SectionOfSolid(*part, cad::Frame{{0, 0, midFace}}, cad::Line3{}).area,
                              *part->FeatureByName("Gear-BaseSketch")->GetSpecificFeature(), tooth,
                              s.NumberOfTeeth[m]);

  GearFeatures ids{0, cut->Id(), pattern->Id()};
  for (const auto& f : part->Features())
    if (f->Type() == cad::FeatureType::Extrusion && ids.blank == 0) ids.blank = f->Id();
  const cad::Vec3 spaceAxis = tooth.GetFrame().v;
  ExpectFaceFeatures(*part, ids, s.NumberOfTeeth[m], tip, root, helical ? nullptr : &spaceAxis);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindByBothMethods, CreateOnTheSpurPage,
    ::testing::Values(Build{"SpurFullInvolute", Kind::Spur, 1}, Build{"SpurHobbed", Kind::Spur, 0},
                      Build{"RightHandFullInvolute", Kind::RightHand, 1}, Build{"RightHandHobbed", Kind::RightHand, 0},
                      Build{"LeftHandFullInvolute", Kind::LeftHand, 1}, Build{"LeftHandHobbed", Kind::LeftHand, 0},
                      Build{"InternalFullInvolute", Kind::Internal, 1}, Build{"InternalHobbed", Kind::Internal, 0},
                      Build{"RackFullInvolute", Kind::Rack, 1}, Build{"RackHobbed", Kind::Rack, 0}),
    PrintName);

}  // namespace
}  // namespace rovindel

namespace rovindel {
namespace {

// An internal helical ring of 40 teeth built on the spur page.
const cad::Document* CreateInternalHelicalRing(testing::SpurBench& t) {
  t.Module("2.5");
  t.Method(1);
  t.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
  t.Teeth(40, 18);
  t.Internal();
  t.Helical("Helical R.H.", 20);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  return t.services().cad().ActiveDoc();
}

// An internal helical ring: its rim is the exact cylinder of the design's
// outside diameter (every mesh point past the tooth roots lies on it), its
// section turns along the face by tan(beta) b / r of the pitch radius, and,
// twisted or not, its volume is the section's area times the face width.
TEST(InternalHelicalRing, IsAnExactCylinderOutsideItsTeethTwistedByTheHelix) {
  testing::SpurBench t;
  const cad::Document* part = CreateInternalHelicalRing(t);
  ASSERT_NE(part, nullptr);
  const SpurDesign& s = t.spur();
  const double outside = s.InternalOD / 2000, root = s.MajorDiameter[2] / 2000, width = s.FaceWidth[2] / 1000;

  const cad::SolidCheck check = cad::CheckSolid(*part);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);
  const double zMid = (check.boxMin.z + check.boxMax.z) / 2;
  const double area = cad::SectionOfSolid(*part, cad::Frame{{0, 0, zMid}}, cad::Line3{}).area;
  // The kernel integrates the swept flanks' volume to about 1e-6 here.
  EXPECT_NEAR(check.volume, area * width, 1e-5 * check.volume);

  const cad::SolidMesh mesh = cad::MeshSolid(*part, cad::MeshDeflection(*part));
  int onRim = 0;
  for (const cad::Vec3& v : mesh.vertices) {
    const double r = std::hypot(v.x, v.y);
    if (r < (root + outside) / 2) continue;
    ++onRim;
    EXPECT_NEAR(r, outside, 1e-9) << "at z " << v.z;
  }
  EXPECT_GT(onRim, 0);

  // Sections a quarter of the face apart: the later is the earlier turned
  // by the helix's twist over that length.
  const double dz = width / 4, pitchRadius = s.PitchDiameter[2] / 2000;
  const double turn = std::tan(s.HelixAngle * kDegree) * dz / pitchRadius;
  const cad::PlanarSection low = cad::SectionOfSolid(*part, cad::Frame{{0, 0, zMid - dz / 2}}, cad::Line3{});
  const cad::PlanarSection high = cad::SectionOfSolid(*part, cad::Frame{{0, 0, zMid + dz / 2}}, cad::Line3{});
  ASSERT_EQ(low.loops.size(), high.loops.size());
  for (const double sense : {1.0, -1.0}) {
    double worst = 0;
    for (size_t l = 0; l < low.loops.size(); ++l)
      for (const cad::Vec3& p : low.loops[l].points) {
        const double c = std::cos(sense * turn), sn = std::sin(sense * turn);
        const cad::Vec3 q{p.x * c - p.y * sn, p.x * sn + p.y * c, high.loops[l].points.front().z};
        double nearest = 1;
        for (const cad::Vec3& h : high.loops[l].points) nearest = std::min(nearest, cad::Distance(q, h));
        worst = std::max(worst, nearest);
      }
    if (worst < 1e-9) return;
  }
  ADD_FAILURE() << "the section does not turn by tan(beta) b / r";
}

// The same design built twice gives the same solid, face for face in the
// same order: a saved part differs only by its time stamp, however the
// kernel's shapes fall in memory.
TEST(InternalHelicalRing, BuiltTwiceSavesTheSameStepFile) {
  const testing::TempDir folder;
  std::string texts[2];
  for (std::string& text : texts) {
    testing::SpurBench t;
    const cad::Document* part = CreateInternalHelicalRing(t);
    ASSERT_NE(part, nullptr);
    const std::filesystem::path path = folder / "ring.step";
    cad::SaveStep(*part, path, "Ring");
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("FILE_NAME(", 0) != 0) text += line + '\n';
  }
  EXPECT_GT(texts[0].size(), 0u);
  EXPECT_TRUE(texts[0] == texts[1]) << "the two builds' STEP files differ";
}

}  // namespace
}  // namespace rovindel
