// A design file that asks for what cannot be built is refused whole, by
// `rovindel build` (exit 1, nothing written), in one line naming the field,
// its value and the rule; by Open too (one message, the design as it was)
// where a value is one no page takes, while a design whose values the page
// takes but which makes no part is taken back by Open for Create to refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "addin/design_file_command.h"
#include "batch/batch_build.h"
#include "core/spline_pitch.h"
#include "edited_example.h"
#include "persistence/persistence_fixture.h"
#include "refused_by_create.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

using testing::ExampleWith;

// The spur example: a 90 mm gear, root diameter 83.75 mm, face width 25 mm.
std::string SpurExampleWith(const std::vector<std::pair<std::string, std::string>>& values) {
  return ExampleWith("spur_gear.rvd", values);
}

struct Case {
  const char* name;
  std::vector<std::pair<std::string, std::string>> values;
  std::string message;  // how the line begins
  bool byCreate = false;  // taken back by Open, refused by Create
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"bore above the root diameter",
       {{"Bore", "\"90mm\""}},
       "\"Bore\" = \"90mm\" (Mounting page: Bore): The bore must be smaller than the root diameter (\"Gear root diameter\" = "
       "\"83.7500mm\").", true},
      {"negative bore", {{"Bore", "\"-1mm\""}}, "\"Bore\" = \"-1mm\" (Mounting page: Bore): Please enter a number equal to or greater than 0."},
      {"counterbore through the part",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}, {"HubProjection1", "\"-30mm\""}},
       "\"HubProjection1\" = \"-30mm\" (Mounting page: Hub projection / c'bore, 1st side): A counterbore must be shallower than the part is wide (\"GearFaceWidth\" = "
       "\"25.0000mm\").", true},
      {"hub below the bore",
       {{"Bore", "\"30mm\""}, {"HubSide2", "\"Yes\""}, {"HubDiameter2", "\"20mm\""}, {"HubProjection2", "\"10mm\""}},
       "\"HubDiameter2\" = \"20mm\" (Mounting page: Hub diameter, 2nd side): The bore with key is larger than the hub diameter. Set the bore size in the "
       "Mounting tab. (\"Bore\" = \"30mm\")", true},
      {"hub of no diameter",
       {{"HubSide1", "\"Yes\""}, {"HubProjection1", "\"10mm\""}},
       "\"HubDiameter1\" = \"0.0000mm\" (Mounting page: Hub diameter, 1st side): Please enter a number greater than 0.", true},
      {"hub of no projection",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}},
       "\"HubProjection1\" = \"0.0000mm\" (Mounting page: Hub projection / c'bore, 1st side): Please enter a number not equal to 0.", true},
      {"negative fillet",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"40mm\""}, {"HubProjection1", "\"10mm\""}, {"Fillet1", "\"-1mm\""}},
       "\"Fillet1\" = \"-1mm\" (Mounting page: Fillet / chamfer, 1st side): Please enter a number greater than or equal to 0."},
      {"unknown bushing",
       {{"MountingStyle", " 4 "}, {"TaperBushing", "\"Q Bushing\""}},
       "\"TaperBushing\" = \"Q Bushing\" (Mounting page: Taper bushing): Invalid Bushing Type. The bushings are 1008 B, 1108 B,"},
      {"unknown mounting style",
       {{"MountingStyle", " 7 "}},
       "\"MountingStyle\" = \"7\" (Mounting page: Mounting style): The mounting style is 0 (none), 1 to 3 (a keyway of the three standards) or 4 "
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
       "\"SetScrew\" = \"Maybe\" (Mounting page: Standard set screw): A check box is \"Yes\" or \"No\"."},
      // The count a cleared pattern keeps is one the box could show; a count
      // past any tooth count is named, not taken for an overflow.
      {"count beside a cleared pattern past any",
       {{"CreateToothPattern", "\"No\""}, {"TeethToDraw", "\"1e300\""}},
       "\"TeethToDraw\" = \"1e300\": Beside a cleared \"CreateToothPattern\" the count kept is a whole number of 1 "
       "to the gear's 36 teeth."},
      {"count beside a cleared pattern past a whole number's range",
       {{"CreateToothPattern", "\"No\""}, {"TeethToDraw", "\"40000\""}},
       "\"TeethToDraw\" = \"40000\": Beside a cleared \"CreateToothPattern\" the count kept is a whole number of "
       "1 to the gear's 36 teeth."},
      // A number of two points is no number, and is not read up to its
      // second point.
      {"face width of two points", {{"GearFaceWidth", "\"1..5in\""}},
       "\"GearFaceWidth\" = \"1..5in\": A number has one decimal point or comma, and \"1..5in\" has more."},
      {"face width with a second point", {{"GearFaceWidth", "\"2.5.0mm\""}},
       "\"GearFaceWidth\" = \"2.5.0mm\": A number has one decimal point or comma, and \"2.5.0mm\" has more."},
      // The length past the largest part is named as the file gives it,
      // never rounded to the limit.
      {"face width a little past the largest part", {{"GearFaceWidth", "\"10000.0001mm\""}},
       "\"GearFaceWidth\" = \"10000.0001mm\": The face width, 10000.0001mm, is larger than the largest part "
       "Rovindel models, 10 m (393.701 in).",
       true},
      {"bore with blanks", {{"Bore", "\" 25 mm\""}},
       "\"Bore\" = \" 25 mm\" (Mounting page: Bore): Write the number first and its unit right after it, with no "
       "blank before or between them: \"25mm\"."},
      // The unit is what is wrong, not the number.
      {"length in a unit none is written in", {{"GearFaceWidth", "\"25.0000nm\""}},
       "\"GearFaceWidth\" = \"25.0000nm\": The unit \"nm\" is none a value is written in: a length is in mm, cm, "
       "m, in or ft, an angle in deg."},
  };
  return cases;
}

class DesignRefusalTest : public ::testing::Test {
 protected:
  // `rovindel build` of the design into a folder of its own, with no
  // settings: its exit status, and what it said on standard error.
  int Build(const fs::path& design, std::string& said) {
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    const int status = RunBuild({design.string(), "--out", (dir_ / "out").string()}, printed, messages, services);
    said = messages.str();
    return status;
  }

  // `rovindel build` of the example so edited, which must end with exit 1
  // and write nothing: what it says, and the design file's path.
  std::pair<std::string, fs::path> RefusedBuild(const char* example,
                                                const std::vector<std::pair<std::string, std::string>>& values) {
    const fs::path design = dir_ / "design.rvd";
    std::ofstream(design, std::ios::binary) << ExampleWith(example, values);
    std::string said;
    EXPECT_EQ(Build(design, said), 1);
    EXPECT_FALSE(fs::exists(dir_ / "out"));
    return {said, design};
  }

  testing::TempDir dir_;
};

// Every stored length and angle of the spur set that reaches a builder, and
// the words and list positions the reader takes, in the range the page holds
// it to: the spur example in millimetres (circular pitch 7.854 mm, so a
// backlash of half that, 0.154606 in, leaves no tooth), the inch helical
// example and the inch internal example (its internal gear's root diameter
// 6.25 in). The build refuses each before anything is built and writes
// nothing; Open refuses it with the same line and keeps the design, but for
// a backlash or a blank the page takes and the set cannot be made with,
// which Open takes back for Create to refuse.
TEST_F(DesignRefusalTest, ASpurSetsStoredValueOutOfItsPagesRangeIsRefusedByTheBuildAndByOpen) {
  const std::string number = "Please enter a number.";
  const std::string positive = "Please enter a number greater than 0.";
  const std::string notNegative = "Please enter a number greater than or equal to 0.";
  const struct {
    const char* example;
    int unit;
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
    bool byCreate = false;  // taken back by Open, refused by Create
  } cases[] = {
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"abc\""}}, "\"Back Lash\" = \"abc\": " + number},
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"-0.1mm\""}},
       "\"Back Lash\" = \"-0.1mm\": " + notNegative},
      {"spur_gear.rvd", testing::kMillimetres, {{"Back Lash", "\"4mm\""}},
       "\"Back Lash\" = \"4mm\": The backlash must be less than half the circular pitch, 0.154606 in, or it leaves "
       "no tooth.",
       true},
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
       "diameter, 6.25 in (the gear's pitch diameter and two of \"Dedendum\" = \"0.1250in\").",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto [messages, design] = RefusedBuild(c.example, c.values);
    EXPECT_EQ(messages, "rovindel: " + design.string() + ": " + c.message + "\n");

    testing::Designer d(c.unit);
    if (c.byCreate) {
      testing::ExpectOpenedThenRefusedByCreate(d, design, c.values);
      continue;
    }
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
    EXPECT_FALSE(fs::exists(dir_ / "out"));
    ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(testing::kMillimetres);
    if (c.byCreate) {
      testing::ExpectOpenedThenRefusedByCreate(d, design, c.values);
      continue;
    }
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

// A refusal of the mounting Create makes of an inch design is in inches,
// whatever unit the settings hold: the straight bevel gear's counterbore,
// 0.5 in deep, is deeper than the gear is wide, 0.25 in.
TEST_F(DesignRefusalTest, AMountingRefusalIsInTheDesignsUnit) {
  const fs::path design = dir_ / "bevel.rvd";
  std::ofstream(design, std::ios::binary) << ExampleWith(
      "straight_bevel_gear.rvd", {{"MountingStyle", " 1 "},
                                  {"Bore", "\"0.75in\""},
                                  {"HubSide1", "\"Yes\""},
                                  {"HubDiameter1", "\"0.9in\""},
                                  {"HubProjection1", "\"-0.5in\""},
                                  {"Fillet1", "\"0.1in\""},
                                  // The back face stands a counterbore's depth further out.
                                  {"MountingDistanceGear", "\"2.4828in\""}});
  std::string said;
  EXPECT_EQ(Build(design, said), 1);
  // The build's design is the file's: its field is named beside the
  // page's caption, with its value as the file holds it.
  EXPECT_NE(said.find("Hub projection (1st side) -0.5000in (\"HubProjection1\" = \"-0.5in\" in the file): a "
                      "counterbore must be shallower than the part is wide, 0.2500in."),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("mm"), std::string::npos) << said;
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
  std::string said;
  EXPECT_EQ(Build(design, said), 0) << said;
}

// The V-belt example (B section, 6 in pitch diameter, outside 6.35 in,
// grooves 0.58 in deep) refused for a groove count past the page's and for
// a bore through its groove bottoms; the build writes nothing.
TEST_F(DesignRefusalTest, APulleyTheCheckRefusesWritesNothing) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
  } cases[] = {
      {{{"Number of Grooves", " 31 "}}, "\"Number of Grooves\" = \"31\": Number of Grooves must be between 1 and 30."},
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
// build's line and keeps the design it had. The gear example: 32 teeth
// beside 16 at 5 diametral pitch, 0.75 in face, so a circular pitch of
// pi / 5 = 0.6283 in. Its root fillet is the straight bevel system's,
// 1.5 x 0.188 / 5 = 0.0564 in, derived: another is refused with the one it
// must be, not with the largest that would fit. A word outside its list is
// refused, and a derived angle is given in degrees, whatever power of ten
// the file wrote.
TEST_F(DesignRefusalTest, ABadBevelSetIsRefusedByOpenAsByTheBuild) {
  const struct {
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
  } cases[] = {
      {{{"Gear Number of Teeth", "\"501\""}}, "\"Gear Number of Teeth\" = \"501\""},
      {{{"Pitch Angle Sum", "\"0deg\""}}, "\"Pitch Angle Sum\" = \"0deg\""},
      {{{"MountingDistanceGear", "\"0in\""}}, "\"MountingDistanceGear\" = \"0in\""},
      {{{"Bevel Fillet", "\"0.2in\""}}, "\"Bevel Fillet\" = \"0.2in\": The design gives 0.0564in here, from"},
      {{{"Bevel Fillet", "\"0.1127in\""}}, "\"Bevel Fillet\" = \"0.1127in\": The design gives 0.0564in here, from"},
      {{{"Face Angle", "\"1E+300\""}}, "\"Face Angle\" = \"1E+300\": The design gives 66.165 here, from"},
      {{{"Face Angle", "\"6.7e1\""}}, "\"Face Angle\" = \"6.7e1\": The design gives 66.165 here, from"},
      {{{"Spiral Direction", "\"abc\""}}, "\"Spiral Direction\" = \"abc\": The spiral hand is \"Right hand\" or"},
      {{{"Spiral Direction", "\"-5\""}}, "\"Spiral Direction\" = \"-5\": The spiral hand is"},
      {{{"Spiral Direction", "\"1E+300\""}}, "\"Spiral Direction\" = \"1E+300\": The spiral hand is"},
      {{{"Spiral Direction", "\"25parsec\""}}, "\"Spiral Direction\" = \"25parsec\": The spiral hand is"},
      {{{"Involute Precision", "\"Fine\""}}, "\"Involute Precision\" = \"Fine\": The involute precision is"},
      {{{"Bevel Fillet", "\"-5in\""}}, "\"Bevel Fillet\" = \"-5in\": Please enter a number greater than 0."},
      {{{"Bevel Fillet", "\"-0.01in\""}}, "\"Bevel Fillet\" = \"-0.01in\": Please enter a number greater than 0."},
      {{{"Tooth Thickness", "\"-5in\""}},
       "\"Tooth Thickness\" = \"-5in\": The tooth thickness must be greater than 0 and less than the circular "
       "pitch, 0.0159593 m (0.628319 in)."},
      {{{"Tooth Thickness", "\"0.7in\""}}, "\"Tooth Thickness\" = \"0.7in\": The tooth thickness must be"},
      {{{"BevelFaceWidth", "\"0in\""}}, "\"BevelFaceWidth\" = \"0in\": Please enter a number greater than 0."},
      {{{"Web", "\"-0.25in\""}}, "\"Web\" = \"-0.25in\": Please enter a number greater than 0."},
      {{{"CrowntoBack", "\"-1in\""}}, "\"CrowntoBack\" = \"-1in\": Please enter a number greater than or equal to 0."},
      {{{"Face Angle", "\"abc\""}}, "\"Face Angle\" = \"abc\": Please enter a number."},
      {{{"Tooth Thickness", "\"abc\""}}, "\"Tooth Thickness\" = \"abc\": Please enter a number."},
      {{{"Bevel Fillet", "\"abc\""}}, "\"Bevel Fillet\" = \"abc\": Please enter a number."},
      // 16 teeth at 5 diametral pitch make a pitch diameter of 3.2 in.
      {{{"Gear Number of Teeth", "\"16\""}, {"TeethToDraw", "\"16\""}},
       "\"Pitch Diameter\" = \"6.4000in\": The design gives 3.2in here, from"},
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
    EXPECT_FALSE(fs::exists(dir_ / "out"));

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

// A rack of a PGT tooth form would be a bar without teeth: Create refuses
// it before any part is made, naming the form, and the build writes nothing.
TEST_F(DesignRefusalTest, APgtRackIsRefusedBeforeAnyPartIsMade) {
  const fs::path design = dir_ / "rack.rvd";
  const fs::path out = dir_ / "out";
  std::ofstream(design, std::ios::binary) << SpurExampleWith(
      {{"Gear Number of Teeth", " 999 "}, {"ToothProportions", "\"PGT-1 Tooth Form\""}});
  BatchServices services;
  services.settings = dir_ / "settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
  EXPECT_EQ(messages.str(),
            "This version of Rovindel does not support PGT racks: the tooth form is \"PGT-1 Tooth Form\".\n"
            "rovindel: the part of " + design.string() + " was not built\n");
  EXPECT_FALSE(fs::exists(out));
}

// A mounting the part cannot carry, built by `rovindel build`: refused
// before any part is made, nothing written, by the design check where the
// file's value is past any part ("rovindel: FILE: " and the field), or by
// Create naming the field, its value and the limit it passes (lengths in
// the session's millimetres).
TEST_F(DesignRefusalTest, AMountingThePartCannotCarryIsRefusedBeforeAnyPartNamingItsField) {
  const std::string notBuilt = "rovindel: the part of ";
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> values;
    bool byTheFileCheck;
    std::string message;
  } cases[] = {
      // Each refusal is in the unit the design is read in, the example's.
      // A 2.5 in bore takes a 0.625 in square key, whose flat floor lies
      // sqrt(2.5^2 - 0.625^2) / 2 + 0.3125 = 1.5228 in out (3.0456 in
      // across); its corners, 0.3125 in to each side, 1.5545 in out: 3.1091
      // in across, past the seats of the tooth spaces, 3.0382 in across.
      {"ansi_sprocket.rvd", {{"Bore", "\"2.500000in\""}, {"MountingStyle", " 1 "}}, false,
       "Bore 2.5000in (\"Bore\" = \"2.500000in\" in the file): the keyway's corners reach 3.1091in across, which must stay inside the root diameter, "
       "3.0382in."},
      // An 80 mm bore takes a 0.75 in key, its floor 1.9045 in out, its
      // corners 1.9411 in; the gear's root is 90 - 2 x 3.125 mm.
      {"spur_gear.rvd", {{"Bore", "\"80mm\""}, {"MountingStyle", " 1 "}}, false,
       "Bore 80.0000mm (\"Bore\" = \"80mm\" in the file): the keyway's corners reach 98.6064mm across, which must stay inside the root diameter, "
       "83.7500mm."},
      {"spur_gear.rvd",
       {{"Bore", "\"20mm\""},
        {"MountingStyle", " 1 "},
        {"HubSide1", "\"Yes\""},
        {"HubDiameter1", "\"40mm\""},
        {"HubProjection1", "\"1e9mm\""}},
       true,
       "\"HubProjection1\" = \"1e9mm\" (Mounting page: Hub projection / c'bore, 1st side): The hub projection, 1e9mm, "
       "is larger than the largest part Rovindel models, 10 m (393.701 in)."},
      {"poly_v_pulley.rvd",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"1e9mm\""}, {"HubProjection1", "\"0.5in\""}}, true,
       "\"HubDiameter1\" = \"1e9mm\" (Mounting page: Hub diameter, 1st side): The hub diameter, 1e9mm, is larger "
       "than the largest part Rovindel models, 10 m (393.701 in)."},
      // Past the largest part, not "Not a number".
      {"poly_v_pulley.rvd",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"1e8in\""}, {"HubProjection1", "\"0.5in\""}}, true,
       "\"HubDiameter1\" = \"1e8in\" (Mounting page: Hub diameter, 1st side): The hub diameter, 1e8in, is larger "
       "than the largest part Rovindel models, 10 m (393.701 in)."},
      // The worm gear's root: its pitch diameter less two dedenda.
      {"worm_set.rvd", {{"HubSide2", "\"Yes\""}, {"HubDiameter2", "\"1000mm\""}, {"HubProjection2", "\"-3mm\""}},
       false,
       "Hub diameter (2nd side) 39.3701in (\"HubDiameter2\" = \"1000mm\" in the file): a counterbore's mouth, 39.3701in across with its chamfer, must lie "
       "inside the worm gear's root diameter, 2.7500in."},
      // A 7 in hub past the 6.15 in the pulley allows beside its face stands
      // on a relief groove four fillets wide: 0.5 in is no longer than the
      // groove and its two chamfers.
      {"v_belt_pulley.rvd",
       {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"7in\""}, {"HubProjection1", "\"0.5in\""}, {"Fillet1", "\"0.1in\""}},
       false,
       "Hub projection (1st side) 0.5000in (\"HubProjection1\" = \"0.5in\" in the file): the hub stands on a relief groove 0.4000in wide, and must stand out "
       "further than the groove and its chamfers, 0.6000in."},
      // The bushings' bores are 3.375 and 4.25 in across at their large end.
      {"spur_gear.rvd", {{"MountingStyle", " 4 "}, {"TaperBushing", "\"2517 Bushing 0.500 to 2.500 Bore\""}}, false,
       "Taper bushing \"2517 Bushing 0.500 to 2.500 Bore\": the bushing's bore reaches, at its large end, 85.7250mm "
       "across, which must stay inside the root diameter, 83.7500mm."},
      {"spur_gear.rvd", {{"MountingStyle", " 4 "}, {"TaperBushing", "\"3030 Bushing 0.938 to 3.000 Bore\""}}, false,
       "Taper bushing \"3030 Bushing 0.938 to 3.000 Bore\": the bushing's bore reaches, at its large end, "
       "107.9500mm across, which must stay inside the root diameter, 83.7500mm."},
      // The 1008 bushing's bore, 1.390625 in across at its large end, in a
      // hub past the 20 teeth of 5 mm pitch: the hub stands on a relief
      // groove the size of the hub the pulley allows, which the bore cuts
      // through.
      {"timing_pulley_htd.rvd",
       {{"MountingStyle", " 4 "},
        {"TaperBushing", "\"1008 Bushing 0.500 to 1.000 Bore\""},
        {"HubSide1", "\"Yes\""},
        {"HubDiameter1", "\"2.2in\""},
        {"HubProjection1", "\"1in\""}},
       false,
       "Taper bushing \"1008 Bushing 0.500 to 1.000 Bore\": the bushing's bore reaches, at its large end, 1.3906in "
       "across, which must stay inside the relief groove the first hub stands on, 0.7972in across."},
      // A hub is bounded by its part, at three times its outside diameter:
      // the spur gear's 36 teeth of module 2.5 and their addenda, 90 + 2 x
      // 2.5 = 95 mm; the V-belt pulley's 6.35 in; the metric spline's
      // largest major diameter, 48 mm. Before, the 9,999 mm hub stood on the
      // 95 mm gear.
      {"spur_gear.rvd", {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"9999mm\""}, {"HubProjection1", "\"20mm\""}},
       false,
       "Hub diameter (1st side) 9999.0000mm (\"HubDiameter1\" = \"9999mm\" in the file): the hub would be 9999.0000mm across, more than 3 times the outside "
       "diameter of the part it stands on, 95.0000mm (285.0000mm)."},
      {"v_belt_pulley.rvd", {{"HubSide2", "\"Yes\""}, {"HubDiameter2", "\"3in\""}, {"HubProjection2", "\"20in\""}},
       false,
       "Hub projection (2nd side) 20.0000in (\"HubProjection2\" = \"20in\" in the file): the hub would stand out 20.0000in, more than 3 times the outside "
       "diameter of the part it stands on, 6.3500in (19.0500in)."},
      {"metric_spline.rvd", {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"150mm\""}, {"HubProjection1", "\"20mm\""}},
       false,
       "Hub diameter (1st side) 150.0000mm (\"HubDiameter1\" = \"150mm\" in the file): the hub would be 150.0000mm across, more than 3 times the outside "
       "diameter of the part it stands on, 48.0000mm (144.0000mm)."},
      // A keyed bore of a part that takes none.
      {"internal_gear.rvd", {{"Bore", "\"20.000000mm\""}, {"MountingStyle", " 1 "}}, false,
       "Bore 0.7874in (\"Bore\" = \"20.000000mm\" in the file): this part takes no bore; set the bore to 0 and the style to \"None\"."},
      {"rack.rvd", {{"Bore", "\"20.000000mm\""}, {"MountingStyle", " 1 "}}, false,
       "Bore 0.7874in (\"Bore\" = \"20.000000mm\" in the file): this part takes no bore; set the bore to 0 and the style to \"None\"."},
      // The gear's teeth made 100: its root is 250 - 2 x 3.125 mm, whatever
      // "Minor Diameter" the file keeps; a 200 mm bore takes a 2 in key,
      // whose keyway reaches past it.
      {"spur_gear.rvd", {{"Gear Number of Teeth", " 100 "}, {"Bore", "\"200mm\""}, {"MountingStyle", " 1 "}}, false,
       "Bore 200.0000mm (\"Bore\" = \"200mm\" in the file): the keyway's corners reach 249.4679mm across, which must stay inside the root diameter, "
       "243.7500mm."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto [messages, design] = RefusedBuild(c.example, c.values);
    EXPECT_EQ(messages, c.byTheFileCheck ? "rovindel: " + design.string() + ": " + c.message + "\n"
                                         : c.message + "\n" + notBuilt + design.string() + " was not built\n");
  }
}

// The gear's teeth made 100, a plain 200 mm bore lies inside the root the
// design gives, 243.75 mm, not the 83.75 mm "Minor Diameter" the file kept
// from its 36 teeth: it builds.
TEST_F(DesignRefusalTest, ABoreIsCheckedAgainstTheRootTheDesignGives) {
  const fs::path design = dir_ / "design.rvd";
  std::ofstream(design, std::ios::binary)
      << SpurExampleWith({{"Gear Number of Teeth", " 100 "}, {"Bore", "\"200mm\""}, {"CreateToothPattern", "\"No\""}});
  BatchServices services;
  services.settings = dir_ / "settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", (dir_ / "out").string()}, printed, messages, services), 0)
      << messages.str();
  EXPECT_NE(printed.str().find("Minor diameter:               243.7500 mm"), std::string::npos) << printed.str();
}

// Refused by `rovindel build` (exit 1, one line beginning with the words
// given, nothing written) and by Open, which shows that line and keeps the
// wheel it had; or, `byCreate`, taken back by Open and refused by Create.
void ExpectRefusedByBuildAndOpen(const fs::path& dir, const char* example,
                                 const std::vector<std::pair<std::string, std::string>>& values,
                                 const std::string& message, int unit, bool byCreate) {
  SCOPED_TRACE(message);
  const fs::path design = dir / "wheel.rvd";
  const fs::path out = dir / "out";
  fs::remove_all(out);
  std::ofstream(design, std::ios::binary) << ExampleWith(example, values);
  BatchServices services;
  services.settings = dir / "settings.ini";
  std::ostringstream printed, messages;
  EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
  const std::string head = "rovindel: " + design.string() + ": ";
  const std::string err = messages.str();
  ASSERT_EQ(err.rfind(head + message, 0), 0u) << err;
  ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(out));

  testing::Designer d(unit);
  if (byCreate) return testing::ExpectOpenedThenRefusedByCreate(d, design, values);
  const DesignRecord before = d.program().design;
  d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                     forms::msgbox::Exclamation, forms::msgbox::Ok);
  d.services().dialogs().ExpectOpen(design.string());
  mnuOpenSave_Click(d.program(), 0);
  d.services().messageBoxes().VerifyAllShown();
  const DesignRecord& after = d.program().design;
  EXPECT_EQ(after.chain.SprocketNumberOfTeeth, before.chain.SprocketNumberOfTeeth);
  EXPECT_EQ(after.chain.NumberOfStrands, before.chain.NumberOfStrands);
  EXPECT_EQ(after.vBelt.NumberOfGrooves, before.vBelt.NumberOfGrooves);
  EXPECT_EQ(after.vBelt.PulleyPitchDiameter, before.vBelt.PulleyPitchDiameter);
  EXPECT_EQ(after.gearBelt.GearBeltNumberOfTeeth, before.gearBelt.GearBeltNumberOfTeeth);
  EXPECT_EQ(after.gearBelt.GearBeltPitchDiameter, before.gearBelt.GearBeltPitchDiameter);
  EXPECT_EQ(after.gearBelt.FlangeType, before.gearBelt.FlangeType);
  EXPECT_EQ(after.gearBelt.GearBeltToothWidth, before.gearBelt.GearBeltToothWidth);
  EXPECT_EQ(after.mounting.BoreDiameter, before.mounting.BoreDiameter);
  EXPECT_EQ(after.mounting.HubProjection, before.mounting.HubProjection);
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
    bool byCreate = false;
  } cases[] = {
      {{{"Belt Pitch", "\"0.300in Pitch 'XL'\""}}, "\"Belt Pitch\" = \"0.300in Pitch 'XL'\": The belts are "},
      {{{"Belt Width", "\"0.500in Belt Width\""}},
       "\"Belt Width\" = \"0.500in Belt Width\": This is not a width of the 0.200in Pitch 'XL' belt."},
      {{{"Number of Teeth", " 6 "}}, "\"Number of Teeth\" = \"6\": A timing pulley takes a whole number of 7 to 500"},
      {{{"Number of Teeth", " 501 "}}, "\"Number of Teeth\" = \"501\": A timing pulley takes a whole number of 7 to"},
      {{{"Flanged", "\"Drawn Flange\""}}, "\"Flanged\" = \"Drawn Flange\": The flange is one of No Flange,"},
      {{{"Tooth Width", "\"0.6in\""}},
       "\"Tooth Width\" = \"0.6in\": The tooth width must be no more than the pulley width (0.5625in).", true},
      {{{"Flange OD", "\"1.5279in\""}}, "\"Flange OD\" = \"1.5279in\": Please enter a number greater than 1.5279in", true},
      {{{"Flange ID", "\"1.5079in\""}},
       "\"Flange ID\" = \"1.5079in\": The flange's inside diameter must be less than the outside diameter "
       "(1.5079in).", true},
      {{{"Bore", "\"1.4in\""}},
       "\"Bore\" = \"1.4in\": The bore must be smaller than the root diameter (1.3779in).", true},
      {{{"Pitch Diameter", "\"0.05in\""}},
       "\"Pitch Diameter\" = \"0.05in\": A 24-tooth pulley of the 0.200in Pitch 'XL' belt has a pitch diameter of "
       "1.5279in."},
      {{{"Flange Thickness", "\"0in\""}}, "\"Flange Thickness\" = \"0in\": Please enter a number greater than 0."},
      {{{"Tooth Width", "\"0in\""}}, "\"Tooth Width\" = \"0in\": Please enter a number greater than 0."},
      // The 0.4063 in teeth and two 0.0299 in flanges need 0.4661 in.
      {{{"Pulley Width", "\"0.45in\""}},
       "\"Pulley Width\" = \"0.45in\": The pulley must be as wide as its teeth and two flanges (0.4661in).", true},
      // A flange 0.078 in thick bent out at the 1.5279 in pitch circle towards
      // 1.7569 in: its root ends at 1.4799 in, below an inside diameter of 1.5 in.
      {{{"Flange Thickness", "\"0.078in\""}, {"Flange ID", "\"1.5in\""}},
       "\"Flange Thickness\" = \"0.078in\": A draw flange this thick does not bend out between its inside diameter "
       "(1.5000in) and its outside diameter (1.7569in).", true},
  };
  for (const auto& c : cases)
    ExpectRefusedByBuildAndOpen(dir_.path(), "timing_pulley.rvd", c.values, c.message, testing::kInches, c.byCreate);
}

std::string Inches(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4fin", value);
  return text;
}

std::string Millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4fmm", value);
  return text;
}

// The sprocket examples: chain 40 (pitch 0.5 in, roller 0.312 in, tooth
// 0.284 in) on 21 teeth, and three strands of DIN 08B-1 (pitch 12.7 mm,
// plate depth 11.8 mm, tooth 0.91 of the 7.75 mm inner width, strands
// 13.92 mm apart) on 19 teeth. Their values that follow from the chain must
// agree with it, and the bore and counterbores must leave the teeth, the
// shroud and the strands standing.
TEST_F(DesignRefusalTest, ABadSprocketIsRefusedByTheBuildAndByOpen) {
  const double pi = std::acos(-1.0);
  // ANSI B29.1: the pitch circle P / sin(180/N), the seat 1.005 Dr + 0.003 in
  // across, a seat's depth below it.
  const double pitchDiameter = 0.5 / std::sin(pi / 21);
  const double root = pitchDiameter - (1.005 * 0.312 + 0.003);
  // DIN 8187-1: the largest hub under the chain, p cot(180/z) - 1.05 h2 -
  // 2 r_a - 1 mm, with the 0.6 mm shroud fillet of a 12.7 mm pitch.
  const double shroud = 12.7 / std::tan(pi / 19) - 1.05 * 11.8 - 2 * 0.6 - 1;
  const std::string chain = "(\"Chain Number\" = \"40 (08A) ANSI (ISO) Chain Number\")";
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
    bool byCreate = false;
  } cases[] = {
      {"ansi_sprocket.rvd", {{"Chain Pitch", "\"0.75in\""}},
       "\"Chain Pitch\" = \"0.75in\": The chain " + chain + " has a pitch of 0.5000in."},
      {"ansi_sprocket.rvd", {{"Roller Diameter", "\"0.9in\""}},
       "\"Roller Diameter\" = \"0.9in\": The chain " + chain + " has a roller diameter of 0.3120in."},
      {"ansi_sprocket.rvd", {{"Sprocket Width", "\"0.5in\""}},
       "\"Sprocket Width\" = \"0.5in\": The chain " + chain + " has a tooth width, for 1 strand, of 0.2840in."},
      {"ansi_sprocket.rvd", {{"Pitch Diameter", "\"99in\""}},
       "\"Pitch Diameter\" = \"99in\": The sprocket of \"Number of Teeth\" = \"21\" on this chain has a pitch "
       "diameter of " + Inches(pitchDiameter) + "."},
      {"ansi_sprocket.rvd", {{"Bore", "\"3.2in\""}},
       "\"Bore\" = \"3.2in\" (Mounting page: Bore): The bore must be smaller than the root diameter (\"Root Diameter\" = \"" +
           Inches(root) + "\").", true},
      {"ansi_sprocket.rvd", {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"1.5in\""}, {"HubProjection1", "\"-1.0in\""}},
       "\"HubProjection1\" = \"-1.0in\" (Mounting page: Hub projection / c'bore, 1st side): A counterbore must be shallower than the part is wide (\"Sprocket Width\" = "
       "\"0.2840in\").", true},
      {"ansi_sprocket.rvd",
       {{"HubSide1", "\"Yes\""},
        {"HubDiameter1", "\"1.5in\""},
        {"HubProjection1", "\"0.5in\""},
        {"Fillet1", "\"-0.1in\""}},
       "\"Fillet1\" = \"-0.1in\" (Mounting page: Fillet / chamfer, 1st side): Please enter a number greater than or equal to 0."},
      {"ansi_sprocket.rvd", {{"TeethToDraw", "\"22\""}},
       "\"TeethToDraw\" = \"22\": The pattern draws a whole number of 2 to the sprocket's 21 teeth."},
      {"ansi_sprocket.rvd", {{"Chain Number", "\"Special geometry (ASA)\""}, {"Sprocket Width", "\"0in\""}},
       "\"Sprocket Width\" = \"0in\": Please enter a number greater than 0."},
      // The special chain's side chamfers are an eighth of its pitch wide.
      {"ansi_sprocket.rvd", {{"Chain Number", "\"Special geometry (ASA)\""}, {"Sprocket Width", "\"0.1in\""}},
       "\"Sprocket Width\" = \"0.1in\": The tooth must be wider than its two side chamfers (0.1250in), which follow "
       "from \"Chain Pitch\" = \"0.5000in\".", true},
      // A double-pitch chain 2040 (pitch 1 in, chain 40's rollers and teeth):
      // the file does not keep the single-duty choice, so its pitch diameter
      // may be either duty's, and the bore must clear the double-duty seats,
      // on the circle 1 / sin(360/21) in.
      {"ansi_sprocket.rvd",
       {{"Chain Number", "\"2040/C-2040 Double Pitch Chain\""},
        {"Chain Pitch", "\"1.0000in\""},
        {"Pitch Diameter", "\"" + Inches(1 / std::sin(2 * pi / 21)) + "\""},
        {"Bore", "\"3.2in\""}},
       "\"Bore\" = \"3.2in\" (Mounting page: Bore): The bore must be smaller than the root diameter (\"Root Diameter\" = \"" +
           Inches(1 / std::sin(2 * pi / 21) - (1.005 * 0.312 + 0.003)) + "\").", true},
      // A chain the list lacks is refused with the chains it takes.
      {"ansi_sprocket.rvd", {{"Chain Number", "\"99 ANSI (ISO) Chain Number\""}},
       "\"Chain Number\" = \"99 ANSI (ISO) Chain Number\": Chain type not found. The chains are those of the "
       "sprocket page's list: \"Special geometry (ASA)\", \"25 (04C) ANSI (ISO) Chain Number\","},
      {"din_sprocket.rvd", {{"Chain Pitch", "\"12.5mm\""}},
       "\"Chain Pitch\" = \"12.5mm\": The chain (\"Chain Number\" = \"08B-1 DIN 8187-1\") has a pitch of 12.7000mm."},
      {"din_sprocket.rvd", {{"Bore", "\"65mm\""}},
       "\"Bore\" = \"65mm\" (Mounting page: Bore): The bore must be smaller than the shroud diameter between the strands (\"Shroud "
       "Diameter\" = \"" + Millimetres(shroud) + "\").", true},
      {"din_sprocket.rvd", {{"HubSide1", "\"Yes\""}, {"HubDiameter1", "\"70mm\""}, {"HubProjection1", "\"-8mm\""}},
       "\"HubProjection1\" = \"-8mm\": A counterbore as wide as the shroud between the strands (" +
           Millimetres(shroud) + ") must be shallower than a strand is wide (" + Millimetres(0.91 * 7.75) +
           "), or it cuts the strand off (\"HubDiameter1\" = \"70mm\").", true},
  };
  for (const auto& c : cases)
    ExpectRefusedByBuildAndOpen(dir_.path(), c.example, c.values, c.message,
                                std::string(c.example) == "din_sprocket.rvd" ? testing::kMillimetres
                                                                             : testing::kInches,
                                c.byCreate);
}

// The belt pulley examples: a B section of 6 in pitch diameter (the pitch
// line 0.175 in inside the outside diameter, grooves 0.58 in deep) and a J
// Poly-V of 3 in (its pitch line on the outside, ribs 0.087 in deep). The
// outside diameter follows from the pitch diameter, and the grooves must
// stay off the axis.
TEST_F(DesignRefusalTest, ABadBeltPulleyIsRefusedByTheBuildAndByOpen) {
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;
    bool byCreate = false;
  } cases[] = {
      {"v_belt_pulley.rvd", {{"Pitch Diameter", "\"0.5in\""}, {"Bore", "\"0.000000in\""}},
       "\"Pitch Diameter\" = \"0.5in\": The grooves reach the axis: their bottom diameter is " +
           Inches(0.5 + 2 * 0.175 - 2 * 0.58) + " on this pitch diameter.", true},
      {"v_belt_pulley.rvd", {{"Pulley OD", "\"7in\""}},
       "\"Pulley OD\" = \"7in\": The B Pulley of \"Pitch Diameter\" = \"6.0000in\" has an outside diameter of " +
           Inches(6 + 2 * 0.175) + "."},
      {"poly_v_pulley.rvd", {{"Pitch Diameter", "\"0.1in\""}, {"Bore", "\"0.000000in\""}},
       "\"Pitch Diameter\" = \"0.1in\": The grooves reach the axis: their bottom diameter is " +
           Inches(0.1 - 2 * 0.087) + " on this pitch diameter.", true},
      {"poly_v_pulley.rvd", {{"Pulley OD", "\"3.1in\""}},
       "\"Pulley OD\" = \"3.1in\": The J Poly-V Pulley of \"Pitch Diameter\" = \"3.0000in\" has an outside diameter "
       "of 3.0000in."},
      {"poly_v_pulley.rvd", {{"Number of Grooves", " 0 "}},
       "\"Number of Grooves\" = \"0\": Number of Grooves must be between 1 and 30."},
      {"poly_v_pulley.rvd",
       {{"HubSide2", "\"Yes\""},
        {"HubDiameter2", "\"1in\""},
        {"HubProjection2", "\"0.5in\""},
        {"Fillet2", "\"-0.01in\""}},
       "\"Fillet2\" = \"-0.01in\" (Mounting page: Fillet / chamfer, 2nd side): Please enter a number greater than or equal to 0."},
  };
  for (const auto& c : cases)
    ExpectRefusedByBuildAndOpen(dir_.path(), c.example, c.values, c.message, testing::kInches, c.byCreate);
}

// The spline examples edited one value, or a few that go together, at a
// time: pitch fields that disagree or a pitch the pressure angle's list does
// not offer, and limits no part could be built to. The build refuses each
// in one line naming the field before anything is opened, and writes
// nothing; Open shows the same line and keeps the design it had.
TEST_F(DesignRefusalTest, ABadSplineIsRefusedNamingTheField) {
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> values;
    std::string message;  // how the line begins
  } cases[] = {
      {"inch_spline.rvd", {{"Diametral Pitch", " 12 "}},
       "\"Pitch\" = \"16/32 Diametral Pitch\": This pitch is the diametral pitch, which disagrees with \"Diametral "
       "Pitch\" = \"12\", the pitch the spline is built to (12 here)."},
      {"inch_spline.rvd",
       {{"SplinePressureAngleStyle", " 2 "}, {"Pressure Angle", "\"45.000\""}, {"Pitch", "\"2.5/5 Diametral Pitch\""},
        {"Diametral Pitch", " 2.5 "}, {"Stub Pitch", " 5 "}, {"Module", " 10.16 "}, {"PitchOption", " 1 "}},
       "\"Diametral Pitch\" = \"2.5\": The spline pitch list of the 45 deg pressure angle does not offer this pitch."},
      {"metric_spline.rvd",
       {{"SplinePressureAngleStyle", " 2 "}, {"Pressure Angle", "\"45.000\""}, {"Type of Fit", "\"FILLET ROOT SIDE FIT\""},
        {"Pitch", "\"3.00 Module System (ANSI)\""}, {"Diametral Pitch", " 8.46666666666667 "},
        {"Stub Pitch", " 16.9333333333333 "}, {"Module", " 3 "}, {"PitchOption", " 27 "}},
       "\"Module\" = \"3\": The spline pitch list of the 45 deg pressure angle does not offer this pitch."},
      {"metric_spline.rvd", {{"PitchOption", " 9 "}},
       "\"PitchOption\" = \"9\": This code is 16 diametral pitch, which disagrees with \"Module\" = \"2\""},
      {"metric_spline.rvd", {{"Spline Fillet", " -.266 "}}, "\"Spline Fillet\" = \"-.266\": Please enter a number"},
      {"metric_spline.rvd", {{"-Min Actual", "\"0mm\""}}, "\"-Min Actual\" = \"0mm\": Please enter a number greater"},
      {"metric_spline.rvd", {{"Minor Diameter (Min)", "\"43.100mm\""}},
       "\"Minor Diameter (Min)\" = \"43.100mm\": The minimum must not be above the maximum, \"Minor Diameter "
       "(Max)\" = \"43.000mm\"."},
      {"inch_spline.rvd", {{"Major Diameter", "\"1.4950/1.5000in\""}},
       "\"Major Diameter\" = \"1.4950/1.5000in\": The minimum must not be above the maximum, 1.495 in."},
      {"metric_spline.rvd", {{"-Max Effective", "\"7mm\""}},
       "\"-Max Effective\" = \"7mm\": A width must be less than the circular pitch, 6.28319 mm."},
      {"metric_spline.rvd", {{"External Spline Length", "\"1e308in\""}},
       "\"External Spline Length\" = \"1e308in\": The number is too large: 1e308in is 1e+308 in, and a field "
       "holds at most 1e+09 in."},
      {"metric_spline.rvd", {{"External Spline Length", "\" 20 mm\""}},
       "\"External Spline Length\" = \" 20 mm\": Write the number first and its unit right after it, with no "
       "blank before or between them: \"20mm\"."},
      {"metric_spline.rvd", {{"External Spline Length", "\"2.0.0mm\""}},
       "\"External Spline Length\" = \"2.0.0mm\": A number has one decimal point or comma, and \"2.0.0mm\" has "
       "more."},
      {"metric_spline.rvd", {{"Minor Diameter (Max)", "\"49mm\""}},
       "\"Minor Diameter (Max)\" = \"49mm\": The minor diameter must be less than the major diameter, \"Major "
       "Diameter\" = \"48.0000/47.6895mm\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const fs::path design = dir_ / "spline.rvd";
    const fs::path out = dir_ / "out";
    std::ofstream(design, std::ios::binary) << ExampleWith(c.example, c.values);
    BatchServices services;
    services.settings = dir_ / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 1);
    const std::string head = "rovindel: " + design.string() + ": ";
    const std::string err = messages.str();
    ASSERT_EQ(err.rfind(head + c.message, 0), 0u) << err;
    EXPECT_FALSE(fs::exists(dir_ / "out"));
    ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(out));

    testing::Designer d(testing::kMillimetres);
    const SplineData spline = d.program().design.spline;
    d.services().messageBoxes().Expect(err.substr(head.size(), err.size() - head.size() - 1),
                                       forms::msgbox::Exclamation, forms::msgbox::Ok);
    d.services().dialogs().ExpectOpen(design.string());
    mnuOpenSave_Click(d.program(), 0);
    d.services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(d.program().design.spline.intSplineTeeth, spline.intSplineTeeth);
    EXPECT_EQ(SplineDiametralPitch(d.program().design.spline.Pitch), SplineDiametralPitch(spline.Pitch));
  }
}

}  // namespace
}  // namespace rovindel
