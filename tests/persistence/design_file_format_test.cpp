// The exact lines of a saved design: the format other tools and older
// design files rely on. The fixture sets every value the writer takes, so
// the file shows the writer's own work and nothing the formulas computed.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/tooth_proportion_standards.h"
#include "core/units.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/units.h"
#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

// A right-hand helical gear of 45 teeth meshing with a pinion of 15, 8
// normal diametral pitch, 20 degrees of helix, the gear shown, with a hub
// on its first side. The window is not loaded, so no handler of its own
// reworks what the fixture sets.
void HelicalGearAsShown(Program& p) {
  SpurDesign& s = p.design.spur;
  SetUnitSystem(p, kInches);
  p.design.active.blnGearActive = true;
  p.featureNames.BaseFeatureName = "Gear Blank";
  p.featureNames.ToothSketchName = "Tooth Sketch";
  p.featureNames.SpurToothExtrusionName = "Tooth Cut";
  p.featureNames.GearBaseSketchName = "Base Sketch";
  p.featureNames.ToothPattern = "Tooth Pattern, 45 / 45";
  p.counters.LineCount = 4;
  p.counters.ArcCount = 2;
  p.counters.SplineCount = 2;
  s.PitchOption = 0;
  s.GearType = 1;
  s.ToothCreation = 0;
  s.ManufacturingMethod = 0;
  s.Internal = 0;
  s.NumberOfTeeth = {0, 15, 45};
  s.NormalDiametralPitch = 8;
  s.DiametralPitch = 7.5;
  s.ModularPitch = 25.4 / 7.5;
  s.PressureAngle = 21.25;
  s.NormalPressureAngle = 20;
  s.HelixAngle = 20;
  s.FaceWidth = {0, 1.25, 1.25};
  s.PitchDiameter = {0, 2, 6};
  s.SpurFormDiameter = {0, 1.8125, 5.78125};
  s.ToppingAdjustment = {0, 0, 0.0025};
  s.NormalCircularThickness = 0.19635;
  s.AddendumCoef = {0, 1, 1};
  s.ClearanceCoef = {0, 0.25, 0.25};
  s.intToothProportions = tooth_standard::FinePitch20;
  s.NormalCenterDistance = 4;
  s.CenterDistanceExtension = -0.0005;
  s.NormalPitchDiameter = {0, 1.875, 5.625};
  s.FilletCoeff = {0, 0.3, 0.3};
  s.MajorDiameter = {0, 2.25, 6.25};
  s.MinorDiameter = {0, 1.6875, 5.6875};
  s.NormalMinorDiameter = {0, 1.625, 5.625};
  s.Addendum = {0, 0.125, 0.125};
  s.Dedendum = {0, 0.15625, 0.15625};
  s.AddendumModification = {0, 0.01, -0.01};
  s.AddendumModificationCoef = {0, 0.08, -0.08};
  s.BaseDiameter = {0, 1.875, 5.625};
  s.NormalBaseDiameter = {0, 1.75, 5.25};
  s.WholeDepth = {0, 0.28125, 0.28125};
  s.FilletRadius = {0, 0.0375, 0.0375};
  s.Backlash = {0, 0.002, 0.004};
  s.ToothThickness = {0, 0.2, 0.19};
  s.NormalToothThickness = {0, 0.19, 0.18};

  s.InternalOD = 6;
  s.NormalModularPitch = 3.175;
  s.CircularPitch = 0.4189;
  s.CenterDistance = 3.9995;
  p.optionValues.InvolutePrecision = 1;
  p.optionValues.KeepPinValues = forms::kChecked;
  p.design.pins.PinDiameter[0] = PinLength(0.216, "##0.0000");
  p.design.pins.Measurement[0] = PinLength(6.4321, "##0.0000");
  p.optionValues.HelicalClassGear = "None";

  MountingSlots& slots = p.design.mountingSlots;
  slots.SpurPinion.mountingStyle = 1;
  slots.SpurPinion.setScrew = 1;
  slots.SpurPinion.hub = {0, 1, 0};
  slots.SpurGear.hub = {0, 1, 0};
  slots.SpurPinion.hubDiameter = {0, 1.5, 0};
  slots.SpurPinion.hubProjection = {0, 0.5, 0};
  slots.SpurPinion.hubFillet = {0, 0.03, 0};
  slots.SpurPinion.bore = 0.5;
  slots.SpurGear.bore = 1;
  // The gear's own mounting, which the mounting page shows and Create builds.
  slots.SpurGear.mountingStyle = 1;
  slots.SpurGear.setScrew = forms::kChecked;
  slots.SpurGear.taperBushing = "G Bushing 0.375 to 0.938 Bore";
  slots.SpurGear.hubDiameter = {0, 2.5, 0};
  slots.SpurGear.hubProjection = {0, 0.75, 0};
  slots.SpurGear.hubFillet = {0, 0.0625, 0};
  CurrentMounting& m = p.design.mounting;
  m.MountingStyle = 1;
  m.HubDiameter = {0, 2.5, 0};
  m.HubProjection = {0, 0.75, 0};
  m.HubFillet = {0, 0.0625, 0};
  m.TaperBushing = "G Bushing 0.375 to 0.938 Bore";
  m.SetScrew = forms::kChecked;
  m.Hub[1] = forms::kChecked;
}

std::string Golden(const std::string& name) {
  const char* folder = std::getenv("ROVINDEL_TEST_DATA");
  std::ifstream in(std::string(folder ? folder : "tests/data") + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesignFileFormat, ASavedHelicalGearHasTheLinesOfTheGoldenFile) {
  testing::TestProgram t;
  HelicalGearAsShown(*t);
  t->templateFile.TemplateFileNumber = 1;
  std::string prefix;
  WriteCustomInfo(*t, prefix, "save");
  std::string saved = t->templateFile.TemplateText;
  std::string golden = Golden("helical_gear.rvd");
  ASSERT_FALSE(golden.empty());
  // Every save draws a fresh identifier; only its form is fixed.
  const std::regex identifier("^\"InternalID\",\" 1\\d{6}(\\.\\d+)?\"\r\n");
  EXPECT_TRUE(std::regex_search(saved, identifier)) << saved.substr(0, saved.find('\n'));
  saved = std::regex_replace(saved, identifier, "", std::regex_constants::format_first_only);
  golden = std::regex_replace(golden, identifier, "", std::regex_constants::format_first_only);
  EXPECT_EQ(saved, golden);
}

// The golden file read into a program in millimetres: the stored choices,
// names and mounting come back, every length converted.
TEST(DesignFileFormat, TheGoldenFileOpensAsTheGearItDescribes) {
  Designer d(testing::kMillimetres);
  d.OpenText(Golden("helical_gear.rvd"));
  Program& p = d.program();
  const SpurDesign& s = d.spur();
  EXPECT_TRUE(p.design.active.blnGearActive);
  EXPECT_EQ(s.GearType, 1);
  EXPECT_EQ(s.NumberOfTeeth, (std::array<int16_t, 3>{0, 15, 45}));
  // The file's transverse pitch is rounded; the page takes it from the
  // normal pitch and the helix angle the file also holds.
  EXPECT_NEAR(s.DiametralPitch, 8 * std::cos(20 * 3.14159265358979 / 180), 1e-9);
  EXPECT_EQ(s.NormalPressureAngle, 20);
  EXPECT_NEAR(s.FaceWidth[2], 31.75, 1e-9);
  EXPECT_NEAR(s.Backlash[2], 0.1016, 1e-9);
  EXPECT_NEAR(s.Backlash[1], 0.0508, 1e-9);
  EXPECT_EQ(p.featureNames.BaseFeatureName, "Gear Blank");
  EXPECT_EQ(p.featureNames.ToothPattern, "Tooth Pattern, 45 / 45");
  EXPECT_EQ(p.optionValues.InvolutePrecision, 1);
  EXPECT_EQ(p.design.arrays.intInvolutePrecision, 35);
  EXPECT_EQ(PinCalculatorText(p.design.pins.PinDiameter[0], p.design.units), "5.4864mm");

  const CurrentMounting& m = p.design.mounting;
  EXPECT_EQ(m.MountingStyle, 1);
  EXPECT_NEAR(m.HubDiameter[1], 63.5, 1e-9);
  EXPECT_NEAR(m.HubProjection[1], 19.05, 1e-9);
  EXPECT_EQ(d.window().chkHub(1).Value(), forms::kChecked);
  EXPECT_EQ(d.window().chkSetScrew.Value(), forms::kChecked);
  EXPECT_EQ(d.window().cmbTaperBushing.Text(), "G Bushing 0.375 to 0.938 Bore");
  const MountingSlots& slots = p.design.mountingSlots;
  EXPECT_NEAR(slots.SpurGear.bore, 25.4, 1e-9);
  EXPECT_NEAR(slots.SpurPinion.bore, 12.7, 1e-9);
  EXPECT_NEAR(slots.SpurPinion.hubDiameter[1], 38.1, 1e-9);
  EXPECT_EQ(slots.SpurPinion.hub, (std::array<int16_t, 3>{0, 1, 0}));
}

}  // namespace
}  // namespace rovindel
