// A design file that asks for what cannot be built is refused whole, by
// `rovindel build` (exit 1, nothing written) and by Open (one message, the
// design as it was), in one line naming the field, its value and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "addin/design_file_command.h"
#include "batch/batch_build.h"
#include "persistence/persistence_fixture.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An example with some of its values replaced, each given as the file
// writes it.
std::string ExampleWith(const char* example, const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text = ReadText(fs::path(ROVINDEL_EXAMPLES) / example);
  for (const auto& [name, value] : values) {
    const std::string head = "\"" + name + "\",";
    const size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) continue;
    text.replace(at + head.size(), text.find("\r\n", at) - at - head.size(), value);
  }
  return text;
}

// The spur example: a 90 mm gear, root diameter 83.75 mm, face width 25 mm.
std::string SpurExampleWith(const std::vector<std::pair<std::string, std::string>>& values) {
  return ExampleWith("spur_gear.rvd", values);
}

struct Case {
  const char* name;
  std::vector<std::pair<std::string, std::string>> values;
  std::string message;  // how the line begins
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"bore above the root diameter",
       {{"Bore", "\"90mm\""}},
       "\"Bore\" = \"90mm\": The bore must be smaller than the root diameter (\"Minor Diameter\" = \"83.7500mm\")."},
      {"negative bore", {{"Bore", "\"-1mm\""}}, "\"Bore\" = \"-1mm\": Please enter a number equal to or greater than 0."},
      {"counterbore through the part",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}, {"HubProjection1", "\"-30mm\""}},
       "\"HubProjection1\" = \"-30mm\": A counterbore must be shallower than the part is wide (\"GearFaceWidth\" = "
       "\"25.0000mm\")."},
      {"hub below the bore",
       {{"Bore", "\"30mm\""}, {"HubSide2", "\"Yes\""}, {"HubDiameter2", "\"20mm\""}, {"HubProjection2", "\"10mm\""}},
       "\"HubDiameter2\" = \"20mm\": The bore with key is larger than the hub diameter. Set the bore size in the "
       "Mounting tab. (\"Bore\" = \"30mm\")"},
      {"hub of no diameter",
       {{"HubSide1", "\"Yes\""}, {"HubProjection1", "\"10mm\""}},
       "\"HubDiameter1\" = \"0.0000mm\": Please enter a number greater than 0."},
      {"hub of no projection",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}},
       "\"HubProjection1\" = \"0.0000mm\": Please enter a number not equal to 0."},
      {"negative fillet",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}, {"HubProjection1", "\"10mm\""}, {"Fillet1", "\"-1mm\""}},
       "\"Fillet1\" = \"-1mm\": Please enter a number greater than or equal to 0."},
      {"unknown bushing",
       {{"MountingStyle", " 4 "}, {"TaperBushing", "\"Q Bushing\""}},
       "\"TaperBushing\" = \"Q Bushing\": Invalid Bushing Type. The bushings are 1008 B, 1108 B,"},
      {"unknown mounting style",
       {{"MountingStyle", " 7 "}},
       "\"MountingStyle\" = \"7\": The mounting style is 0 (none), 1 to 3 (a keyway of the three standards) or 4 "
       "(split tapered bushing)."},
      {"module list beside another pitch",
       {{"PitchData", "\"3 Module\""}},
       "\"PitchData\" = \"3 Module\": This pitch is the transverse module, which disagrees with \"Normal Diametral "
       "Pitch\" = \"10.16\", the pitch the set is built to (2.5 here)."},
      {"diametral pitch list on the module option",
       {{"PitchData", "\"0.0001 Diametral Pitch\""}},
       "\"PitchData\" = \"0.0001 Diametral Pitch\": The pitch list shows a module for \"PitchOption\" = \"1\"."},
      {"transverse pitch beside another normal pitch",
       {{"Diametral Pitch", " 12 "}},
       "\"Diametral Pitch\" = \"12\": This pitch is the transverse diametral pitch, which disagrees with \"Normal "
       "Diametral Pitch\" = \"10.16\", the pitch the set is built to (10.16 here)."},
      {"face width past any field",
       {{"GearFaceWidth", "\"1e300mm\""}},
       "\"GearFaceWidth\" = \"1e300mm\": The face width is too large; the largest part Rovindel models is 10 m "
       "(393.701 in)."},
      {"tooth count past any number", {{"Gear Number of Teeth", " 1e999 "}},
       "\"Gear Number of Teeth\" = \"1e999\": The number is too large; a field holds at most 1e+09 in its unit."},
      {"unknown part kind",
       {{"ProductType", "\"Widget\""}},
       "\"ProductType\" = \"Widget\": An error occurred locating Product Type. The kinds are \"Spur/Helical\", "
       "\"Bevel Gears\", \"Sprockets\", \"Gear Belt\", \"Belt Pulleys\", \"Worm\", \"Spline\"."},
      // Read as Windows-1252, as a file of an older program is.
      {"tooth standard the list lacks",
       {{"ToothProportions", "\"Coarse Pitch Involute 20\xb0\""}},
       "\"ToothProportions\" = \"Coarse Pitch Involute 20\u00b0\": Tooth proportions for Coarse Pitch Involute "
       "20\u00b0 not found. The standards are \"Stub Involute 20 deg\", \"Coarse Pitch Involute 20 deg\","},
      {"set screw neither yes nor no", {{"SetScrew", "\"Maybe\""}},
       "\"SetScrew\" = \"Maybe\": A check box is \"Yes\" or \"No\"."},
  };
  return cases;
}

class DesignRefusalTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

// Every stored length and angle of the spur set that reaches a builder, and
// the words and list positions the reader takes, in the range the page holds
// it to: the spur example in millimetres (circular pitch 7.854 mm, so a
// backlash of half that, 0.154606 in, leaves no tooth), the inch helical
// example and the inch internal example (its internal gear's root diameter
// 6.25 in). The build refuses each before anything is built and writes
// nothing; Open refuses it with the same line and keeps the design.
TEST_F(DesignRefusalTest, ASpurSetsStoredValueOutOfItsPagesRangeIsRefusedByTheBuildAndByOpen) {
  const std::string number = "Please enter a number.";
  const std::string positive = "Please enter a number greater than 0.";
  const std::string notNegative = "Please enter a number greater than or equal to 0.";
  const struct {
    const char* example;
    int unit;
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
  } cases[] = {
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"abc\""}}, "\"Back Lash\" = \"abc\": " + number},
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"-0.1mm\""}},
       "\"Back Lash\" = \"-0.1mm\": " + notNegative},
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"4mm\""}},
       "\"Back Lash\" = \"4mm\": The backlash must be less than half the circular pitch, 0.154606 in, or it leaves "
       "no tooth."},
      {"spur_gear.rvd", testing::kMillimetres, {{"mgPinionBacklash", "\"-0.1mm\""}},
       "\"mgPinionBacklash\" = \"-0.1mm\": " + notNegative},
      {"spur_gear.rvd", testing::kMillimetres, {{"Normal Pressure Angle", " 5 "}},
       "\"Normal Pressure Angle\" = \"5\": Please enter a number between 10 and 60."},
      {"spur_gear.rvd", testing::kMillimetres, {{"Pressure Angle", " 61 "}},
       "\"Pressure Angle\" = \"61\": Please enter a number between 10 and 60."},
      {"spur_gear.rvd", testing::kMillimetres, {{"Pitch Diameter", "\"0mm\""}},
       "\"Pitch Diameter\" = \"0mm\": " + positive},
      {"spur_gear.rvd", testing::kMillimetres, {{"Tooth Thickness", "\"thin\""}},
       "\"Tooth Thickness\" = \"thin\": " + number},
      {"spur_gear.rvd", testing::kMillimetres, {{"Fillet Radius", "\"-0.5mm\""}},
       "\"Fillet Radius\" = \"-0.5mm\": " + notNegative},
      {"spur_gear.rvd", testing::kMillimetres, {{"Addendum", "\"a lot\""}}, "\"Addendum\" = \"a lot\": " + number},
      {"spur_gear.rvd", testing::kMillimetres, {{"Topping Adjustment - Gear", " -1 "}},
       "\"Topping Adjustment - Gear\" = \"-1\": " + notNegative},
      {"spur_gear.rvd", testing::kMillimetres, {{"mgPinionWholeDepth", "\"0mm\""}},
       "\"mgPinionWholeDepth\" = \"0mm\": " + positive},
      {"spur_gear.rvd", testing::kMillimetres, {{"ManufacturingMethod", " 3 "}},
       "\"ManufacturingMethod\" = \"3\": The manufacturing method is 0 (hobbing), 1 (full involute) or 2 (full "
       "fillet radius, hobbing)."},
      {"spur_gear.rvd", testing::kMillimetres, {{"ToothCreation", " 2 "}},
       "\"ToothCreation\" = \"2\": The tooth is drawn with 0 (splines) or 1 (arcs)."},
      {"spur_gear.rvd", testing::kMillimetres, {{"PitchOption", " 9 "}},
       "\"PitchOption\" = \"9\": The pitch kind is 0 (diametral pitch), 1 (module), 2 (non-standard) or 3 to 5 (a "
       "company standard)."},
      {"spur_gear.rvd", testing::kMillimetres, {{"SpurPinionHub1", "\" 2 \""}},
       "\"SpurPinionHub1\" = \" 2 \": A side has a hub (1) or none (0)."},
      {"spur_gear.rvd", testing::kMillimetres, {{"Involute Precision", "\"Fine\""}},
       "\"Involute Precision\" = \"Fine\": The involute precision is \"Low\", \"Medium\" or \"High\"."},
      {"helical_gear.rvd", testing::kInches, {{"Helical Angle - Ref", " 80 "}},
       "\"Helical Angle - Ref\" = \"80\": Helic angle must be between 0 and 75 deg."},
      {"helical_gear.rvd", testing::kInches, {{"Hand of Helix", "\"Both Hands\""}},
       "\"Hand of Helix\" = \"Both Hands\": The hand of helix is \"Right Hand\" or \"Left Hand\"."},
      {"helical_gear.rvd", testing::kInches, {{"Axial Tooth Thickness", "\"-0.19in\""}},
       "\"Axial Tooth Thickness\" = \"-0.19in\": " + positive},
      {"internal_gear.rvd", testing::kInches, {{"InternalOD", "\"6.0in\""}},
       "\"InternalOD\" = \"6.0in\": The outside diameter of an internal gear must be greater than its root "
       "diameter (\"Major Diameter\" = \"6.2500in\")."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "design.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << ExampleWith(c.example, c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    EXPECT_EQ(messages.str(), "rovindel: " + design.string() + ": " + c.message + "\n");
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(c.unit);
    const SpurDesign spur = d.spur();
    d.services().messageBoxes().Expect(c.message, forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    d.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(d.spur().Backlash, spur.Backlash);
    EXPECT_EQ(d.spur().FaceWidth, spur.FaceWidth);
    EXPECT_EQ(d.spur().GearType, spur.GearType);
  }
}

// The build's line starts with the case's words; Open shows that same line
// whole.
TEST_F(DesignRefusalTest, BuildAndOpenRefuseWithOneLineNamingFieldValueAndRuleAndChangeNothing) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const fs::path design = dir_ / "design.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << SpurExampleWith(c.values);

    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    const std::string head = "rovindel: " + design.string() + ": ";
    const std::string err = messages.str();
    ASSERT_EQ(err.rfind(head + c.message, 0), 0u) << err;
    ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(testing::kMillimetres);
    const SpurDesign spur = d.spur();
    const CurrentMounting mounting = d.program().design.mounting;
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    EXPECT_EQ(d.spur().NumberOfTeeth, spur.NumberOfTeeth);
    EXPECT_EQ(d.spur().FaceWidth, spur.FaceWidth);
    EXPECT_EQ(d.program().design.mounting.BoreDiameter, mounting.BoreDiameter);
    EXPECT_EQ(d.program().design.mounting.MountingStyle, mounting.MountingStyle);
  }
}

// The rules refuse only what cannot be built: a bored gear with a hub on one
// side and a counterbore on the other builds.
TEST_F(DesignRefusalTest, ASoundBoreHubAndCounterboreBuild) {
  const fs::path design = dir_ / "design.rvd";
  std::ofstream(design, std::ios::binary) << SpurExampleWith({{"Bore", "\"20mm\""},
                                                              {"MountingStyle", " 1 "},
                                                              {"HubSide1", "\"Yes\""},
                                                              {"HubDiameter1", "\"50mm\""},
                                                              {"HubProjection1", "\"10mm\""},
                                                              {"Fillet1", "\"1mm\""},
                                                              {"HubSide2", "\"Yes\""},
                                                              {"HubDiameter2", "\"40mm\""},
                                                              {"HubProjection2", "\"-5mm\""}});
  BatchServices services;
  services.settings = dir_ / "settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / "out").string()}, printed, messages, services), 0)
      << messages.str();
}

// The V-belt example (B section, 6 in pitch diameter, outside 6.35 in,
// grooves 0.58 in deep) refused for a groove count past the page's and for
// a bore through its groove bottoms; the build writes nothing.
TEST_F(DesignRefusalTest, APulleyTheCheckRefusesWritesNothing) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
  } cases[] = {
      {{{"Number of Grooves", " 31 "}}, "\"Number of Grooves\" = \"31\": Number of Teeth must be between 1 and 30."},
      {{{"Bore", "\"5.5in\""}},
       "\"Bore\" = \"5.5in\": The bore must be smaller than the groove bottom diameter (5.1900in)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "pulley.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << ExampleWith("v_belt_pulley.rvd", c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    EXPECT_EQ(messages.str(), "rovindel: " + design.string() + ": " + c.message + "\n");
    EXPECT_FALSE(fs::exists(out));
  }
}

// A bevel gear file the bevel page would never have let in: Open shows the
// build's line and keeps the design it had.
TEST_F(DesignRefusalTest, ABadBevelSetIsRefusedByOpenAsByTheBuild) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
  } cases[] = {
      {{{"Gear Number of Teeth", "\"501\""}}, "\"Gear Number of Teeth\" = \"501\""},
      {{{"Pitch Angle Sum", "\"0deg\""}}, "\"Pitch Angle Sum\" = \"0deg\""},
      {{{"MountingDistanceGear", "\"0in\""}}, "\"MountingDistanceGear\" = \"0in\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "bevel.rvd";
    std::ofstream(design, std::ios::binary) << ExampleWith("straight_bevel_gear.rvd", c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / "out").string()}, printed, messages, services), 1);
    const std::string head = "rovindel: " + design.string() + ": ";
    const std::string err = messages.str();
    ASSERT_EQ(err.rfind(head + c.message, 0), 0u) << err;

    testing::Designer d(testing::kInches);
    const BevelDesign bevel = d.program().design.bevel;
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    d.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(d.program().design.bevel.BevelNumberOfTeeth, bevel.BevelNumberOfTeeth);
    EXPECT_EQ(d.program().design.bevel.MountingDistance, bevel.MountingDistance);
    EXPECT_EQ(d.program().design.bevel.BevelPitchAngle, bevel.BevelPitchAngle);
  }
}

// The timing-pulley example: an XL pulley of 24 teeth, pitch diameter
// 1.5279 in; the XL belt's pitch line lies 0.010 in outside the tips, so
// the outside diameter is 1.5079 in, and its grooves are 0.065 in deep, so
// the root diameter is 1.3779 in. Each row changes one value; the build and
// Open both refuse it with one line naming that field and its value.
TEST_F(DesignRefusalTest, ABadTimingPulleyIsRefusedByTheBuildAndByOpen) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;  // how the line begins
  } cases[] = {
      {{{"Belt Pitch", "\"0.300in Pitch 'XL'\""}}, "\"Belt Pitch\" = \"0.300in Pitch 'XL'\": The belts are "},
      {{{"Belt Width", "\"0.500in Belt Width\""}},
       "\"Belt Width\" = \"0.500in Belt Width\": This is not a width of the 0.200in Pitch 'XL' belt."},
      {{{"Number of Teeth", " 6 "}}, "\"Number of Teeth\" = \"6\": A timing pulley takes a whole number of 7 to 500"},
      {{{"Number of Teeth", " 501 "}}, "\"Number of Teeth\" = \"501\": A timing pulley takes a whole number of 7 to"},
      {{{"Flanged", "\"Drawn Flange\""}}, "\"Flanged\" = \"Drawn Flange\": The flange is one of No Flange,"},
      {{{"Tooth Width", "\"0.6in\""}},
       "\"Tooth Width\" = \"0.6in\": The tooth width must be no more than the pulley width (0.5625in)."},
      {{{"Flange OD", "\"1.5279in\""}}, "\"Flange OD\" = \"1.5279in\": Please enter a number greater than 1.5279in"},
      {{{"Flange ID", "\"1.5079in\""}},
       "\"Flange ID\" = \"1.5079in\": The flange's inside diameter must be less than the outside diameter "
       "(1.5079in)."},
      {{{"Bore", "\"1.4in\""}},
       "\"Bore\" = \"1.4in\": The bore must be smaller than the root diameter (1.3779in)."},
      {{{"Pitch Diameter", "\"0.05in\""}},
       "\"Pitch Diameter\" = \"0.05in\": A 24-tooth pulley of the 0.200in Pitch 'XL' belt has a pitch diameter of "
       "1.5279in."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "pulley.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << ExampleWith("timing_pulley.rvd", c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    const std::string head = "rovindel: " + design.string() + ": ";
    const std::string err = messages.str();
    ASSERT_EQ(err.rfind(head + c.message, 0), 0u) << err;
    ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(testing::kInches);
    const GearBeltPulley belt = d.program().design.gearBelt;
    const CurrentMounting mounting = d.program().design.mounting;
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    d.services().messageBoxes().VerifyAllShown();
    const GearBeltPulley& after = d.program().design.gearBelt;
    EXPECT_EQ(after.GearBeltNumberOfTeeth, belt.GearBeltNumberOfTeeth);
    EXPECT_EQ(after.GearBeltPitchDiameter, belt.GearBeltPitchDiameter);
    EXPECT_EQ(after.FlangeType, belt.FlangeType);
    EXPECT_EQ(after.GearBeltToothWidth, belt.GearBeltToothWidth);
    EXPECT_EQ(d.program().design.mounting.BoreDiameter, mounting.BoreDiameter);
  }
}

}  // namespace
}  // namespace rovindel
