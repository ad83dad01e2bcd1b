// Update on a straight bevel part: the part rewritten in place must be the
// part a fresh Create of the changed design makes, solid, blank dimensions
// and pattern included; a part it cannot update is left whole with its cut
// unsuppressed.
#include "addin/bevel_part_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "addin/link_update_commands.h"
#include "builders/bevel_worm/bevel_bench.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "core/bevel_blank.h"
#include "core/number_entry.h"
#include "persistence/retrieve_gear_data.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/sketch.h"
#include "platform/cad/solid.h"
#include "session/cad_session.h"
#include "standards/host_feature_names.h"
#include "support/designer_input.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {
namespace {

using testing::BevelBench;
namespace msgbox = forms::msgbox;

struct Measures {
  double volume = 0;
  double spaces = 0;  // area of an axial section through two tooth spaces
  double teeth = 0;   // and through two teeth, half a pitch round
};

// The first tooth space's middle lies towards +y, so the spaces of an even
// count lie along x too.
Measures Measure(const cad::Document& part, int teeth) {
  const cad::SolidCheck check = cad::CheckSolid(part);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);
  auto axial = [&](double angle) {
    const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
    const cad::Frame frame{{0, 0, 0}, {0, 0, 1}, radial, {-radial.y, radial.x, 0}};
    return cad::SectionOfSolid(part, frame, cad::Line3{}).area;
  };
  return {check.volume, axial(0), axial(std::numbers::pi / teeth)};
}

const cad::Sketch& BaseSketch(const cad::Document& part) {
  const cad::Feature* f = part.FeatureByName(part.CustomInfo("BevelBaseSketchName"));
  EXPECT_NE(f, nullptr);
  return *f->GetSpecificFeature();
}

double Value(const cad::Document& part, const std::string& fullName) {
  const cad::Dimension* d = part.Parameter(fullName);
  EXPECT_NE(d, nullptr) << fullName;
  return d != nullptr ? d->SystemValue() : NAN;
}

// A new pinion count (none for 0), shaft angle and face width of both
// members, as the page and the bevel information window commit them.
void Change(BevelBench& b, int pinionTeeth, double shaftAngle, double faceWidth) {
  MainWindowControls& w = b.t->main;
  if (pinionTeeth != 0) {
    w.txtBevelPinionNumberofTeeth.SetText(std::to_string(pinionTeeth));
    txtBevelPinionNumberofTeeth_LostFocus(*b.t);
  }
  BevelDesign& d = b.t->design.bevel;
  d.BevelPitchAngle[0] = shaftAngle;
  d.BevelFaceWidth[1] = d.BevelFaceWidth[2] = faceWidth;
  CalcBevelPitchAngles(*b.t);
  Update_Form(*b.t);
  SetBevelBaseStyle(*b.t);
}

void Update(BevelBench& b) { mnuUpdate_Click(*b.t, AvailablePartUpdates()); }

// The pitch diameter's box shows another text than the design's while it
// lives, its handlers quiet: an update names the blank after the design, as
// a fresh Create of the design does.
class OtherPitchDiameterText {
 public:
  explicit OtherPitchDiameterText(Program& p) : p_(p), kept_(p.main.txtBevelPitchDiameter.Text()) {
    Show(p_.main.txtBevelPitchDiameter, "9.9999in");
  }
  ~OtherPitchDiameterText() { Show(p_.main.txtBevelPitchDiameter, kept_); }
  OtherPitchDiameterText(const OtherPitchDiameterText&) = delete;
  OtherPitchDiameterText& operator=(const OtherPitchDiameterText&) = delete;

 private:
  static void Show(forms::Control& control, const std::string& text) {
    auto change = std::exchange(control.Change, nullptr);
    auto click = std::exchange(control.Click, nullptr);
    control.SetText(text);
    control.Change = std::move(change);
    control.Click = std::move(click);
  }
  Program& p_;
  const std::string kept_;
};

// Built, linked and updated once per member; then the same program builds
// the changed design afresh.
struct Case {
  const char* name;
  int pinion, gear;
  bool gearActive;
  double shaftAngle;
  int newPinion;
  double newShaftAngle, newFaceWidth;
  int16_t style;
  std::unique_ptr<BevelBench> bench;
  cad::Document* updated = nullptr;
  cad::Document* fresh = nullptr;
};

class BevelPartUpdate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pinion takes a tooth more, its pitch angle going from 41.4 to
    // 43.3 degrees on a solid blank; the gear of a web blank turns from 50
    // to 52 degrees as the shafts open from 100 to 104 degrees, and draws
    // five teeth of its sixteen.
    cases_[0] = {"pinion", 15, 17, false, 90, 16, 90, 0.6, kSolidBevelBlank, nullptr};
    cases_[1] = {"gear", 16, 16, true, 100, 0, 104, 0.55, kWebBevelBlank, nullptr};
    for (Case& c : cases_) {
      c.bench = std::make_unique<BevelBench>(c.pinion, c.gear, c.gearActive, c.shaftAngle);
      BevelBench& b = *c.bench;
      b.Click();
      c.updated = b.part;
      mnuLink_Click(*b.t);
      Change(b, c.newPinion, c.newShaftAngle, c.newFaceWidth);
      if (c.gearActive) {
        b.t->main.txtTeethToDraw(1).SetText("5");
        txtTeethToDraw_LostFocus(*b.t, 1);
      }
      {
        OtherPitchDiameterText shownOtherwise(*b.t);
        Update(b);
      }
      b.Click();
      c.fresh = b.part;
    }
  }
  static void TearDownTestSuite() {
    for (Case& c : cases_) c.bench.reset();
  }
  static Case cases_[2];
};

Case BevelPartUpdate::cases_[2];

TEST_F(BevelPartUpdate, AnUpdatedPartIsThePartCreateMakesOfTheNewDesignWithTheTeethToDraw) {
  for (Case& c : cases_) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.updated, nullptr);
    ASSERT_NE(c.fresh, c.updated);
    const BevelDesign& d = c.bench->bevel();
    ASSERT_EQ(d.BevelNumberOfTeeth[1], c.newPinion != 0 ? c.newPinion : c.pinion);
    ASSERT_EQ(d.BevelBaseStyle, c.style);
    EXPECT_TRUE(cad::CheckDocument(*c.updated).empty());
    const cad::Document& u = *c.updated;
    const cad::Document& f = *c.fresh;

    // Every named dimension of the blank, measured on the moved corners.
    const cad::Sketch& made = BaseSketch(f);
    ASSERT_FALSE(made.Dimensions().empty());
    for (const auto& dimension : made.Dimensions()) {
      const cad::Dimension* same = BaseSketch(u).DimensionByName(dimension->Name());
      ASSERT_NE(same, nullptr) << dimension->Name();
      EXPECT_NEAR(same->SystemValue(), dimension->SystemValue(), 1e-9) << dimension->Name();
    }
    EXPECT_NEAR(Value(u, "Face Width@Bevel-BaseSketch"), Value(f, "Face Width@Bevel-BaseSketch"), 1e-9);
    for (const char* property : {"Gear Number of Teeth", "BaseFeatureName", "ToothPattern", "BevelFaceWidth",
                                 "Pitch Angle Gear", "ToothSketchName"})
      EXPECT_EQ(u.CustomInfo(property), f.CustomInfo(property)) << property;
    const std::string pattern = f.CustomInfo("ToothPattern");
    for (const std::string& name : {"D1@" + pattern, "D2@" + pattern})
      EXPECT_NEAR(Value(u, name), Value(f, name), 1e-12) << name;

    const int teeth = d.BevelNumberOfTeeth[d.BevelMemberIndex];
    ASSERT_EQ(teeth % 2, 0);
    const Measures mu = Measure(u, teeth), mf = Measure(f, teeth);
    EXPECT_NEAR(mu.volume, mf.volume, mf.volume * 1e-6);
    EXPECT_NEAR(mu.spaces, mf.spaces, mf.spaces * 1e-6);
    EXPECT_NEAR(mu.teeth, mf.teeth, mf.teeth * 1e-6);
    EXPECT_GT(mu.teeth, mu.spaces);
  }

  // The gear's pattern repeats the five teeth the designer asked for, a
  // pitch of sixteen apart.
  const cad::Document& u = *cases_[1].updated;
  EXPECT_EQ(u.CustomInfo("ToothPattern"), "Tooth Pattern, 16 / 5");
  EXPECT_EQ(Value(u, "D1@Tooth Pattern, 16 / 5"), 5);
  EXPECT_NEAR(Value(u, "D2@Tooth Pattern, 16 / 5"), 2 * std::numbers::pi / 16, 1e-12);
}

// A gear of 45 degrees, built without a pattern: a bore the gear cannot
// carry ends the update with nothing touched; shafts opened to 100
// degrees make the blank a web, whose fillet the part's sketch lacks, and
// the update says which step failed and leaves the part as it was, its cut
// in force. A change its blank can take is made, pattern or none.
TEST(BevelPartUpdateRefusal, APartItCannotUpdateIsLeftWholeAndOneWithoutAPatternIsUpdated) {
  BevelBench b(16, 16, true);
  b.t->main.chkCreateCircularPattern(1).SetValue(forms::kUnchecked);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  cad::Document& part = *b.part;
  ASSERT_EQ(part.CustomInfo("ToothPattern"), "");
  const std::string cut = part.CustomInfo("ToothExtrusionName");
  const std::string angle = part.CustomInfo("Pitch Angle Gear");
  const double volume = cad::CheckSolid(part).volume;
  mnuLink_Click(*b.t);
  auto unchanged = [&](const char* step) {
    SCOPED_TRACE(step);
    b.t.messageBoxes().VerifyAllShown();
    const cad::Feature* cutFeature = part.FeatureByName(cut);
    ASSERT_NE(cutFeature, nullptr);
    EXPECT_FALSE(cutFeature->IsSuppressed());
    EXPECT_EQ(part.CustomInfo("Pitch Angle Gear"), angle);
    EXPECT_NEAR(cad::CheckSolid(part).volume, volume, volume * 1e-9);
  };

  // A bore past the root of the teeth at the toe, which Create refuses.
  b.t->design.mountingSlots.BevelGear.bore = 3.5;
  b.t->design.mounting.BoreDiameter = 3.5;
  b.t.messageBoxes().Expect("Bore 3.5000in: the bore must be smaller than the root diameter at the toe, 1.9128in.",
                            msgbox::Information, msgbox::Ok);
  Update(b);
  unchanged("a bore the gear cannot carry");
  EXPECT_TRUE(b.t->main.mnuUpdate.Enabled.Get());
  b.t->design.mounting.BoreDiameter = b.t->design.mountingSlots.BevelGear.bore = 0;

  const double faceWidth = b.bevel().BevelFaceWidth[2];
  Change(b, 0, 100, faceWidth);
  ASSERT_EQ(b.bevel().BevelBaseStyle, kWebBevelBlank);
  b.t.messageBoxes().Expect("Operation failed to update current part. Error updating Fillet@Bevel-BaseSketch",
                            msgbox::Critical, msgbox::Ok);
  Update(b);
  unchanged("the other blank style");
  EXPECT_TRUE(cad::CheckDocument(part).empty());

  Change(b, 0, 90, 0.8 * faceWidth);
  Update(b);
  b.t.messageBoxes().VerifyAllShown();
  EXPECT_NEAR(LeadingNumber(part.CustomInfo("BevelFaceWidth")), 0.8 * faceWidth, 1e-12);
  EXPECT_EQ(part.CustomInfo("ToothPattern"), "");
  EXPECT_LT(cad::CheckSolid(part).volume, volume);
}

// Spiral teeth on the bevel page, at the given angle and hand.
void MakeSpiral(BevelBench& b, const std::string& angle, const char* hand) {
  Program& p = *b.t;
  if (p.main.chkSpiral.Value() != forms::kChecked) p.main.chkSpiral.UserClicks();
  testing::Enter(p.main.txtSpiral, angle);
  p.main.cmbSpiralDirection.SetText(hand);
  cmbSpiralDirection_LostFocus(p);
}

int CountFeatures(const cad::Document& part, cad::FeatureType type) {
  int n = 0;
  for (const auto& f : part.Features()) n += f->Type() == type;
  return n;
}

// Tooth counts below the page's least for a standard pitch, set as the
// page would hold them, so the spiral parts stay small.
void SetTeeth(BevelBench& b, int pinion, int gear) {
  Program& p = *b.t;
  BevelDesign& d = p.design.bevel;
  d.BevelNumberOfTeeth = {0, static_cast<int16_t>(pinion), static_cast<int16_t>(gear)};
  p.main.txtBevelPinionNumberofTeeth.SetText(std::to_string(pinion));
  p.main.txtBevelNumberofTeeth.SetText(std::to_string(gear));
  const int active = d.BevelMemberIndex == 2 ? gear : pinion;
  d.BevelTeethToDraw = {0, static_cast<int16_t>(pinion), static_cast<int16_t>(gear)};
  p.main.txtTeethToDraw(1).SetText(std::to_string(active));
  CalcBevelPitchAngles(p);
  Update_Form(p);
  SetBevelBaseStyle(p);
}

// The part's set read in as Link reads one. Link refuses this bench's
// pinion, of fewer teeth than the page takes at a standard pitch (quick to
// cut), as it refuses any set a design file could not give.
void ReadAsLinked(BevelBench& b) {
  LoadHostFeatureNames(*b.t);
  RetrieveGearData(*b.t, 0);
  SetObjectsToNothing(*b.t);
}

// A spiral pinion of ten teeth, built, linked, changed to twelve teeth and
// a 30-degree spiral and updated; then the same program builds the changed
// design afresh. Built once for the suite.
class SpiralBevelPartUpdate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bench_ = std::make_unique<BevelBench>(16, 16, false);
    BevelBench& b = *bench_;
    SetTeeth(b, 10, 12);
    MakeSpiral(b, "35", "Left hand");
    b.Click();
    updated_ = b.part;
    if (updated_ == nullptr) return;
    oldCut_ = updated_->CustomInfo("ToothExtrusionName");
    ReadAsLinked(b);
    SetTeeth(b, 12, 12);
    MakeSpiral(b, "30", "Left hand");
    Update(b);
    b.Click();
    fresh_ = b.part;
  }
  static void TearDownTestSuite() {
    bench_.reset();
    updated_ = fresh_ = nullptr;
  }
  static std::unique_ptr<BevelBench> bench_;
  static cad::Document* updated_;
  static cad::Document* fresh_;
  static std::string oldCut_;
};

std::unique_ptr<BevelBench> SpiralBevelPartUpdate::bench_;
cad::Document* SpiralBevelPartUpdate::updated_ = nullptr;
cad::Document* SpiralBevelPartUpdate::fresh_ = nullptr;
std::string SpiralBevelPartUpdate::oldCut_;

TEST_F(SpiralBevelPartUpdate, AnUpdatedPartIsTheFreshPartWithOneGuideCurvePerRecord) {
  ASSERT_NE(updated_, nullptr);
  ASSERT_NE(fresh_, nullptr);
  ASSERT_NE(fresh_, updated_);
  bench_->t.messageBoxes().VerifyAllShown();
  const cad::Document& u = *updated_;
  const cad::Document& f = *fresh_;
  EXPECT_TRUE(cad::CheckDocument(u).empty());
  EXPECT_TRUE(cad::CheckPartSolid(u).empty());
  ASSERT_EQ(bench_->bevel().BevelNumberOfTeeth[1], 12);

  const Measures mu = Measure(u, 12), mf = Measure(f, 12);
  EXPECT_NEAR(mu.volume, mf.volume, mf.volume * 1e-6);
  EXPECT_NEAR(mu.spaces, mf.spaces, mf.spaces * 1e-6);
  EXPECT_NEAR(mu.teeth, mf.teeth, mf.teeth * 1e-6);

  // The cut's name follows the spiral angle, as the property set says.
  EXPECT_EQ(oldCut_, "Tooth-Cut-Sweep, 35.000deg spiral");
  EXPECT_EQ(u.CustomInfo("ToothExtrusionName"), "Tooth-Cut-Sweep, 30.000deg spiral");
  EXPECT_NE(u.FeatureByName("Tooth-Cut-Sweep, 30.000deg spiral"), nullptr);
  EXPECT_EQ(u.FeatureByName(oldCut_), nullptr);
  for (const char* property :
       {"Pinion Number of Teeth", "Spiral Angle", "Spiral Direction", "ToothSketchName", "ToothPattern"})
    EXPECT_EQ(u.CustomInfo(property), f.CustomInfo(property)) << property;
  const std::string pattern = u.CustomInfo("ToothPattern");
  EXPECT_EQ(pattern, "Tooth Pattern, 12 / 12");
  EXPECT_EQ(Value(u, "D1@" + pattern), 12);
  EXPECT_NEAR(Value(u, "D2@" + pattern), 2 * std::numbers::pi / 12, 1e-12);

  // With Q arcs in the tooth space the flank has K = (Q - 2) / 2 arcs and
  // the space R = 2K + 7 records in root case 1, 2K + 5 in case 2: the part
  // holds one curve for each, and no curve of the first build.
  const cad::Feature* sketchFeature = u.FeatureByName(u.CustomInfo("ToothSketchName"));
  ASSERT_NE(sketchFeature, nullptr);
  const cad::Sketch& sketch = *sketchFeature->GetSpecificFeature();
  int arcs = 0;
  for (const auto& segment : sketch.Segments()) arcs += segment->Type() == cad::SegmentType::Arc;
  const int k = (arcs - 2) / 2;
  const int rootCase = CalcBevelToothProfile(*bench_->t).RootCircleCase;
  ASSERT_TRUE(rootCase == 1 || rootCase == 2);
  const int records = 2 * k + (rootCase == 1 ? 7 : 5);
  EXPECT_EQ(CountFeatures(u, cad::FeatureType::Curve), records);
  EXPECT_EQ(CountFeatures(f, cad::FeatureType::Curve), records);
  int pierced = 0;
  for (const auto& r : sketch.Relations()) pierced += r.type == "sgATPIERCE";
  EXPECT_EQ(pierced, records);
}

// A part is not changed between straight and spiral teeth: the cut would
// be a different feature. The refusal says so and touches nothing.
TEST(SpiralBevelPartUpdateRefusal, AStraightPartIsNotGivenSpiralTeeth) {
  BevelBench b(13, 16, false);
  b.t->main.chkCreateCircularPattern(1).SetValue(forms::kUnchecked);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  cad::Document& part = *b.part;
  const std::string cut = part.CustomInfo("ToothExtrusionName");
  const double volume = cad::CheckSolid(part).volume;
  const int features = static_cast<int>(part.Features().size());
  mnuLink_Click(*b.t);
  MakeSpiral(b, "35", "Right hand");
  b.t.messageBoxes().Expect(
      "The part has straight teeth and the design spiral ones. A bevel part cannot be changed between straight "
      "and spiral teeth: create a new part instead.",
      msgbox::Exclamation, msgbox::Ok);
  Update(b);
  b.t.messageBoxes().VerifyAllShown();
  ASSERT_NE(part.FeatureByName(cut), nullptr);
  EXPECT_FALSE(part.FeatureByName(cut)->IsSuppressed());
  EXPECT_EQ(part.CustomInfo("Spiral"), "No");
  EXPECT_EQ(static_cast<int>(part.Features().size()), features);
  EXPECT_NEAR(cad::CheckSolid(part).volume, volume, volume * 1e-9);
}

}  // namespace
}  // namespace rovindel
