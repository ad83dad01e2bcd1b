// The tooth pattern: instances and spacing by page, its name, the three host
// forms, and a name kept only for a pattern that exists.
#include "builders/services/tooth_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "builders/services/part_fixture.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

// Drives Pattern_Tooth against a test host and checks what it leaves in the part and in the
// program. Part makes a document with one tooth cut, picks the page and records the cut's name;
// each test then sets tooth counts in the design and calls Pattern_Tooth. FindPattern returns the
// first circular pattern or null, so the tests can check both a made pattern and none. The outcome
// shows in three places that must agree: the feature, the document's rebuild count and the name
// kept in featureNames.ToothPattern. Part has to run before a test changes names or the axis,
// since it sets them up.
const cad::Feature* FindPattern(const cad::Document& doc) {
  for (const auto& f : doc.Features())
    if (f->Type() == cad::FeatureType::CircularPattern) return f.get();
  return nullptr;
}

// A part with its tooth cut "Tooth-Cut" on `page`, on a host of this build
// and version.
cad::Document& Part(testing::TestProgram& program, int page, int32_t dateCode = 2009250,
                    const char* revision = "18.0.0") {
  program.cad().SetDateCode(dateCode);
  program.cad().SetRevisionNumber(revision);
  cad::Document& doc = testing::AttachNewPart(program);
  testing::BuildToothedBlank(*program, doc, "Tooth-Cut");
  program->main.SSTab1.SetTab(page);
  // The design builds the page's kind (of the V-belt page, the V-belt pulley).
  program->design.active.kind = PartKindOnPage(program->partKinds, page, "")->kind;
  PartFeatureNames& cuts = program->featureNames;
  // Every one of these names points at the single cut in the blank, so whichever of them the
  // chosen page reads, the seed is found.
  cuts.SpurToothExtrusionName = cuts.BevelToothExtrusionName = cuts.SprocketToothCutName =
      cuts.GearBeltToothExtrusionName = cuts.WormToothExtrusionName = cuts.SplineToothExtrusionName = "Tooth-Cut";
  return doc;
}

// The page's pattern choice as committed to the design: ticked, with the
// count to draw as the box showed it.
ToothPatternChoice Drawn(const char* teethToDraw, bool ticked = true) {
  // The text and its number are kept side by side: "12.0" stays "12.0" in TeethToDraw while Count
  // becomes 12. std::stod throws on text that doesn't start with a number, so pass numeric text.
  return {.Create = ticked, .TeethToDraw = teethToDraw, .Count = std::stod(teethToDraw)};
}

TEST(ToothPattern, SpurGearOfTwentyEightTeethWithFiveDrawn) {
  testing::TestProgram program;
  cad::Document& doc = Part(program, 0);
  // The counts are indexed by member, with slot 0 unused here: 12 for the pinion, 28 for the gear.
  // blnGearActive chooses between them.
  program->design.spur.NumberOfTeeth = {0, 12, 28};
  program->design.active.blnGearActive = true;
  program->design.spur.SpurToothPattern = Drawn("5");
  // Read after Part has built the blank, so that the difference below counts just the rebuilds
  // made by Pattern_Tooth.
  const int rebuilds = doc.RebuildCount();
  Pattern_Tooth(*program);

  const cad::Feature* pattern = FindPattern(doc);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Name(), "Tooth Pattern, 28 / 5");
  EXPECT_EQ(program->featureNames.ToothPattern, "Tooth Pattern, 28 / 5");
  EXPECT_EQ(pattern->Parameter("Count"), 5);
  // Spacing divides the turn by the full 28 teeth, not by the 5 drawn: about 0.2244 rad, or 12.86
  // degrees. Dividing by 5 would spread the few teeth round the whole blank.
  EXPECT_NEAR(pattern->Parameter("Spacing"), 2 * std::numbers::pi / 28, 1e-10);
  EXPECT_EQ(pattern->Reference("seed")->Name(), "Tooth-Cut");
  EXPECT_EQ(pattern->Reference("axis"), program->session.AxisFeature);
  EXPECT_EQ(doc.RebuildCount(), rebuilds + 1);
  EXPECT_EQ(doc.ActiveView()->FrameState, 1);
}

TEST(ToothPattern, ThePinionsCountWhenThePinionIsBuilt) {
  testing::TestProgram program;
  cad::Document& doc = Part(program, 0);
  program->design.spur.NumberOfTeeth = {0, 12, 28};
  // With the gear inactive the same array yields 12, so the spacing is 30 degrees. The name still
  // carries both numbers when all teeth are drawn.
  program->design.active.blnGearActive = false;
  program->design.spur.SpurToothPattern = Drawn("12");
  Pattern_Tooth(*program);
  ASSERT_NE(FindPattern(doc), nullptr);
  EXPECT_EQ(program->featureNames.ToothPattern, "Tooth Pattern, 12 / 12");
  EXPECT_NEAR(FindPattern(doc)->Parameter("Spacing"), 2 * std::numbers::pi / 12, 1e-10);
}

TEST(ToothPattern, EveryPageNamesAndSpacesItsPattern) {
  const struct {
    const char* what;
    int page;
    std::function<void(Program&)> design;
    const char* name;
    int count;
    double teeth;  // the full tooth count the spacing divides the turn by
  } cases[] = {
      {"bevel gear", 1,
       [](Program& p) {
         // Member 2 selects the last entry of both arrays: 30 teeth in full and 3 to draw. Entry 1
         // differs in both, so a wrong index would show in the name, count and spacing.
         p.design.bevel.BevelMemberIndex = 2;
         p.design.bevel.BevelNumberOfTeeth = {0, 15, 30};
         p.design.bevel.BevelTeethToDraw = {0, 15, 3};
       },
       "Tooth Pattern, 30 / 3", 3, 30},
      {"sprocket with fewer teeth drawn", 2,
       [](Program& p) {
         p.design.chain.SprocketNumberOfTeeth = 24;
         p.design.chain.SprocketTeeth = 24;
         p.design.chain.SprocketToothPattern = Drawn("6");
       },
       "Tooth Pattern, 24 / 6", 6, 24},
      {"sprocket: the name keeps the count as the page showed it", 2,
       [](Program& p) {
         p.design.chain.SprocketNumberOfTeeth = 24;
         p.design.chain.SprocketTeeth = 24;
         p.design.chain.SprocketToothPattern = Drawn("12.0");
       },
       "Tooth Pattern, 24 / 12.0", 12, 24},
      {"timing-belt pulley", 3,
       [](Program& p) {
         p.design.gearBelt.GearBeltNumberOfTeeth = 40;
         p.main.txtGearBeltNumberOfTeeth.SetText("40");
       },
       "Tooth Pattern, 40", 40, 40},
      {"worm of two threads", 5,
       [](Program& p) {
         // A worm repeats its threads rather than teeth: two threads give two instances half a
         // turn apart.
         p.design.worm.WormCreate = 1;
         p.design.worm.iGearThread = 2;
       },
       "Tooth Pattern, 2", 2, 2},
      {"worm gear: teeth to draw first", 5,
       [](Program& p) {
         p.design.worm.WormCreate = 2;
         p.design.worm.WormGearNumberOfTeeth = 40;
         p.design.worm.WormGearToothPattern = Drawn("10");
       },
       "Tooth Pattern, 10 / 40", 10, 40},
      {"spline", 6,
       [](Program& p) {
         p.design.spline.intSplineTeeth = 16;
         p.main.txtSplineNumberofTeeth.SetText("16");
       },
       "Tooth Pattern, 16", 16, 16},
  };
  for (const auto& c : cases) {
    testing::TestProgram program;
    cad::Document& doc = Part(program, c.page);
    c.design(*program);
    Pattern_Tooth(*program);
    const cad::Feature* pattern = FindPattern(doc);
    // ASSERT_NE leaves the whole test, not just this row, so the rows after a missing pattern
    // don't run. It also guards the dereferences below.
    ASSERT_NE(pattern, nullptr) << c.what;
    EXPECT_EQ(pattern->Name(), c.name) << c.what;
    EXPECT_EQ(program->featureNames.ToothPattern, c.name) << c.what;
    EXPECT_EQ(pattern->Parameter("Count"), c.count) << c.what;
    EXPECT_NEAR(pattern->Parameter("Spacing"), 2 * std::numbers::pi / c.teeth, 1e-10) << c.what;
  }
}

TEST(ToothPattern, TheHostsBuildAndVersionChooseTheForm) {
  // The part's axis no longer bears the host's first axis name: the
  // feature-manager form, which selects the axis by that name, finds no
  // axis and stops the build naming it; the older forms select the axis the
  // builder kept.
  const struct {
    // The first and third rows differ by one in the date code at the same revision; the second and
    // third share the date code and differ in revision. Together they show that both values take
    // part in the choice.
    int32_t dateCode;
    const char* revision;
    bool patterned;
  } cases[] = {
      {2002295, "13.0.0", true},   // document form
      {2002296, "12.0.0", true},   // extension form
      {2002296, "13.0.0", false},  // feature-manager form
      {2002308, "13.0.0", true},   // document form again
      {2009250, "18.0.0", false},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.dateCode) + " " + c.revision;
    testing::TestProgram program;
    cad::Document& doc = Part(program, 0, c.dateCode, c.revision);
    program->session.AxisFeature->SetName("Gear Axis");
    program->design.spur.NumberOfTeeth = {0, 12, 28};
    program->design.active.blnGearActive = true;
    program->design.spur.SpurToothPattern = Drawn("28");
    // A stale name is planted so the last check can tell that it was replaced on success and
    // cleared when the build stops.
    program->featureNames.ToothPattern = "left from before";
    const int rebuilds = doc.RebuildCount();
    if (c.patterned) {
      Pattern_Tooth(*program);
      EXPECT_EQ(doc.RebuildCount(), rebuilds + 1) << label;
    } else {
      try {
        Pattern_Tooth(*program);
        // Reached when nothing was thrown; it records the failure and goes on to the checks below.
        // An exception of another type is not caught here and fails the test.
        ADD_FAILURE() << label << ": no failure";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.description(), "The tooth pattern finds no axis named \"Axis1\" in the part. The build stops.")
            << label;
      }
    }
    EXPECT_EQ(FindPattern(doc) != nullptr, c.patterned) << label;
    EXPECT_EQ(program->featureNames.ToothPattern, c.patterned ? "Tooth Pattern, 28 / 28" : "") << label;
  }
}

TEST(ToothPattern, NothingToPatternLeavesThePartAlone) {
  const struct {
    const char* what;
    int page;
    std::function<void(Program&)> design;
  } cases[] = {
      {"single-thread worm", 5,
       [](Program& p) {
         p.design.worm.WormCreate = 1;
         // One thread is already complete with the blank's own cut, whereas two threads, in the
         // table above, need a pattern.
         p.design.worm.iGearThread = 1;
       }},
      {"worm gear without its pattern box", 5,
       [](Program& p) {
         p.design.worm.WormCreate = 2;
         p.design.worm.WormGearNumberOfTeeth = 40;
         // Same counts as the worm gear that is patterned above, 10 of 40; the unticked box alone
         // makes the difference.
         p.design.worm.WormGearToothPattern = Drawn("10", false);
       }},
      {"V-belt pulley", 4, [](Program&) {}},
  };
  for (const auto& c : cases) {
    testing::TestProgram program;
    cad::Document& doc = Part(program, c.page);
    c.design(*program);
    program->featureNames.ToothPattern = "left from before";
    const int rebuilds = doc.RebuildCount();
    Pattern_Tooth(*program);
    EXPECT_EQ(FindPattern(doc), nullptr) << c.what;
    EXPECT_EQ(doc.RebuildCount(), rebuilds) << c.what;
    EXPECT_EQ(program->featureNames.ToothPattern, "") << c.what;
  }
}

TEST(ToothPattern, SpiralBevelGearsArePatternedByHandOnTheExtensionFormOnly) {
  for (const char* revision : {"12.0.0", "13.0.0"}) {
    testing::TestProgram program;
    // One flag drives both the message expected and the results: on 12.0.0 the designer is told
    // and the part stays as it was, on 13.0.0 the pattern is made with one rebuild.
    const bool extension = std::string(revision) == "12.0.0";
    cad::Document& doc = Part(program, 1, 2005100, revision);
    program->design.bevel.BevelSpiral = true;
    program->design.bevel.BevelMemberIndex = 1;
    program->design.bevel.BevelNumberOfTeeth = {0, 15, 30};
    program->design.bevel.BevelTeethToDraw = {0, 15, 30};
    if (extension)
      program.messageBoxes().Expect("This version of the CAD session requires patterning the tooth cut manually.",
                                    forms::msgbox::Information, forms::msgbox::Ok);
    const int rebuilds = doc.RebuildCount();
    Pattern_Tooth(*program);
    EXPECT_EQ(FindPattern(doc) == nullptr, extension) << revision;
    EXPECT_EQ(doc.RebuildCount(), extension ? rebuilds : rebuilds + 1) << revision;
  }
}

// A tooth cut the pattern cannot find by its name, on every form of the
// host's calls: the build stops naming it, rather than leave one tooth
// space, and nothing is renamed or recorded as the pattern.
TEST(ToothPattern, AToothCutThePatternCannotFindStopsTheBuildNamingIt) {
  for (const auto& [dateCode, revision] : {std::pair{2001100, "9.0.0"}, std::pair{2002296, "12.0.0"},
                                           std::pair{2009250, "18.0.0"}}) {
    SCOPED_TRACE(revision);
    testing::TestProgram program;
    cad::Document& doc = Part(program, 0, dateCode, revision);
    // Changed after Part, so the cut in the document is still called "Tooth-Cut" and just the
    // recorded name fails to match.
    program->featureNames.SpurToothExtrusionName = "No Such Cut";
    program->design.spur.NumberOfTeeth = {0, 12, 28};
    program->design.active.blnGearActive = true;
    program->design.spur.SpurToothPattern = Drawn("5");
    try {
      Pattern_Tooth(*program);
      ADD_FAILURE() << "no failure";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.description(),
                "The tooth pattern finds no tooth cut named \"No Such Cut\" in the part. The build stops.");
    }
    EXPECT_EQ(FindPattern(doc), nullptr);
    // The seed cut must survive under its own name, since a stopped build may not rename it.
    EXPECT_NE(doc.FeatureByName("Tooth-Cut"), nullptr);
    EXPECT_EQ(program->featureNames.ToothPattern, "");
  }
}

}  // namespace
}  // namespace rovindel
