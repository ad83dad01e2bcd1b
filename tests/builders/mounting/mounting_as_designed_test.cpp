// The example designs edited as a designer edits them, built by Create with
// the real builders: the keyway, set screw and bushing bore each lie where
// the design puts them in the built solid, and a mounting that cannot be
// built is refused before any part is made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/bore_key_table.h"
#include "mounted_design.h"
#include "platform/cad/dimension.h"
#include "platform/cad/document.h"
#include "platform/cad/sketch.h"

namespace rovindel {
namespace {

using testing::ExampleWith;
using testing::kFullInvolute;
using testing::KeywayArea;
using testing::MountedDesign;
using testing::MountingAsked;
using Edits = std::vector<std::pair<std::string, std::string>>;

constexpr double kInch = 25.4;  // the examples are in inches, the program in millimetres

// The floor of an inch square keyway: half the key beyond the chord where
// its sides meet the bore.
double InchKeywayFloor(double bore, double key) { return std::sqrt(bore * bore - key * key) / 2 + key / 2; }

const cad::Sketch& ProfileSketchOf(const cad::Document& part, const std::string& feature) {
  const cad::Feature* f = part.FeatureByName(feature);
  if (f == nullptr) throw std::runtime_error("no feature " + feature);
  const auto* sketch = dynamic_cast<const cad::Feature*>(f->Reference("profile"));
  if (sketch == nullptr || sketch->GetSpecificFeature() == nullptr) throw std::runtime_error("no profile");
  return *sketch->GetSpecificFeature();
}

const cad::Dimension* DimensionNamed(const cad::Sketch& sketch, const std::string& name) {
  for (const auto& d : sketch.Dimensions())
    if (d->Name() == name) return d.get();
  return nullptr;
}

// A helical gear's blank stands on one side of the plane its keyway is
// sketched on: the keyway still runs through it, and through a hub on
// either face, taking the keyway's own volume.
TEST(MountingAsDesigned, AHelicalGearIsKeyedThroughWhicheverSideItStandsOn) {
  const double B = kInch, key = 0.25 * kInch, floor = InchKeywayFloor(B, key);
  const double wide = 1.25 * kInch, hubWidth = 0.5 * kInch;
  MountedDesign plain(ExampleWith("helical_gear.rvd", {kFullInvolute, {"Bore", "\"1.000000in\""}}));
  MountedDesign keyed(
      ExampleWith("helical_gear.rvd", {kFullInvolute, {"Bore", "\"1.000000in\""}, {"MountingStyle", " 1 "}}));
  ASSERT_NE(plain.Create(), nullptr);
  ASSERT_NE(keyed.Create(), nullptr);
  const double cut = cad::CheckSolid(*plain.program().builtParts.back().document).volume -
                     cad::CheckSolid(*keyed.program().builtParts.back().document).volume;
  EXPECT_NEAR(cut, KeywayArea(B / 2, key, floor) * wide * 1e-9, 1e-4 * cut);

  // With a hub on the second face only, the keyway runs through the hub too.
  MountedDesign hub(ExampleWith("helical_gear.rvd", {kFullInvolute,
                                                     {"Bore", "\"1.000000in\""},
                                                     {"MountingStyle", " 1 "},
                                                     {"HubSide2", "\"Yes\""},
                                                     {"HubDiameter2", "\"2.5000in\""},
                                                     {"HubProjection2", "\"0.5000in\""}}));
  ASSERT_NE(hub.Create(), nullptr);
  const double f = hub.FirstFace(), middle = f - wide / 2, hubMiddle = f - wide - hubWidth / 2;
  const double r = (B / 2 + floor) / 2;
  EXPECT_EQ(hub.Inside({hub.At(middle, r, 90), hub.At(hubMiddle, r, 90), hub.At(middle, r, 270),
                        hub.At(hubMiddle, r, 270)}),
            (std::vector<bool>{false, false, true, true}));
}

// "Worm w/Gear": the gear is mounted with its own bore, so its set screw is
// cut through its hub and, without a hub, its keyway through the gear.
TEST(MountingAsDesigned, AWormSetMountsItsGearWithTheGearsBore) {
  const double B = 0.5 * kInch, key = 0.125 * kInch, floor = InchKeywayFloor(B, key);
  const double D = 1.25 * kInch, P = 0.5 * kInch;
  const Edits keyed = {{"Bore", "\"0.500000in\""}, {"MountingStyle", " 1 "}};
  Edits hubbed = keyed;
  hubbed.insert(hubbed.end(), {{"HubSide1", "\"Yes\""},
                               {"HubDiameter1", "\"1.2500in\""},
                               {"HubProjection1", "\"0.5000in\""},
                               {"SetScrew", "\"Yes\""}});
  MountedDesign withHub(ExampleWith("worm_set.rvd", hubbed));
  ASSERT_NE(withHub.Create(), nullptr);
  ASSERT_EQ(withHub.program().builtParts.size(), 2u);
  const double f = withHub.FirstFace();
  // Across the hub's middle, between the keyway's floor and the hub's
  // surface: the hole over the keyway, the wall beside it.
  const double r = (floor + D / 2) / 2;
  EXPECT_EQ(withHub.Inside({withHub.At(f + P / 2, r, 90), withHub.At(f + P / 2, r, 270)}),
            (std::vector<bool>{false, true}));

  MountedDesign bare(ExampleWith("worm_set.rvd", keyed));
  ASSERT_NE(bare.Create(), nullptr);
  const double middle = bare.FirstFace() - bare.program().design.worm.WormGearFaceWidth / 2;
  const double inKeyway = (B / 2 + floor) / 2;
  EXPECT_EQ(bare.Inside({bare.At(middle, inKeyway, 90), bare.At(middle, inKeyway, 270)}),
            (std::vector<bool>{false, true}));
}

// The worm gear's hub is made by the worm builder, not by Create: its
// bushing bore still opens in the hub's end, with the tapped holes.
TEST(MountingAsDesigned, AWormGearsBushingIsBoredThroughItsHub) {
  const double P = 0.5 * kInch, bore = 1.390625 * kInch, holeCircle = 1.328125 * kInch;
  MountedDesign set(ExampleWith("worm_set.rvd", {{"MountingStyle", " 4 "},
                                                 {"TaperBushing", "\"1008 Bushing 0.500 to 1.000 Bore\""},
                                                 {"HubSide1", "\"Yes\""},
                                                 {"HubDiameter1", "\"2.2000in\""},
                                                 {"HubProjection1", "\"0.5000in\""}}));
  ASSERT_NE(set.Create(), nullptr);
  const double end = set.FirstFace() + P;
  // A millimetre into the hub's end face, just inside the bushing's large
  // end; three in, on the first tapped hole's axis; in the hub's wall.
  EXPECT_EQ(set.Inside({set.At(end - 1, bore / 2 - 1, 0), set.AtThirdPlane(end - 3, holeCircle / 2),
                        set.At(end - P / 2, 1.05 * kInch, 45)}),
            (std::vector<bool>{false, false, true}));
}

// The 3030 bushing sits in a 4.25 in bore with 5/8 in screws on a 4 in hole
// circle, each tapped hole half in the hub: in the 5.5 x 3.5 in hub of an
// ANSI 80, 21-tooth sprocket the first hole takes the hub's material
// between the bore and 2.3125 in out, ten millimetres into the hub's end,
// where the bore has narrowed to 53.28 mm; turned half round, clear of the
// holes, that material stands.
TEST(MountingAsDesigned, The3030BushingsTappedHolesCutTheHub) {
  const double P = 3.5 * kInch;
  MountedDesign sprocket(ExampleWith("ansi_sprocket.rvd", {}));
  MainWindowControls& w = sprocket.window();
  testing::Choose(w.cmbChainNumber, "80 (16A) ANSI (ISO) Chain Number");
  testing::Enter(w.txtSprocketNumberofTeeth, "21");
  MountingAsked mounting;
  mounting.style = "Split tapered bushing";
  mounting.first = {5.5 * kInch, P, 0};
  mounting.bushing = "3030 Bushing 0.938 to 3.000 Bore";
  ASSERT_NE(sprocket.Create(mounting), nullptr);
  const double end = sprocket.FirstFace() + P, out = 56.5;
  EXPECT_EQ(sprocket.Inside({sprocket.AtThirdPlane(end - 10, out), sprocket.AtThirdPlane(end - 10, -out)}),
            (std::vector<bool>{false, true}));
}

// A keyway or set screw that leaves no wall in the hub is refused on the
// first build, naming the hub and the bore, before any part is made.
TEST(MountingAsDesigned, AHubWithoutAWallForTheKeywayIsRefusedOnTheFirstBuild) {
  for (const char* setScrew : {"\"No\"", "\"Yes\""}) {
    MountedDesign sprocket(ExampleWith("ansi_sprocket.rvd", {{"Bore", "\"1.500000in\""},
                                                             {"MountingStyle", " 1 "},
                                                             {"HubSide1", "\"Yes\""},
                                                             {"HubDiameter1", "\"1.8000in\""},
                                                             {"HubProjection1", "\"0.5000in\""},
                                                             {"SetScrew", setScrew}}));
    // A 1.5 in bore takes the 3/8 in key, whose keyway is 1.827 in across.
    const double across = 2 * InchKeywayFloor(1.5, 0.375) * kInch;
    sprocket.services().messageBoxes().Expect(
        "Hub diameter (1st side) 45.7200mm, Bore 38.1000mm: The bore with key is larger than the hub diameter. Set "
        "the bore size in the Mounting tab. The keyway reaches " +
            FormatNumber(across, "##0.0000") + "mm across; the hub less twice its fillet is 45.7200mm.");
    EXPECT_EQ(sprocket.Create(), nullptr) << setScrew;
    EXPECT_TRUE(sprocket.services().cad().Documents().empty()) << setScrew;
    EXPECT_TRUE(sprocket.window().txtBore(2).HasFocus()) << setScrew;
  }
}

TEST(MountingAsDesigned, AKeyedBoreBelowTheKeyTableIsRefused) {
  MountedDesign gear(ExampleWith("spur_gear.rvd", {kFullInvolute,
                                                     {"Bore", "\"6.000000mm\""}, {"MountingStyle", " 1 "}}));
  gear.services().messageBoxes().Expect(
      "Bore 6.0000mm: no standard key of the \"ANSI standard square keyway\" fits this bore; its key table covers "
      "bores over 7.9375mm up to 279.4000mm.");
  EXPECT_EQ(gear.Create(), nullptr);
  EXPECT_TRUE(gear.services().cad().Documents().empty());
}

// The keyway is named after the bore of the part it is cut in: a bevel
// pinion's, not its gear's, with the key's width in its unit.
TEST(MountingAsDesigned, TheKeywayIsNamedAfterItsOwnPartsBore) {
  MountedDesign pinion(ExampleWith("straight_bevel_pinion.rvd",
                                   {{"Bore", "\"20.000000mm\""}, {"mgBore", "\"30.000000mm\""}, {"MountingStyle", " 3 "}}));
  cad::Document* part = pinion.Create();
  ASSERT_NE(part, nullptr);
  EXPECT_NE(part->FeatureByName("20.0000mm Bore, 6.0000mm Key"), nullptr);
  // The metric keyway's floor lies half the key's 5.6 mm beyond the bore.
  const double middle = pinion.FirstFace() - pinion.program().design.bevel.BevelBodyWidth / 2;
  EXPECT_EQ(pinion.Inside({pinion.At(middle, 11.4, 90), pinion.At(middle, 11.4, 270)}),
            (std::vector<bool>{false, true}));
}

// What the sketches draw carries its dimensions: the relief hub's first
// chamfer, the keyway sketch's bore diameter; and a set screw cut after a
// counterbore is named after its tap.
TEST(MountingAsDesigned, TheSketchesCarryTheirDimensionsAndTheSetScrewItsTap) {
  MountedDesign relief(ExampleWith("spur_gear.rvd", {kFullInvolute,
                                                     {"Bore", "\"20.000000mm\""},
                                                     {"MountingStyle", " 1 "},
                                                     {"HubSide1", "\"Yes\""},
                                                     {"HubDiameter1", "\"120.0000mm\""},
                                                     {"HubProjection1", "\"10.0000mm\""},
                                                     {"Fillet1", "\"1.0000mm\""}}));
  cad::Document* part = relief.Create();
  ASSERT_NE(part, nullptr);
  const cad::Dimension* chamfer = DimensionNamed(ProfileSketchOf(*part, "Hub-Revolve1"), "Chamfer (1)");
  ASSERT_NE(chamfer, nullptr);
  EXPECT_NEAR(chamfer->SystemValue(), 0.001, 1e-12);
  bool boreDiameter = false;
  for (const auto& d : ProfileSketchOf(*part, "20.0000mm Bore, 4.7625mm Key").Dimensions())
    boreDiameter = boreDiameter || (d->DimKind() == cad::DimensionKind::Diameter && std::abs(d->SystemValue() - 0.02) < 1e-12);
  EXPECT_TRUE(boreDiameter);

  MountedDesign counterbored(ExampleWith("spur_gear.rvd", {kFullInvolute,
                                                     {"Bore", "\"20.000000mm\""},
                                                           {"MountingStyle", " 1 "},
                                                           {"SetScrew", "\"Yes\""},
                                                           {"HubSide1", "\"Yes\""},
                                                           {"HubDiameter1", "\"40.0000mm\""},
                                                           {"HubProjection1", "\"-5.0000mm\""},
                                                           {"HubSide2", "\"Yes\""},
                                                           {"HubDiameter2", "\"40.0000mm\""},
                                                           {"HubProjection2", "\"10.0000mm\""}}));
  part = counterbored.Create();
  ASSERT_NE(part, nullptr);
  KeyRecord key;
  LookUpBoreKey(key, 20, mounting_style::kAnsiSquare, kInch);
  EXPECT_NE(part->FeatureByName(key.SetScrewTap + " (1)"), nullptr);
  EXPECT_EQ(part->FeatureByName("Cut-Revolve2"), nullptr);
  const Program& p = counterbored.program();
  const double angle = SetScrewAngle(true, p.optionValues.KeyOnToothSpace[0] == forms::kChecked, 36);
  const double hubMiddle = counterbored.FirstFace() - p.design.spur.FaceWidth[2] - 5;
  const double floor = KeyseatDepth(20, key.KeyWidth, key.KeyHeight, mounting_style::kAnsiSquare, kInch);
  EXPECT_FALSE(counterbored.Inside(counterbored.At(hubMiddle, (floor + 20) / 2, angle)));
}

// A design's mounting is its own: a spur gear opened after a keyed sprocket
// with a hub and a set screw is built with none of them.
TEST(MountingAsDesigned, ADesignOpenedAfterAMountedOneTakesNoneOfItsMounting) {
  MountedDesign design(ExampleWith("ansi_sprocket.rvd", {{"Bore", "\"1.500000in\""},
                                                         {"MountingStyle", " 1 "},
                                                         {"SetScrew", "\"Yes\""},
                                                         {"HubSide1", "\"Yes\""},
                                                         {"HubDiameter1", "\"2.5000in\""},
                                                         {"HubProjection1", "\"0.5000in\""}}));
  cad::Document* sprocket = design.Create();
  ASSERT_NE(sprocket, nullptr);
  ASSERT_NE(sprocket->FeatureByName("Hub-Revolve1"), nullptr);
  ASSERT_NE(sprocket->FeatureByName("38.1000mm Bore, 9.5250mm Key"), nullptr);
  ASSERT_NE(sprocket->FeatureByName("3_8-24 TAP UNF (1)"), nullptr);
  design.Open(ExampleWith("spur_gear.rvd", {kFullInvolute}));
  cad::Document* gear = design.Create();
  ASSERT_NE(gear, nullptr);
  for (const auto& feature : gear->Features())
    for (const char* mounting : {"Hub", "Bore", "Key", "TAP"})
      EXPECT_EQ(feature->Name().find(mounting), std::string::npos) << feature->Name();
}

// A worm built alone takes only its own bore: the page's mounting is its
// gear's.
TEST(MountingAsDesigned, AWormBuiltAloneTakesOnlyItsBore) {
  MountedDesign worm(ExampleWith("worm_set.rvd", {{"Bore", "\"0.500000in\""}, {"MountingStyle", " 1 "}}));
  worm.window().optWormCreate(1).UserClicks();
  // The worm's own bore, in the worm's box.
  MainWindowControls& w = worm.window();
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.txtBore(1).UserMovesFocusHere();
  w.txtBore(1).UserTypes("10");
  w.txtBore(1).UserPressesKey(forms::kKeyReturn);
  w.SSTab1.UserSelectsTab(kWormPage);
  ASSERT_NE(worm.Create(), nullptr);
  ASSERT_EQ(worm.program().builtParts.size(), 1u);
  // Round at the worm's bore all along, with no keyway cut in it.
  const double half = worm.program().design.worm.WormLength / 2;
  for (const double along : {0.0, half - 1, 1 - half})
    EXPECT_EQ(worm.Inside({worm.At(along, 4.9, 90), worm.At(along, 5.1, 90), worm.At(along, 5.1, 270)}),
              (std::vector<bool>{false, true, true}))
        << along;
}

// A cast-flanged timing pulley is built to its flanges and teeth; its
// property set carries the width the solid has.
TEST(MountingAsDesigned, ACastFlangedPulleyRecordsTheWidthItHas) {
  MountedDesign pulley(ExampleWith("timing_pulley.rvd", {{"Flanged", "\"Cast Flange\""}}));
  cad::Document* part = pulley.Create();
  ASSERT_NE(part, nullptr);
  const cad::SolidCheck solid = cad::CheckSolid(*part);
  const cad::Vec3 axis = (pulley.At(1, 0, 0) - pulley.At(0, 0, 0)) * 1000;
  const double wide = std::abs(cad::Dot(solid.boxMax - solid.boxMin, axis)) * 1000;
  const std::string recorded = part->CustomInfo("Pulley Width");
  ASSERT_TRUE(recorded.ends_with("mm")) << recorded;
  EXPECT_NEAR(std::stod(recorded), wide, 1e-4) << recorded;
  EXPECT_NEAR(wide, (2 * 0.0299 + 0.4063) * kInch, 0.005);
}

}  // namespace
}  // namespace rovindel
