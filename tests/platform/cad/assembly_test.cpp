// Assembly documents: part files inserted as components, placed by mates on
// their planes and axes, saved and opened with their parts, checked, and
// written as one STEP assembly. Two stand-in cylinders take the worm set's
// places: a wheel whose mid-plane is its front plane, and a worm along z.
#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

constexpr double kWheelRadius = 0.04;
constexpr double kWheelWidth = 0.012;
constexpr double kWormRadius = 0.01;
constexpr double kWormLength = 0.06;
// The wheel and worm touch: the centre distance is the sum of the radii.
constexpr double kCentreDistance = kWheelRadius + kWormRadius;
constexpr double kStartAngle = 0.7;
constexpr double kTight = 1e-9;

// A cylinder about the part's z axis, its front plane the mid-plane, with
// "Axis1" where the top and right planes meet.
void SaveCylinder(Application& app, const std::filesystem::path& path, double radius, double length) {
  Document& part = *app.NewPart();
  part.SelectByID("Plane1", "PLANE", 0, 0, 0);
  part.InsertSketch();
  part.CreateCircleByRadius(0, 0, 0, radius);
  part.InsertSketch();
  ASSERT_NE(part.FeatureExtrusion(true, false, false, 6, 0, length, 0, false, false, false, false, 0, 0, false, false),
            nullptr);
  part.SelectByID("Plane2", "PLANE", 0, 0, 0);
  part.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(part.InsertAxis());
  part.SaveAs(path);
  app.CloseDoc(&part);
}

int ErrorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

std::string ErrorText(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.description();
  }
  return "";
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One mate between two named entities.
Mate* MateOf(Document& a, const std::string& first, const char* firstType, const std::string& second,
             const char* secondType, int kind, int alignment, bool flip, double distance, double angle,
             bool positioningOnly = false, double teeth = 1, double threads = 1) {
  a.ClearSelection2(true);
  EXPECT_TRUE(a.Extension().SelectByID2(first, firstType, 0, 0, 0, false, 0)) << first;
  EXPECT_TRUE(a.Extension().SelectByID2(second, secondType, 0, 0, 0, true, 0)) << second;
  int status = 0;
  Mate* mate = a.AddMate3(kind, alignment, flip, distance, 0, 0, teeth, threads, angle, 0, 0, status, positioningOnly);
  a.ClearSelection2(true);
  return mate;
}

class Assembly : public ::testing::Test {
 protected:
  Assembly() {
    SaveCylinder(app, dir / "wheel.json", kWheelRadius, kWheelWidth);
    SaveCylinder(app, dir / "worm.json", kWormRadius, kWormLength);
  }

  // The worm set's mates on the stand-ins: the wheel's axis in the front
  // plane, its mid-plane on the right plane, a centre distance above the
  // top plane; the worm's axis where the top and right planes meet; the
  // wheel's turn, and the worm's start angle, set once; a gear mate.
  Document& MatedSet(bool leftHand) {
    Document& a = *app.NewAssembly();
    a.SaveAs(dir / "worm-wheel.json");
    a.AddComponent4(dir / "wheel.json", kDefaultConfiguration, 0, 0.1, 0);
    a.Extension().SelectByID2("wheel-1@worm-wheel", "COMPONENT", 0, 0, 0, false, 0);
    a.UnfixComponent();
    a.AddComponent4(dir / "worm.json", kDefaultConfiguration, 0, 0, 0);
    a.Extension().SelectByID2("worm-1@worm-wheel", "COMPONENT", 0, 0, 0, false, 0);
    a.UnfixComponent();
    const std::string g = "@wheel-1@worm-wheel", w = "@worm-1@worm-wheel";
    MateOf(a, "Axis1" + g, "AXIS", "Plane1", "PLANE", 0, 0, false, 0, 0);
    MateOf(a, "Plane1" + g, "PLANE", "Plane3", "PLANE", 0, 0, false, 0, 0);
    MateOf(a, "Axis1" + g, "AXIS", "Plane2", "PLANE", 5, 1, false, kCentreDistance, 0);
    MateOf(a, "Plane1" + w, "PLANE", "Plane1", "PLANE", 0, 0, false, 0, 0);
    MateOf(a, "Axis1" + w, "AXIS", "Plane3", "PLANE", 0, 0, false, 0, 0);
    MateOf(a, "Axis1" + w, "AXIS", "Plane2", "PLANE", 0, 0, false, 0, 0);
    MateOf(a, "Plane3" + g, "PLANE", "Plane1", "PLANE", 0, 1, false, 0, 0, true);
    MateOf(a, "Plane2" + w, "PLANE", "Plane3", "PLANE", 0, 0, false, 0, 0, true);
    MateOf(a, "Plane2" + w, "PLANE", "Plane3", "PLANE", 6, 0, leftHand, 0, kStartAngle, true);
    MateOf(a, "Axis1" + g, "AXIS", "Axis1" + w, "AXIS", 10, -1, leftHand, 0, 0, false, 40, 2);
    return a;
  }

  static Line3 AxisOf(const Document& a, const char* component) {
    const Component& c = *a.ComponentByName(component);
    const Line3 axis = *c.Part().FeatureByName("Axis1")->axis;
    return {PlacePoint(c.placement, axis.origin), PlaceDirection(c.placement, axis.direction)};
  }

  testing::TempDir dir;
  Application app;
};

TEST_F(Assembly, MatesPlaceTheWheelAcrossTheWormAtTheCentreDistance) {
  for (const bool leftHand : {false, true}) {
    SCOPED_TRACE(leftHand ? "left hand" : "right hand");
    const Document& a = MatedSet(leftHand);
    EXPECT_TRUE(CheckDocument(a).empty()) << CheckDocument(a).front();
    const Line3 wheel = AxisOf(a, "wheel-1"), worm = AxisOf(a, "worm-1");
    // Crossing square, the common perpendicular as long as the centre
    // distance.
    EXPECT_NEAR(Dot(wheel.direction, worm.direction), 0, kTight);
    const Vec3 across = Cross(wheel.direction, worm.direction);
    EXPECT_NEAR(std::abs(Dot(wheel.origin - worm.origin, across)) / Length(across), kCentreDistance, kTight);
    // The wheel's mid-plane holds the worm's axis.
    const Component& wheelPart = *a.ComponentByName("wheel-1");
    const Frame mid = *wheelPart.Part().FeatureByName("Plane1")->plane;
    const Vec3 midNormal = PlaceDirection(wheelPart.placement, mid.n);
    EXPECT_NEAR(Dot(midNormal, worm.direction), 0, kTight);
    EXPECT_NEAR(Dot(worm.origin - PlacePoint(wheelPart.placement, mid.origin), midNormal), 0, kTight);
    // The worm is turned to its start angle about its axis, the other way
    // for a left hand: its top plane's normal against the right plane's.
    const Component& wormPart = *a.ComponentByName("worm-1");
    const Vec3 top = PlaceDirection(wormPart.placement, {0, 1, 0});
    EXPECT_NEAR(Dot(top, {1, 0, 0}), std::cos(kStartAngle), kTight);
    EXPECT_NEAR(Dot(Cross(top, {1, 0, 0}), worm.direction), (leftHand ? -1 : 1) * std::sin(kStartAngle), kTight);
    // The gear mate moves nothing and keeps teeth : threads and the sense.
    const Mate& gear = *a.Mates().back();
    EXPECT_EQ(gear.name, "GearMate1");
    EXPECT_EQ(gear.ratioNumerator, 40);
    EXPECT_EQ(gear.ratioDenominator, 2);
    EXPECT_EQ(gear.reversed, leftHand);
    EXPECT_EQ(a.Mates().size(), 10u);
    app.CloseDoc(const_cast<Document*>(&a));
  }
}

TEST_F(Assembly, MateItCannotSatisfyFailsNamingItAndMovesNothing) {
  Document& a = MatedSet(false);
  const Frame before = a.ComponentByName("wheel-1")->placement;
  const size_t mates = a.Mates().size();
  // The wheel's mid-plane is already on the right plane: it cannot lie on
  // the front plane too.
  a.Extension().SelectByID2("Plane1@wheel-1@worm-wheel", "PLANE", 0, 0, 0, false, 0);
  a.Extension().SelectByID2("Plane1", "PLANE", 0, 0, 0, true, 0);
  int status = 0;
  const std::string why = ErrorText([&] { a.AddMate3(0, 0, false, 0, 0, 0, 1, 1, 0, 0, 0, status, false); });
  EXPECT_NE(why.find("Coincident8"), std::string::npos) << why;
  EXPECT_NE(why.find("conflicts with"), std::string::npos) << why;
  EXPECT_EQ(ErrorNumber([&] { a.AddMate3(0, 0, false, 0, 0, 0, 1, 1, 0, 0, 0, status, false); }), 5);
  EXPECT_EQ(a.ComponentByName("wheel-1")->placement.origin, before.origin);
  EXPECT_EQ(a.Mates().size(), mates);

  // A fixed component is never moved.
  a.ClearSelection2(true);
  a.Extension().SelectByID2("worm-1", "COMPONENT", 0, 0, 0, false, 0);
  a.FixComponent();
  a.ClearSelection2(true);
  a.Extension().SelectByID2("Plane1", "PLANE", 0, 0, 0, false, 0);
  a.Extension().SelectByID2("Plane2@worm-1", "PLANE", 0, 0, 0, true, 0);
  EXPECT_NE(ErrorText([&] { a.AddMate(6, 0, false, 0, 1.0); }).find("free to move"), std::string::npos);
  a.ClearSelection2(true);

  // A gear mate couples two components' axes by a ratio of two positive
  // numbers, or is refused.
  struct GearCase {
    const char* second;
    const char* type;
    double numerator;
  };
  for (const GearCase& c : {GearCase{"Axis1@worm-1", "AXIS", 0}, GearCase{"Plane1@worm-1", "PLANE", 40},
                            GearCase{"Plane1", "PLANE", 40}, GearCase{"Axis1@wheel-1", "AXIS", 40}}) {
    a.Extension().SelectByID2("Axis1@wheel-1", "AXIS", 0, 0, 0, false, 0);
    a.Extension().SelectByID2(c.second, c.type, 0, 0, 0, true, 0);
    EXPECT_EQ(ErrorNumber([&] { a.AddMate3(10, -1, false, 0, 0, 0, c.numerator, 2, 0, 0, 0, status, false); }), 5)
        << c.second << " " << c.numerator;
    a.ClearSelection2(true);
  }
  EXPECT_EQ(a.Mates().size(), mates);
  EXPECT_TRUE(CheckDocument(a).empty());
}

TEST_F(Assembly, SavedAndOpenedItHasTheSameComponentsPlacementsAndMates) {
  Document& a = MatedSet(true);
  a.SaveAs(dir / "worm-wheel.json");
  // Part files are named relative to the assembly, so the three files move
  // together.
  const auto saved = nlohmann::json::parse(ReadWhole(dir / "worm-wheel.json"));
  EXPECT_EQ(saved["components"][0]["file"], "wheel.json");
  testing::TempDir elsewhere;
  for (const char* file : {"worm-wheel.json", "wheel.json", "worm.json"})
    std::filesystem::copy_file(dir / file, elsewhere / file);

  const auto b = LoadDocument(elsewhere / "worm-wheel.json");
  EXPECT_TRUE(CheckDocument(*b).empty());
  ASSERT_EQ(b->Components().size(), a.Components().size());
  for (size_t i = 0; i < a.Components().size(); ++i) {
    const Component &was = *a.Components()[i], &is = *b->Components()[i];
    EXPECT_EQ(is.Name(), was.Name());
    EXPECT_EQ(is.File(), elsewhere / was.File().filename());
    EXPECT_EQ(is.Configuration(), kDefaultConfiguration);
    EXPECT_EQ(is.fixed, was.fixed);
    for (const auto& [p, q] : {std::pair{is.placement.origin, was.placement.origin}, {is.placement.u, was.placement.u},
                               {is.placement.v, was.placement.v}, {is.placement.n, was.placement.n}})
      EXPECT_NEAR(Distance(p, q), 0, kTight) << was.Name();
    EXPECT_NEAR(CheckSolid(is.Part()).volume, CheckSolid(was.Part()).volume, 1e-12);
  }
  ASSERT_EQ(b->Mates().size(), a.Mates().size());
  for (size_t i = 0; i < a.Mates().size(); ++i) {
    const Mate &was = *a.Mates()[i], &is = *b->Mates()[i];
    SCOPED_TRACE(was.name);
    EXPECT_EQ(is.name, was.name);
    EXPECT_EQ(is.kind, was.kind);
    EXPECT_EQ(MateEntityName(*b, is.first), MateEntityName(a, was.first));
    EXPECT_EQ(MateEntityName(*b, is.second), MateEntityName(a, was.second));
    EXPECT_EQ(is.distance, was.distance);
    EXPECT_EQ(is.angle, was.angle);
    EXPECT_EQ(is.flip, was.flip);
    EXPECT_EQ(is.positioningOnly, was.positioningOnly);
    EXPECT_EQ(is.ratioNumerator, was.ratioNumerator);
    EXPECT_EQ(is.ratioDenominator, was.ratioDenominator);
    EXPECT_EQ(is.reversed, was.reversed);
  }
  EXPECT_EQ(MateEntityName(*b, b->Mates().back()->first), "Axis1@wheel-1@worm-wheel");
}

TEST_F(Assembly, MissingOrChangedPartFileIsNamedWhenOpened) {
  Document& a = MatedSet(false);
  a.SaveAs(dir / "worm-wheel.json");
  const std::string wheel = ReadWhole(dir / "wheel.json");

  std::filesystem::remove(dir / "worm.json");
  const auto open = [&] { LoadDocument(dir / "worm-wheel.json"); };
  EXPECT_EQ(ErrorNumber(open), 53);
  EXPECT_NE(ErrorText(open).find((dir / "worm.json").string()), std::string::npos) << ErrorText(open);
  EXPECT_NE(ErrorText(open).find("worm-1"), std::string::npos) << ErrorText(open);

  // The wheel lost the axis the first mate joins since the assembly was saved.
  SaveCylinder(app, dir / "worm.json", kWormRadius, kWormLength);
  auto part = nlohmann::json::parse(wheel);
  auto& features = part["features"];
  features.erase(std::find_if(features.begin(), features.end(), [](const auto& f) { return f["name"] == "Axis1"; }));
  std::ofstream(dir / "wheel.json") << part.dump();
  EXPECT_EQ(ErrorNumber(open), 321);
  EXPECT_NE(ErrorText(open).find("Coincident1 refers to Axis1@wheel-1"), std::string::npos) << ErrorText(open);
}

TEST_F(Assembly, CheckerRefusesAMateToAnEntityThatIsGone) {
  Document& a = MatedSet(false);
  ASSERT_TRUE(CheckDocument(a).empty());
  // A placement moved behind the mates' back no longer satisfies them.
  Component& wheel = *a.ComponentByName("wheel-1");
  wheel.placement.origin.y += 0.001;
  const auto moved = CheckDocument(a);
  EXPECT_NE(std::find(moved.begin(), moved.end(), "Distance1 does not hold"), moved.end());
  wheel.placement.origin.y -= 0.001;
  // The worm deleted under its mates.
  auto& components = a.MutableComponents();
  components.erase(std::find_if(components.begin(), components.end(),
                                [](const auto& c) { return c->Name() == "worm-1"; }));
  const auto problems = CheckDocument(a);
  EXPECT_NE(std::find(problems.begin(), problems.end(), "Coincident3: it refers to an entity that is gone"),
            problems.end());
  EXPECT_NE(std::find(problems.begin(), problems.end(), "GearMate1: it refers to an entity that is gone"),
            problems.end());
}

// The assembly as one STEP file: one product per part, and read back two
// solids of the parts' volumes where the mates put them.
TEST_F(Assembly, StepHoldsOneProductPerPartAtItsPlace) {
  const Document& a = MatedSet(false);
  const auto step = dir / "worm-wheel.step";
  SaveAssemblyStep(PlacedParts(a), step, "worm-wheel");
  const std::string text = ReadWhole(step);
  size_t products = 0;
  for (size_t at = text.find("PRODUCT('"); at != std::string::npos; at = text.find("PRODUCT('", at + 1)) ++products;
  EXPECT_EQ(products, 3u);
  for (const char* name : {"'worm-wheel'", "'wheel'", "'worm'"}) EXPECT_NE(text.find(name), std::string::npos) << name;

  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  struct Expected {
    double volume;
    gp_Pnt lo, hi;  // millimetres
  };
  const double mm = 1000;
  const Expected wheel{std::numbers::pi * kWheelRadius * kWheelRadius * kWheelWidth,
                       {-kWheelWidth / 2 * mm, (kCentreDistance - kWheelRadius) * mm, -kWheelRadius * mm},
                       {kWheelWidth / 2 * mm, (kCentreDistance + kWheelRadius) * mm, kWheelRadius * mm}};
  const Expected worm{std::numbers::pi * kWormRadius * kWormRadius * kWormLength,
                      {-kWormRadius * mm, -kWormRadius * mm, -kWormLength / 2 * mm},
                      {kWormRadius * mm, kWormRadius * mm, kWormLength / 2 * mm}};
  int solids = 0;
  for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next(), ++solids) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(e.Current(), props);
    Bnd_Box box;
    BRepBndLib::AddOptimal(e.Current(), box, Standard_False, Standard_False);
    const Expected& x = props.Mass() * 1e-9 > worm.volume * 2 ? wheel : worm;
    EXPECT_NEAR(props.Mass() * 1e-9, x.volume, x.volume * 1e-6);
    EXPECT_TRUE(box.CornerMin().IsEqual(x.lo, 1e-3)) << box.CornerMin().X() << " " << box.CornerMin().Y() << " "
                                                     << box.CornerMin().Z();
    EXPECT_TRUE(box.CornerMax().IsEqual(x.hi, 1e-3)) << box.CornerMax().X() << " " << box.CornerMax().Y() << " "
                                                     << box.CornerMax().Z();
  }
  EXPECT_EQ(solids, 2);
}

}  // namespace
}  // namespace rovindel::cad
