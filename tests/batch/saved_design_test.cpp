// A saved design is the design built: the file keeps every value the window
// builds from to the digits the design holds it, under a name of its own,
// names its own part and not the one built before, and a file the program
// wrote before it kept the pattern choice opens as it was built. Driven as a
// designer drives the window; Save, Open in a fresh program, and `rovindel
// build` of the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_design_open.h"
#include "built_by_batch.h"
#include "core/number_entry.h"
#include "core/tooth_pattern_choice.h"
#include "core/units.h"
#include "built_by_batch.h"
#include "desk.h"
#include "edited_example.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/design_file_unit.h"
#include "platform/cad/document_json.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

// The file without the line of the name.
std::string WithoutLine(std::string text, const std::string& name) {
  const size_t at = text.find("\"" + name + "\",");
  if (at != std::string::npos) text.erase(at, text.find("\r\n", at) + 2 - at);
  return text;
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The design file's pairs of a text.
DesignTemplateFile Pairs(const std::string& text) {
  DesignTemplateFile file;
  ReadDesignPairs(text, file);
  return file;
}

// A value typed with more digits than the box shows, then a build: the
// backlash of the spur example after a change to inches is 0.1 mm, which is
// 0.003937... in; the file once kept 0.0039in, and the set reopened had
// another tooth and another solid.
TEST(SavedDesign, ABacklashAfterAChangeOfUnitReopensToTheDigit) {
  const TempDir folder;
  const fs::path file = folder / "spur.rvd";
  Desk d(kMillimetres);
  d.Open(ExampleDesign("spur_gear.rvd"));
  d.Units(kInchesUnit);
  const double volume = CubicMillimetres(d.Build());
  EXPECT_NEAR(volume, 157284.583, 0.001);
  EXPECT_NEAR(d.spur().ToothThickness[2], 0.15067, 0.000005);
  d.Save(file);
  EXPECT_NEAR(LeadingNumber(FileValue(FileText(file), "Back Lash").substr(1)), 0.1 / kMillimetresPerInch, 1e-15);

  Desk e(kInches);
  e.Open(file);
  EXPECT_NEAR(e.spur().Backlash[2], d.spur().Backlash[2], 1e-17);
  EXPECT_NEAR(e.spur().ToothThickness[2], d.spur().ToothThickness[2], 1e-15);
  // The measurement over pins is the one the pin calculator shows, to five
  // decimals, once 3.77182in for 3.77172in.
  EXPECT_NEAR(e.spur().GearMeasurementOverPins, d.spur().GearMeasurementOverPins, 0.000005);
  EXPECT_NEAR(CubicMillimetres(e.Build()), volume, 1e-9 * volume);
}

// A centre distance given in the information window to an enlarged pinion
// is met by a modification of the pinion the window works out, with all its
// digits; reopened, the set has the same modifications and the same centre
// distance, where the modification written to four decimals moved it.
TEST(SavedDesign, AModificationTheWindowWorksOutReopensToTheDigit) {
  const TempDir folder;
  const fs::path file = folder / "spur.rvd";
  Desk d(kInches);
  d.Open(ExampleDesign("spur_gear.rvd"));
  Tick(d.w().chkEnlargedPinion);
  d.SpurGroup(17, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "2.793467"); });
  ASSERT_NE(d.spur().AddendumModification[1], 0);
  d.Save(file);
  Desk e(kInches);
  e.Open(file);
  for (int member : {1, 2})
    EXPECT_NEAR(e.spur().AddendumModification[member], d.spur().AddendumModification[member], 1e-15);
  EXPECT_NEAR(e.spur().CenterDistance, d.spur().CenterDistance, 1e-12);
}

// The information window's pitch scales the bevel blank: the web of 0.25in
// at 5 diametral pitch is 0.208333...in at 6, once written as 0.2083in.
TEST(SavedDesign, ABevelWebScaledByAPitchChangeReopensToTheDigit) {
  const TempDir folder;
  const fs::path file = folder / "bevel.rvd";
  Desk d(kInches);
  d.Open(ExampleDesign("straight_bevel_gear.rvd"));
  d.services().modal().OnModal("frmMoreBevelInformation", [&d](forms::Form&) {
    Enter(d.p().moreBevelInfo.txtMoreInfo(0), "6");
    d.p().moreBevelInfo.cmdOK(0).UserClicks();
  });
  d.w().cmdBevel(16).UserClicks();
  EXPECT_NEAR(d.design().bevel.Web, 0.25 * 5 / 6, 1e-12);
  d.Save(file);
  Desk e(kInches);
  e.Open(file);
  EXPECT_NEAR(e.design().bevel.Web, 0.25 * 5 / 6, 1e-12);
  EXPECT_NEAR(e.design().bevel.BevelBodyWidth, d.design().bevel.BevelBodyWidth, 1e-12);
}

// The metric spline's lengths, 20 and 80 mm, are 0.7874... and 3.1496... in
// after a change to inches; the spline reopened in inches is the same part.
TEST(SavedDesign, AMetricSplineAfterAChangeToInchesReopensAsTheSamePart) {
  const TempDir folder;
  const fs::path file = folder / "spline.rvd";
  Desk d(kMillimetres);
  d.Open(ExampleDesign("metric_spline.rvd"));
  d.Units(kInchesUnit);
  const double volume = CubicMillimetres(d.Build());
  EXPECT_NEAR(volume, 32842.325, 0.001);
  d.Save(file);
  Desk e(kInches);
  e.Open(file);
  EXPECT_NEAR(e.design().spline.SplineLengthExt, 20 / kMillimetresPerInch, 1e-15);
  EXPECT_NEAR(e.design().spline.SplineOD, 80 / kMillimetresPerInch, 1e-14);
  EXPECT_NEAR(CubicMillimetres(e.Build()), volume, 1e-9 * volume);
}

// Create checks the values in force as a file of them gives them. In a
// session of metres or feet the bevel examples' values written at the
// unit's four decimals disagreed with what the design derives ("Bevel
// Fillet" = "0.0047ft" where the design gives 0.00495ft): each example
// builds in every unit the Units menu offers.
TEST(SavedDesign, TheBevelExamplesBuildInMetresAndFeet) {
  for (const char* unit : {" 2", " 4", " 5"})
    for (const char* example : {"straight_bevel_gear.rvd", "straight_bevel_pinion.rvd"}) {
      SCOPED_TRACE(std::string(example) + " in unit" + unit);
      Desk d(unit);
      d.Open(ExampleDesign(example));
      EXPECT_EQ(CheckDesignInForce(d.p()), std::nullopt);
    }
  Desk d(" 4");
  d.Open(ExampleDesign("straight_bevel_pinion.rvd"));
  EXPECT_GT(CubicMillimetres(d.Build()), 0);
}

// The checks that hold a value written for reference to what the design
// derives read a value written in full as they read one written to the
// page's decimals, and still refuse one that disagrees.
TEST(SavedDesign, AFileWrittenInFullIsCheckedAsOneWrittenToTheDecimals) {
  const TempDir folder;
  struct Case {
    const char* example;
    const char* name;
    double off;  // added to the value in the file's unit
  };
  const Case cases[] = {{"straight_bevel_gear.rvd", "Pitch Diameter", 0.01},
                        {"worm_set.rvd", "Worm Gear Pitch Diameter", 0.01},
                        {"worm_set.rvd", "Worm lead angle", 0.001},
                        {"ansi_sprocket.rvd", "Chain Pitch", 0.01},
                        {"timing_pulley.rvd", "Pitch Diameter", 0.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const fs::path file = folder / "saved.rvd";
    fs::remove(file);
    Desk d(kInches);
    d.Open(ExampleDesign(c.example));
    d.Save(file);
    const std::string saved = FileText(file);
    EXPECT_EQ(CheckDesignFile(d.p(), Pairs(saved)), std::nullopt);
    const std::string value = FileValue(saved, c.name);
    const std::string written = value.substr(1, value.size() - 2);
    const double number = LeadingNumber(written);
    const std::string unit = written.substr(written.find_first_not_of("-.0123456789"));
    const std::string off = "\"" + CharsOf(number + c.off, std::chars_format::fixed, 6) + unit + "\"";
    EXPECT_NE(CheckDesignFile(d.p(), Pairs(WithValues(saved, {{c.name, off}}))), std::nullopt) << off;
  }
}

// The worm's own bore is kept under a name of its own beside the gear's: the
// worm of the example bored 6 mm is 26,753.632 mm3, solid 27,741.113 mm3.
TEST(SavedDesign, TheWormKeepsItsOwnBore) {
  const TempDir folder;
  const fs::path file = folder / "worm.rvd";
  Desk d(kMillimetres);
  d.Open(ExampleDesign("worm_set.rvd"));
  d.Page(kMountingPage);
  Enter(d.w().txtBore(1), "6");
  Enter(d.w().txtBore(2), "12");
  d.Page(kWormPage);
  d.Build();
  ASSERT_EQ(d.p().builtParts.size(), 2u);
  EXPECT_NEAR(CubicMillimetres(*d.p().builtParts.front().document), 26753.632, 0.001);
  d.Save(file);

  Desk e(kMillimetres);
  e.Open(file);
  EXPECT_EQ(e.design().mountingSlots.Worm.bore, 6);
  EXPECT_EQ(e.design().mountingSlots.WormGear.bore, 12);
  const auto built = OpenedByTheBuild(file, folder.path(), kMillimetres);
  ASSERT_TRUE(built->opened) << built->err.str();
  EXPECT_EQ(built->batch->program().design.mountingSlots.Worm.bore, 6);
  // A set that keeps no worm bore has a solid worm, whatever design came
  // before it.
  e.Open(ExampleDesign("worm_set.rvd"));
  EXPECT_EQ(e.design().mountingSlots.Worm.bore, 0);
}

// An external spline's bore and hub are its own: the example bored 12 mm
// with a hub 60 by 10 mm is 53,617.807 mm3; the file kept neither and built
// 32,842.325 mm3.
TEST(SavedDesign, AnExternalSplineKeepsItsBoreAndHub) {
  const TempDir folder;
  const fs::path file = folder / "spline.rvd";
  Desk d(kMillimetres);
  d.Open(ExampleDesign("metric_spline.rvd"));
  d.Page(kMountingPage);
  Tick(d.w().chkHub(1));
  Enter(d.w().txtHubDiameter, "60");
  Enter(d.w().txtHubProjection, "10");
  Enter(d.w().txtBore(2), "12");
  d.Page(kSplinePage);
  EXPECT_NEAR(CubicMillimetres(d.Build()), 53617.807, 0.001);
  d.Save(file);

  Desk e(kMillimetres);
  e.Open(file);
  const MountingSlot& spline = e.design().mountingSlots.Spline;
  EXPECT_EQ(spline.bore, 12);
  EXPECT_EQ(spline.hub[1], forms::kChecked);
  EXPECT_EQ(spline.hubDiameter[1], 60);
  EXPECT_EQ(spline.hubProjection[1], 10);
  const auto built = OpenedByTheBuild(file, folder.path(), kMillimetres);
  ASSERT_TRUE(built->opened) << built->err.str();
  EXPECT_EQ(built->batch->program().design.mountingSlots.Spline.bore, 12);
  // The example keeps no mounting: opened after the mounted spline, it has
  // none.
  e.Open(ExampleDesign("metric_spline.rvd"));
  EXPECT_EQ(e.design().mountingSlots.Spline.bore, 0);
  EXPECT_EQ(e.design().mountingSlots.Spline.hub[1], 0);
}

// A spline pair keeps its internal member's length: 0.5in, once reopened as
// the 1in of the design before, the internal spline built 25.4 mm long for
// 12.7.
TEST(SavedDesign, ASplinePairKeepsItsInternalLength) {
  const TempDir folder;
  const fs::path file = folder / "pair.rvd";
  Desk d(kInches);
  d.Open(ExampleDesign("inch_spline.rvd"));
  Enter(d.w().txtSplineIntLength, "0.5");
  d.Save(file);
  Desk e(kInches);
  e.Open(file);
  EXPECT_EQ(e.design().spline.SplineLengthInt, 0.5);
  const auto built = OpenedByTheBuild(file, folder.path(), kInches);
  ASSERT_TRUE(built->opened) << built->err.str();
  EXPECT_EQ(built->batch->program().design.spline.SplineLengthInt, 0.5);
  // A pair written without the length has the one a fresh page starts with,
  // not that of the design opened before it.
  Write(file, WithoutLine(FileText(file), "Internal Spline Length"));
  e.Open(file);
  EXPECT_EQ(e.design().spline.SplineLengthInt, 1.0);
}

// The set names the part of its own design: after the helical example is
// built, the internal example opened and saved names no tooth cut and no
// curves, as a fresh program's save of it does; and a built design saved,
// opened and saved again names the same.
TEST(SavedDesign, ASavedDesignNamesItsOwnPart) {
  const TempDir folder;
  const fs::path first = folder / "first.rvd", second = folder / "second.rvd", third = folder / "third.rvd";
  Desk d(kInches);
  d.Open(ExampleDesign("helical_gear.rvd"));
  d.Build();
  ASSERT_NE(d.p().counters.SplineCount + d.p().counters.ArcCount, 0);
  d.Open(ExampleDesign("internal_gear.rvd"));
  d.Save(first);
  {
    Desk fresh(kInches);
    fresh.Open(ExampleDesign("internal_gear.rvd"));
    fresh.Save(second);
  }
  const std::string saved = FileText(first);
  for (const char* name : {"ToothExtrusionName", "LineCount", "ArcCount", "SplineCount"})
    EXPECT_EQ(FileValue(saved, name), FileValue(FileText(second), name)) << name;
  EXPECT_EQ(FileValue(saved, "ToothExtrusionName"), "\"\"");

  Desk built(kInches);
  built.Open(ExampleDesign("spur_gear.rvd"));
  built.Build();
  fs::remove(first);
  built.Save(first);
  Desk reopened(kInches);
  reopened.Open(first);
  reopened.Save(third);
  for (const char* name : {"ToothExtrusionName", "LineCount", "ArcCount", "SplineCount"}) {
    EXPECT_EQ(FileValue(FileText(third), name), FileValue(FileText(first), name)) << name;
  }
  EXPECT_NE(FileValue(FileText(first), "ToothExtrusionName"), "\"\"");
}

// A file of the form the program wrote before it kept the pattern choice
// keeps its count alone: 1 for no pattern, more for that pattern, none for
// every tooth; each opens as that version built it, where it was refused.
TEST(SavedDesign, AFileWrittenBeforeThePatternChoiceWasKeptOpensAsItWasBuilt) {
  const TempDir folder;
  struct Case {
    const char* example;
    int page;
    double teeth;
  };
  const Case cases[] = {{"spur_gear.rvd", kSpurPage, 36},
                        {"ansi_sprocket.rvd", kSprocketPage, 21},
                        {"straight_bevel_pinion.rvd", kBevelPage, 16},
                        {"worm_set.rvd", kWormPage, 30}};
  for (const Case& c : cases)
    for (const char* count : {"1", "5", ""}) {
      SCOPED_TRACE(std::string(c.example) + " with \"TeethToDraw\" \"" + count + "\"");
      const fs::path file = folder / "older.rvd";
      std::string text = WithoutLine(FileText(ExampleDesign(c.example)), "CreateToothPattern");
      text = *count == 0 ? WithoutLine(text, "TeethToDraw") : WithValues(text, {{"TeethToDraw", "\"" + std::string(count) + "\""}});
      Write(file, text);
      const auto built = OpenedByTheBuild(file, folder.path(), kInches);
      ASSERT_TRUE(built->opened) << built->err.str();
      const ToothPatternChoice& choice = *ToothPatternChoiceOf(built->batch->program().design, c.page);
      EXPECT_EQ(choice.Create, std::string(count) != "1");
      EXPECT_EQ(choice.Count, *count == 0 ? c.teeth : LeadingNumber(count));
    }
  // The spur example so written with a count of 1 builds without a pattern.
  const fs::path file = folder / "spur.rvd";
  Write(file, WithValues(WithoutLine(FileText(ExampleDesign("spur_gear.rvd")), "CreateToothPattern"),
                         {{"TeethToDraw", "\"1\""}}));
  BatchServices services;
  services.settings = SettingsOf(folder.path(), kInches);
  std::ostringstream printed, messages;
  ASSERT_EQ(RunBuild({file.string(), "--out", (folder / "out").string()}, printed, messages, services), 0)
      << messages.str();
  const std::unique_ptr<cad::Document> part = cad::LoadDocument(folder / "out" / "spur.json");
  for (const auto& feature : part->Features()) EXPECT_EQ(feature->Name().find("Pattern"), std::string::npos);
}

}  // namespace
}  // namespace rovindel::testing
