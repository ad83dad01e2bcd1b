// The worm set's assembly over two stand-in parts saved in this run: a wheel
// (a disc whose front plane is its mid-plane) and a worm (a rod along z),
// each with its axis on z. The mates put the wheel across the worm at the
// design's centre distance, the worm at its start angle, and couple them
// teeth : threads; the files are named from the design.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "builders/bevel_worm/worm_assembly.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kWheelRadius = 40, kWheelWidth = 12, kWormRadius = 10, kWormLength = 60;  // millimetres
constexpr double kMillimetresPerMetre = 1000;
constexpr double kTight = 1e-9;

// A cylinder about the part's z axis, mid-plane on the front plane, with
// the first axis where the top and right planes meet; named as the host of
// the application's language names.
cad::Document& Cylinder(cad::Application& cad, const std::vector<std::string>& planes, double radius, double length) {
  cad::Document& part = *cad.NewPart();
  part.SelectByID(planes[0], "PLANE", 0, 0, 0);
  part.InsertSketch();
  part.CreateCircleByRadius(0, 0, 0, radius / kMillimetresPerMetre);
  part.InsertSketch();
  part.FeatureExtrusion(true, false, false, 6, 0, length / kMillimetresPerMetre, 0, false, false, false, false, 0, 0,
                        false, false);
  part.SelectByID(planes[1], "PLANE", 0, 0, 0);
  part.AndSelectByID(planes[2], "PLANE", 0, 0, 0);
  part.InsertAxis();
  return part;
}

struct Case {
  const char* name;
  cad::Language language;
  std::vector<std::string> planes;
  std::string axis;  // the host's first axis
  int hand;
};

class WormAssembly : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    t.cad().SetHostLanguage(c.language);
    Program& p = *t;
    p.referenceNames = {c.planes[0], c.planes[1], c.planes[2]};
    p.hostNames.strHostAxis1 = c.axis;
    p.design.units.UnitsPerMeter = kMillimetresPerMetre;
    WormDesign& w = p.design.worm;
    w.WormGearNumberOfTeeth = 40;
    w.iGearThread = 2;
    w.iWormDirection = static_cast<int16_t>(c.hand);
    w.WormCenterDistance = kWheelRadius + kWormRadius;
    w.WormLength = kWormLength;
    w.WormGearLead = 6;
    w.WormLead = 12;
  }

  testing::TestProgram t;
  testing::TempDir dir;
};

TEST_P(WormAssembly, PlacesTheSetSavedThisRunAndNamesItsFilesFromTheDesign) {
  const Case& c = GetParam();
  const WormSetNames names = NamesOfWormSet(t->design.worm);
  const std::string hand = c.hand < 0 ? "LH" : "RH";
  EXPECT_EQ(names.worm, "Worm-40x2-" + hand);
  EXPECT_EQ(names.assembly, names.worm + "-" + names.gear);
  const std::filesystem::path folder = WormSetFolder(*t, dir.path());
  SavedWormSet saved;
  saved.worm = SaveWormSetMember(Cylinder(t.cad(), c.planes, kWormRadius, kWormLength), folder, names.worm);
  saved.gear = SaveWormSetMember(Cylinder(t.cad(), c.planes, kWheelRadius, kWheelWidth), folder, names.gear);

  cad::Document* made = CreateWormAssembly(*t, saved, folder);
  ASSERT_NE(made, nullptr);
  const cad::Document& a = *made;
  EXPECT_EQ(t.cad().ActiveDoc(), made);
  EXPECT_TRUE(cad::CheckDocument(a).empty()) << cad::CheckDocument(a).front();
  EXPECT_EQ(a.Mates().size(), 10u);

  const cad::Component& gear = *a.Components()[0];
  const cad::Component& worm = *a.Components()[1];
  EXPECT_EQ(gear.Configuration(), "Default");
  EXPECT_EQ(worm.Name(), names.worm + "-1");
  auto axisOf = [&](const cad::Component& comp) {
    const cad::Line3 axis = *comp.Part().FeatureByName(c.axis)->axis;
    return cad::Line3{cad::PlacePoint(comp.placement, axis.origin), cad::PlaceDirection(comp.placement, axis.direction)};
  };
  const cad::Line3 gearAxis = axisOf(gear), wormAxis = axisOf(worm);
  // Square, a centre distance apart: the sum of the two radii.
  EXPECT_NEAR(cad::Dot(gearAxis.direction, wormAxis.direction), 0, kTight);
  const cad::Vec3 across = cad::Cross(gearAxis.direction, wormAxis.direction);
  EXPECT_NEAR(std::abs(cad::Dot(gearAxis.origin - wormAxis.origin, across)) * kMillimetresPerMetre,
              kWheelRadius + kWormRadius, 1e-6);
  // The gear's mid-plane holds the worm's axis.
  const cad::Vec3 mid = cad::PlaceDirection(gear.placement, {0, 0, 1});
  EXPECT_NEAR(cad::Dot(mid, wormAxis.direction), 0, kTight);
  EXPECT_NEAR(cad::Dot(wormAxis.origin - gear.placement.origin, mid), 0, kTight);
  // The worm turned about its axis to 2π (L/2 + axial pitch) / lead plus
  // half a turn a thread, the other way for a left hand: 2π 36/12 + 2π.
  const double start = c.hand * (2 * std::numbers::pi * (kWormLength / 2 + 6) / 12 + 2 * std::numbers::pi);
  const cad::Vec3 top = cad::PlaceDirection(worm.placement, {0, 1, 0});
  EXPECT_NEAR(cad::Dot(top, {1, 0, 0}), std::cos(start), kTight);
  EXPECT_NEAR(cad::Dot(cad::Cross(top, {1, 0, 0}), wormAxis.direction), std::sin(start), kTight);
  // Teeth : threads, reversed in the mate for a left hand.
  const cad::Mate& gearMate = *a.Mates().back();
  EXPECT_EQ(gearMate.kind, cad::MateKind::Gear);
  EXPECT_EQ(gearMate.ratioNumerator, 40);
  EXPECT_EQ(gearMate.ratioDenominator, 2);
  EXPECT_EQ(gearMate.reversed, c.hand < 0);
  EXPECT_EQ(cad::MateEntityName(a, gearMate.second), c.axis + "@" + names.worm + "-1@" + names.assembly);

  // The file beside the parts names them as they lie beside it.
  const auto path = folder / (names.assembly + ".json");
  std::ifstream in(path);
  const auto file = nlohmann::json::parse(in);
  EXPECT_EQ(file["components"][0]["file"], names.gear + ".json");
  EXPECT_EQ(file["components"][1]["file"], names.worm + ".json");
  const auto opened = cad::LoadDocument(path);
  EXPECT_EQ(opened->Components().size(), 2u);
  EXPECT_TRUE(cad::CheckDocument(*opened).empty());
}

TEST_P(WormAssembly, WithoutBothMembersOfThisRunNoAssemblyIsMade) {
  const Case& c = GetParam();
  SavedWormSet saved;
  saved.gear = SaveWormSetMember(Cylinder(t.cad(), c.planes, kWheelRadius, kWheelWidth), dir.path(), "gear");
  const size_t documents = t.cad().Documents().size();
  t.messageBoxes().Expect(
      "The worm set assembly needs the worm and the worm gear built together in this run. Choose \"Worm w/Gear\" and "
      "Create again; no assembly was made.",
      forms::msgbox::Information, forms::msgbox::Ok);
  EXPECT_EQ(CreateWormAssembly(*t, saved, dir.path()), nullptr);
  EXPECT_EQ(t.cad().Documents().size(), documents);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

// An axis the parts do not have fails the assembly naming it, and no
// half-mated assembly is written.
TEST_P(WormAssembly, AnEntityThePartsLackIsNamedAndNoFileIsWritten) {
  const Case& c = GetParam();
  const WormSetNames names = NamesOfWormSet(t->design.worm);
  SavedWormSet saved;
  saved.worm = SaveWormSetMember(Cylinder(t.cad(), c.planes, kWormRadius, kWormLength), dir.path(), names.worm);
  saved.gear = SaveWormSetMember(Cylinder(t.cad(), c.planes, kWheelRadius, kWheelWidth), dir.path(), names.gear);
  t->hostNames.strHostAxis1 = c.axis + "9";
  try {
    CreateWormAssembly(*t, saved, dir.path());
    ADD_FAILURE() << "no failure";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
    EXPECT_NE(e.description().find(c.axis + "9@" + names.gear + "-1"), std::string::npos) << e.description();
  }
  EXPECT_FALSE(std::filesystem::exists(dir / (names.assembly + ".json")));
}

INSTANTIATE_TEST_SUITE_P(Hosts, WormAssembly,
                         ::testing::Values(Case{"EnglishRightHand", cad::Language::English,
                                                {"Plane1", "Plane2", "Plane3"}, "Axis1", 1},
                                           Case{"GermanLeftHand", cad::Language::German,
                                                {"Ebene1", "Ebene2", "Ebene3"}, "Achse1", -1}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace rovindel
