// The evaluated solid against volumes and areas worked out by hand, and the
// files it is saved as read back by the kernel's own reader.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec2d.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"
#include "support/closed_mesh.h"
#include "support/faulty_body.h"
#include "support/runtime_error.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 0.05, kThickness = 0.02;
constexpr double kDiscArea = kPi * kRadius * kRadius;
// Slots 6 mm by 4 mm, wholly inside the disc, at 40 mm from the axis.
constexpr double kSlotArea = 0.006 * 0.004;
constexpr int kSlots = 8;
// The kernel's volume integration is good to about 5e-5 of the volume.
constexpr double kVolumeTolerance = 5e-5;

// A disc about the first plane, with the part's axis, and the holes `holes`
// draws in its sketch.
void Disc(Document& doc, const std::function<void()>& holes = {}) {
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, kRadius, 0, 0);
  if (holes) holes();
  doc.FeatureExtrusion(true, false, false, 6, 0, kThickness, 0, false, false, false, false, 0, 0, false, false);
}

void Rectangle(Document& doc, double x0, double y0, double x1, double y1) {
  doc.CreateLine(x0, y0, 0, x1, y0, 0);
  doc.CreateLine(x1, y0, 0, x1, y1, 0);
  doc.CreateLine(x1, y1, 0, x0, y1, 0);
  doc.CreateLine(x0, y1, 0, x0, y0, 0);
}

// A slot cut through the disc both ways (end condition 1) or to a depth (0).
Feature* Slot(Document& doc, int endCondition, double depth) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, 0.037, -0.002, 0.043, 0.002);
  const bool through = endCondition == 1;
  return doc.FeatureCut3(!through, false, false, endCondition, endCondition, depth, 0, false, false, false, false, 0, 0,
                         false, false, false);
}

Feature* PatternSlot(Document& doc, Feature& slot) {
  doc.ClearSelection2(true);
  doc.SelectByID(slot.Name(), "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  return doc.GetFeatureManager().FeatureCircularPattern(kSlots, 2 * kPi / kSlots, false, "NULL", true);
}

// A notch cut into the disc's rim, `a` wide either side of Plane1 from
// `inner` out, and patterned `count` times, kSlots to the turn (the other way
// round when `flip`): the cut and the pattern.
std::pair<Feature*, Feature*> NotchTheRim(Document& doc, double a, double inner, int count, bool flip) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, inner, -a, 0.055, a);
  Feature* cut =
      doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  if (cut == nullptr) return {nullptr, nullptr};
  doc.ClearSelection2(true);
  doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  return {cut, doc.GetFeatureManager().FeatureCircularPattern(count, 2 * kPi / kSlots, flip, "NULL", true)};
}

void ExpectVolume(const SolidCheck& check, double expected) {
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);
  EXPECT_NEAR(check.volume, expected, expected * kVolumeTolerance);
}

// Each face of the mesh names the feature that made it: the disc its ends
// and rim, the slot the walls (and floor) of its own slot, the pattern those
// of every other slot.
void ExpectSlotFaceFeatures(const Document& doc, int disc, int slot, int pattern) {
  const SolidMesh mesh = MeshSolid(doc, MeshDeflection(doc));
  ASSERT_EQ(mesh.triangleFeature.size(), mesh.triangles.size());
  constexpr double kOn = 1e-9;
  const double step = 2 * kPi / kSlots;
  std::map<int, int> count;
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3 c = (mesh.vertices[mesh.triangles[t][0]] + mesh.vertices[mesh.triangles[t][1]] +
                    mesh.vertices[mesh.triangles[t][2]]) *
                   (1.0 / 3);
    const int feature = mesh.triangleFeature[t];
    ++count[feature];
    const long k = std::lround(std::atan2(c.y, c.x) / step);
    const double x = c.x * std::cos(k * step) + c.y * std::sin(k * step);
    const double y = -c.x * std::sin(k * step) + c.y * std::cos(k * step);
    const bool inSlot = x > 0.037 - kOn && x < 0.043 + kOn && std::abs(y) < 0.002 + kOn;
    if (feature == disc) {
      EXPECT_TRUE(std::abs(std::abs(c.z) - kThickness / 2) < kOn || std::abs(std::hypot(c.x, c.y) - kRadius) < 1e-3)
          << "triangle " << t;
    } else if (feature == slot || feature == pattern) {
      EXPECT_TRUE(inSlot && (k == 0) == (feature == slot)) << "triangle " << t;
    } else {
      ADD_FAILURE() << "triangle " << t << " is feature " << feature;
      return;
    }
  }
  EXPECT_GT(count[disc], 0);
  EXPECT_GT(count[slot], 0);
  EXPECT_GT(count[pattern], 0);
}

int ErrorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Solids : public ::testing::Test {
 protected:
  Solids() : doc(*app.NewPart()) {}
  ~Solids() override { EXPECT_TRUE(CheckDocument(doc).empty()); }

  Application app;
  Document& doc;
};

TEST_F(Solids, DiscIsOneValidCylinderAboutItsMidPlane) {
  Disc(doc);
  const SolidCheck check = CheckSolid(doc);
  ExpectVolume(check, kDiscArea * kThickness);
  EXPECT_NEAR(check.boxMin.z, -kThickness / 2, 1e-7);
  EXPECT_NEAR(check.boxMax.z, kThickness / 2, 1e-7);
  EXPECT_NEAR(check.boxMax.x, kRadius, 1e-7);
}

// Through-cuts are cut in the section, blind ones in the solid; both leave
// the volume of the slots, and the section at mid-plane shows every slot.
TEST(SolidPatterns, ThroughAndBlindCutsLeaveTheVolumeOfTheSlots) {
  struct Case {
    const char* name;
    int endCondition;
    double depth;
    double slotDepth;
  };
  for (const Case& c : {Case{"through all", 1, 0, kThickness}, Case{"blind", 0, kThickness / 4, kThickness / 4}}) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    Disc(doc);
    Feature* slot = Slot(doc, c.endCondition, c.depth);
    ASSERT_NE(slot, nullptr);
    const Feature* pattern = PatternSlot(doc, *slot);
    ASSERT_NE(pattern, nullptr);
    ExpectVolume(CheckSolid(doc), kDiscArea * kThickness - kSlots * kSlotArea * c.slotDepth);
    ExpectSlotFaceFeatures(doc, doc.FeatureByPositionReverse(3)->Id(), slot->Id(), pattern->Id());
    const PlanarSection top = SectionOfSolid(doc, Frame{{0, 0, 0.001}}, Line3{});
    EXPECT_NEAR(top.area, kDiscArea - kSlots * kSlotArea, 1e-10);
    EXPECT_EQ(top.loops.size(), 1u + kSlots);
    EXPECT_TRUE(CheckDocument(doc).empty());
  }
}

// Notches cut into the rim, 4 mm wide from 45 mm out, patterned round the
// axis: all the way round, part of the way, and the other way; each leaves
// the disc less the notches' area inside the rim, worked out by hand.
TEST(SolidPatterns, NotchesRoundTheRimLeaveTheDiscLessTheirArea) {
  constexpr double a = 0.002, inner = 0.045;
  const double notch =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - inner * 2 * a;
  struct Case {
    const char* name;
    int count;
    bool flip;
  };
  for (const Case& c : {Case{"all round", kSlots, false}, Case{"three", 3, false}, Case{"three the other way", 3, true}}) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    Disc(doc);
    const auto [cut, pattern] = NotchTheRim(doc, a, inner, c.count, c.flip);
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(pattern, nullptr);
    const double area = kDiscArea - c.count * notch;
    ExpectVolume(CheckSolid(doc), area * kThickness);
    EXPECT_TRUE(CheckPartSolid(doc).empty());
    const PlanarSection mid = SectionOfSolid(doc, Frame{{0, 0, 0.001}}, Line3{});
    EXPECT_NEAR(mid.area, area, area * 1e-12);
    ASSERT_EQ(mid.loops.size(), 1u);
    EXPECT_NEAR(mid.loops.front().minRadius, inner, 1e-12);
    EXPECT_NEAR(mid.loops.front().maxRadius, kRadius, 1e-12);
  }
}

// A notched disc with a hub revolved on its face (a quarter-round at its
// foot, a small turn of the profile before revolving, as the builders make
// them), then a bore and a keyway cut through both: one valid solid of the
// section's area times the thickness plus the hub's ring less the keyway,
// with the bore and keyway in the section and every feature on its faces.
TEST_F(Solids, AHubOnANotchedDiscTakesTheBoreAndKeywayAndJoinsItExactly) {
  constexpr double a = 0.002, notchInner = 0.045, bore = 0.01, hub = 0.02, projection = 0.02, fillet = 0.002;
  constexpr double keyHalf = 0.002, keyOuter = 0.012;
  Disc(doc);
  const auto [notch, notches] = NotchTheRim(doc, a, notchInner, kSlots, false);
  ASSERT_NE(notch, nullptr);
  ASSERT_NE(notches, nullptr);

  // On the second plane the sketch's y runs down the axis: the hub stands on
  // the face at z = thickness / 2 and reaches `projection` beyond it.
  const double face = kThickness / 2;
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
  doc.CreateLine(bore, -face, 0, hub + fillet, -face, 0);
  doc.CreateArc(hub + fillet, -face - fillet, 0, hub + fillet, -face, 0, hub, -face - fillet, 0, 1);
  doc.CreateLine(hub, -face - fillet, 0, hub, -face - projection, 0);
  doc.CreateLine(hub, -face - projection, 0, bore, -face - projection, 0);
  doc.CreateLine(bore, -face - projection, 0, bore, -face, 0);
  Feature* hubFeature = doc.FeatureRevolve(2 * kPi, false, 1e-4 * kPi, 0);
  ASSERT_NE(hubFeature, nullptr);

  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, bore, 0, 0);
  Feature* boreCut = doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  ASSERT_NE(boreCut, nullptr);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, 0, -keyHalf, keyOuter, keyHalf);
  Feature* keyway = doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  ASSERT_NE(keyway, nullptr);

  const double notchArea =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - notchInner * 2 * a;
  // The keyway's rectangle less what of it lies in the bore.
  const double keyBeyondBore = 2 * keyHalf * keyOuter - (2 * keyHalf / 2 * std::sqrt(bore * bore - keyHalf * keyHalf) +
                                                         bore * bore * std::asin(keyHalf / bore));
  const double section = kDiscArea - kSlots * notchArea - kPi * bore * bore - keyBeyondBore;
  // The ring of the hub, and the quarter-round's ring at its foot: the square
  // of side r less the quarter disc (whose centroid lies 4r/3pi from its
  // centre), turned about the axis at its centroid's radius (Pappus).
  const double quarter = kPi * fillet * fillet / 4;
  const double filletArea = fillet * fillet - quarter;
  const double filletCentroid =
      (fillet * fillet * (hub + fillet / 2) - quarter * (hub + fillet - 4 * fillet / (3 * kPi))) / filletArea;
  const double ring = kPi * (hub * hub - bore * bore) * projection - keyBeyondBore * projection +
                      2 * kPi * filletCentroid * filletArea;
  ExpectVolume(CheckSolid(doc), section * kThickness + ring);
  EXPECT_TRUE(CheckPartSolid(doc).empty());

  const PlanarSection mid = SectionOfSolid(doc, Frame{{0, 0, 0.001}}, Line3{});
  EXPECT_NEAR(mid.area, section, section * 1e-9);
  ASSERT_EQ(mid.loops.size(), 2u);
  const auto inner = std::min_element(mid.loops.begin(), mid.loops.end(),
                                      [](const auto& l, const auto& m) { return l.maxRadius < m.maxRadius; });
  EXPECT_NEAR(inner->minRadius, bore, 1e-9);
  EXPECT_NEAR(inner->maxRadius, std::hypot(keyOuter, keyHalf), 1e-9);
  const PlanarSection acrossHub = SectionOfSolid(doc, Frame{{0, 0, face + projection / 2}}, Line3{});
  ASSERT_EQ(acrossHub.loops.size(), 2u);
  EXPECT_NEAR(acrossHub.area, kPi * (hub * hub - bore * bore) - keyBeyondBore, 1e-9 * acrossHub.area);

  // Each feature names faces where it made them: the disc its ends outside
  // the hub, the hub its outside, the notches the rim.
  const double deflection = MeshDeflection(doc);
  const SolidMesh mesh = MeshSolid(doc, deflection);
  EXPECT_LE(MeshDeviation(doc, deflection), deflection);
  const int disc = doc.FeatureByName("Boss-Extrude1")->Id();
  std::map<int, int> count;
  constexpr double kOn = 1e-9;
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3 c = (mesh.vertices[mesh.triangles[t][0]] + mesh.vertices[mesh.triangles[t][1]] +
                    mesh.vertices[mesh.triangles[t][2]]) *
                   (1.0 / 3);
    const int feature = mesh.triangleFeature[t];
    ++count[feature];
    const double r = std::hypot(c.x, c.y);
    if (std::abs(std::abs(c.z) - face) < kOn && r > hub + fillet + 1e-4 && r < notchInner - 1e-4) {
      EXPECT_EQ(feature, disc) << "triangle " << t;
    }
    if (c.z > face + fillet + 1e-4 && c.z < face + projection - 1e-4 && std::abs(r - hub) < 1e-4) {
      EXPECT_EQ(feature, hubFeature->Id()) << "triangle " << t;
    }
  }
  for (const Feature* f : {notch, notches, hubFeature, boreCut, keyway}) EXPECT_GT(count[f->Id()], 0) << f->Name();
}

// A hub with a bored, keyed and set-screwed hole: the gear's disc as an
// extrusion keeps its section, the hub and its cuts kept apart and joined
// through the core; as a revolve it is cut feature by feature. Both give one
// solid: the same volume, and each feature the same faces.
struct MountedDisc {
  std::map<std::string, double> areaByFeature;  // mm^2 of mesh, by feature name
  double volume = 0;
};

MountedDisc BuildMountedDisc(bool asSection) {
  constexpr double bore = 0.01, hub = 0.02, projection = 0.02, keyHalf = 0.003, keyOuter = 0.013;
  constexpr double screw = 0.003, chamfer = 0.0005;
  const double face = kThickness / 2, middle = face + projection / 2;
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  doc.InsertAxis();
  Feature* disc = nullptr;
  if (asSection) {
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateCircle(0, 0, 0, kRadius, 0, 0);
    doc.CreateCircle(0, 0, 0, bore, 0, 0);
    disc = doc.FeatureExtrusion(true, false, false, 6, 0, kThickness, 0, false, false, false, false, 0, 0, false, false);
  } else {
    // On the second plane the sketch's y runs down the axis.
    doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
    Rectangle(doc, bore, -face, kRadius, face);
    disc = doc.FeatureRevolve(2 * kPi, false, 0, 0);
  }
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
  Rectangle(doc, bore, -face, hub, -face - projection);
  Feature* hubFeature = doc.FeatureRevolve(2 * kPi, false, 0, 0);
  // The screw along x through the hub's middle, on the keyway's line: a
  // drill to the axis, its mouth chamfered where it meets the hub's surface.
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, -middle, 0, 0.1, -middle, 0);
  doc.CreateLine(0, -middle, 0, hub, -middle, 0);
  doc.CreateLine(hub, -middle, 0, hub, -middle - screw - chamfer, 0);
  doc.CreateLine(hub, -middle - screw - chamfer, 0, hub - chamfer, -middle - screw, 0);
  doc.CreateLine(hub - chamfer, -middle - screw, 0, 0, -middle - screw, 0);
  doc.CreateLine(0, -middle - screw, 0, 0, -middle, 0);
  Feature* screwFeature = doc.FeatureRevolveCut(2 * kPi, false, 0, 0);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, 0, -keyHalf, keyOuter, keyHalf);
  Feature* keyway = doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  EXPECT_TRUE(disc && hubFeature && screwFeature && keyway);
  if (!(disc && hubFeature && screwFeature && keyway)) return {};
  disc->SetName("Disc");
  hubFeature->SetName("Hub");
  screwFeature->SetName("Screw");
  keyway->SetName("Keyway");

  MountedDisc built;
  const SolidCheck check = CheckSolid(doc);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);
  built.volume = check.volume;
  const SolidMesh mesh = MeshSolid(doc, 0.001);
  for (size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3& a = mesh.vertices[mesh.triangles[t][0]];
    const Vec3 ab = mesh.vertices[mesh.triangles[t][1]] - a, ac = mesh.vertices[mesh.triangles[t][2]] - a;
    const Vec3 n{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
    const int id = mesh.triangleFeature[t];
    std::string name = "?";
    for (const auto& f : doc.Features())
      if (f->Id() == id) name = f->Name();
    built.areaByFeature[name] += std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2 * 1e6;
  }
  return built;
}

TEST(SolidPatterns, AHubsSetScrewAndKeywayGiveTheSameSolidJoinedThroughTheCoreAsCutInOrder) {
  const MountedDisc joined = BuildMountedDisc(true), inOrder = BuildMountedDisc(false);
  EXPECT_NEAR(joined.volume, inOrder.volume, 1e-6 * inOrder.volume);
  ASSERT_EQ(joined.areaByFeature.size(), 4u);
  ASSERT_EQ(inOrder.areaByFeature.size(), 4u);
  for (const auto& [name, area] : inOrder.areaByFeature) {
    ASSERT_TRUE(joined.areaByFeature.count(name)) << "no faces of " << name;
    EXPECT_NEAR(joined.areaByFeature.at(name), area, 1e-4 * area) << name;
  }
  for (const auto& [name, area] : joined.areaByFeature) EXPECT_GT(area, 0) << name;
}

// Changing a dimension or suppressing a feature redoes the body from there.
TEST_F(Solids, DimensionAndSuppressionChangesAreEvaluatedAgain) {
  Disc(doc);
  Feature* slot = Slot(doc, 1, 0);
  Feature* pattern = PatternSlot(doc, *slot);
  ASSERT_NE(pattern, nullptr);
  ExpectVolume(CheckSolid(doc), (kDiscArea - kSlots * kSlotArea) * kThickness);
  pattern->SetSuppressed(true);
  ExpectVolume(CheckSolid(doc), (kDiscArea - kSlotArea) * kThickness);
  pattern->SetSuppressed(false);
  // The mesh, too, is of the body as it now stands, not as it was first asked for.
  auto height = [&] {
    const SolidMesh mesh = MeshSolid(doc, MeshDeflection(doc));
    double lo = 1, hi = -1;
    for (const Vec3& v : mesh.vertices) lo = std::min(lo, v.z), hi = std::max(hi, v.z);
    return hi - lo;
  };
  EXPECT_NEAR(height(), kThickness, 1e-12);
  Feature& blank = *doc.FeatureByPositionReverse(3);
  ASSERT_EQ(blank.Type(), FeatureType::Extrusion);
  blank.DimensionByRole("Depth1")->SetSystemValue(2 * kThickness);
  ExpectVolume(CheckSolid(doc), (kDiscArea - kSlots * kSlotArea) * 2 * kThickness);
  EXPECT_NEAR(height(), 2 * kThickness, 1e-12);
}

// A part read back from the file a document has just saved takes the body
// evaluated for it (the same shape, not a second evaluation); a later change
// of either document, or a file that no longer holds what the body was made
// of, is evaluated on its own and changes nothing of the other.
TEST_F(Solids, APartReadBackFromItsSavedFileTakesItsBodyAndEachChangeStaysItsOwn) {
  // The solid a document's last evaluation made.
  auto solidOf = [](const Document& d) { return d.SolidState()->stages.back().body.solid; };
  Disc(doc);
  Feature* slot = Slot(doc, 1, 0);
  ASSERT_NE(PatternSlot(doc, *slot), nullptr);
  const double slotted = (kDiscArea - kSlots * kSlotArea) * kThickness;
  ExpectVolume(CheckSolid(doc), slotted);
  const TopoDS_Shape built = solidOf(doc);
  const testing::TempDir dir;
  const std::filesystem::path file = dir / "slotted.json";
  doc.SaveAs(file);

  const auto readBack = LoadDocument(file);
  ExpectVolume(CheckSolid(*readBack), slotted);
  EXPECT_TRUE(solidOf(*readBack).IsSame(built));

  // The saved document made thicker: the file still holds the thin disc.
  Feature& blank = *doc.FeatureByPositionReverse(3);
  ASSERT_EQ(blank.Type(), FeatureType::Extrusion);
  blank.DimensionByRole("Depth1")->SetSystemValue(2 * kThickness);
  ExpectVolume(CheckSolid(doc), 2 * slotted);
  ExpectVolume(CheckSolid(*readBack), slotted);
  EXPECT_TRUE(solidOf(*readBack).IsSame(built));
  const auto readAgain = LoadDocument(file);
  ExpectVolume(CheckSolid(*readAgain), slotted);
  ExpectVolume(CheckSolid(doc), 2 * slotted);

  // And the part read back changed in turn leaves the saved document be.
  readBack->FeatureByPositionReverse(0)->SetSuppressed(true);
  ExpectVolume(CheckSolid(*readBack), (kDiscArea - kSlotArea) * kThickness);
  ExpectVolume(CheckSolid(doc), 2 * slotted);
}

// A cut that cannot be evaluated fails as it is made, naming itself, and
// leaves the document as it was: the body, the next feature's name.
TEST(SolidFaults, ACutThatCannotBeEvaluatedFailsItsCallAndChangesNothing) {
  struct Case {
    const char* name;
    bool slotFirst;  // the body is then a solid, no longer a section
    std::function<void(Document&)> draw;
    int endCondition;
    const char* why;
  };
  const Case cases[] = {
      {"open profile", false,
       [](Document& doc) {
         doc.CreateLine(0.01, 0, 0, 0.02, 0, 0);
         doc.CreateLine(0.02, 0, 0, 0.02, 0.01, 0);
       },
       1, "open"},
      {"loop crossing itself", false,
       [](Document& doc) {
         doc.CreateLine(0.01, 0.01, 0, 0.02, 0.02, 0);
         doc.CreateLine(0.02, 0.02, 0, 0.02, 0.01, 0);
         doc.CreateLine(0.02, 0.01, 0, 0.01, 0.02, 0);
         doc.CreateLine(0.01, 0.02, 0, 0.01, 0.01, 0);
       },
       1, "crosses itself"},
      {"nothing left of the section", false, [](Document& doc) { Rectangle(doc, -0.1, -0.1, 0.1, 0.1); }, 1,
       "nothing"},
      {"nothing left of the solid", true, [](Document& doc) { Rectangle(doc, -0.1, -0.1, 0.1, 0.1); }, 6,
       "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    Disc(doc);
    if (c.slotFirst) {
      ASSERT_NE(Slot(doc, 0, kThickness / 4), nullptr);
    }
    const double volume = CheckSolid(doc).volume;
    const size_t features = doc.Features().size();
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    c.draw(doc);
    const std::string name = c.slotFirst ? "Cut-Extrude2" : "Cut-Extrude1";
    try {
      doc.FeatureCut3(c.endCondition == 6, false, false, c.endCondition, c.endCondition, 2 * kThickness, 0, false,
                      false, false, false, 0, 0, false, false, false);
      ADD_FAILURE() << "the cut was made";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 5);
      EXPECT_NE(std::string(e.what()).find("\"" + name + "\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
    EXPECT_EQ(doc.Features().size(), features + 1) << "the sketch stays, the cut does not";
    EXPECT_TRUE(CheckPartSolid(doc).empty());
    EXPECT_NEAR(CheckSolid(doc).volume, volume, volume * kVolumeTolerance);
    EXPECT_EQ(Slot(doc, 1, 0)->Name(), name);
  }
}

// A feature of a type the evaluator has no way to make (one a newer program
// wrote) fails the body, naming the feature and its type, where skipping it
// would give a part without it.
TEST(SolidFaults, AFeatureOfATypeTheEvaluatorDoesNotTakeFailsTheBodyNamingIt) {
  Application app;
  Document& doc = *app.NewPart();
  Disc(doc);
  const auto unknown = static_cast<FeatureType>(static_cast<int>(FeatureType::Curve) + 1);
  doc.AppendFeature(unknown, "Knurl1", doc.NextId());
  try {
    CheckSolid(doc);
    ADD_FAILURE() << "the body was given";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
    const std::string what = e.what();
    EXPECT_NE(what.find("\"Knurl1\""), std::string::npos) << what;
    EXPECT_NE(what.find("#" + std::to_string(static_cast<int>(unknown))), std::string::npos) << what;
  }
}

// The same notches round a ring revolved about the part's axis, patterned
// all round (where each sector of the ring is the same, and the copies can
// be made from one) and part way round.
// A ring revolved from a rectangle about the sketch's centre line with a
// notch cut in its rim, `a` wide either side of Plane1, from `inner` out,
// and `count` notches patterned kSlots to the turn: the ring, the cut and
// the pattern.
struct NotchedRing {
  Feature* ring;
  Feature* cut;
  Feature* pattern;
};

// The ring alone, about Axis1.
Feature* RevolveRing(Document& doc, double bore) {
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  EXPECT_TRUE(doc.InsertAxis());
  doc.SelectByID("Plane3", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, -kThickness / 2, bore, kThickness / 2, kRadius);
  doc.CreateCenterLine(-kThickness, 0, 0, kThickness, 0, 0);
  return doc.FeatureRevolve(2 * kPi, false, 0, 0);
}

// A cut through all of the part on Plane1 of what `draw` sketches.
Feature* CutThroughAll(Document& doc, const std::function<void()>& draw) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  draw();
  return doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
}

NotchedRing NotchRevolvedRing(Document& doc, double a, double inner, double bore, int count) {
  Feature* ring = RevolveRing(doc, bore);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, inner, -a, 0.055, a);
  Feature* cut = doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  doc.ClearSelection2(true);
  if (cut != nullptr) doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  return {ring, cut, doc.GetFeatureManager().FeatureCircularPattern(count, 2 * kPi / kSlots, false, "NULL", true)};
}

TEST(SolidPatterns, NotchesRoundARevolvedRingLeaveItLessTheirArea) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01;
  const double notch =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - inner * 2 * a;
  for (const int count : {kSlots, 3}) {
    SCOPED_TRACE(count);
    Application app;
    Document& doc = *app.NewPart();
    const auto [ring, cut, pattern] = NotchRevolvedRing(doc, a, inner, bore, count);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(pattern, nullptr);
    const double area = kPi * (kRadius * kRadius - bore * bore) - count * notch;
    ExpectVolume(CheckSolid(doc), area * kThickness);
    EXPECT_TRUE(CheckPartSolid(doc).empty());
    const PlanarSection mid = SectionOfSolid(doc, Frame{{0, 0, 0.001}}, Line3{});
    EXPECT_NEAR(mid.area, area, area * 1e-9);
    ASSERT_EQ(mid.loops.size(), 2u);
    const SectionLoop& rim = mid.loops[0].maxRadius > mid.loops[1].maxRadius ? mid.loops[0] : mid.loops[1];
    EXPECT_NEAR(rim.minRadius, inner, 1e-9);
    EXPECT_NEAR(rim.maxRadius, kRadius, 1e-9);
    // The notch the cut made is the cut's, every other the pattern's.
    const SolidMesh mesh = MeshSolid(doc, MeshDeflection(doc));
    std::map<int, std::set<long>> notches;
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
      const Vec3 c = (mesh.vertices[mesh.triangles[t][0]] + mesh.vertices[mesh.triangles[t][1]] +
                      mesh.vertices[mesh.triangles[t][2]]) *
                     (1.0 / 3);
      const int feature = mesh.triangleFeature[t];
      if (feature != cut->Id() && feature != pattern->Id()) {
        EXPECT_EQ(feature, ring->Id()) << "triangle " << t;
        continue;
      }
      const long k = (std::lround(std::atan2(c.y, c.x) / (2 * kPi / kSlots)) + kSlots) % kSlots;
      notches[feature].insert(k);
    }
    EXPECT_EQ(notches[cut->Id()], std::set<long>{0});
    EXPECT_EQ(notches[pattern->Id()].size(), static_cast<size_t>(count - 1));
    EXPECT_FALSE(notches[pattern->Id()].contains(0));
  }
}

// The seed notch of a pattern all round a revolved ring is never cut from
// the whole ring while only the pattern's body is asked for; asked for
// itself (the pattern suppressed), it is the ring less one notch, and the
// pattern back again is the ring less every notch.
TEST(SolidPatterns, ASeedNotchRoundARevolvedRingIsCutFromTheWholeRingOnlyWhenAskedFor) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01;
  const double notch =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - inner * 2 * a;
  const double ring = kPi * (kRadius * kRadius - bore * bore);
  Application app;
  Document& doc = *app.NewPart();
  const auto [revolved, cut, pattern] = NotchRevolvedRing(doc, a, inner, bore, kSlots);
  ASSERT_NE(cut, nullptr);
  ASSERT_NE(pattern, nullptr);
  ExpectVolume(CheckSolid(doc), (ring - kSlots * notch) * kThickness);
  const auto& stages = doc.SolidState()->stages;
  const auto seed = std::find_if(stages.begin(), stages.end(), [&](const Stage& s) { return s.featureId == cut->Id(); });
  ASSERT_NE(seed, stages.end());
  ASSERT_TRUE(seed->body.pending);
  EXPECT_FALSE(seed->body.pending->made);

  pattern->SetSuppressed(true);
  ExpectVolume(CheckSolid(doc), (ring - notch) * kThickness);
  EXPECT_TRUE(CheckPartSolid(doc).empty());
  pattern->SetSuppressed(false);
  ExpectVolume(CheckSolid(doc), (ring - kSlots * notch) * kThickness);
  EXPECT_TRUE(CheckPartSolid(doc).empty());
}

// A cut that takes the whole of a revolved ring fails as it is made, naming
// itself and leaving the ring, though a cut of such a ring is otherwise made
// only when its body is asked for.
TEST(SolidFaults, ACutTakingAllOfARevolvedRingFailsItsCall) {
  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(RevolveRing(doc, 0.01), nullptr);
  const double volume = CheckSolid(doc).volume;
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, -0.1, -0.1, 0.1, 0.1);
  const size_t features = doc.Features().size();
  try {
    doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
    ADD_FAILURE() << "the cut was made";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_NE(std::string(e.what()).find("\"Cut-Extrude1\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nothing"), std::string::npos) << e.what();
  }
  EXPECT_EQ(doc.Features().size(), features);
  EXPECT_NEAR(CheckSolid(doc).volume, volume, volume * kVolumeTolerance);
}

// Every place of a ring turned from one sector meshes to one closed surface
// with its neighbours, the place that closes the ring included: with a
// bore, and solid to the axis, where the end faces of every place meet.
TEST(SolidPatterns, ARingOfSectorsMeshesToOneClosedSurface) {
  constexpr double a = 0.002, inner = 0.045;
  const double notch =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - inner * 2 * a;
  for (const double bore : {0.01, 0.0}) {
    SCOPED_TRACE(bore);
    Application app;
    Document& doc = *app.NewPart();
    ASSERT_NE(NotchRevolvedRing(doc, a, inner, bore, kSlots).pattern, nullptr);
    ExpectVolume(CheckSolid(doc), (kPi * (kRadius * kRadius - bore * bore) - kSlots * notch) * kThickness);
    ASSERT_TRUE(doc.SolidState()->stages.back().body.ring);
    const testing::MeshFaults faults = testing::StlFaults(BinaryStl(MeshSolid(doc, MeshDeflection(doc)), ""));
    EXPECT_TRUE(faults.None()) << faults.degenerate << " degenerate, " << faults.openEdges << " open edges, "
                               << faults.sameWayTwice << " edges used twice one way";
  }
}

// Each place of a ring turned from one sector is the first place turned
// into it, face by face in the same order: its own faces on the first
// place's surfaces, placed a whole number of steps further round. The ring's
// check looks only at the first place and trusts every other to repeat it,
// so a face copied into the wrong place, or out of order, would pass it
// unseen. With a bore, and solid to the axis, where the places hold edges of
// their own.
TEST(SolidPatterns, EachPlaceOfARingOfSectorsIsTheFirstTurnedIntoIt) {
  const double step = 2 * kPi / kSlots;
  for (const double bore : {0.01, 0.0}) {
    SCOPED_TRACE(bore);
    Application app;
    Document& doc = *app.NewPart();
    ASSERT_NE(NotchRevolvedRing(doc, 0.002, 0.045, bore, kSlots).pattern, nullptr);
    EXPECT_TRUE(CheckOneValidSolid(doc).empty());
    const Body& body = doc.SolidState()->stages.back().body;
    ASSERT_TRUE(body.ring);
    std::vector<TopoDS_Face> faces;
    std::set<const void*> own;
    for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) {
      faces.push_back(TopoDS::Face(e.Current()));
      own.insert(e.Current().TShape().get());
    }
    EXPECT_EQ(own.size(), faces.size());
    ASSERT_EQ(faces.size() % kSlots, 0u);
    const size_t perPlace = faces.size() / kSlots;
    auto placed = [](const TopoDS_Face& face, TopLoc_Location& at) { return BRep_Tool::Surface(face, at).get(); };
    std::optional<double> sense;
    for (size_t k = perPlace; k < faces.size(); ++k) {
      const size_t place = k / perPlace, i = k % perPlace;
      SCOPED_TRACE("place " + std::to_string(place) + ", face " + std::to_string(i));
      TopLoc_Location first, here;
      ASSERT_EQ(placed(faces[k], here), placed(faces[i], first));
      EXPECT_EQ(faces[k].Orientation(), faces[i].Orientation());
      // The turn from the first place's face to this one, about the axis.
      const gp_Trsf turn = here.Transformation() * first.Transformation().Inverted();
      const double angle = std::atan2(turn.Value(2, 1), turn.Value(1, 1));
      if (!sense) sense = angle / step;
      EXPECT_NEAR(std::remainder(angle - place * *sense * step, 2 * kPi), 0, 1e-9);
      EXPECT_NEAR(turn.Value(3, 3), 1, 1e-12);
      EXPECT_NEAR(turn.TranslationPart().Modulus(), 0, 1e-9);
    }
    ASSERT_TRUE(sense);
    EXPECT_NEAR(std::abs(*sense), 1, 1e-9);
  }
}

// Each face of a ring turned from one sector is listed with a box round it
// in its own place: a later cut passes over every face whose box it misses,
// so a box turned into another place, or listed against another face, would
// leave faces uncut. Each corner of every face, and the middle of each of
// its edges, lies inside its box.
TEST(SolidPatterns, EachFaceOfARingOfSectorsLiesInTheBoxListedWithIt) {
  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(NotchRevolvedRing(doc, 0.002, 0.045, 0.01, kSlots).pattern, nullptr);
  EXPECT_TRUE(CheckOneValidSolid(doc).empty());
  const Body& body = doc.SolidState()->stages.back().body;
  ASSERT_TRUE(body.ring);
  ASSERT_FALSE(body.ring->faces.empty());
  for (std::size_t k = 0; k < body.ring->faces.size(); ++k) {
    const auto& [face, box] = body.ring->faces[k];
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
      for (const double u : {c.FirstParameter(), (c.FirstParameter() + c.LastParameter()) / 2, c.LastParameter()})
        EXPECT_FALSE(box.IsOut(c.Value(u))) << "face " << k;
    }
  }
}

// A solid of one shell of `faces`, as the kernel takes it on trust.
TopoDS_Solid SolidOfFaces(const std::vector<TopoDS_Shape>& faces) {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Shape& face : faces) builder.Add(shell, face);
  shell.Closed(true);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// The solid with `face` turned the wrong way round, as a sewing gone wrong
// leaves one.
TopoDS_Solid WithFaceTurned(const TopoDS_Shape& solid, const TopoDS_Shape& face) {
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next())
    faces.push_back(e.Current().IsSame(face) ? e.Current().Reversed() : e.Current());
  return SolidOfFaces(faces);
}

// A ring of sectors joined edge to edge is checked in the places whose
// shapes every other repeats and as one shell: a face turned the wrong way
// round in a place between them, as a sewing gone wrong leaves one, is still
// found.
TEST(SolidPatterns, ARingOfSectorsWithAFaceTurnedInAPlaceBetweenIsFaulty) {
  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(NotchRevolvedRing(doc, 0.002, 0.045, 0.01, kSlots).pattern, nullptr);
  EXPECT_TRUE(CheckOneValidSolid(doc).empty());
  Body& body = doc.SolidState()->stages.back().body;
  ASSERT_TRUE(body.ring);
  int faces = 0;
  for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) ++faces;
  TopExp_Explorer turned(body.solid, TopAbs_FACE);
  for (int i = 0; i < faces / kSlots * (kSlots / 2); ++i) turned.Next();
  body.solid = WithFaceTurned(body.solid, turned.Current());
  auto ring = std::make_shared<RingOfPlaces>(*body.ring);
  ring->solid = body.solid;
  body.ring = ring;
  doc.SolidState()->outputs = BodyOutputs{};
  EXPECT_FALSE(CheckOneValidSolid(doc).empty());
}

// Of a ring's last place only the faces that touch the first are checked:
// they hold the first place's edges, with curves on them of their own. Such
// a curve straying off its face is found, as is the first place's own.
TEST(SolidPatterns, ARingOfSectorsWithAnEdgeOffAFaceWhereTheLastPlaceMeetsTheFirstIsFaulty) {
  const double step = 2 * kPi / kSlots;
  for (const bool onLast : {false, true}) {
    SCOPED_TRACE(onLast ? "on the last place's face" : "on the first place's face");
    Application app;
    Document& doc = *app.NewPart();
    ASSERT_NE(NotchRevolvedRing(doc, 0.002, 0.045, 0.01, kSlots).pattern, nullptr);
    EXPECT_TRUE(CheckOneValidSolid(doc).empty());
    const Body& body = doc.SolidState()->stages.back().body;
    ASSERT_TRUE(body.ring && body.ring->solid.IsSame(body.solid));
    TopTools_IndexedDataMapOfShapeListOfShape facesOf;
    TopExp::MapShapesAndAncestors(body.solid, TopAbs_EDGE, TopAbs_FACE, facesOf);
    auto angle = [](const gp_Pnt& p) { return std::atan2(p.Y(), p.X()); };
    auto centroid = [](const TopoDS_Shape& face) {
      GProp_GProps props;
      BRepGProp::SurfaceProperties(face, props);
      return props.CentreOfMass();
    };
    // The first place meets its neighbours half a step either side of its
    // notch, one of them the last place: an edge on each side, its curve
    // moved on the face beyond the half step (the neighbour's) or within.
    std::map<bool, std::pair<TopoDS_Edge, TopoDS_Face>> sides;
    for (int i = 1; i <= facesOf.Extent(); ++i) {
      const TopTools_ListOfShape& faces = facesOf(i);
      const BRepAdaptor_Curve along(TopoDS::Edge(facesOf.FindKey(i)));
      const double at = angle(along.Value((along.FirstParameter() + along.LastParameter()) / 2));
      if (faces.Extent() != 2 || std::abs(std::abs(at) - step / 2) > 1e-9 || sides.contains(at > 0)) continue;
      const bool firstBeyond = std::abs(angle(centroid(faces.First()))) > step / 2;
      sides.emplace(at > 0, std::pair{TopoDS::Edge(facesOf.FindKey(i)),
                                      TopoDS::Face(firstBeyond == onLast ? faces.First() : faces.Last())});
    }
    ASSERT_EQ(sides.size(), 2u);
    for (const auto& [side, edgeAndFace] : sides) {
      const auto& [edge, face] = edgeAndFace;
      double first = 0, last = 0;
      const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
      ASSERT_FALSE(curve.IsNull());
      BRep_Builder().UpdateEdge(edge, Handle(Geom2d_Curve)::DownCast(curve->Translated(gp_Vec2d(0.1, 0.1))), face,
                                BRep_Tool::Tolerance(edge));
    }
    doc.SolidState()->outputs = BodyOutputs{};
    EXPECT_FALSE(CheckOneValidSolid(doc).empty());
  }
}

// A ring's places are checked face by face, side by side, where the kernel
// would check them as one compound: each fault the compound's check finds
// is found, and none it does not. A corner moved off its edges, a curve
// moved off its face, on the first place's faces and on those a later cut
// made.
TEST(SolidPatterns, ARingOfSectorsCheckedFaceByFaceFindsWhatItsPlacesCheckedTogetherFind) {
  using Fault = std::function<void(const TopoDS_Face&)>;
  const Fault cornerOff = [](const TopoDS_Face& face) {
    const TopoDS_Vertex corner = TopoDS::Vertex(TopExp_Explorer(face, TopAbs_VERTEX).Current());
    BRep_Builder().UpdateVertex(corner, BRep_Tool::Pnt(corner).Translated(gp_Vec(1, 1, 1)),
                                BRep_Tool::Tolerance(corner));
  };
  const Fault curveOff = [](const TopoDS_Face& face) {
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current());
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    ASSERT_FALSE(curve.IsNull());
    BRep_Builder().UpdateEdge(edge, Handle(Geom2d_Curve)::DownCast(curve->Translated(gp_Vec2d(0.1, 0.1))), face,
                              BRep_Tool::Tolerance(edge));
  };
  const struct {
    const char* name;
    bool cut;
    Fault fault;
  } cases[] = {
      {"sound", false, nullptr},
      {"sound, cut near the axis", true, nullptr},
      {"a corner off its edges", false, cornerOff},
      {"a curve off its face", false, curveOff},
      {"a corner off its edges on a face the cut made", true, cornerOff},
      {"a curve off a face the cut made", true, curveOff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    const std::shared_ptr<const RingOfPlaces> notched = [&] {
      EXPECT_NE(NotchRevolvedRing(doc, 0.002, 0.045, 0.01, kSlots).pattern, nullptr);
      return doc.SolidState()->stages.back().body.ring;
    }();
    ASSERT_TRUE(notched);
    if (c.cut) {
      doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
      doc.InsertSketch();
      Rectangle(doc, -0.003, 0, 0.003, 0.016);
      ASSERT_NE(doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false),
                nullptr);
    }
    const Body& body = doc.SolidState()->stages.back().body;
    ASSERT_TRUE(body.ring && body.ring->solid.IsSame(body.solid));
    if (c.fault) {
      TopTools_MapOfShape before;
      for (TopExp_Explorer e(notched->checked, TopAbs_FACE); e.More(); e.Next()) before.Add(e.Current());
      // The last such face: the first is the one a check of one face at
      // most would still see.
      std::optional<TopoDS_Face> faulty;
      for (TopExp_Explorer e(body.ring->checked, TopAbs_FACE); e.More(); e.Next())
        if (before.Contains(e.Current()) != c.cut) faulty = TopoDS::Face(e.Current());
      ASSERT_TRUE(faulty);
      c.fault(*faulty);
    }
    doc.SolidState()->outputs = BodyOutputs{};
    const bool together = BRepCheck_Analyzer(body.ring->checked).IsValid();
    EXPECT_EQ(together, c.fault == nullptr);
    EXPECT_EQ(ValidateSolid(doc).valid, together);
  }
}

// A ring of `places` places, each a notch in a revolved ring's rim: the
// body its pattern leaves, which must be the ring of places; null where the
// part could not be made.
Body* NotchedRingOfPlaces(Document& doc, int places) {
  if (RevolveRing(doc, 0.01) == nullptr) return nullptr;
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Rectangle(doc, 0.045, -0.001, 0.055, 0.001);
  const Feature* notch =
      doc.FeatureCut3(false, false, false, 1, 1, 0, 0, false, false, false, false, 0, 0, false, false, false);
  if (notch == nullptr) return nullptr;
  doc.ClearSelection2(true);
  doc.SelectByID(notch->Name(), "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  if (doc.GetFeatureManager().FeatureCircularPattern(places, 2 * kPi / places, false, "NULL", true) == nullptr)
    return nullptr;
  Body& body = doc.SolidState()->stages.back().body;
  return body.ring && body.ring->solid.IsSame(body.solid) ? &body : nullptr;
}

// A ring of many places is counted a run of its faces at a time and its
// edges dealt into heaps: a face turned the wrong way round, one lacking
// and one moved away from its place, each late in the ring, are still
// found, and the ring's own faces in a shell of their own are sound.
TEST(SolidPatterns, ARingOfManyPlacesIsCountedWholeAcrossItsRunsOfFaces) {
  constexpr int kPlaces = 48;
  Application app;
  Document& doc = *app.NewPart();
  Body* const made = NotchedRingOfPlaces(doc, kPlaces);
  ASSERT_NE(made, nullptr);
  Body& body = *made;
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
  // Many runs of faces, each of a place and more.
  ASSERT_GT(faces.size(), 4 * 64u);
  const std::size_t late = faces.size() * 3 / 4;
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 1));
  const struct {
    const char* name;
    std::function<void(std::vector<TopoDS_Shape>&)> fault;
    bool closed, valid;
  } cases[] = {
      {"sound", [](std::vector<TopoDS_Shape>&) {}, true, true},
      {"a face turned", [&](std::vector<TopoDS_Shape>& f) { f[late].Reverse(); }, true, false},
      {"a face lacking", [&](std::vector<TopoDS_Shape>& f) { f.erase(f.begin() + static_cast<long>(late)); }, false,
       false},
      {"a face moved away", [&](std::vector<TopoDS_Shape>& f) { f[late].Move(TopLoc_Location(shift)); }, false, false},
  };
  const auto ring = std::make_shared<RingOfPlaces>(*body.ring);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TopoDS_Shape> shell = faces;
    c.fault(shell);
    body.solid = SolidOfFaces(shell);
    ring->solid = body.solid;
    body.ring = ring;
    doc.SolidState()->outputs = BodyOutputs{};
    const SolidCheck check = ValidateSolid(doc);
    EXPECT_EQ(check.closed, c.closed);
    EXPECT_EQ(check.valid, c.valid);
  }
}

// The count of how a shell's faces meet places each edge as the kernel's
// iterator places it, through the face's, the wire's and the edge's own
// locations: a face moved and its wire moved back meets its neighbours as
// before, and a face moved, wire and all, meets none of them.
TEST(SolidPatterns, AShellsFacesMeetWhereTheirLocationsTogetherPlaceTheirEdges) {
  Application app;
  Document& doc = *app.NewPart();
  Disc(doc);
  ASSERT_TRUE(ValidateSolid(doc).closed);
  Body& body = doc.SolidState()->stages.back().body;
  const TopoDS_Shape solid = body.solid;
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 1));
  const TopLoc_Location away(shift);
  // The face placed further by `away`, its wires placed back or not. The
  // wires go in as the face holds them while the copy stands unplaced and
  // forward: the builder would place them where they stood.
  auto moved = [&](const TopoDS_Face& face, bool wiresBack) {
    TopoDS_Shape copy = face.EmptyCopied().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
    BRep_Builder builder;
    for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next())
      builder.Add(copy, wiresBack ? w.Value().Moved(away.Inverted()) : w.Value());
    return copy.Located(face.Location() * away).Oriented(face.Orientation());
  };
  for (const bool wiresBack : {true, false}) {
    SCOPED_TRACE(wiresBack ? "its wires moved back" : "wires and all");
    std::vector<TopoDS_Shape> faces;
    for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next())
      faces.push_back(faces.empty() ? moved(TopoDS::Face(e.Current()), wiresBack) : e.Current());
    body.solid = SolidOfFaces(faces);
    doc.SolidState()->outputs = BodyOutputs{};
    EXPECT_EQ(ValidateSolid(doc).closed, wiresBack);
  }
}

// A ring's places hold its first place's wires again, and the count takes
// the edges of such a wire as listed once: a face late in the ring that
// holds its wire turned, or placed elsewhere and the face placed back, or
// placed elsewhere, wire and all, meets its neighbours as a walk over its
// edges finds.
TEST(SolidPatterns, ARingsFacesMeetWhereTheyHoldTheirFirstPlacesWires) {
  constexpr int kPlaces = 48;
  Application app;
  Document& doc = *app.NewPart();
  Body* const made = NotchedRingOfPlaces(doc, kPlaces);
  ASSERT_NE(made, nullptr);
  Body& body = *made;
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
  // A face of a place far from those checked, holding a wire of theirs.
  TopTools_MapOfShape checkedWires;
  for (TopExp_Explorer e(body.ring->checked, TopAbs_WIRE); e.More(); e.Next()) checkedWires.Add(e.Current());
  std::size_t late = faces.size() / 2;
  while (late < faces.size() && !checkedWires.Contains(TopoDS_Iterator(faces[late]).Value())) ++late;
  ASSERT_LT(late, faces.size());
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 1));
  const TopLoc_Location away(shift);
  // The face holding each of its wires as `wire` gives it, placed by `place`.
  // The wires go in while the copy stands unplaced and forward: the builder
  // would place them where they stood.
  auto remade = [](const TopoDS_Shape& face, const std::function<TopoDS_Shape(const TopoDS_Shape&)>& wire,
                   const TopLoc_Location& place) {
    TopoDS_Shape copy = face.EmptyCopied().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
    BRep_Builder builder;
    for (TopoDS_Iterator w(face, Standard_False, Standard_False); w.More(); w.Next()) builder.Add(copy, wire(w.Value()));
    return copy.Located(place).Oriented(face.Orientation());
  };
  const struct {
    const char* name;
    std::function<TopoDS_Shape(const TopoDS_Shape&)> face;
    bool closed, valid;
  } cases[] = {
      {"as it was", [&](const TopoDS_Shape& f) { return remade(f, [](const TopoDS_Shape& w) { return w; }, f.Location()); },
       true, true},
      {"its wire turned",
       [&](const TopoDS_Shape& f) { return remade(f, [](const TopoDS_Shape& w) { return w.Reversed(); }, f.Location()); },
       true, false},
      {"its wire placed away and the face placed back",
       [&](const TopoDS_Shape& f) {
         return remade(f, [&](const TopoDS_Shape& w) { return w.Moved(away); }, f.Location() * away.Inverted());
       },
       true, true},
      {"its wire placed away",
       [&](const TopoDS_Shape& f) { return remade(f, [&](const TopoDS_Shape& w) { return w.Moved(away); }, f.Location()); },
       false, false},
  };
  const auto ring = std::make_shared<RingOfPlaces>(*body.ring);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TopoDS_Shape> shell = faces;
    shell[late] = c.face(shell[late]);
    body.solid = SolidOfFaces(shell);
    ring->solid = body.solid;
    body.ring = ring;
    doc.SolidState()->outputs = BodyOutputs{};
    const SolidCheck check = ValidateSolid(doc);
    EXPECT_EQ(check.closed, c.closed);
    EXPECT_EQ(check.valid, c.valid);
  }
}

// How many faces of a solid lie on each kind of surface.
std::map<GeomAbs_SurfaceType, int> FacesByKind(const TopoDS_Shape& solid) {
  std::map<GeomAbs_SurfaceType, int> kinds;
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next())
    ++kinds[BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType()];
  return kinds;
}

double VolumeOf(const TopoDS_Shape& solid) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(solid, props);
  return props.Mass();
}

// A keyway through the bore of a notched ring, then a larger bore, cut near
// the axis once the notches are in every place: the ring less the notches,
// the keyway outside the old bore and the new bore, and the same faces as
// the boolean makes of the whole ring, each cut leaving the ring's check to
// what it changed: the keyway lies in the place about the y axis, and the
// faces it adds to the check are that place's, not its neighbours' across
// whose boxes, turned half a place, it reaches.
TEST(SolidPatterns, CutsNearTheAxisOfARingOfSectorsTakeTheirAreas) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01, halfKey = 0.003, keyTop = 0.016, newBore = 0.013;
  const double notch =
      a * std::sqrt(kRadius * kRadius - a * a) + kRadius * kRadius * std::asin(a / kRadius) - inner * 2 * a;
  // The keyway's rectangle inside a bore's circle, above the centre line.
  auto keyInside = [&](double r) { return halfKey * std::sqrt(r * r - halfKey * halfKey) + r * r * std::asin(halfKey / r); };
  const double ringArea = kPi * (kRadius * kRadius - bore * bore) - kSlots * notch;
  const double keyed = ringArea - (2 * halfKey * keyTop - keyInside(bore));
  const double bored = keyed - (kPi * newBore * newBore - kPi * bore * bore - (keyInside(newBore) - keyInside(bore)));

  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(NotchRevolvedRing(doc, a, inner, bore, kSlots).pattern, nullptr);
  const TopoDS_Shape notched = doc.SolidState()->stages.back().body.solid;
  const std::shared_ptr<const RingOfPlaces> notchedRing = doc.SolidState()->stages.back().body.ring;
  ASSERT_TRUE(notchedRing);
  ASSERT_NE(CutThroughAll(doc, [&] { Rectangle(doc, -halfKey, 0, halfKey, keyTop); }), nullptr);
  ExpectVolume(CheckSolid(doc), keyed * kThickness);
  const Stage keyStage = doc.SolidState()->stages.back();
  ASSERT_TRUE(keyStage.body.ring && keyStage.body.ring->solid.IsSame(keyStage.body.solid));
  ASSERT_TRUE(keyStage.tool);
  TopTools_MapOfShape checkedBefore;
  for (TopExp_Explorer e(notchedRing->checked, TopAbs_FACE); e.More(); e.Next()) checkedBefore.Add(e.Current());
  int added = 0;
  for (TopExp_Explorer e(keyStage.body.ring->checked, TopAbs_FACE); e.More(); e.Next()) {
    if (checkedBefore.Contains(e.Current())) continue;
    ++added;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(e.Current(), props);
    const gp_Pnt c = props.CentreOfMass();
    EXPECT_LT(std::abs(std::atan2(c.Y(), c.X()) - kPi / 2), kPi / kSlots) << "face " << added;
  }
  EXPECT_GT(added, 0);
  ASSERT_NE(CutThroughAll(doc, [&] { doc.CreateCircle(0, 0, 0, newBore, 0, 0); }), nullptr);
  ExpectVolume(CheckSolid(doc), bored * kThickness);
  EXPECT_TRUE(CheckPartSolid(doc).empty());
  const Body& body = doc.SolidState()->stages.back().body;
  ASSERT_TRUE(body.ring && body.ring->solid.IsSame(body.solid));

  TopTools_ListOfShape arguments, tools;
  arguments.Append(notched);
  tools.Append(keyStage.tool->Solid());
  BRepAlgoAPI_Cut whole;
  whole.SetArguments(arguments);
  whole.SetTools(tools);
  whole.Build();
  ASSERT_TRUE(whole.IsDone());
  EXPECT_EQ(FacesByKind(keyStage.body.solid), FacesByKind(whole.Shape()));
  EXPECT_NEAR(VolumeOf(keyStage.body.solid), VolumeOf(whole.Shape()), VolumeOf(whole.Shape()) * 1e-9);
}

// Each cut near a ring's axis tags the faces it makes, and only those: a
// keyway through the bore of a notched ring leaves its walls above the bore
// and its top the keyway's, and a larger bore then leaves the walls above
// it the keyway's and its surface outside the keyway the bore's; after
// each, every face of the solid is tagged once, and the tags name no face
// the solid lacks.
TEST(SolidPatterns, CutsNearTheAxisOfARingOfSectorsTagTheFacesTheyMake) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01, halfKey = 0.003, keyTop = 0.016, newBore = 0.013;
  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(NotchRevolvedRing(doc, a, inner, bore, kSlots).pattern, nullptr);
  // The faces' areas by the feature each is tagged with (m^2).
  auto areas = [&] {
    std::map<int, double> area;
    EXPECT_EQ(CheckSolid(doc).solids, 1);
    const Body& body = doc.SolidState()->stages.back().body;
    EXPECT_TRUE(body.ring && body.ring->solid.IsSame(body.solid));
    int faces = 0;
    for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next(), ++faces) {
      const int* tag = body.faceFeatures.Seek(e.Current());
      if (tag == nullptr) {
        ADD_FAILURE() << "face " << faces << " has no tag";
        continue;
      }
      GProp_GProps props;
      BRepGProp::SurfaceProperties(e.Current(), props);
      area[*tag] += props.Mass() * 1e-6;
    }
    EXPECT_EQ(body.faceFeatures.Extent(), faces);
    return area;
  };
  // The keyway's walls from where they meet a bore of radius `r`, and its top.
  auto keyway = [&](double r) { return (2 * (keyTop - std::sqrt(r * r - halfKey * halfKey)) + 2 * halfKey) * kThickness; };

  const Feature* key = CutThroughAll(doc, [&] { Rectangle(doc, -halfKey, 0, halfKey, keyTop); });
  ASSERT_NE(key, nullptr);
  {
    SCOPED_TRACE("the keyway");
    EXPECT_NEAR(areas()[key->Id()], keyway(bore), 1e-12);
  }
  const Feature* bored = CutThroughAll(doc, [&] { doc.CreateCircle(0, 0, 0, newBore, 0, 0); });
  ASSERT_NE(bored, nullptr);
  SCOPED_TRACE("the larger bore");
  std::map<int, double> area = areas();
  EXPECT_NEAR(area[key->Id()], keyway(newBore), 1e-12);
  EXPECT_NEAR(area[bored->Id()], 2 * (kPi - std::asin(halfKey / newBore)) * newBore * kThickness, 1e-12);
}

// A cut near a ring's axis lists the faces of its solid in the order its
// shell holds them, the faces it keeps and then the pieces it makes, and a
// second cut keeps the faces with the first's pieces leading: its shell
// begins with a piece of the first cut that it did not meet.
TEST(SolidPatterns, CutsNearTheAxisOfARingOfSectorsListTheFacesAsTheShellHoldsThem) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01, halfKey = 0.003, keyTop = 0.016, newBore = 0.013;
  Application app;
  Document& doc = *app.NewPart();
  ASSERT_NE(NotchRevolvedRing(doc, a, inner, bore, kSlots).pattern, nullptr);
  // The solid's faces as its shell holds them, each found in the ring's list
  // at the same place.
  auto faces = [&] {
    const Body& body = doc.SolidState()->stages.back().body;
    EXPECT_TRUE(body.ring && body.ring->solid.IsSame(body.solid));
    std::vector<TopoDS_Shape> list;
    for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) list.push_back(e.Current());
    EXPECT_EQ(list.size(), body.ring->faces.size());
    for (std::size_t k = 0; k < std::min(list.size(), body.ring->faces.size()); ++k)
      EXPECT_TRUE(list[k].IsEqual(body.ring->faces[k].first)) << "face " << k;
    return list;
  };
  auto isIn = [](const std::vector<TopoDS_Shape>& among) {
    auto set = std::make_shared<TopTools_MapOfShape>();
    for (const TopoDS_Shape& face : among) set->Add(face);
    return [set](const TopoDS_Shape& face) { return set->Contains(face); };
  };
  const std::vector<TopoDS_Shape> notched = faces();
  ASSERT_NE(CutThroughAll(doc, [&] { Rectangle(doc, -halfKey, 0, halfKey, keyTop); }), nullptr);
  const std::vector<TopoDS_Shape> keyed = faces();
  ASSERT_NE(CutThroughAll(doc, [&] { doc.CreateCircle(0, 0, 0, newBore, 0, 0); }), nullptr);
  const std::vector<TopoDS_Shape> bored = faces();
  // The keyway's top, above the larger bore, is a piece of the first cut the
  // second keeps.
  ASSERT_FALSE(bored.empty());
  EXPECT_FALSE(isIn(notched)(bored.front()));
  EXPECT_TRUE(isIn(keyed)(bored.front()));
}

// Cuts near a ring's axis change the tags their stage starts from, the
// ring's thousands, in a few places: the stages before each keep theirs as
// they were, read face by face and iterated.
TEST(SolidPatterns, CutsNearTheAxisOfARingOfSectorsLeaveTheStagesBeforeTheirTags) {
  constexpr double a = 0.002, inner = 0.045, bore = 0.01, halfKey = 0.003, keyTop = 0.016, newBore = 0.013;
  Application app;
  Document& doc = *app.NewPart();
  const Feature* pattern = NotchRevolvedRing(doc, a, inner, bore, kSlots).pattern;
  ASSERT_NE(pattern, nullptr);
  ASSERT_EQ(CheckSolid(doc).solids, 1);
  using Tags = std::vector<std::pair<TopoDS_Shape, int>>;
  auto stageOf = [&](int feature) -> const Body& {
    for (const Stage& stage : doc.SolidState()->stages)
      if (stage.featureId == feature) return stage.body;
    ADD_FAILURE() << "no stage of feature " << feature;
    return doc.SolidState()->stages.back().body;
  };
  // A body's tags as each face of its solid reads them, then as they iterate.
  auto tagsOf = [](const Body& body) {
    Tags read, iterated;
    for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) {
      const int* tag = body.faceFeatures.Seek(e.Current());
      read.emplace_back(e.Current(), tag != nullptr ? *tag : -1);
    }
    for (ShapeTags::Iterator it(body.faceFeatures); it.More(); it.Next()) iterated.emplace_back(it.Key(), it.Value());
    EXPECT_EQ(body.faceFeatures.Extent(), static_cast<int>(read.size()));
    return std::pair{read, iterated};
  };
  auto same = [](const Tags& x, const Tags& y) {
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const auto& p, const auto& q) {
             return p.first.IsEqual(q.first) && p.second == q.second;
           });
  };
  const auto ringTags = tagsOf(stageOf(pattern->Id()));
  const Feature* key = CutThroughAll(doc, [&] { Rectangle(doc, -halfKey, 0, halfKey, keyTop); });
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(CheckSolid(doc).solids, 1);
  const auto keyTags = tagsOf(stageOf(key->Id()));
  const Feature* bored = CutThroughAll(doc, [&] { doc.CreateCircle(0, 0, 0, newBore, 0, 0); });
  ASSERT_NE(bored, nullptr);
  ASSERT_EQ(CheckSolid(doc).solids, 1);
  const auto boredTags = tagsOf(stageOf(bored->Id()));

  const auto ringAfter = tagsOf(stageOf(pattern->Id()));
  EXPECT_TRUE(same(ringAfter.first, ringTags.first));
  EXPECT_TRUE(same(ringAfter.second, ringTags.second));
  const auto keyAfter = tagsOf(stageOf(key->Id()));
  EXPECT_TRUE(same(keyAfter.first, keyTags.first));
  EXPECT_TRUE(same(keyAfter.second, keyTags.second));
  // Each cut changed its own stage's tags: the stages do not read as one.
  auto tagged = [](const Tags& tags, int feature) {
    return std::any_of(tags.begin(), tags.end(), [&](const auto& t) { return t.second == feature; });
  };
  EXPECT_FALSE(tagged(ringTags.first, key->Id()));
  EXPECT_TRUE(tagged(keyTags.first, key->Id()));
  EXPECT_FALSE(tagged(keyTags.first, bored->Id()));
  EXPECT_TRUE(tagged(boredTags.first, bored->Id()));
}

// One step of a change to a body's tags, made the same way to a plain map.
struct TagStep {
  enum Kind { kBind, kUnBind, kClear, kAssign, kExchange, kBindOwn } kind;
  int key = 0;
  int tag = 0;
};

// A change made through a copy of a body's tags leaves the tags it was
// copied from as they were, and gives the copy, and a copy of that changed
// again, what a plain map copied and changed by the same steps holds: read
// key by key after each step, and iterated in the same order at the end.
TEST(SharedTags, AChangeThroughACopyLeavesTheOriginalAndReadsAsAPlainMapChanged) {
  std::vector<TopoDS_Shape> keys;
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    TopTools_IndexedMapOfShape distinct;
    TopExp::MapShapes(box, kind, distinct);
    for (int i = 1; i <= distinct.Extent(); ++i) keys.push_back(distinct(i));
  }
  ASSERT_EQ(keys.size(), 26u);
  constexpr int kHeld = 20;  // the original tags the first 20 keys
  ShapeTags other;  // the map taken whole or exchanged
  for (int k = 10; k < 26; ++k) other.Bind(keys[k], 100 + k);

  std::vector<TagStep> many;  // more than are ever set aside
  for (int i = 0; i < 300; ++i)
    many.push_back({i % 3 == 2 ? TagStep::kUnBind : TagStep::kBind, (i * 7) % 26, 200 + i});
  const std::vector<std::pair<const char*, std::vector<TagStep>>> cases = {
      {"rebinds", {{TagStep::kBind, 3, 50}, {TagStep::kBind, 4, 51}, {TagStep::kBind, 3, 52}}},
      {"binds new keys", {{TagStep::kBind, 21, 60}, {TagStep::kBind, 25, 61}}},
      {"unbinds, twice, and binds again",
       {{TagStep::kUnBind, 1},
        {TagStep::kUnBind, 1},
        {TagStep::kUnBind, 23},
        {TagStep::kBind, 1, 70},
        {TagStep::kUnBind, 2}}},
      {"many steps", many},
      {"clears and fills", {{TagStep::kUnBind, 5}, {TagStep::kClear}, {TagStep::kBind, 6, 80}}},
      {"takes another map", {{TagStep::kBind, 7, 90}, {TagStep::kAssign}, {TagStep::kBind, 8, 91}}},
      {"exchanges with another map", {{TagStep::kUnBind, 9}, {TagStep::kExchange}, {TagStep::kBind, 0, 92}}},
      {"fills the map it owns", {{TagStep::kBind, 11, 93}, {TagStep::kBindOwn, 12, 94}, {TagStep::kBind, 22, 95}}},
  };
  auto iterated = [](const ShapeTags& tags) {
    std::vector<std::pair<TopoDS_Shape, int>> list;
    for (ShapeTags::Iterator it(tags); it.More(); it.Next()) list.emplace_back(it.Key(), it.Value());
    return list;
  };
  auto sameOrder = [&](const ShapeTags& x, const ShapeTags& y) {
    const auto a = iterated(x), b = iterated(y);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
             return p.first.IsEqual(q.first) && p.second == q.second;
           });
  };
  auto expectReads = [&](const SharedTags& shared, const ShapeTags& plain) {
    EXPECT_EQ(shared.Extent(), plain.Extent());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const int* s = shared.Seek(keys[k]);
      const int* p = plain.Seek(keys[k]);
      ASSERT_EQ(s != nullptr, p != nullptr) << "key " << k;
      if (p != nullptr) {
        EXPECT_EQ(*s, *p) << "key " << k;
      }
      EXPECT_EQ(shared.IsBound(keys[k]), p != nullptr) << "key " << k;
    }
  };
  auto apply = [&](const std::vector<TagStep>& steps, SharedTags& shared, ShapeTags& plain) {
    ShapeTags sharedOther = other, plainOther = other;
    for (const TagStep& step : steps) {
      switch (step.kind) {
        case TagStep::kBind:
          EXPECT_EQ(shared.Bind(keys[step.key], step.tag), plain.Bind(keys[step.key], step.tag));
          break;
        case TagStep::kUnBind:
          EXPECT_EQ(shared.UnBind(keys[step.key]), plain.UnBind(keys[step.key]));
          break;
        case TagStep::kClear:
          shared.Clear();
          plain.Clear();
          break;
        case TagStep::kAssign:
          shared = other;
          plain = other;
          break;
        case TagStep::kExchange:
          shared.Exchange(sharedOther);
          plain.Exchange(plainOther);
          EXPECT_TRUE(sameOrder(sharedOther, plainOther));
          break;
        case TagStep::kBindOwn:
          shared.Own().Bind(keys[step.key], step.tag);
          plain.Bind(keys[step.key], step.tag);
          break;
      }
      expectReads(shared, plain);
    }
  };
  for (const auto& [name, steps] : cases) {
    SCOPED_TRACE(name);
    SharedTags original;
    for (int k = 0; k < kHeld; ++k) original.Bind(keys[k], k);
    const ShapeTags before = original.Map();
    const std::vector<std::pair<TopoDS_Shape, int>> beforeOrder = iterated(original);

    SharedTags copy = original;
    ShapeTags plain = original.Map();
    apply(steps, copy, plain);
    SharedTags copyOfCopy = copy;
    ShapeTags plainOfPlain = plain;
    apply(steps, copyOfCopy, plainOfPlain);

    expectReads(original, before);
    const auto afterOrder = iterated(original);
    EXPECT_TRUE(afterOrder.size() == beforeOrder.size() &&
                std::equal(afterOrder.begin(), afterOrder.end(), beforeOrder.begin(), [](const auto& p, const auto& q) {
                  return p.first.IsEqual(q.first) && p.second == q.second;
                }));
    expectReads(copy, plain);
    EXPECT_TRUE(sameOrder(copy, plain));
    EXPECT_TRUE(sameOrder(copyOfCopy, plainOfPlain));
  }
}

// The prism of an outline notched in every place is checked in the places
// whose shapes every other repeats and as one shell: a notch's wall turned
// the wrong way round in the place across the axis from the first is still
// found.
TEST(SolidPatterns, ANotchedPrismWithAFaceTurnedInAPlaceBetweenIsFaulty) {
  constexpr double a = 0.002, inner = 0.045;
  Application app;
  Document& doc = *app.NewPart();
  Disc(doc);
  ASSERT_NE(NotchTheRim(doc, a, inner, kSlots, false).second, nullptr);
  EXPECT_TRUE(CheckOneValidSolid(doc).empty());
  Body& body = doc.SolidState()->stages.back().body;
  ASSERT_TRUE(body.distinct);
  ASSERT_TRUE(body.distinct->solid.IsSame(body.solid));
  // A face of the notch halfway round, which no shape checked repeats.
  const double step = 2 * kPi / kSlots;
  std::optional<TopoDS_Shape> between;
  for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More() && !between; e.Next()) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(e.Current(), props);
    const gp_Pnt c = props.CentreOfMass();
    const double angle = std::atan2(c.Y(), c.X());
    if (std::hypot(c.X(), c.Y()) > 0.8 * kRadius * 1000 && std::abs(std::abs(angle) - kSlots / 2 * step) < step / 4)
      between = e.Current();
  }
  ASSERT_TRUE(between);
  for (TopExp_Explorer e(body.distinct->shapes, TopAbs_FACE); e.More(); e.Next())
    ASSERT_FALSE(e.Current().IsSame(*between));
  body.solid = WithFaceTurned(body.solid, *between);
  body.distinct->solid = body.solid;
  doc.SolidState()->outputs = BodyOutputs{};
  EXPECT_FALSE(CheckOneValidSolid(doc).empty());
}

// The prism of a notched outline with holes inside it (a bore drawn in the
// blank, a bore and keyway cut after the notches, a hub joined through the
// core) is checked in its places and, on each end face, in its holes inside
// a circle through the material: an edge of a hole that leaves its end
// face's plane, where only that face holds it so, is still found, as the
// kernel's whole check finds it. A hole reaching past that circle leaves the
// solid to be checked whole.
TEST(SolidPatterns, ANotchedPrismsHolesAreCheckedWhereItsEndFacesHoldThem) {
  constexpr double a = 0.002, notchInner = 0.045, bore = 0.01, keyHalf = 0.002, keyOuter = 0.012;
  const double face = kThickness / 2;
  auto boreAndKeyway = [&](Document& doc) {
    ASSERT_NE(CutThroughAll(doc, [&] { doc.CreateCircle(0, 0, 0, bore, 0, 0); }), nullptr);
    ASSERT_NE(CutThroughAll(doc, [&] { Rectangle(doc, 0, -keyHalf, keyOuter, keyHalf); }), nullptr);
  };
  struct Case {
    const char* name;
    std::function<void(Document&)> build;
    bool inPlaces;
  };
  const Case cases[] = {
      {"a bore in the blank",
       [&](Document& doc) {
         Disc(doc, [&] { doc.CreateCircle(0, 0, 0, bore, 0, 0); });
         ASSERT_NE(NotchTheRim(doc, a, notchInner, kSlots, false).second, nullptr);
       },
       true},
      {"a bore and keyway cut after the notches",
       [&](Document& doc) {
         Disc(doc);
         ASSERT_NE(NotchTheRim(doc, a, notchInner, kSlots, false).second, nullptr);
         boreAndKeyway(doc);
       },
       true},
      {"a hub joined through the core",
       [&](Document& doc) {
         Disc(doc);
         ASSERT_NE(NotchTheRim(doc, a, notchInner, kSlots, false).second, nullptr);
         doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
         doc.InsertSketch();
         doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
         Rectangle(doc, bore, -face, 0.02, -face - 0.02);
         ASSERT_NE(doc.FeatureRevolve(2 * kPi, false, 0, 0), nullptr);
         boreAndKeyway(doc);
       },
       true},
      // The notches' floor is at 45 mm, the circle through the material at
      // 43.75 mm.
      {"a hole reaching past the circle through the material",
       [&](Document& doc) {
         Disc(doc, [&] { doc.CreateCircle(0.042, 0, 0, 0.044, 0, 0); });
         ASSERT_NE(NotchTheRim(doc, a, notchInner, kSlots, false).second, nullptr);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = *app.NewPart();
    c.build(doc);
    ASSERT_TRUE(CheckOneValidSolid(doc).empty());
    Body& body = doc.SolidState()->stages.back().body;
    ASSERT_EQ(body.distinct && body.distinct->solid.IsSame(body.solid), c.inPlaces);
    if (!c.inPlaces) continue;
    // An end face's hole: a wire of the face holding the outline, the
    // notches' many edges, other than the outline.
    std::optional<std::pair<TopoDS_Face, TopoDS_Edge>> hole;
    for (TopExp_Explorer f(body.solid, TopAbs_FACE); f.More() && !hole; f.Next()) {
      const TopoDS_Face& end = TopoDS::Face(f.Current());
      if (BRepAdaptor_Surface(end).GetType() != GeomAbs_Plane) continue;
      std::vector<TopoDS_Wire> wires;
      for (TopExp_Explorer w(end, TopAbs_WIRE); w.More(); w.Next()) wires.push_back(TopoDS::Wire(w.Current()));
      auto edges = [](const TopoDS_Wire& w) {
        int n = 0;
        for (TopExp_Explorer e(w, TopAbs_EDGE); e.More(); e.Next()) ++n;
        return n;
      };
      if (wires.size() < 2 || std::none_of(wires.begin(), wires.end(), [&](const auto& w) { return edges(w) > kSlots; }))
        continue;
      for (const TopoDS_Wire& w : wires)
        if (edges(w) <= kSlots) hole = std::pair{end, TopoDS::Edge(TopExp_Explorer(w, TopAbs_EDGE).Current())};
    }
    ASSERT_TRUE(hole);
    const auto& [end, edge] = *hole;
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) onEnd = BRep_Tool::CurveOnSurface(edge, end, first, last);
    ASSERT_FALSE(onEnd.IsNull());
    const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(onEnd->Translated(gp_Vec2d(1, 0)));
    BRep_Builder().UpdateEdge(edge, moved, end, BRep_Tool::Tolerance(edge));
    doc.SolidState()->outputs = BodyOutputs{};
    EXPECT_FALSE(BRepCheck_Analyzer(body.solid).IsValid());
    EXPECT_FALSE(CheckOneValidSolid(doc).empty());
  }
}

// The shell of a body checked in its places is still checked whole for
// closing: one that lacks a face, or that holds a second body's faces apart
// from the first's, each piece closed on its own, is not closed.
TEST(SolidPatterns, ANotchedPrismLackingAFaceOrHeldWithAnotherIsNotClosed) {
  Application app;
  Document& doc = *app.NewPart();
  Disc(doc);
  ASSERT_NE(NotchTheRim(doc, 0.002, 0.045, kSlots, false).second, nullptr);
  EXPECT_TRUE(ValidateSolid(doc).closed);
  Body& body = doc.SolidState()->stages.back().body;
  ASSERT_TRUE(body.distinct);
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(body.solid, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
  std::vector<TopoDS_Shape> lacking = faces;
  lacking.erase(lacking.begin() + static_cast<long>(faces.size() / 2));
  std::vector<TopoDS_Shape> apart = faces;
  gp_Trsf away;
  away.SetTranslation(gp_Vec(0, 0, 10 * kThickness * 1000));
  for (const TopoDS_Shape& face : faces) apart.push_back(face.Moved(TopLoc_Location(away)));
  for (const auto& [name, shell] : {std::pair{"lacking a face", lacking}, std::pair{"apart", apart}}) {
    SCOPED_TRACE(name);
    body.solid = SolidOfFaces(shell);
    body.distinct->solid = body.solid;
    doc.SolidState()->outputs = BodyOutputs{};
    EXPECT_FALSE(ValidateSolid(doc).closed);
    EXPECT_FALSE(CheckOneValidSolid(doc).empty());
  }
}

// A ring revolved from a rectangle about the sketch's centre line, and a
// linear pattern of holes in a plate.
TEST_F(Solids, RevolveAndLinearPatternGiveTheirVolumes) {
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
  Rectangle(doc, 0.01, 0, 0.02, 0.03);
  ASSERT_NE(doc.FeatureRevolve(2 * kPi, false, 0, 0), nullptr);
  ExpectVolume(CheckSolid(doc), kPi * (0.02 * 0.02 - 0.01 * 0.01) * 0.03);

  Application other;
  Document& plate = *other.NewPart();
  plate.SelectByID("Plane1", "PLANE", 0, 0, 0);
  plate.InsertSketch();
  Rectangle(plate, 0, 0, 0.1, 0.02);
  plate.FeatureExtrusion(true, false, false, 0, 0, 0.005, 0, false, false, false, false, 0, 0, false, false);
  plate.SelectByID("Plane1", "PLANE", 0, 0, 0);
  plate.InsertSketch();
  plate.CreateCircle(0.01, 0.01, 0, 0.013, 0.01, 0);
  Feature* hole =
      plate.FeatureCut3(true, false, false, 1, 0, 0, 0, false, false, false, false, 0, 0, false, false, false);
  plate.InsertSketch();
  SketchSegment* direction = plate.CreateLine(0, 0, 0, 0.1, 0, 0);
  plate.InsertSketch();
  plate.ClearSelection2(true);
  plate.SelectEntity(*hole, false, 0);
  plate.SelectEntity(*direction, true, 0);
  ASSERT_NE(plate.GetFeatureManager().FeatureLinearPattern(4, 0.02, 1, 0, false, false, "NULL", "NULL", true), nullptr);
  ExpectVolume(CheckSolid(plate), (0.1 * 0.02 - 4 * kPi * 0.003 * 0.003) * 0.005);
}

TEST_F(Solids, StepReadsBackWithTheSameVolumeAndStlHoldsTheMesh) {
  Disc(doc);
  ASSERT_NE(PatternSlot(doc, *Slot(doc, 1, 0)), nullptr);
  const SolidCheck check = CheckSolid(doc);
  const auto folder = std::filesystem::temp_directory_path() / ("rovindel-solid-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  const auto step = folder / "disc.step";
  {
    // The kernel's file is made beside the STEP file, never in the system's
    // temporary folder, where a killed run would leave it.
    const auto systemTemporaries = folder / "tmp";
    std::filesystem::create_directories(systemTemporaries);
    const testing::ScopedEnvironment tmpdir("TMPDIR", systemTemporaries.c_str());
    SaveStep(doc, step, "Slotted disc");
    EXPECT_TRUE(std::filesystem::is_empty(systemTemporaries));
    std::filesystem::remove(systemTemporaries);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a temporary left beside it";
  }
  try {
    SaveStep(doc, folder / "missing" / "disc.step", "Slotted disc");
    ADD_FAILURE() << "a STEP file was written into a folder that is not there";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
    // The message names the file, and so its folder, and the system's reason.
    EXPECT_NE(e.description().find((folder / "missing" / "disc.step").string()), std::string::npos) << e.description();
    EXPECT_NE(e.description().find("No such file or directory"), std::string::npos) << e.description();
  }
  const std::string text = ReadWhole(step);
  EXPECT_NE(text.find("AUTOMOTIVE_DESIGN"), std::string::npos);  // AP214
  EXPECT_NE(text.find("'Slotted disc'"), std::string::npos) << text.substr(text.find("PRODUCT("), 200);
  EXPECT_NE(text.find(".MILLI."), std::string::npos);
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  GProp_GProps props;
  BRepGProp::VolumeProperties(reader.OneShape(), props);
  EXPECT_NEAR(props.Mass() * 1e-9, check.volume, check.volume * 1e-6);

  const auto stl = folder / "disc.stl";
  SaveStl(doc, stl);
  const std::string bytes = ReadWhole(stl);
  ASSERT_GE(bytes.size(), 84u);
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  EXPECT_EQ(bytes.size(), 84u + 50u * count);
  EXPECT_GT(count, 100u);
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  for (std::uint32_t t = 0; t < count; ++t)
    for (int v = 0; v < 3; ++v)
      for (int k = 0; k < 3; ++k) {
        float x = 0;
        std::memcpy(&x, bytes.data() + 84 + 50 * t + 12 + 12 * v + 4 * k, 4);
        lo[k] = std::min(lo[k], x);
        hi[k] = std::max(hi[k], x);
      }
  EXPECT_NEAR(hi[2] - lo[2], kThickness * 1000, 1e-3);
  EXPECT_NEAR(hi[0], kRadius * 1000, 0.05 + 1e-3);  // within the deflection
  std::filesystem::remove_all(folder);
}

// The translator's settings are the process's: saves made at once from
// several threads, and again after them, each write their own whole file.
TEST_F(Solids, StepSavesAtOnceFromSeveralThreadsEachWriteTheirWholePart) {
  Disc(doc);
  ASSERT_NE(PatternSlot(doc, *Slot(doc, 1, 0)), nullptr);
  const double volume = CheckSolid(doc).volume;
  const auto folder = std::filesystem::temp_directory_path() / ("rovindel-threads-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  constexpr int kSaves = 4;
  auto path = [&](int i) { return folder / ("disc" + std::to_string(i) + ".step"); };
  {
    std::vector<std::jthread> savers;
    for (int i = 0; i < kSaves; ++i)
      savers.emplace_back([&, i] { SaveStep(doc, path(i), "Disc " + std::to_string(i)); });
  }
  SaveStep(doc, path(kSaves), "Disc " + std::to_string(kSaves));
  for (int i = 0; i <= kSaves; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(ReadWhole(path(i)).find("'Disc " + std::to_string(i) + "'"), std::string::npos);
    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path(i).c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    GProp_GProps props;
    BRepGProp::VolumeProperties(reader.OneShape(), props);
    EXPECT_NEAR(props.Mass() * 1e-9, volume, volume * 1e-6);
  }
  std::filesystem::remove_all(folder);
}

// Two components of one part, the second turned so that the disc's axis
// lies along x and moved 0.2 m along it: one STEP holds the assembly, read
// back as two solids where the components were placed, the part once.
TEST_F(Solids, AssemblyStepHoldsItsComponentsPlaced) {
  Disc(doc);
  ASSERT_NE(PatternSlot(doc, *Slot(doc, 1, 0)), nullptr);
  const double volume = CheckSolid(doc).volume;
  const std::vector<PlacedPart> components{
      {&doc, "Slotted disc", Frame{}},
      {&doc, "Slotted disc", Frame{{0.2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
  };
  const auto folder = std::filesystem::temp_directory_path() / ("rovindel-assembly-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto step = folder / "pair.step";
  SaveAssemblyStep(components, step, "Disc pair");
  const std::string text = ReadWhole(step);
  EXPECT_NE(text.find("'Disc pair'"), std::string::npos);
  EXPECT_NE(text.find("'Slotted disc'"), std::string::npos);
  EXPECT_NE(text.find("NEXT_ASSEMBLY_USAGE_OCCURRENCE"), std::string::npos);

  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  std::vector<Bnd_Box> boxes;
  for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next()) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(e.Current(), props);
    EXPECT_NEAR(props.Mass() * 1e-9, volume, volume * 1e-6);
    boxes.emplace_back();
    BRepBndLib::AddOptimal(e.Current(), boxes.back(), Standard_False, Standard_False);
  }
  ASSERT_EQ(boxes.size(), 2u);
  std::sort(boxes.begin(), boxes.end(), [](const Bnd_Box& a, const Bnd_Box& b) {
    return a.CornerMin().X() < b.CornerMin().X();
  });
  auto expectBox = [](const Bnd_Box& box, gp_Pnt lo, gp_Pnt hi) {
    EXPECT_TRUE(box.CornerMin().IsEqual(lo, 1e-6)) << box.CornerMin().X() << " " << box.CornerMin().Y() << " "
                                                   << box.CornerMin().Z();
    EXPECT_TRUE(box.CornerMax().IsEqual(hi, 1e-6)) << box.CornerMax().X() << " " << box.CornerMax().Y() << " "
                                                   << box.CornerMax().Z();
  };
  expectBox(boxes[0], {-50, -50, -10}, {50, 50, 10});
  expectBox(boxes[1], {190, -50, -50}, {210, 50, 50});

  // A component whose part has no body writes nothing.
  Document& empty = *app.NewPart();
  EXPECT_EQ(ErrorNumber([&] { SaveAssemblyStep({{&empty, "Empty", Frame{}}}, folder / "none.step", "x"); }), 91);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.step"));
  std::filesystem::remove_all(folder);
}

TEST_F(Solids, PartWithoutBodyHasNothingToSave) {
  EXPECT_EQ(CheckSolid(doc).solids, 0);
  EXPECT_FALSE(CheckPartSolid(doc).empty());
  EXPECT_EQ(ErrorNumber([&] { SaveStep(doc, "never.step", "x"); }), 91);
  EXPECT_FALSE(std::filesystem::exists("never.step"));
}

// A body that came apart, or that the kernel finds faulty, is named as
// such, and the quick check agrees with the whole one.
TEST_F(Solids, ABodyThatIsNotOneValidSolidIsNamedByTheQuickCheck) {
  Disc(doc);
  EXPECT_TRUE(CheckOneValidSolid(doc).empty());
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(3 * kRadius, 0, 0, 4 * kRadius, 0, 0);
  ASSERT_NE(doc.FeatureExtrusion(true, false, false, 6, 0, kThickness, 0, false, false, false, false, 0, 0, false, false),
            nullptr);
  EXPECT_EQ(CheckOneValidSolid(doc), std::vector<std::string>{"the body is 2 solids, not one"});
  EXPECT_EQ(CheckPartSolid(doc).front(), "the body is 2 solids, not one");

  Document& turned = *app.NewPart();
  Disc(turned);
  testing::TurnAFaceOfTheBody(turned);
  EXPECT_EQ(CheckOneValidSolid(turned), std::vector<std::string>{"the body fails the kernel's check"});
}

// No STEP file without a solid in it: a body that holds none is refused by
// the writer itself, before anything is written, and an earlier file stays.
TEST_F(Solids, TheStepWriterRefusesABodyThatHoldsNoSolid) {
  const testing::TempDir dir;
  const std::filesystem::path file = dir / "part.step";
  Disc(doc);
  SaveStep(doc, file, "part");
  const std::string earlier = ReadWhole(file);
  testing::EmptyTheBody(doc);
  EXPECT_EQ(ErrorNumber([&] { SaveStep(doc, file, "part"); }), 91);
  EXPECT_EQ(ErrorNumber([&] { SaveAssemblyStep({{&doc, "part", Frame{}}}, dir / "set.step", "set"); }), 91);
  EXPECT_EQ(ReadWhole(file), earlier);
  EXPECT_FALSE(std::filesystem::exists(dir / "set.step"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace rovindel::cad
