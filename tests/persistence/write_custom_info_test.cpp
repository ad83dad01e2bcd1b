// What the property writer puts in a set: the head, the section of the page,
// the mounting tail, by mode, prefix, page, gear type and member.
#include "persistence/write_custom_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/number_entry.h"
#include "page_formulas/gear_measurements.h"
#include "persistence/design_file.h"
#include "persistence/property_set.h"
#include "persistence/spur_property_fields.h"
#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;

// The names and values of the set written in save mode with `prefix`.
struct WrittenSet {
  std::vector<std::string> names;
  std::vector<std::string> values;

  bool Has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
  std::string Value(const std::string& name) const {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? "<absent>" : values[static_cast<size_t>(it - names.begin())];
  }
  size_t Position(const std::string& name) const {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
};

WrittenSet Write(Designer& d, std::string& prefix) {
  Program& p = d.program();
  p.templateFile.TemplateFileNumber = 1;
  p.templateFile.TemplateText.clear();
  WriteCustomInfo(p, prefix, "save");
  DesignTemplateFile file;
  ReadDesignPairs(p.templateFile.TemplateText, file);
  return {{file.TemplateNames.begin() + 1, file.TemplateNames.end()},
          {file.TemplateValues.begin() + 1, file.TemplateValues.end()}};
}

WrittenSet Write(Designer& d) {
  std::string prefix;
  return Write(d, prefix);
}

TEST(WriteCustomInfo, TheMainSetOpensWithTheHeadAndEndsWithTheMountingTail) {
  Designer d(kInches);
  const WrittenSet set = Write(d);
  ASSERT_GE(set.names.size(), 13u);
  EXPECT_EQ(set.names[0], "InternalID");
  EXPECT_EQ(set.names[1], "Rovindel Build");
  EXPECT_EQ(set.names[2], "ProductType");
  EXPECT_EQ(set.Value("ProductType"), "Spur/Helical");
  const std::vector<std::string> tail(set.names.end() - 11, set.names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"MountingStyle", "TaperBushing", "SetScrew", "HubSide1", "HubDiameter1",
                                            "HubProjection1", "Fillet1", "HubSide2", "HubDiameter2", "HubProjection2",
                                            "Fillet2"}));
  EXPECT_EQ(d.session().shown, std::vector<std::string>{"Custom Info"});
  EXPECT_EQ(d.session().finished, 1);
}

TEST(WriteCustomInfo, AFurtherSetCarriesItsPrefixExceptOnTheStoredMountingAndHasNoTail) {
  Designer d(kInches);
  std::string prefix = "a";
  const WrittenSet set = Write(d, prefix);
  EXPECT_EQ(prefix, "a.");
  EXPECT_EQ(set.names[0], "a.InternalID");
  EXPECT_EQ(set.names[1], "a.Rovindel Build");
  for (const char* name : {"a.ProductType", "a.Gear Number of Teeth", "a.mgPinionPitchDiameter", "SpurPinionHub1",
                           "SpurGearHub2", "Bore", "mgBore"})
    EXPECT_TRUE(set.Has(name)) << name;
  for (const char* name : {"Gear Number of Teeth", "a.Bore", "MountingStyle", "HubSide1"})
    EXPECT_FALSE(set.Has(name)) << name;
  EXPECT_EQ(set.names.back(), "mgBore");
}

// Saved on the mounting page, the set is that of the part page the mounting
// belongs to, so the file still names its kind.
TEST(WriteCustomInfo, OnTheMountingPageTheSetIsThatOfItsPartPage) {
  Designer d(kInches);
  d.program().design.mountingPage.MountingPartTab = 0;
  d.window().SSTab1.SetTab(7);
  const WrittenSet set = Write(d);
  EXPECT_EQ(set.Value("ProductType"), "Spur/Helical");
  EXPECT_TRUE(set.Has("Gear Number of Teeth"));
  EXPECT_TRUE(set.Has("MountingStyle"));
}

// An external spline takes a bore and hubs as any part does: its set ends
// with its bore and the mounting tail.
TEST(WriteCustomInfo, ASplineSetEndsWithItsMounting) {
  Designer d(kInches);
  d.window().SSTab1.SetTab(6);
  MountingSlot& spline = d.program().design.mountingSlots.Spline;
  spline.bore = 0.5;
  spline.hub[1] = 1;
  spline.hubDiameter[1] = 2.25;
  spline.hubProjection[1] = 0.375;
  const WrittenSet set = Write(d);
  EXPECT_EQ(set.Value("ProductType"), "Spline");
  EXPECT_EQ(set.Value("Bore"), "0.5in");
  EXPECT_EQ(set.Value("HubSide1"), "Yes");
  EXPECT_EQ(set.Value("HubDiameter1"), "2.25in");
  EXPECT_EQ(set.Value("HubProjection1"), "0.375in");
}

TEST(WriteCustomInfo, AnUpdatedPartKeepsItsIdentifier) {
  Designer d(kInches);
  Program& p = d.program();
  p.session.SWDoc = d.services().cad().NewPart();
  std::string prefix;
  WriteCustomInfo(p, prefix, "new");
  const std::string id = p.session.SWDoc->CustomInfo("InternalID");
  ASSERT_FALSE(id.empty());
  p.design.spur.NumberOfTeeth[2] = 30;
  WriteCustomInfo(p, prefix, "Update");
  EXPECT_EQ(p.session.SWDoc->CustomInfo("InternalID"), id);
  EXPECT_EQ(p.session.SWDoc->CustomInfo("Gear Number of Teeth"), "30");
  EXPECT_EQ(p.session.SWDoc->CustomInfo("Rovindel Build"), RovindelBuild());
}

TEST(WriteCustomInfo, TheGearTypeChoosesTheSpurOrTheHelicalRows) {
  for (int16_t gearType : {0, 1, 2}) {
    Designer d(kInches);
    d.window().cmbGearType.SetListIndex(gearType);
    d.spur().HelixAngle = gearType == 0 ? 0 : 15;
    const WrittenSet set = Write(d);
    const bool helical = gearType != 0;
    for (const char* name : {"Pitch Diameter", "Base Diameter", "Tooth Thickness", "Pin Diameter"})
      EXPECT_EQ(set.Has(name), !helical) << name << ", gear type " << gearType;
    for (const char* name : {"Hand of Helix", "Lead", "Helical Angle - Ref", "Ball Diameter"})
      EXPECT_EQ(set.Has(name), helical) << name << ", gear type " << gearType;
    EXPECT_EQ(set.Value("Hand of Helix"), gearType == 1 ? "Right Hand" : gearType == 2 ? "Left Hand" : "<absent>");
    // The mating values follow either table.
    EXPECT_LT(set.Position("AGMA Quality Class"), set.Position("mgAddendumCoef"));
  }
}

TEST(WriteCustomInfo, TheMeasurementRowFollowsTheSetAndTheMember) {
  struct Row {
    int16_t gearType;
    bool internal;
    bool gearActive;
    const char* name;
    int box;
  };
  const Row rows[] = {
      {0, false, true, "Measurement Over Pins", 0},    {0, false, false, "Measurement Over Pins", 2},
      {0, true, true, "Measurement Between Pins", 0},  {0, true, false, "Measurement Over Pins", 2},
      {1, false, true, "Measurement Over Balls", 0},   {1, false, false, "Measurement Over Balls", 2},
      {1, true, true, "Measurement Between Balls", 0}, {2, true, false, "Measurement Over Balls", 2},
  };
  for (const Row& row : rows) {
    Designer d(kInches);
    Program& p = d.program();
    d.window().cmbGearType.SetListIndex(row.gearType);
    d.window().chkInternal.SetValue(row.internal ? forms::kChecked : forms::kUnchecked);
    if (row.gearActive)
      SetGearActive(p, false);
    else
      SetPinionActive(p, false);
    for (int box = 0; box <= 2; ++box) p.design.pins.Measurement.at(static_cast<size_t>(box)) = PinLength(box + 1, "0.0");
    p.optionValues.KeepPinValues = forms::kChecked;
    EXPECT_EQ(Write(d).Value(row.name), std::to_string(row.box + 1) + ".0in")
        << row.name << ", gear type " << row.gearType << (row.gearActive ? ", gear" : ", pinion");
  }
}

// The calculator puts an internal gear's measurement in the gear's first
// box, whether between pins or between balls, and leaves the second "n/a".
TEST(WriteCustomInfo, AnInternalHelicalGearWritesItsMeasurementBetweenBalls) {
  Designer d(kInches);
  Program& p = d.program();
  d.window().cmbGearType.SetListIndex(1);
  d.window().chkInternal.SetValue(forms::kChecked);
  SetGearActive(p, false);
  p.optionValues.KeepPinValues = forms::kUnchecked;
  const std::string written = Write(d).Value("Measurement Between Balls");
  EXPECT_EQ(p.options.txtPinMeasurement(1).Text(), "n/a");
  EXPECT_GT(ParseDecimal(written), 0) << written;
  EXPECT_NEAR(ParseDecimal(written), p.design.spur.GearMeasurementBetweenPins, 1e-5);
  // Between the balls of the internal gear: less than its pitch diameter.
  EXPECT_LT(ParseDecimal(written), p.design.spur.PitchDiameter[2]);
}

TEST(WriteCustomInfo, TheMatingMemberNamesFollowTheActiveMember) {
  Designer d(kInches);
  Program& p = d.program();
  p.design.spur.AddendumCoef = {0, 0.8, 1.1};
  p.design.mountingSlots.SpurGear.bore = 1;
  p.design.mountingSlots.SpurPinion.bore = 0.5;
  SetPinionActive(p, false);
  const WrittenSet pinion = Write(d);
  EXPECT_TRUE(pinion.Has("mgGearPitchDiameter"));
  EXPECT_FALSE(pinion.Has("mgPinionPitchDiameter"));
  EXPECT_TRUE(pinion.Has("mgSpurGearHubDiameter1"));
  EXPECT_EQ(pinion.Value("Type"), "Pinion");
  // The gear's coefficient whichever member is shown.
  EXPECT_EQ(pinion.Value("mgAddendumCoef"), "1.100000");
  EXPECT_EQ(pinion.Value("Bore"), "0.5in");
  EXPECT_EQ(pinion.Value("mgBore"), "1in");
  EXPECT_LT(pinion.Position("mgBore"), pinion.Position("Bore"));

  SetGearActive(p, false);
  const WrittenSet gear = Write(d);
  EXPECT_TRUE(gear.Has("mgPinionPitchDiameter"));
  EXPECT_TRUE(gear.Has("mgSpurPinionHubDiameter1"));
  EXPECT_EQ(gear.Value("Bore"), "1in");
  EXPECT_LT(gear.Position("Bore"), gear.Position("mgBore"));
}

TEST(WriteCustomInfo, WithoutAQualityClassTheTolerancesAreZeroAndWithoutAPrecisionItHasNoRow) {
  Designer d(kInches);
  d.program().optionValues.InvolutePrecision = -1;
  const WrittenSet set = Write(d);
  for (const char* name : {"Max Runout", "Pitch Variation", "Profile Tolerance", "Tooth Alignment Tolerance",
                           "Total Index Tolerance", "Total Composite Tolerance", "Tooth Thickness Tolerance"})
    EXPECT_EQ(set.Value(name), " 0in") << name;
  EXPECT_FALSE(set.Has("Involute Precision"));
}

TEST(WriteCustomInfo, TheQualityNumberIsTheClassTextsLastTwoCharacters) {
  for (auto [text, quality] :
       {std::pair<const char*, int16_t>{"AGMA 10", 10}, {"AGMA 3", 3}, {"AGMA 15", 15}, {"None", 0}, {"", 0}})
    EXPECT_EQ(QualityNumberOf(text), quality) << text;
}

}  // namespace
}  // namespace rovindel
