// The bevel section of the property set as a design file holds it: every
// row in its place, the rows that follow the active member, and the rows'
// number formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence_fixture.h"
#include "records/main_window_page.h"
#include "ui/main/bevel_member_switch.h"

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
      "Pitch Angle Sum", "Pitch Angle Pinion", "Pitch Angle Gear", "MountingDistancePinion", "MountingDistanceGear",
      "Web", "LineCount", "ArcCount", "SplineCount", "Spiral", "Spiral Angle", "K Factor", "Spiral Direction"};
  if (precision) names.push_back("Involute Precision");
  for (const char* name :
       {"Cone Distance", "MinHubDist", "MaxHubDist", "PitchApexToCrown", "PitchApextoBack", "CrowntoBack",
        "mgBevelFaceWidth", "mgMountingDistance", "mgBevelPitchDiameter", "mgBevelOutsideDiameter", "mgBevelAddendum",
        "mgBevelDedendum", "mgBevelAddendumCircle", "mgBevelDedendumCircle", "mgBevelModification",
        "mgBevelWholeDepth", "mgBevelFillet", "mgBevelBacklash", "mgBevelToothThickness", "mgBevelFaceAngle",
        "mgBevelRootAngle", "mgBevelDedendumAngle", "mgBevelFaceAngleofBlank", "mgPitchApexToCrown",
        "mgPitchApextoBack", "mgCrowntoBack", "mgMinHubDist", "mgMaxHubDist", "BevelPinionMountingStyle",
        "BevelPinionSetScrew", "BevelPinionHub1", "BevelPinionHub2", "BevelGearHub1", "BevelGearHub2"})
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
  p.design.mountingSlots.BevelGearBore = 1.25;
  p.design.mountingSlots.BevelPinionBore = 0.5;
  p.design.mountingSlots.BevelGearHub[1] = 1;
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
    ASSERT_EQ(names.size(), 84u);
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
    EXPECT_EQ(value("Bore"), gearActive ? "1.250000in" : "0.500000in");
    EXPECT_EQ(value("mgBore"), gearActive ? "0.500000in" : "1.250000in");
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
  d.program().options.cmbPrecision.SetListIndex(-1);
  const std::vector<std::string> names = SectionNames(true, false);
  ASSERT_EQ(names.size(), 83u);
  const std::vector<Row> rows = Section(RowsOf(d.SaveText()), names.size());
  ASSERT_EQ(rows.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows[i].name, names[i]) << "row " << i + 1;
}

}  // namespace
}  // namespace rovindel
