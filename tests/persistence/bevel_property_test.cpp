// The bevel section of the property set as a design file holds it: every
// row in its place, the rows that follow the active member, and the rows'
// number formats; and a bevel design file's derived values against the
// design they come from: Open puts the set the design describes in force,
// computed, and the check refuses a value given for reference that
// disagrees with it beyond the precision it is written to.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "page_formulas/bevel_gear_set.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence_fixture.h"
#include "records/main_window_page.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

struct Row {
  std::string name, value;
};

// The design file's lines as name and value, quotes taken off.
std::vector<Row> RowsOf(const std::string& text) {
  std::vector<Row> rows;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    const size_t comma = line.find("\",");
    if (line.size() < 2 || line[0] != '"' || comma == std::string::npos) continue;
    std::string value = line.substr(comma + 2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    rows.push_back({line.substr(1, comma - 1), value});
  }
  return rows;
}

// The section's names in the order a set holds them, the mating member's
// hub names and the order of the two bores following the active member.
std::vector<std::string> SectionNames(bool gearActive, bool precision) {
  std::vector<std::string> names = {
      "ProductType", "GearType", "Gear Number of Teeth", "Pinion Number of Teeth", "BaseFeatureName",
      "ToothSketchName", "ToothExtrusionName", "BevelBaseSketchName", "PitchData", "Diametral Pitch",
      "Modular Pitch", "Pitch Diameter", "OutsideDiameter", "Addendum", "Dedendum", "Addendum Modification",
      "Addendum Modification Coefficient", "Pressure Angle", "Whole Depth", "Circular Pitch", "Bevel Fillet",
      "Back Lash", "Tooth Thickness", "BevelFaceWidth", "Face Angle", "Root Angle", "PitchOption", "ToothPattern",
      "CreateToothPattern", "TeethToDraw", "Pitch Angle Sum", "Pitch Angle Pinion", "Pitch Angle Gear", "MountingDistancePinion", "MountingDistanceGear",
      "Web", "LineCount", "ArcCount", "SplineCount", "Spiral", "Spiral Angle", "K Factor", "Spiral Direction"};
  if (precision) names.push_back("Involute Precision");
  for (const char* name :
       {"Cone Distance", "MinHubDist", "MaxHubDist", "PitchApexToCrown", "PitchApextoBack", "CrowntoBack",
        "mgBevelFaceWidth", "mgMountingDistance", "mgBevelPitchDiameter", "mgBevelOutsideDiameter", "mgBevelAddendum",
        "mgBevelDedendum", "mgBevelAddendumCircle", "mgBevelDedendumCircle", "mgBevelModification",
        "mgBevelWholeDepth", "mgBevelFillet", "mgBevelBacklash", "mgBevelToothThickness", "mgBevelFaceAngle",
        "mgBevelRootAngle", "mgBevelDedendumAngle", "mgBevelFaceAngleofBlank", "mgPitchApexToCrown",
        "mgPitchApextoBack", "mgCrowntoBack", "mgMinHubDist", "mgMaxHubDist", "BevelPinionMountingStyle",
        "BevelPinionSetScrew"})
    names.push_back(name);
  // The gear's choices stand beside the pinion's where the gear is the mate.
  if (!gearActive) names.insert(names.end(), {"BevelGearMountingStyle", "BevelGearSetScrew"});
  for (const char* name : {"BevelPinionHub1", "BevelPinionHub2", "BevelGearHub1", "BevelGearHub2"})
    names.push_back(name);
  const std::string mate = gearActive ? "mgBevelPinion" : "mgBevelGear";
  for (const char* side : {"1", "2"})
    for (const char* item : {"HubDiameter", "HubProjection", "Fillet"}) names.push_back(mate + item + side);
  if (gearActive) names.insert(names.end(), {"Bore", "mgBore"});
  else names.insert(names.end(), {"mgBore", "Bore"});
  return names;
}

// A 16 by 28 set in inches on the bevel page, with stored bores the two
// members can be told apart by.
void ShapeBevelSet(Designer& d, bool gearActive) {
  MainWindowControls& w = d.window();
  w.SSTab1.UserSelectsTab(kBevelPage);
  Program& p = d.program();
  p.design.mountingSlots.BevelGear.bore = 1.25;
  p.design.mountingSlots.BevelPinion.bore = 0.5;
  p.design.mountingSlots.BevelGear.hub[1] = 1;
  // The gear's counterbore, which a ticked side needs to be built.
  p.design.mounting.BevelGearHubDiameter[1] = 2;
  p.design.mounting.BevelGearHubProjection[1] = -0.05;
  if (p.design.active.blnBevelGearActive != gearActive) cmdBevelGearActive_Click(p);
}

std::vector<Row> Section(const std::vector<Row>& rows, size_t count) {
  size_t first = 0;
  while (first < rows.size() && rows[first].name != "ProductType") ++first;
  if (first + count > rows.size()) return {};
  return {rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

TEST(BevelProperties, EveryRowInItsPlaceForEitherActiveMember) {
  for (const bool gearActive : {true, false}) {
    Designer d(kInches);
    ShapeBevelSet(d, gearActive);
    const std::vector<std::string> names = SectionNames(gearActive, true);
    ASSERT_EQ(names.size(), gearActive ? 86u : 88u);
    const std::vector<Row> rows = Section(RowsOf(d.SaveText()), names.size());
    ASSERT_EQ(rows.size(), names.size()) << gearActive;
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows[i].name, names[i]) << "row " << i + 1;
    auto value = [&](const std::string& name) {
      for (const Row& r : rows)
        if (r.name == name) return r.value;
      return std::string("(none)");
    };
    const BevelDesign& b = d.program().design.bevel;
    const int m = gearActive ? 1 : 2;
    EXPECT_EQ(value("ProductType"), "Bevel Gears");
    EXPECT_EQ(value("GearType"), gearActive ? "Gear Active" : "Pinion Active");
    EXPECT_EQ(value("Bore"), gearActive ? "1.25in" : "0.5in");
    EXPECT_EQ(value("mgBore"), gearActive ? "0.5in" : "1.25in");
    EXPECT_EQ(value("BevelGearHub1"), "1");
    EXPECT_EQ(value("BevelPinionHub1"), "0");
    EXPECT_EQ(value("Spiral"), "No");
    // The mate's angles carry no unit, its lengths the unit's text.
    EXPECT_EQ(value("mgBevelFaceAngle").find("in"), std::string::npos);
    EXPECT_NEAR(std::stod(value("mgBevelFaceAngle")), b.BevelFaceAngle[m], 1e-6);
    EXPECT_EQ(value("mgBevelFaceWidth").substr(value("mgBevelFaceWidth").size() - 2), "in");
    EXPECT_NEAR(std::stod(value("mgBevelPitchDiameter")), b.BevelPitchDiameter[m], 1e-6);
    EXPECT_EQ(value("Gear Number of Teeth"), d.window().txtBevelNumberofTeeth.Text());
  }
}

TEST(BevelProperties, NoPrecisionChosenLeavesItsRowOut) {
  Designer d(kInches);
  ShapeBevelSet(d, true);
  d.program().optionValues.InvolutePrecision = -1;
  const std::vector<std::string> names = SectionNames(true, false);
  ASSERT_EQ(names.size(), 85u);
  const std::vector<Row> rows = Section(RowsOf(d.SaveText()), names.size());
  ASSERT_EQ(rows.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows[i].name, names[i]) << "row " << i + 1;
}

void Commit(forms::Control& field, const std::string& text) {
  field.UserTypes(text);
  field.UserPressesKey(forms::kKeyReturn);
}

// A set unlike the page's default in every group the reader puts back: the
// counts, the face width, the shaft angle, the mounting distances, the web,
// the precision, both bores and hubs and the feature names.
void ShapeChangedSet(Designer& d, bool gearActive) {
  ShapeBevelSet(d, gearActive);
  MainWindowControls& w = d.window();
  Program& p = d.program();
  Commit(w.txtBevelPinionNumberofTeeth, "15");
  Commit(w.txtBevelNumberofTeeth, "33");
  Commit(w.txtBevelFaceWidth, "0.875in");
  Commit(w.txtPitchAngle, "75");
  Commit(w.txtWeb, "0.3125in");
  p.optionValues.InvolutePrecision = 1;
  p.design.mountingSlots.BevelPinion.hub[2] = 1;
  p.design.mountingSlots.BevelPinion.mountingStyle = 2;
  p.design.mounting.BevelPinionHubDiameter[1] = 0.9;
  p.design.mounting.BevelGearHubDiameter[2] = 1.7;
  p.featureNames.BaseFeatureName = "Pitch 6, PD 5.5in";
  p.featureNames.ToothSketchName = "Tooth-Sketch";
  p.featureNames.BevelToothExtrusionName = "Tooth-Cut";
  p.featureNames.BevelBaseSketchName = "Bevel-BaseSketch";
  p.featureNames.ToothPattern = "Tooth Pattern";
  Update_Form(p);
}

void ExpectSameSet(Designer& a, Designer& b) {
  const BevelDesign &x = a.program().design.bevel, &y = b.program().design.bevel;
  EXPECT_EQ(b.program().design.active.blnBevelGearActive, a.program().design.active.blnBevelGearActive);
  EXPECT_EQ(y.BevelMemberIndex, x.BevelMemberIndex);
  EXPECT_EQ(y.BevelNumberOfTeeth, x.BevelNumberOfTeeth);
  EXPECT_EQ(y.BevelPitchOption, x.BevelPitchOption);
  EXPECT_NEAR(y.BevelDiametralPitch, x.BevelDiametralPitch, 1e-5);
  EXPECT_NEAR(y.BevelPressureAngle, x.BevelPressureAngle, 1e-4);
  EXPECT_NEAR(y.Web, x.Web, 1e-5);
  EXPECT_NEAR(y.ConeDistance, x.ConeDistance, 1e-5);
  for (const int k : {0, 1, 2}) EXPECT_NEAR(y.BevelPitchAngle[k], x.BevelPitchAngle[k], 1e-3) << k;
  // The boxes keep four decimals, and so does what is read through them.
  for (const int k : {1, 2}) {
    EXPECT_NEAR(y.BevelFaceWidth[k], x.BevelFaceWidth[k], 1e-4) << k;
    EXPECT_NEAR(y.BevelPitchDiameter[k], x.BevelPitchDiameter[k], 1e-4) << k;
    EXPECT_NEAR(y.BevelOutsideDiameter[k], x.BevelOutsideDiameter[k], 1e-4) << k;
    EXPECT_NEAR(y.BevelFaceAngle[k], x.BevelFaceAngle[k], 1e-4) << k;
    EXPECT_NEAR(y.BevelRootAngle[k], x.BevelRootAngle[k], 1e-4) << k;
    EXPECT_NEAR(y.MountingDistance[k], x.MountingDistance[k], 1e-4) << k;
    EXPECT_NEAR(y.CrowntoBack[k], x.CrowntoBack[k], 1e-4) << k;
  }
  // The mounting page's values replace the active member's stored ones on
  // Open; the mating member keeps what the set stored.
  const MountingSlots &s = a.program().design.mountingSlots, &t = b.program().design.mountingSlots;
  EXPECT_NEAR(t.BevelGear.bore, s.BevelGear.bore, 1e-6);
  EXPECT_NEAR(t.BevelPinion.bore, s.BevelPinion.bore, 1e-6);
  if (a.program().design.active.blnBevelGearActive) {
    EXPECT_EQ(t.BevelPinion.hub, s.BevelPinion.hub);
    EXPECT_EQ(t.BevelPinion.mountingStyle, s.BevelPinion.mountingStyle);
  } else {
    EXPECT_EQ(t.BevelGear.hub, s.BevelGear.hub);
  }
  const PartFeatureNames &n = a.program().featureNames, &o = b.program().featureNames;
  EXPECT_EQ(o.BaseFeatureName, n.BaseFeatureName);
  EXPECT_EQ(o.ToothSketchName, n.ToothSketchName);
  EXPECT_EQ(o.BevelToothExtrusionName, n.BevelToothExtrusionName);
  EXPECT_EQ(o.BevelBaseSketchName, n.BevelBaseSketchName);
  EXPECT_EQ(o.ToothPattern, n.ToothPattern);
  EXPECT_EQ(b.program().optionValues.InvolutePrecision, 1);
  EXPECT_EQ(b.program().design.arrays.intInvolutePrecision, 35);
  MainWindowControls &v = a.window(), &u = b.window();
  EXPECT_EQ(u.SSTab1.Tab(), kBevelPage);
  EXPECT_EQ(u.cmdBevelGearActive.Caption(), v.cmdBevelGearActive.Caption());
  using Box = forms::Control MainWindowControls::*;
  for (const Box box : {&MainWindowControls::txtBevelNumberofTeeth, &MainWindowControls::txtBevelPinionNumberofTeeth,
                        &MainWindowControls::txtPitchAngle, &MainWindowControls::txtBevelFaceWidth,
                        &MainWindowControls::txtBevelPitchDiameter, &MainWindowControls::txtBevelOutsideDiameter,
                        &MainWindowControls::txtWeb, &MainWindowControls::cmbBevelDiametralPitch})
    EXPECT_EQ((u.*box).Text(), (v.*box).Text()) << (v.*box).Name();
  EXPECT_TRUE(u.mnuUpdate.Enabled);
}

TEST(BevelProperties, SaveThenOpenGivesTheSameSetForEitherActiveMember) {
  for (const bool gearActive : {true, false}) {
    SCOPED_TRACE(gearActive ? "gear active" : "pinion active");
    Designer a(kInches);
    ShapeChangedSet(a, gearActive);
    Designer b(kInches);
    b.OpenText(a.SaveText());
    ExpectSameSet(a, b);
    // The mating member's hub values come back into the mate's own slots.
    const CurrentMounting &h = a.program().design.mounting, &k = b.program().design.mounting;
    if (gearActive) EXPECT_NEAR(k.BevelPinionHubDiameter[1], h.BevelPinionHubDiameter[1], 1e-6);
    else EXPECT_NEAR(k.BevelGearHubDiameter[2], h.BevelGearHubDiameter[2], 1e-6);
  }
}

TEST(BevelProperties, AnOldSetKeepsTheMatingValuesAndMissingCountsReadAsNinetyNine) {
  Designer a(kInches);
  ShapeChangedSet(a, true);
  std::string text = a.SaveText();
  auto drop = [&text](const std::string& name) {
    const auto at = text.find("\"" + name + "\"");
    ASSERT_NE(at, std::string::npos) << name;
    text.erase(at, text.find('\n', at) + 1 - at);
  };
  drop("Pinion Number of Teeth");
  const auto build = text.find("\"Rovindel Build\"");
  ASSERT_NE(build, std::string::npos);
  text.replace(build, text.find('\n', build) - build, "\"Rovindel Build\",\"2003.100\"");
  Designer b(kInches);
  b.program().design.mountingSlots.BevelPinion.bore = 0.75;
  b.OpenText(text);
  EXPECT_EQ(b.program().design.bevel.BevelNumberOfTeeth[1], 99);
  EXPECT_EQ(b.program().design.bevel.BevelNumberOfTeeth[2], 33);
  // A set written before the mating values were stored gives the mate no
  // bore, nor the one of the design opened before.
  EXPECT_EQ(b.program().design.mountingSlots.BevelPinion.bore, 0);
}

// The file's text with the lines of the named values replaced by the value.
std::string With(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    const auto at = text.find("\"" + name + "\"");
    EXPECT_NE(at, std::string::npos) << name;
    if (at != std::string::npos) text.replace(at, text.find('\n', at) - at, "\"" + name + "\",\"" + value + "\"");
  }
  return text;
}

std::optional<std::string> Check(const std::string& text, const MessageTexts& messages) {
  DesignTemplateFile file;
  ReadDesignPairs(text, file);
  return CheckDesignValues(file, messages);
}

// Each bad value is refused, naming the field and its value.
TEST(BevelDesignCheck, BadBevelFilesAreRefusedByName) {
  Designer a(kInches);
  ShapeChangedSet(a, true);
  const std::string good = a.SaveText();
  const MessageTexts& messages = a.program().messages;
  EXPECT_EQ(Check(good, messages), std::nullopt);
  struct Case {
    std::vector<std::pair<std::string, std::string>> values;
    const char* named;
  } cases[] = {
      // A straight pair at a standard pitch takes at least 13 pinion teeth.
      {{{"Pinion Number of Teeth", "12"}}, "\"Pinion Number of Teeth\" = \"12\""},
      {{{"Pinion Number of Teeth", "34"}}, "\"Pinion Number of Teeth\" = \"34\""},
      {{{"Gear Number of Teeth", "501"}}, "\"Gear Number of Teeth\" = \"501\""},
      {{{"PitchOption", "3"}}, "\"PitchOption\" = \"3\""},
      {{{"Diametral Pitch", "0"}}, "\"Diametral Pitch\" = \"0\""},
      {{{"Diametral Pitch", "300"}}, "\"Diametral Pitch\" = \"300\""},
      // The module and the pitch list say what the diametral pitch says:
      // teeth of a standard pitch are cut to the list's pitch.
      {{{"Modular Pitch", "4.23333"}}, "\"Modular Pitch\" = \"4.23333\": This pitch is the module"},
      {{{"PitchData", "6 Diametral Pitch"}}, "\"PitchData\" = \"6 Diametral Pitch\": This pitch is"},
      {{{"PitchData", "5 Module"}}, "\"PitchData\" = \"5 Module\": The pitch list shows a diametral pitch"},
      {{{"Pressure Angle", "0deg"}}, "\"Pressure Angle\" = \"0deg\""},
      {{{"Pressure Angle", "90deg"}}, "\"Pressure Angle\" = \"90deg\""},
      {{{"Pitch Angle Sum", "180deg"}}, "\"Pitch Angle Sum\" = \"180deg\""},
      {{{"Pitch Angle Sum", "-5"}}, "\"Pitch Angle Sum\" = \"-5\""},
      {{{"BevelFaceWidth", "0in"}}, "\"BevelFaceWidth\" = \"0in\""},
      {{{"MountingDistancePinion", "-1in"}}, "\"MountingDistancePinion\" = \"-1in\""},
      {{{"MountingDistanceGear", "0in"}}, "\"MountingDistanceGear\" = \"0in\""},
      {{{"Web", "0in"}}, "\"Web\" = \"0in\""},
      {{{"Bore", "-0.5in"}}, "\"Bore\" = \"-0.5in\""},
      // 15 and 40 teeth on shafts at 150 degrees: tan d1 = sin 150 / (40/15 + cos 150)
      // gives the pinion 15.519 degrees and leaves the gear 134.481.
      {{{"Pinion Number of Teeth", "15"}, {"Gear Number of Teeth", "40"}, {"Pitch Angle Sum", "150deg"}},
       "\"Pitch Angle Sum\" = \"150deg\": The gear's pitch angle comes to 134.48"},
      // 500 teeth at 1 diametral pitch make a gear about 12.7 m across.
      {{{"Gear Number of Teeth", "500"}, {"Diametral Pitch", "1"}, {"Modular Pitch", "25.4"}, {"PitchData", "1 Diametral Pitch"}}, "\"Gear Number of Teeth\" = \"500\""},
      {{{"Spiral", "Yes"}, {"Spiral Angle", "0deg"}}, "\"Spiral Angle\" = \"0deg\""},
      {{{"Spiral", "Yes"}, {"Spiral Angle", "90deg"}}, "\"Spiral Angle\" = \"90deg\""},
      {{{"Spiral", "Yes"}, {"Spiral Angle", "120deg"}}, "\"Spiral Angle\" = \"120deg\""},
      // 20 and 40 teeth at 10 diametral pitch on square shafts: the cone
      // distance is half the diagonal of 2 in and 4 in, sqrt 5 = 2.236 in;
      // the gear's curve reaches 1.5 face widths, 2.25 in.
      {{{"Spiral", "Yes"}, {"Spiral Angle", "35deg"}, {"Pinion Number of Teeth", "20"},
        {"Gear Number of Teeth", "40"}, {"Diametral Pitch", "10"}, {"Modular Pitch", "2.54"}, {"PitchData", "10 Diametral Pitch"}, {"Pitch Angle Sum", "90deg"},
        {"BevelFaceWidth", "1.5in"}},
       "\"BevelFaceWidth\" = \"1.5in\""},
  };
  for (const Case& c : cases) {
    const auto fault = Check(With(good, c.values), messages);
    ASSERT_TRUE(fault.has_value()) << c.named;
    EXPECT_NE(fault->find(c.named), std::string::npos) << *fault;
  }
  // A straight set does not look at its empty spiral angle; a spiral set
  // whose curves end short of the apex passes.
  EXPECT_EQ(Check(With(good, {{"Spiral Angle", ""}}), messages), std::nullopt);
  a.window().chkSpiral.UserClicks();
  Commit(a.window().txtSpiral, "35");
  EXPECT_EQ(Check(a.SaveText(), messages), std::nullopt);
}

// A spiral set opened with the hand written in either case: the list then
// shows its own text for the hand, leaving it keeps that hand, and the
// spiral angle shows as the page writes it, so the spiral cut's name is
// the one the design was saved with.
TEST(BevelProperties, AnOpenedSpiralSetKeepsItsHandAndShowsItsAngleAsThePageDoes) {
  struct Case {
    const char* written;
    bool right;
    const char* shown;
  } cases[] = {{"Right Hand", true, "Right hand"},
               {"Left Hand", false, "Left hand"},
               {"right hand", true, "Right hand"},
               {"Left hand", false, "Left hand"}};
  for (const bool gearActive : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.written) + (gearActive ? ", gear active" : ", pinion active"));
      Designer a(kInches);
      ShapeChangedSet(a, gearActive);
      a.window().chkSpiral.UserClicks();
      Commit(a.window().txtSpiral, "35");
      ASSERT_EQ(a.window().txtSpiral.Text(), "35.000deg");
      Designer b(kInches);
      b.OpenText(With(a.SaveText(), {{"Spiral Direction", c.written}}));
      Program& p = b.program();
      const BevelDesign& d = p.design.bevel;
      const int m = d.BevelMemberIndex;
      const int16_t hand = c.right ? -1 : 1;
      EXPECT_EQ(p.main.txtSpiral.Text(), "35.000deg");
      EXPECT_EQ(p.main.cmbSpiralDirection.Text(), c.shown);
      EXPECT_EQ(d.BevelSpiralHand[m], hand);
      cmbSpiralDirection_LostFocus(p);
      EXPECT_EQ(p.main.cmbSpiralDirection.Text(), c.shown);
      EXPECT_EQ(d.BevelSpiralHand[m], hand);
      EXPECT_EQ(d.BevelSpiralHand[3 - m], -hand);
    }
}

std::string Example(const std::string& name) {
  std::ifstream in(std::filesystem::path(ROVINDEL_EXAMPLES) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr double kDegree = std::numbers::pi / 180;

// The straight gear example: 16 and 32 teeth at 5 diametral pitch on square
// shafts, 20 degrees, inches. Its file writes the pitch angles to three
// decimals (26.565, 63.435); Open computes them from the counts,
// atan(16/32), and the cone distance from the gear's pitch diameter,
// 6.4 / (2 sin 63.43495) = sqrt(1.6^2 + 3.2^2); the straight bevel system's
// dedenda (2.188/P + 0.002 less the addenda 0.269 and 0.131) give the gear a
// dedendum angle of atan(0.3086 / A) and each member a face angle of its
// pitch angle and the mate's dedendum angle.
TEST(BevelSetOpened, OpenComputesTheSetTheDesignDescribes) {
  Designer d(testing::kInches);
  d.OpenText(Example("straight_bevel_gear.rvd"));
  const BevelDesign& b = d.program().design.bevel;
  const double pinionPitch = std::atan(0.5) / kDegree;
  const double A = std::hypot(1.6, 3.2);
  EXPECT_NEAR(b.BevelPitchAngle[1], pinionPitch, 1e-12);
  EXPECT_NEAR(b.BevelPitchAngle[2], 90 - pinionPitch, 1e-12);
  EXPECT_NEAR(b.ConeDistance, A, 1e-12);
  const double dedendum[] = {0, 0.4396 - 0.269, 0.4396 - 0.131};
  for (int k : {1, 2}) {
    EXPECT_NEAR(b.BevelDedendum[k], dedendum[k], 1e-12) << k;
    EXPECT_NEAR(b.BevelDedendumAngle[k], std::atan(dedendum[k] / A) / kDegree, 1e-9) << k;
  }
  EXPECT_NEAR(b.BevelFaceAngleOfBlank[2], 90 - pinionPitch + std::atan(dedendum[1] / A) / kDegree, 1e-9);
  EXPECT_NEAR(b.BevelFaceAngleOfBlank[1], pinionPitch + std::atan(dedendum[2] / A) / kDegree, 1e-9);
  // The mate's coefficient is its own: the file writes only the shown
  // member's, -0.345, beside the pinion's modification of +0.069 in.
  EXPECT_NEAR(b.BevelAddendumModificationCoef[1], 0.345, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModification[1], 0.069, 1e-12);
  // The back face stands the crown-to-back length behind the crown, which
  // lies D/2 / tan(g) - a sin(g) from the apex.
  const double crown = 3.2 / std::tan((90 - pinionPitch) * kDegree) - 0.131 * std::sin((90 - pinionPitch) * kDegree);
  EXPECT_NEAR(b.MountingDistance[2], crown + 0.5, 1e-12);
}

// Each changed value is refused, naming it and the values it is derived
// from, with what the design gives, worked here by hand.
TEST(BevelSetCheck, AStoredDerivedValueThatDisagreesIsRefused) {
  Designer d(testing::kInches);
  const MessageTexts& messages = d.program().messages;
  const std::string gear = Example("straight_bevel_gear.rvd");
  const std::string pinion = Example("straight_bevel_pinion.rvd");
  EXPECT_EQ(Check(gear, messages), std::nullopt);
  EXPECT_EQ(Check(pinion, messages), std::nullopt);
  struct Case {
    std::string text;
    const char* refusal;
  } cases[] = {
      // tan g1 = sin 60 / (32/16 + cos 60): 19.1066 degrees.
      {With(pinion, {{"Pitch Angle Sum", "60deg"}}),
       "\"Pitch Angle Pinion\" = \"26.565\": The design gives 19.1066 here, from \"Pinion Number of Teeth\" = \"16\", "
       "\"Gear Number of Teeth\" = \"32\" and \"Pitch Angle Sum\" = \"60deg\""},
      // The same shafts with the pinion's mounting distance moved too: still
      // the pitch angle first, never a profile that crosses itself.
      {With(pinion, {{"Pitch Angle Sum", "60deg"}, {"MountingDistancePinion", "3in"}}),
       "\"Pitch Angle Pinion\" = \"26.565\": The design gives 19.1066 here"},
      // 16 teeth at 5 diametral pitch: 3.2 in.
      {With(gear, {{"Gear Number of Teeth", "16"}, {"TeethToDraw", "16"}}),
       "\"Pitch Diameter\" = \"6.4000in\": The design gives 3.2in"},
      {With(gear, {{"Cone Distance", "3.5in"}}), "\"Cone Distance\" = \"3.5in\": The design gives 3.57771in"},
      // 63.43495 + atan(0.1706 / 3.577709).
      {With(gear, {{"Face Angle", "60.0000"}}), "\"Face Angle\" = \"60.0000\": The design gives 66.165 here"},
      {With(gear, {{"mgBevelAddendum", "0.300000in"}}), "\"mgBevelAddendum\" = \"0.300000in\": The design gives 0.269in"},
      // 0.5 in behind the crown, 1.48283 in from the apex.
      {With(gear, {{"MountingDistanceGear", "2.5in"}}),
       "\"MountingDistanceGear\" = \"2.5in\": The design gives 1.98283in"},
      // The straight bevel system's fillet, 1.5 x 0.188 / 5.
      {With(gear, {{"Bevel Fillet", "0.0600in"}}), "\"Bevel Fillet\" = \"0.0600in\": The design gives 0.0564in"},
  };
  for (const Case& c : cases) {
    const auto fault = Check(c.text, messages);
    ASSERT_TRUE(fault.has_value()) << c.refusal;
    EXPECT_EQ(fault->rfind(c.refusal, 0), 0u) << *fault;
  }
  // To the precision written: the gear's pitch angle is 63.43495, which
  // "63.4", "63.43" and "63.4350" all show and "63.5" does not.
  for (const char* shown : {"63.4", "63.43", "63.4350", "63.435"})
    EXPECT_EQ(Check(With(gear, {{"Pitch Angle Gear", shown}}), messages), std::nullopt) << shown;
  EXPECT_TRUE(Check(With(gear, {{"Pitch Angle Gear", "63.5"}}), messages).has_value());
}

// A design whose tooth space has no root is refused for its cause, not for
// a fillet whose largest fit would be nothing. The gear example at 45
// degrees: the space at the pitch line, pi/5 - 0.2626 = 0.366 in, narrows by
// 2 x 0.3086 tan 45 = 0.617 in down to the root, so its flanks meet above
// it. A spiral pinion whose K factor (or a backlash past the tooth) gives a
// thickness no tooth has is refused at that thickness, naming the input.
TEST(BevelSetCheck, ASpaceWithoutARootIsRefusedForItsCause) {
  Designer d(testing::kInches);
  const MessageTexts& messages = d.program().messages;
  const struct {
    std::string text;
    const char* refusal;
    const char* names;
  } cases[] = {
      {With(Example("straight_bevel_gear.rvd"), {{"Pressure Angle", "45deg"}}),
       "\"Bevel Fillet\" = \"0.0564in\": The tooth space has no room for a root fillet: its flanks meet before they "
       "reach the root. A smaller pressure angle leaves it room.",
       "\"Bevel Fillet\""},
      {With(Example("spiral_bevel_pinion.rvd"), {{"K Factor", "32767"}}),
       "\"Tooth Thickness\" = \"9.3001mm\": The design gives ", "\"K Factor\" = \"32767\""},
      {With(Example("straight_bevel_gear.rvd"), {{"Back Lash", "0.5in"}}),
       "\"Tooth Thickness\" = \"0.2626in\": The design gives -0.236", "\"Back Lash\" = \"0.5in\""},
  };
  for (const auto& c : cases) {
    const auto fault = Check(c.text, messages);
    ASSERT_TRUE(fault.has_value()) << c.refusal;
    EXPECT_EQ(fault->rfind(c.refusal, 0), 0u) << *fault;
    EXPECT_NE(fault->find(c.names), std::string::npos) << *fault;
  }
}

// A blank whose back face would stand ahead of the crown is refused naming
// the value that puts it there, though every derived value agrees: here the
// gear's hub projection exceeds its crown-to-back length of 0.5 in.
TEST(BevelSetCheck, ABackFaceAheadOfTheCrownIsRefusedByName) {
  Designer d(testing::kInches);
  d.OpenText(Example("straight_bevel_gear.rvd"));
  Program& p = d.program();
  p.design.mounting.BevelGearHubProjection[1] = 0.75;
  p.design.mounting.HubProjection[1] = 0.75;
  CalcBevelPitchAngles(p);
  Update_Form(p);
  const auto fault = Check(d.SaveText(), p.messages);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->rfind("\"MountingDistanceGear\" = \"1.2328in\": The back face would lie ahead of the crown: the "
                         "mounting distance must be greater than the pitch apex to crown, 0.0376639 m (1.48283 in).",
                         0),
            0u)
      << *fault;
}

}  // namespace
}  // namespace rovindel
