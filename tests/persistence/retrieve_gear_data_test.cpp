// The design reader's frame and its spur branch: what a read does with a
// set's head, its kind, its build, its member and its mounting, from a file
// and from a part.
#include "persistence/retrieve_gear_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "persistence/property_set.h"
#include "persistence/spur_read_back.h"
#include "persistence_fixture.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;
using testing::kMillimetres;

constexpr int16_t kFile = -1;
constexpr int16_t kPart = 0;

using Pairs = std::vector<std::pair<std::string, std::string>>;

void ReadFile(Designer& d, const Pairs& pairs) {
  DesignTemplateFile& file = d.program().templateFile;
  file.TemplateNames = {""};
  file.TemplateValues = {""};
  for (const auto& [name, value] : pairs) {
    file.TemplateNames.push_back(name);
    file.TemplateValues.push_back(value);
  }
  RetrieveGearData(d.program(), kFile);
}

// The pairs of a saved design with some of them replaced or left out.
Pairs SavedPairs(Designer& d) {
  DesignTemplateFile file;
  ReadDesignPairs(d.SaveText(), file);
  Pairs pairs;
  for (size_t k = 1; k < file.TemplateNames.size(); ++k)
    pairs.emplace_back(file.TemplateNames[k], file.TemplateValues[k]);
  return pairs;
}
Pairs With(Pairs pairs, const std::string& name, const std::string& value) {
  for (auto& [n, v] : pairs)
    if (n == name) v = value;
  return pairs;
}
Pairs Without(Pairs pairs, const std::string& name) {
  std::erase_if(pairs, [&](const auto& pair) { return pair.first == name; });
  return pairs;
}

// Makes the host's active part hold the properties.
cad::Document& ActivePart(Designer& d, const Pairs& pairs) {
  cad::Document* part = d.services().cad().NewPart();
  for (const auto& [name, value] : pairs) part->AddCustomInfo2(name, cad::kPropertyText, value);
  return *part;
}

TEST(RetrieveGearData, LinkingNeedsAnActivePart) {
  Designer d(kInches);
  d.services().messageBoxes().Expect("No active CAD document for retrieving data.", forms::msgbox::OkOnly,
                                     forms::msgbox::Ok);
  RetrieveGearData(d.program(), kPart);
  EXPECT_EQ(d.program().session.SWApp, &d.services().cad());
  d.program().session.SWApp = nullptr;

  testing::TempDir folder;
  cad::Document drawing(cad::DocumentType::Drawing, cad::Language::English, 18);
  drawing.SaveAs(folder / "sheet.json");
  d.services().cad().OpenDoc(folder / "sheet.json");
  d.services().messageBoxes().Expect("Active CAD document must be a part.", forms::msgbox::OkOnly,
                                     forms::msgbox::Ok);
  RetrieveGearData(d.program(), kPart);
  EXPECT_EQ(d.program().session.SWApp, &d.services().cad());
}

TEST(RetrieveGearData, ASetWithoutItsKindEndsTheReadAfterTheIdentifier) {
  Designer d(kInches);
  const SpurDesign before = d.spur();
  ReadFile(d, {{"InternalID", " 1234567.5"}, {"Gear Number of Teeth", "60"}});
  EXPECT_EQ(d.program().identity.InternalID, " 1234567.5");
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);

  ActivePart(d, {{"InternalID", " 7654321"}});
  d.services().messageBoxes().Expect(
      "The product type has not been defined or is\rmissing from the Properties of the Custom Information.",
      forms::msgbox::Information, forms::msgbox::Ok);
  RetrieveGearData(d.program(), kPart);
  EXPECT_EQ(d.program().identity.InternalID, " 7654321");

  d.services().messageBoxes().Expect("An error occurred locating Product Type.", forms::msgbox::OkOnly,
                                     forms::msgbox::Ok);
  ReadFile(d, {{"InternalID", " 1"}, {"ProductType", "Gearbox"}, {"Gear Number of Teeth", "60"}});
  EXPECT_EQ(d.spur().NumberOfTeeth, before.NumberOfTeeth);
}

// The member's word is read as the page's lists read a text, letter case
// apart; the design check refuses any other word, and a set without it
// builds the pinion.
TEST(RetrieveGearData, TheTypeNamesTheActiveMemberInAnyCase) {
  for (auto [type, gear] : {std::pair<const char*, bool>{"Gear", true},
                            {"gear", true},
                            {"GEAR", true},
                            {"Pinion", false},
                            {"pinion", false},
                            {"", false}}) {
    Designer a(kInches);
    Designer b(kInches);
    ReadFile(b, With(SavedPairs(a), "Type", type));
    EXPECT_EQ(b.program().design.active.blnGearActive, gear) << type;
    EXPECT_EQ(b.program().design.active.blnPinionActive, !gear) << type;
  }
}

// The read leaves the window to the page's show, whichever page is in
// front.
TEST(RetrieveGearData, ASpurReadWithoutAGearTypeIsASpurSet) {
  Designer a(kInches);
  Designer b(kInches);
  b.window().SSTab1.SetTab(2);
  ReadFile(b, Without(SavedPairs(a), "GearType"));
  EXPECT_EQ(b.window().SSTab1.Tab(), 2);
  EXPECT_EQ(b.spur().GearType, 0);
  EXPECT_EQ(b.program().session.SWApp, nullptr);
}

// Sets of revision 368 and older stored the gear's addendum modification
// with the wrong sign.
TEST(RetrieveGearData, TheBuildRevisionDecidesTheSignOfTheGearsModification) {
  struct Row {
    const char* build;
    double sign;
  };
  for (const Row& row : {Row{"2004.0.643", 1}, Row{"2004.0.369", 1}, Row{"2004.0.368", -1}, Row{"2004.0.abc", -1},
                         Row{"20", -1}, Row{"", -1}}) {
    Designer a(kInches);
    Designer b(kInches);
    ReadFile(b, With(With(SavedPairs(a), "Rovindel Build", row.build), "Addendum Modification", "0.0100in"));
    EXPECT_DOUBLE_EQ(b.spur().AddendumModification[2], row.sign * 0.01) << row.build;
  }
}

TEST(RetrieveGearData, AnOlderBuildKeepsTheMatingValuesButReadsTheStoredHubs) {
  Designer a(kInches);
  a.spur().Backlash[1] = 0.003;
  a.program().design.mountingSlots.SpurPinion.hub = {0, 1, 1};
  a.program().design.mountingSlots.SpurPinion.bore = 0.625;
  const Pairs saved = SavedPairs(a);
  for (const char* build : {"2003.1.500", ""}) {
    Designer b(kInches);
    b.spur().Backlash[1] = 0.001;
    ReadFile(b, With(saved, "Rovindel Build", build));
    EXPECT_EQ(b.spur().Backlash[1], 0.001) << build;
    EXPECT_EQ(b.program().design.mountingSlots.SpurPinion.hub, (std::array<int16_t, 3>{0, 1, 1})) << build;
    EXPECT_EQ(b.program().design.mountingSlots.SpurPinion.bore, 0.625) << build;
  }
}

TEST(RetrieveGearData, TheMountingTailComesBackIntoTheCurrentValuesAndThePagesSlot) {
  Designer a(kInches);
  Designer b(kInches);
  CurrentMounting& m = b.program().design.mounting;
  m.HubDiameter[2] = 3;
  m.Hub[2] = forms::kChecked;
  ReadFile(b, With(With(With(Without(SavedPairs(a), "MountingStyle"), "HubSide1", "Yes"), "HubDiameter1", "2.0000in"),
                   "HubSide2", "No"));
  EXPECT_EQ(m.MountingStyle, 0);
  EXPECT_EQ(m.HubDiameter[1], 2);
  EXPECT_EQ(m.Hub[1], forms::kChecked);
  // A second side marked "No" is cleared, and the design opened before
  // leaves it no value.
  EXPECT_EQ(m.Hub[2], forms::kUnchecked);
  EXPECT_EQ(m.HubDiameter[2], 0);
  const MountingSlots& slots = b.program().design.mountingSlots;
  EXPECT_EQ(slots.SpurGear.hubDiameter[1], 2);
  EXPECT_EQ(slots.SpurGear.hub[1], 1);
  EXPECT_EQ(slots.SpurGear.hub[2], 0);
}

// A spline's set gives its bore and hubs as any part's does; a set of the
// form before, which keeps neither, opens with none, whatever mounting the
// window held before.
TEST(RetrieveGearData, ASplineSetReadsItsMountingAndASetWithoutOneOpensWithNone) {
  Designer d(kInches);
  d.program().design.mounting.BoreDiameter = 0.75;
  d.program().design.mountingSlots.Spline.bore = 0.75;
  const Pairs spline = {{"ProductType", "Spline"}, {"SplineType", "External"}, {"Type of Fit", "FILLET ROOT SIDE FIT"}};
  ReadFile(d, spline);
  EXPECT_EQ(d.program().design.active.kind, PartKind::kSpline);
  EXPECT_EQ(d.program().design.mounting.BoreDiameter, 0);
  EXPECT_EQ(d.program().design.mountingSlots.Spline.bore, 0);

  Pairs mounted = spline;
  for (const auto& pair : Pairs{{"Bore", "1in"}, {"HubSide1", "Yes"}, {"HubDiameter1", "2in"}, {"HubProjection1", "0.5in"}})
    mounted.push_back(pair);
  ReadFile(d, mounted);
  const MountingSlot& slot = d.program().design.mountingSlots.Spline;
  EXPECT_EQ(slot.bore, 1);
  EXPECT_EQ(slot.hub[1], 1);
  EXPECT_EQ(slot.hubDiameter[1], 2);
  EXPECT_EQ(slot.hubProjection[1], 0.5);
}

// The linked part: a base sketch whose D1 is the blank's diameter (0.2 m)
// and a blank whose D1 is its depth (0.03 m).
cad::Document& LinkedPartWithBlank(Designer& d, const Pairs& pairs) {
  cad::Document& part = ActivePart(d, pairs);
  testing::AddBlank(part, 0.2, 0.03);
  return part;
}

TEST(RetrieveGearData, ALinkedPartGivesItsOwnBlankDiameterAndFaceWidth) {
  Designer a(kInches);
  a.program().featureNames.GearBaseSketchName = "Base Sketch";
  a.program().featureNames.BaseFeatureName = "Gear Blank";
  Designer b(kInches);
  LinkedPartWithBlank(b, SavedPairs(a));
  RetrieveGearData(b.program(), kPart);
  EXPECT_NEAR(b.spur().InternalOD, 0.2 / 0.0254, 1e-9);
  EXPECT_NEAR(b.spur().FaceWidth[2], 0.03 / 0.0254, 1e-9);
}

TEST(RetrieveGearData, ADeletedDimensionOfTheLinkedPartIsReportedAndTheStoredValueKept) {
  Designer a(kInches);
  a.program().featureNames.GearBaseSketchName = "Gone Sketch";
  a.program().featureNames.BaseFeatureName = "Gone Blank";
  Designer b(kInches);
  LinkedPartWithBlank(b, SavedPairs(a));
  auto& boxes = b.services().messageBoxes();
  boxes.Expect("Dimension D1@Gone Sketch has been deleted.  Part may not update properly.", forms::msgbox::Critical,
               forms::msgbox::Ok);
  boxes.Expect("Dimension D1@Gone Blank has been deleted.  Part may not update properly.", forms::msgbox::Critical,
               forms::msgbox::Ok);
  RetrieveGearData(b.program(), kPart);
  EXPECT_EQ(b.spur().InternalOD, a.spur().InternalOD);
  EXPECT_EQ(b.spur().FaceWidth[2], a.spur().FaceWidth[2]);
}

// Whatever part the session still holds, a design file keeps the blank it
// stored.
TEST(RetrieveGearData, AFileReadTakesNoDimensionFromThePartTheSessionHolds) {
  Designer a(kInches);
  a.program().featureNames.GearBaseSketchName = "Base Sketch";
  a.program().featureNames.BaseFeatureName = "Gear Blank";
  a.spur().InternalOD = 9;
  a.window().txtOutsideDiameter2.SetText("9.0000in");
  Designer b(kInches);
  b.program().session.SWDoc = &LinkedPartWithBlank(b, {});
  ReadFile(b, SavedPairs(a));
  EXPECT_EQ(b.spur().InternalOD, 9);
  EXPECT_EQ(b.spur().FaceWidth[2], a.spur().FaceWidth[2]);
}

TEST(RetrieveGearData, BuildValuesFromTwoThousandFourOnCarryTheMatingValues) {
  EXPECT_TRUE(CarriesMatingValues("2004.0.1"));
  EXPECT_TRUE(CarriesMatingValues(RovindelBuild()));
  EXPECT_FALSE(CarriesMatingValues("2003.9.999"));
  EXPECT_FALSE(CarriesMatingValues(""));
  EXPECT_GE(BuildRevisionOf(RovindelBuild()), 369);
}

}  // namespace
}  // namespace rovindel
