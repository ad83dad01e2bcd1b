// The Create command with stand-ins for the part builders and the mounting
// features, building into the test host: its refusals and messages, the
// part it prepares (units, counters, pattern, auxiliary sketch), the mounting
// step, and the host and window settings given back on every way out.
#include "addin/create_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "addin/kind_create_steps.h"
#include "builders/services/part_fixture.h"
#include "builders/services/tooth_pattern.h"
#include "core/bore_key_table.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"
#include "ui/main/page_switching.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {
namespace {

using namespace forms::msgbox;

constexpr int kPartBuildToggle = 11;

struct SetScrewCut {
  double position;
  int16_t side;
  double angle;
};

// A test program with a spur gear design, the stand-in builders and what
// they were asked to do.
struct Bench {
  Bench() {
    Program& p = *program;
    AttachStatusPanel(p);
    // The page in front, and the kind it builds, follow the tab as in the window.
    FollowPageShown(p);
    // A 28-tooth spur gear of module 2.5 in millimetres, the gear member built.
    p.design.units = {.UnitsPerMeter = 1000, .UnitsPerInch = 25.4, .strUnit = "mm", .strNumberFormat = "##0.0000"};
    SpurDesign& s = p.design.spur;
    s.NumberOfTeeth = {0, 18, 28};
    s.PitchDiameter = {0, 45, 70};
    s.MajorDiameter = {0, 50, 75};
    s.MinorDiameter = {0, 38.75, 63.75};
    s.BaseDiameter = {0, 42.29, 65.78};
    s.FaceWidth = {0, 25, 25};
    s.ManufacturingMethod = 1;
    p.design.active.blnGearActive = true;
    // The pattern boxes commit to the design as the page's handlers do.
    for (int page : {0, 5}) {
      p.main.chkCreateCircularPattern(page).Click = [&p, page] { CommitToothPattern(p, page); };
      p.main.txtTeethToDraw(page).Change = [&p, page] { CommitToothPattern(p, page); };
    }
    p.main.chkCreateCircularPattern(0).SetValue(forms::kChecked);
    p.main.txtTeethToDraw(0).SetText("5");
    // A quarter-inch key, as the key table gives it for the bores used here.
    p.design.mounting.KeyHeight = 0.25;
    program.cad().SetUserPreferenceToggle(kPartBuildToggle, true);
    // The main window is kept on top by the designer.
    p.blnKeepOnTop = true;
    p.main.TopMost = true;
  }

  // Stand-ins: the spur builder makes a disc, the axis and one tooth cut;
  // the mounting features only note what they were asked.
  CreateBuilders Builders() {
    CreateBuilders b;
    SpurPageBuilder s;
    s.PrepareGearInvolute = [this](Program& p) {
      countersAtBuild = p.counters;
      topMostDuringBuild = p.main.TopMost;
      return GearInvolute{.computed = prepares};
    };
    s.DrawRackBase = [this](Program& p, const RackValues& rack) {
      calls.push_back("DrawRackBase " + std::to_string(rack.RackTeeth));
      testing::BuildToothedBlank(p, *p.session.SWDoc, "Rack-Base");
    };
    s.DrawRackTooth = [this](Program&, const RackValues&) {
      calls.push_back("DrawRackTooth");
    };
    s.PatternRackTeeth = [this](Program&, double) { calls.push_back("PatternRackTeeth"); };
    s.DrawGearBaseSketch = [this](Program& p, double& offset) {
      calls.push_back("DrawGearBaseSketch");
      offset = p.design.spur.FaceWidth[2] / 2;
    };
    s.DrawFullInvoluteTooth = [this](Program&, const std::string& mode) {
      calls.push_back("DrawFullInvoluteTooth " + mode);
    };
    s.DrawGeneratedToothSketch = [this](Program&, const std::string& mode, const GeneratedToothValues&) {
      calls.push_back("DrawGeneratedToothSketch " + mode);
    };
    s.CutGearTooth = [this](Program& p) {
      if (cutFails) throw RuntimeError(5, "The tooth cut failed");
      p.featureNames.SpurToothExtrusionName = "Tooth-Cut";
      cad::Document& doc = *p.session.SWDoc;
      testing::BuildToothedBlank(p, doc, "Tooth-Cut");
      if (comesApart) {
        // A second disc well beside the first.
        doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
        doc.InsertSketch();
        doc.CreateCircle(0.2, 0, 0, 0.25, 0, 0);
        doc.FeatureExtrusion(true, false, false, 0, 0, 0.01, 0, false, false, false, false, 0, 0, false, false);
      }
    };
    b.kinds[PartKind::kSpurHelical] = SpurCreateSteps(s);
    b.CreateHub1 = [this](Program&, double& offset) { calls.push_back("CreateHub1 " + std::to_string(offset)); };
    b.CreateHub2 = [this](Program&, double& offset) { calls.push_back("CreateHub2 " + std::to_string(offset)); };
    b.CutSetScrew = [this](Program&, double position, int16_t side, double angle) {
      setScrews.push_back({position, side, angle});
    };
    b.CutBoreKeyway = [this](Program&, double angle) { keywayAngle = angle; };
    b.DrawBushingBore = [this](Program&, double&) { calls.push_back("DrawBushingBore"); };
    b.WriteCustomInfo = [this](Program& p, const std::string& prefix, const std::string& mode) {
      calls.push_back("WriteCustomInfo '" + prefix + "' " + mode);
      patternNameRecorded = p.featureNames.ToothPattern;
    };
    return b;
  }

  void Create() { cmdDraw_Click(*program, Builders()); }
  void Create(const CreateBuilders& builders) { cmdDraw_Click(*program, builders); }

  cad::Document* Built() { return program.cad().ActiveDoc(); }

  // The host, the document and the window as a command must leave them.
  void ExpectGivenBack(const char* when) {
    EXPECT_TRUE(program.cad().GetUserPreferenceToggle(kPartBuildToggle)) << when;
    if (Built() != nullptr) {
      EXPECT_FALSE(Built()->GetAddToDB()) << when;
    }
    EXPECT_EQ(program->session.SWApp, nullptr) << when;
    EXPECT_EQ(program->session.SWDoc, nullptr) << when;
    EXPECT_TRUE(program->main.TopMost) << when;
    EXPECT_EQ(program->main.MousePointer, forms::kPointerDefault) << when;
  }

  void TickHub(int side, double diameter, double projection, double fillet = 0) {
    program->main.chkHub(side).SetValue(forms::kChecked);
    program->design.mounting.Hub[static_cast<size_t>(side)] = forms::kChecked;
    program->design.mounting.HubDiameter[side] = diameter;
    program->design.mounting.HubProjection[side] = projection;
    program->design.mounting.HubFillet[side] = fillet;
  }

  testing::TestProgram program;
  bool prepares = true;
  bool cutFails = false;
  bool comesApart = false;
  std::vector<std::string> calls;
  std::vector<SetScrewCut> setScrews;
  std::optional<double> keywayAngle;
  NameCounters countersAtBuild;
  bool topMostDuringBuild = true;
  std::string patternNameRecorded;
};

const cad::Feature* FindPattern(const cad::Document& doc) {
  for (const auto& f : doc.Features())
    if (f->Type() == cad::FeatureType::CircularPattern) return f.get();
  return nullptr;
}

TEST(CreateCommand, BuildsTheSpurGearWithItsPatternAndGivesTheHostBack) {
  Bench t;
  t.program->counters = {.LineCount = 7, .SketchPointCount = 2, .PlaneCount = 9, .CutRevolveCount = 4,
                         .CutExtrudeCount = 5, .BushingCutCount = 6, .CirPatternCount = 8};
  t.Create();

  ASSERT_NE(t.Built(), nullptr);
  const cad::Document& doc = *t.Built();
  const cad::Feature* pattern = FindPattern(doc);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Name(), "Tooth Pattern, 28 / 5");
  EXPECT_EQ(pattern->Parameter("Count"), 5);
  EXPECT_NEAR(pattern->Parameter("Spacing"), 2 * std::numbers::pi / 28, 1e-10);
  EXPECT_EQ(t.patternNameRecorded, "Tooth Pattern, 28 / 5");
  // The gear's circles in the auxiliary sketch, in metres.
  ASSERT_NE(doc.Parameter("PitchDiameter@Auxiliary Sketch"), nullptr);
  EXPECT_NEAR(doc.Parameter("PitchDiameter@Auxiliary Sketch")->SystemValue(), 0.070, 1e-12);
  EXPECT_NEAR(doc.Parameter("BaseDiameter@Auxiliary Sketch")->SystemValue(), 0.06578, 1e-12);

  EXPECT_EQ(t.calls, (std::vector<std::string>{"DrawGearBaseSketch", "DrawFullInvoluteTooth New",
                                                "WriteCustomInfo '' new"}));
  // The feature counters were reset before the build, the curves of the
  // tooth sketch among them: the part counts only its own.
  EXPECT_EQ(t.countersAtBuild.PlaneCount, 3);
  EXPECT_EQ(t.countersAtBuild.CutRevolveCount, 0);
  EXPECT_EQ(t.countersAtBuild.CutExtrudeCount, 0);
  EXPECT_EQ(t.countersAtBuild.BushingCutCount, 0);
  EXPECT_EQ(t.countersAtBuild.CirPatternCount, 0);
  EXPECT_EQ(t.countersAtBuild.LineCount, 0);

  EXPECT_FALSE(t.topMostDuringBuild);
  EXPECT_GT(doc.RebuildCount(), 0);
  EXPECT_EQ(t.program->main.lblWorking.Caption(), "Finished....");
  t.ExpectGivenBack("after a build");
}

TEST(CreateCommand, DocumentUnitsFollowTheLengthUnit) {
  const struct {
    const char* unit;
    int16_t code;
    int16_t places;
  } cases[] = {{"mm", 0, 2}, {"cm", 1, 3}, {"m ", 2, 5}, {"in", 3, 4}, {"ft", 4, 5}};
  for (const auto& c : cases) {
    Bench t;
    t.program->design.units.strUnit = c.unit;
    t.Create();
    ASSERT_NE(t.Built(), nullptr);
    EXPECT_EQ(t.Built()->GetUnits(), (cad::DocumentUnits{c.code, 1, 4, c.places, false})) << c.unit;
  }
  // A unit outside the table leaves the template's units.
  Bench t;
  t.program->design.units.strUnit = "yd";
  t.Create();
  EXPECT_EQ(t.Built()->GetUnits(), cad::DocumentUnits{});
}

TEST(CreateCommand, RefusalsBeforeTheHostIsTouched) {
  const struct {
    const char* what;
    std::function<void(Bench&, CreateBuilders&)> setUp;
    const char* message;
    int style;
    int answer;
    bool panelHidden;
  } cases[] = {
      {"a page without its builder",
       [](Bench& t, CreateBuilders&) { t.program->main.SSTab1.SetTab(2); },
       "Building Sprockets is not available in this version of Rovindel.", Information, Ok, false},
      {"hub no larger than the bore",
       [](Bench& t, CreateBuilders&) {
         t.TickHub(2, 30, 12, 5);
         t.program->design.mounting.BoreDiameter = 20;
       },
       "Hub diameter (2nd side) 30.0000mm, Bore 20.0000mm: The bore is larger than the hub diameter. Set the bore "
       "size in the Mounting tab. The hub less twice its fillet is 20.0000mm.",
       Information, Ok, true},
      {"keyseat deeper than the hub, whatever the last build left",
       [](Bench& t, CreateBuilders&) {
         // Bore 20 mm, key 3/16 in: the keyseat bottom is 12.09 mm out, so a
         // 24 mm hub is too small; 0 held from before would let it pass.
         t.TickHub(1, 30, 10, 3);
         t.program->design.mounting.BoreDiameter = 20;
         t.program->design.mounting.MountingStyle = 1;
         t.program->design.mounting.KeyseatDepth = 0;
       },
       "Hub diameter (1st side) 30.0000mm, Bore 20.0000mm: The bore with key is larger than the hub diameter. Set "
       "the bore size in the Mounting tab. The keyway reaches 24.1872mm across; the hub less twice its fillet is "
       "24.0000mm.",
       Information, Ok, true},
      {"internal blank inside the root circle",
       [](Bench& t, CreateBuilders&) {
         // The internal gear's root is its major diameter: a blank of 78 mm
         // clears the 63.75 mm inside diameter but not the 80 mm root.
         t.program->design.spur.Internal = 1;
         t.program->design.spur.MajorDiameter[2] = 80;
         t.program->design.spur.InternalOD = 78;
       },
       "Outside diameter of the internal gear is to small.", Information, Ok, true},
      {"internal gear that may need relieving, cancelled",
       [](Bench& t, CreateBuilders&) {
         t.program->design.spur.Internal = 1;
         t.program->design.spur.MajorDiameter[2] = 60;
         t.program->design.spur.BaseDiameter[2] = 65.78;
         t.program->design.spur.InternalOD = 90;
       },
       "The internal gear may require relieving.\rConsider increasing the Pressure angle or the Dimetral pitch.",
       OkCancel | SetForeground, Cancel, false},
  };
  for (const auto& c : cases) {
    Bench t;
    CreateBuilders builders = t.Builders();
    c.setUp(t, builders);
    t.program.messageBoxes().Expect(c.message, c.style, c.answer);
    t.Create(builders);
    t.program.messageBoxes().VerifyAllShown();
    EXPECT_TRUE(t.program.cad().Documents().empty()) << c.what;
    EXPECT_EQ(t.program->main.fraWorking.Visible.Get(), !c.panelHidden) << c.what;
    EXPECT_TRUE(t.program->main.TopMost) << c.what;
    EXPECT_TRUE(t.program.cad().GetUserPreferenceToggle(kPartBuildToggle)) << c.what;
  }
}

TEST(CreateCommand, TheFocusGoesToTheInternalBlankAfterItsRefusal) {
  Bench t;
  t.program->design.spur.Internal = 1;
  t.program->design.spur.InternalOD = 60;
  t.program.messageBoxes().Expect("Outside diameter of the internal gear is to small.");
  t.Create();
  EXPECT_TRUE(t.program->main.txtOutsideDiameter2.HasFocus());
}

// A builder that warns of a value names its field; the window, not the
// builder, sends the designer there once the build is over.
TEST(CreateCommand, TheFocusGoesToTheFieldABuildNames) {
  Bench t;
  CreateBuilders b = t.Builders();
  bool focusedDuringBuild = true;
  b.kinds[PartKind::kSprocket] = SprocketCreateSteps([&](Program& p, PartBuild& part) {
    testing::BuildToothedBlank(p, *p.session.SWDoc, "Tooth-Cut");
    p.design.chain.SprocketTotalWidth = 10;
    part.focus = {&MainWindowControls::txtBore, 1};
    focusedDuringBuild = p.main.txtBore(1).HasFocus();
  });
  t.program->main.SSTab1.SetTab(kSprocketPage);
  t.program->design.chain.SprocketPitchDiameter = 120;
  t.Create(b);
  EXPECT_FALSE(focusedDuringBuild);
  EXPECT_TRUE(t.program->main.txtBore(1).HasFocus());
}

TEST(CreateCommand, RefusalsByTheHostGiveEverythingBack) {
  {
    // A host built before the oldest accepted day.
    Bench t;
    t.program.cad().SetDateCode(1999206);
    t.program.messageBoxes().Expect("The version of the CAD session must be at least 1999.207", Critical, Ok);
    t.Create();
    EXPECT_TRUE(t.program.cad().Documents().empty());
    t.ExpectGivenBack("refused host");
  }
  // A spiral bevel gear on a host older than the sweep along guide curves
  // needs: the new part stays.
  for (const char* revision : {"10.0.0", "11.0.0", "13.0.0"}) {
    Bench t;
    CreateBuilders b = t.Builders();
    b.kinds[PartKind::kBevel] =
        BevelCreateSteps({.CreateBevelBaseFeature = [](Program&, bool&, bool) {},
                          .BevelDesignBuildable = [](Program&) { return true; },
                          .CreateBevelGear = [](Program&, double&) {
                            ADD_FAILURE() << "built on a host that cannot";
                            return false;
                          }});
    t.program.cad().SetRevisionNumber(revision);
    t.program->main.SSTab1.SetTab(1);
    t.program->design.bevel.BevelSpiral = true;
    t.program.messageBoxes().Expect("The CAD session must be of version 14 or newer to create spiral bevel gears.",
                                    Information, Ok);
    t.Create(b);
    EXPECT_EQ(t.program.cad().Documents().size(), 1u) << revision;
    EXPECT_EQ(t.program->main.lblWorking.Caption(), "User input") << revision;
    t.ExpectGivenBack("spiral bevel on an old host");
  }
}

TEST(CreateCommand, AFailedBuildGivesTheHostBack) {
  {
    // The gear preparation says no.
    Bench t;
    t.prepares = false;
    t.Create();
    ASSERT_NE(t.Built(), nullptr);
    EXPECT_EQ(FindPattern(*t.Built()), nullptr);
    t.ExpectGivenBack("preparation failed");
  }
  // The builder's error ends the command and reaches the caller.
  Bench t;
  t.cutFails = true;
  EXPECT_THROW(t.Create(), RuntimeError);
  ASSERT_NE(t.Built(), nullptr);
  t.ExpectGivenBack("tooth cut failed");
}

// A part that came apart is named with its last feature and what its body
// is, is not recorded as built, and the panel does not say it finished.
TEST(CreateCommand, APartThatIsNotOneSolidIsNamedAndNotRecordedAsBuilt) {
  Bench t;
  t.comesApart = true;
  t.program.messageBoxes().Expect(
      "The part was not built: after \"Tooth Pattern, 28 / 5\", the body is 2 solids, not one.", Critical, Ok);
  t.Create();
  ASSERT_NE(t.Built(), nullptr);
  EXPECT_TRUE(t.program->builtParts.empty());
  EXPECT_NE(t.program->main.lblWorking.Caption(), "Finished....");
  t.ExpectGivenBack("a part that came apart");

  // Whole, the same part is recorded.
  Bench whole;
  whole.Create();
  ASSERT_EQ(whole.program->builtParts.size(), 1u);
  EXPECT_EQ(whole.program->builtParts.front().document, whole.Built());
  EXPECT_EQ(whole.program->main.lblWorking.Caption(), "Finished....");
}

TEST(CreateCommand, AnInvalidTemplateIsNamedAndTheDefaultPartUsed) {
  {
    Bench t;
    t.program->optionValues.TemplateName = "/no/such/template.prtdot";
    t.program.messageBoxes().Expect("The template file name is invalid.  See the Options menu.", Information, Ok);
    t.Create();
    ASSERT_NE(t.Built(), nullptr);
    EXPECT_NE(FindPattern(*t.Built()), nullptr);
  }
  // A one-character name is taken as no template, without a word.
  Bench t;
  t.program->optionValues.TemplateName = "x";
  t.Create();
  EXPECT_NE(t.Built(), nullptr);
}

TEST(CreateCommand, ThePatternQuestionAboveTheToothLimit) {
  {
    Bench t;
    t.program->optionValues.ToothPatternInquiry = 2;
    t.program->optionValues.MinimumInquiry = 20;
    t.program->main.txtTeethToDraw(0).SetText("20");
    t.Create();
    ASSERT_NE(FindPattern(*t.Built()), nullptr);
    EXPECT_EQ(FindPattern(*t.Built())->Parameter("Count"), 20);
  }
  Bench t;
  t.program->optionValues.ToothPatternInquiry = 2;
  t.program->optionValues.MinimumInquiry = 20;
  t.program->main.txtTeethToDraw(0).SetText("21");
  t.program.messageBoxes().Expect(
      "You have selected 'Create Tooth Pattern'.  Please be patient, this may require some time.",
      OkCancel | Question | SystemModal | SetForeground, Cancel);
  t.Create();
  EXPECT_EQ(FindPattern(*t.Built()), nullptr);
  EXPECT_EQ(t.patternNameRecorded, "");
  t.ExpectGivenBack("pattern declined");
}

TEST(CreateCommand, SetScrewsSitHalfAToothOffTheKeywayPositionOfASpurMember) {
  const struct {
    const char* what;
    int16_t gearType;
    bool keyOnToothSpace;
    double angle;
  } cases[] = {
      {"spur, keyway not on a tooth space", 0, false, 81},
      {"spur, keyway on a tooth space", 0, true, 90},
      {"helical", 1, false, 90},
  };
  for (const auto& c : cases) {
    Bench t;
    Program& p = *t.program;
    p.design.spur.NumberOfTeeth[2] = 20;
    p.design.spur.GearType = c.gearType;
    p.optionValues.KeyOnToothSpace[0] = c.keyOnToothSpace ? forms::kChecked : forms::kUnchecked;
    p.main.txtTeethToDraw(0).SetText("20");
    t.TickHub(1, 40, 10);
    t.TickHub(2, 40, 8);
    p.design.mounting.SetScrew = forms::kChecked;
    p.design.mounting.BoreDiameter = 12;
    p.design.mounting.MountingStyle = 1;
    t.Create();
    ASSERT_EQ(t.setScrews.size(), 2u) << c.what;
    // First side: half the hub's projection beyond the first face, which is
    // half the 25 mm face off the base plane; the second side mirrors it.
    EXPECT_NEAR(t.setScrews[0].position, (5 + 12.5) / 1000, 1e-12) << c.what;
    EXPECT_EQ(t.setScrews[0].side, 1) << c.what;
    EXPECT_NEAR(t.setScrews[1].position, -(4 + 25 - 12.5) / 1000, 1e-12) << c.what;
    EXPECT_EQ(t.setScrews[1].side, 2) << c.what;
    for (const SetScrewCut& cut : t.setScrews) EXPECT_DOUBLE_EQ(cut.angle, c.angle) << c.what;
    ASSERT_TRUE(t.keywayAngle.has_value()) << c.what;
    EXPECT_DOUBLE_EQ(*t.keywayAngle, c.angle) << c.what;
    // A 12 mm bore (0.472 in) takes the 1/8 in square key of ANSI B17.1.
    EXPECT_NEAR(p.design.mounting.KeyseatDepth, std::sqrt(144 - 3.175 * 3.175) / 2 + 1.5875, 1e-12) << c.what;
  }
}

// A set screw is cut only through a hub that projects: a counterbore on
// either side takes none, and the other side's hub keeps its own.
TEST(CreateCommand, ACounterboreOnEitherSideTakesNoSetScrew) {
  const struct {
    double first, second;  // the sides' projections
    std::vector<int> sides;
  } cases[] = {{-3, -2, {}}, {-3, 8, {2}}, {10, -3, {1}}};
  for (const auto& c : cases) {
    Bench t;
    t.TickHub(1, 40, c.first);
    t.TickHub(2, 40, c.second);
    t.program->design.mounting.SetScrew = forms::kChecked;
    // A set screw is held by a keyway's hub alone.
    t.program->design.mounting.BoreDiameter = 12;
    t.program->design.mounting.MountingStyle = mounting_style::kAnsiSquare;
    t.Create();
    std::vector<int> sides;
    for (const SetScrewCut& cut : t.setScrews) sides.push_back(cut.side);
    EXPECT_EQ(sides, c.sides) << c.first << " " << c.second;
    EXPECT_EQ(t.calls[2], "CreateHub1 " + std::to_string(12.5));
    EXPECT_EQ(t.calls[3], "CreateHub2 " + std::to_string(25 - 12.5));
  }
}

// A rack and the internal gear of a set take no hub, set screw or bore:
// asked for one, they are refused before the host is touched, naming the
// field. The internal set's pinion is an external gear and takes them.
TEST(CreateCommand, RacksAndInternalGearsTakeNoBore) {
  const struct {
    const char* what;
    bool rack;
    std::function<void(Bench&)> ask;
    const char* message;
  } cases[] = {
      {"rack bored", true,
       [](Bench& t) {
         t.program->design.mounting.BoreDiameter = 12;
         t.program->design.mounting.MountingStyle = 4;
       },
       "Bore 12.0000mm: this part takes no bore; set the bore to 0 and the style to \"None\"."},
      {"rack with a hub", true, [](Bench& t) { t.TickHub(1, 40, 10); },
       "Hub / c'bore 1st side: this part has no face for a hub or counterbore; clear the side."},
      {"internal gear keyed", false,
       [](Bench& t) {
         t.program->design.mounting.BoreDiameter = 12;
         t.program->design.mounting.MountingStyle = 1;
       },
       "Bore 12.0000mm: this part takes no bore; set the bore to 0 and the style to \"None\"."},
      {"internal gear with a keyway style and no bore", false,
       [](Bench& t) { t.program->design.mounting.MountingStyle = 1; },
       "Mounting style: this part takes no keyway or bushing; choose the style \"None\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench t;
    Program& p = *t.program;
    if (c.rack) {
      p.design.spur.NumberOfTeeth[2] = 999;
    } else {
      p.design.spur.Internal = 1;
      p.design.spur.InternalOD = 90;
      p.design.spur.MajorDiameter[2] = 80;
    }
    c.ask(t);
    t.program.messageBoxes().Expect(c.message, Information, Ok);
    t.Create();
    t.program.messageBoxes().VerifyAllShown();
    EXPECT_TRUE(t.calls.empty());
    EXPECT_TRUE(t.program.cad().Documents().empty());
  }
  {
    // Nothing asked, the rack is built; its pattern only when the box is
    // ticked.
    Bench t;
    t.program->design.spur.NumberOfTeeth[2] = 999;
    t.program->main.chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
    t.Create();
    EXPECT_EQ(t.calls, (std::vector<std::string>{"DrawRackBase 20", "DrawRackTooth", "WriteCustomInfo '' new"}));
  }
  Bench t;
  Program& p = *t.program;
  p.design.spur.Internal = 1;
  p.design.spur.InternalOD = 90;
  p.design.spur.MajorDiameter[2] = 80;
  p.design.active.blnGearActive = false;
  p.design.mounting.BoreDiameter = 12;
  p.design.mounting.MountingStyle = 1;
  t.Create();
  EXPECT_TRUE(t.keywayAngle.has_value());
  ASSERT_GE(t.calls.size(), 2u);
  EXPECT_EQ(t.calls[1], "DrawFullInvoluteTooth New");
}

TEST(CreateCommand, OnTheMountingPageThePartPageShownBeforeIsBuilt) {
  Bench t;
  CreateBuilders b = t.Builders();
  bool sprocketBuilt = false;
  b.kinds[PartKind::kSprocket] = SprocketCreateSteps([&](Program& p, PartBuild& part) {
    sprocketBuilt = true;
    testing::BuildToothedBlank(p, *p.session.SWDoc, "Tooth-Cut");
    part.firstFaceOffset = 3;
  });
  // One strand of a tooth 10 mm wide.
  t.program->design.chain.NumberOfStrands = 1;
  t.program->design.chain.StrandWidthClass = 1;
  t.program->design.chain.SprocketToothWidth[1] = 10;
  t.program->design.mountingPage.PreviousTab = 2;
  t.program->main.SSTab1.SetTab(7);
  t.program->design.chain.SprocketPitchDiameter = 120;
  t.TickHub(2, 60, 8);
  t.Create(b);
  EXPECT_TRUE(sprocketBuilt);
  EXPECT_EQ(t.program->main.SSTab1.Tab(), 2);
  ASSERT_FALSE(t.calls.empty());
  EXPECT_EQ(t.calls[0], "CreateHub2 " + std::to_string(10.0 - 3));
  ASSERT_NE(t.Built()->Parameter("PitchDiameter@Auxiliary Sketch"), nullptr);
  EXPECT_NEAR(t.Built()->Parameter("PitchDiameter@Auxiliary Sketch")->SystemValue(), 0.120, 1e-12);
}

TEST(CreateCommand, TheWormPageBuildsItsOwnHubsAndPatternsTheWormGear) {
  Bench t;
  CreateBuilders b = t.Builders();
  WormPageBuilder worm;
  worm.DrawWormGearSet = [](Program& p, double&, const WormSetCalls&, bool) {
    p.design.worm.WormCreate = 2;
    p.featureNames.WormToothExtrusionName = "Worm-Cut";
    testing::BuildToothedBlank(p, *p.session.SWDoc, "Worm-Cut");
    Pattern_Tooth(p);
    return true;
  };
  worm.CreateWormAssembly = [&t](Program&) { t.calls.push_back("CreateWormAssembly"); };
  b.kinds[PartKind::kWorm] = WormCreateSteps(worm);
  Program& p = *t.program;
  p.main.SSTab1.SetTab(5);
  p.design.worm.WormGearNumberOfTeeth = 40;
  p.main.txtTeethToDraw(5).SetText("10");
  p.main.chkCreateCircularPattern(5).SetValue(forms::kChecked);
  t.TickHub(1, 40, 10);
  p.design.mounting.BoreDiameter = 12;
  p.design.mounting.MountingStyle = 2;
  t.Create(b);
  const cad::Feature* pattern = FindPattern(*t.Built());
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Name(), "Tooth Pattern, 10 / 40");
  EXPECT_NEAR(pattern->Parameter("Spacing"), 2 * std::numbers::pi / 40, 1e-10);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"WriteCustomInfo '' new"}));
  ASSERT_TRUE(t.keywayAngle.has_value());
  EXPECT_DOUBLE_EQ(*t.keywayAngle, 90);
}

TEST(CreateCommand, TheButtonsOfTheWindowRunTheirCommands) {
  Bench t;
  AttachCreateCommand(*t.program, CreateBuilders{});
  t.program.messageBoxes().Expect("Building Spur/Helical is not available in this version of Rovindel.");
  t.program->main.cmdDraw.FireClick();
  t.program->main.cmdPin.FireClick();
  EXPECT_FALSE(t.program->blnKeepOnTop);
  t.program->main.mnuKeepOnTop.FireClick();
  EXPECT_TRUE(t.program->blnKeepOnTop);
}

// A keyed bore the key table has no key for is refused before the host is
// touched, naming the bore and the bores the table covers; so is a keyed
// style without a bore.
TEST(CreateCommand, AKeyedBoreWithoutAStandardKeyIsRefused) {
  const struct {
    double bore;
    int16_t style;
    const char* message;
  } cases[] = {
      {5, 1,
       "Bore 5.0000mm: no standard key of the \"ANSI standard square keyway\" fits this bore; its key table covers "
       "bores over 7.9375mm up to 279.4000mm."},
      {510, 3,
       "Bore 510.0000mm: no standard key of the \"British standard (metric) keyway\" fits this bore; its key table "
       "covers bores over 6.0000mm up to 500.0000mm."},
      {0, 2,
       "Bore 0.0000mm: the \"ANSI standard rectangular keyway\" is cut in a bore; enter the bore, or choose the "
       "style \"None\"."},
  };
  for (const auto& c : cases) {
    Bench t;
    t.program->design.mounting.BoreDiameter = c.bore;
    t.program->design.mounting.MountingStyle = c.style;
    t.program.messageBoxes().Expect(c.message, Information, Ok);
    t.Create();
    t.program.messageBoxes().VerifyAllShown();
    EXPECT_TRUE(t.program.cad().Documents().empty()) << c.bore;
    EXPECT_TRUE(t.program->main.txtBore(2).HasFocus()) << c.bore;
  }
}

// The hub must be strictly wider than the keyway, inside its fillet: at
// equality the design is refused, a millionth more and the hub is made.
TEST(CreateCommand, TheHubMustLeaveAWallOutsideTheKeyway) {
  KeyRecord key;
  LookUpBoreKey(key, 20, mounting_style::kAnsiSquare, 25.4);
  const double across = 2 * KeyseatDepth(20, key.KeyWidth, key.KeyHeight, mounting_style::kAnsiSquare, 25.4);
  for (const double more : {0.0, 1e-6}) {
    Bench t;
    t.TickHub(1, across + 2 + more, 10, 1);
    t.program->design.mounting.BoreDiameter = 20;
    t.program->design.mounting.MountingStyle = mounting_style::kAnsiSquare;
    if (more == 0) t.program.messageBoxes().ExpectStartingWith("Hub diameter (1st side) ");
    t.Create();
    t.program.messageBoxes().VerifyAllShown();
    EXPECT_EQ(t.program.cad().Documents().empty(), more == 0) << more;
  }
}

// A set screw's hole, chamfered at its mouth, must lie on the hub's straight
// stretch: between the fillet at the face and the chamfer at the end.
TEST(CreateCommand, ASetScrewMustFitTheHubsStraightStretch) {
  // A 12 mm bore takes a #10 screw, 4.826 mm, with a chamfer of 0.508 mm
  // each side: 5.842 mm at its mouth.
  const double mouth = 0.19 * 25.4 + 2 * 0.02 * 25.4;
  for (const double room : {-1e-6, 1e-6}) {
    Bench t;
    t.TickHub(2, 40, mouth + room + 2, 1);
    t.program->design.mounting.SetScrew = forms::kChecked;
    t.program->design.mounting.BoreDiameter = 12;
    t.program->design.mounting.MountingStyle = mounting_style::kAnsiSquare;
    if (room < 0) t.program.messageBoxes().ExpectStartingWith("Hub projection (2nd side) ");
    t.Create();
    t.program.messageBoxes().VerifyAllShown();
    EXPECT_EQ(t.setScrews.size(), room < 0 ? 0u : 1u) << room;
  }
}

// What Create takes of the pages and the options comes from the values the
// program keeps of them, never from a control: here each control shows one
// thing and the kept value says another, and the build follows the value.
TEST(CreateCommand, FollowsTheKeptValuesWhereTheControlsSayOtherwise) {
  using Arrange = void (*)(Bench&);
  using Check = void (*)(Bench&);
  const struct {
    const char* what;
    Arrange setup;
    Check check;
  } cases[] = {
      {"hubs: the first box ticked but kept clear, the second the other way",
       [](Bench& t) {
         t.TickHub(1, 40, 10);
         t.TickHub(2, 40, 8);
         t.program->main.chkHub(2).SetValue(forms::kUnchecked);
         t.program->design.mounting.Hub = {0, forms::kUnchecked, forms::kChecked};
       },
       [](Bench& t) {
         const auto made = [&t](const char* hub) {
           return std::count_if(t.calls.begin(), t.calls.end(),
                                [hub](const std::string& call) { return call.starts_with(hub); });
         };
         EXPECT_EQ(made("CreateHub1"), 0);
         EXPECT_EQ(made("CreateHub2"), 1);
       }},
      {"set screw kept ticked, keyway kept off the tooth space",
       [](Bench& t) {
         Program& p = *t.program;
         p.design.spur.NumberOfTeeth[2] = 20;
         p.main.txtTeethToDraw(0).SetText("20");
         t.TickHub(1, 40, 10);
         p.main.chkSetScrew.SetValue(forms::kUnchecked);
         p.design.mounting.SetScrew = forms::kChecked;
         p.options.chkKeyPos(0).SetValue(forms::kChecked);
         p.optionValues.KeyOnToothSpace[0] = forms::kUnchecked;
         p.design.mounting.BoreDiameter = 12;
         p.design.mounting.MountingStyle = 1;
       },
       [](Bench& t) {
         // Half a tooth of twenty off the top: 90 - 180 / 20.
         ASSERT_EQ(t.setScrews.size(), 1u);
         EXPECT_DOUBLE_EQ(t.setScrews[0].angle, 81);
         ASSERT_TRUE(t.keywayAngle.has_value());
         EXPECT_DOUBLE_EQ(*t.keywayAngle, 81);
       }},
      {"a template kept that the box does not show",
       [](Bench& t) {
         t.program->optionValues.TemplateName = "/no/such/template.prtdot";
         t.program.messageBoxes().Expect("The template file name is invalid.  See the Options menu.", Information, Ok);
       },
       [](Bench& t) { EXPECT_NE(t.Built(), nullptr); }},
      {"no template kept, the box showing one",
       [](Bench& t) {
         t.program->options.txtTemplateName.SetText("/no/such/template.prtdot");
         t.program->optionValues.TemplateName.clear();
       },
       [](Bench& t) { EXPECT_NE(t.Built(), nullptr); }},
      {"no auxiliary sketch kept, the box ticked",
       [](Bench& t) {
         t.program->options.chkAuxiliarySketches.SetValue(forms::kChecked);
         t.program->optionValues.AuxiliarySketches = forms::kUnchecked;
       },
       [](Bench& t) {
         ASSERT_NE(t.Built(), nullptr);
         EXPECT_EQ(t.Built()->Parameter("PitchDiameter@Auxiliary Sketch"), nullptr);
       }},
      {"arcs kept for every profile, the box clear",
       [](Bench& t) {
         t.program->options.chkOverRide.SetValue(forms::kUnchecked);
         t.program->options.cmbSpline.SetListIndex(0);
         t.program->optionValues.OverrideCurves = forms::kChecked;
       },
       [](Bench& t) { EXPECT_EQ(t.program->design.spur.SpurToothCreation, 2); }},
      {"arcs kept on the spur list, the list showing splines",
       [](Bench& t) {
         t.program->options.chkOverRide.SetValue(forms::kUnchecked);
         t.program->options.cmbSpline.SetListIndex(0);
         t.program->optionValues.SpurCurves = 1;
       },
       [](Bench& t) { EXPECT_EQ(t.program->design.spur.SpurToothCreation, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench t;
    c.setup(t);
    t.Create();
    t.program.messageBoxes().VerifyAllShown();
    c.check(t);
  }
}

}  // namespace
}  // namespace rovindel
