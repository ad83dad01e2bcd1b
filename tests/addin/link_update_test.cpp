// Link reads a part the program built back into the design, and Update
// rewrites that part in place from the changed design: the updated part must
// be the part a fresh Create of the new design makes, solid included.
#include "addin/link_update_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/teeth_on_loop.h"

namespace rovindel {
namespace {

using testing::SpurBench;
namespace msgbox = forms::msgbox;

using testing::TeethOnLoop;

// Drives Create, Link and Update on a spur part and measures the result in its dimensions, custom
// properties, tooth sketch and solid. The fixture's bench holds one program, so the design, the
// open parts, the window's controls and the scripted message boxes are shared by the commands of a
// test. A test creates a part, links it, then changes the design and updates, in that order.
// Afterwards it compares the part with a second one created from the same design, or with values
// saved before an update that was refused or failed.
struct Solid {
  double volume = 0;
  double area = 0;
  int teeth = 0;
  double tip = 0, root = 0;
};

// The body and its section across the axis at mid-face.
Solid SolidOf(const cad::Document& part) {
  const cad::SolidCheck check = cad::CheckSolid(part);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  // The plane comes from the body's own bounding box, so it lies at mid-face whichever side of the
  // origin the blank was extruded to.
  const double z = (check.boxMin.z + check.boxMax.z) / 2;
  const cad::PlanarSection section = cad::SectionOfSolid(part, cad::Frame{{0, 0, z}}, cad::Line3{});
  Solid s{check.volume, section.area};
  // The loop reaching farthest from the axis is the toothed outline; a bore's loop never replaces
  // it. With no loops, teeth, tip and root stay 0 and the callers' comparisons fail.
  for (const cad::SectionLoop& loop : section.loops)
    if (loop.maxRadius > s.tip) {
      s.tip = loop.maxRadius;
      s.root = loop.minRadius;
      // Teeth are counted at the radius halfway between root and tip: for a root of 14 mm and a
      // tip of 18 mm, at 16 mm.
      s.teeth = TeethOnLoop(loop, (loop.minRadius + loop.maxRadius) / 2);
    }
  return s;
}

double Value(const cad::Document& part, const std::string& fullName) {
  const cad::Dimension* d = part.Parameter(fullName);
  EXPECT_NE(d, nullptr) << fullName;
  // EXPECT_NE does not leave the function, so a missing dimension must not be dereferenced. NAN
  // compares unequal to everything, so a caller's comparison fails as well.
  return d != nullptr ? d->SystemValue() : NAN;
}

class LinkUpdateTest : public ::testing::Test {
 protected:
  // Every test starts from 14 teeth, the count the failing update must still show. The pattern
  // option is set before Create because the first test reads the tooth pattern's dimensions from
  // the part.
  void SetUp() override {
    t.Teeth(14, 12);
    t.Method(1);
    t.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    AttachLinkCommands(t.program(), AvailablePartUpdates());
  }
  // Create on the spur page; the part it built is the active document.
  cad::Document& Create() {
    cmdDraw_Click(t.program(), AvailableCreateBuilders());
    cad::Document* part = t.services().cad().ActiveDoc();
    EXPECT_NE(part, nullptr);
    return *part;
  }
  void Link() { t.window().mnuLink.FireClick(); }
  void Update() { t.window().mnuUpdate.FireClick(); }
  // To be called before the command that shows the message; the box is answered with Ok.
  void Expect(const std::string& text, int style) { t.services().messageBoxes().Expect(text, style, msgbox::Ok); }

  SpurBench t;
};

TEST_F(LinkUpdateTest, AnUpdatedPartIsThePartCreateMakesOfTheNewDesign) {
  cad::Document& part = Create();
  Link();
  ASSERT_TRUE(t.window().mnuUpdate.Enabled.Get());

  // The design changes only after Link, which reads the part into the design and would overwrite
  // earlier changes.
  t.Teeth(17, 12);
  t.spur().FaceWidth[2] = 12;
  Update();
  t.services().messageBoxes().VerifyAllShown();
  EXPECT_FALSE(t.window().mnuUpdate.Enabled.Get()) << "an update is done once";
  EXPECT_TRUE(cad::CheckDocument(part).empty());

  cad::Document& fresh = Create();
  // Were both references the same document, every comparison below would pass without proving
  // anything.
  ASSERT_NE(&fresh, &part);
  const PartFeatureNames& names = t.program().featureNames;
  for (const std::string& name : {"D1@" + names.GearBaseSketchName, "D1@" + names.BaseFeatureName,
                                  "D1@" + names.ToothPattern, "D2@" + names.ToothPattern})
    EXPECT_NEAR(Value(part, name), Value(fresh, name), 1e-12) << name;
  EXPECT_EQ(part.CustomInfo("Gear Number of Teeth"), fresh.CustomInfo("Gear Number of Teeth"));
  EXPECT_EQ(part.CustomInfo("BaseFeatureName"), fresh.CustomInfo("BaseFeatureName"));
  EXPECT_EQ(part.CustomInfo("ToothPattern"), fresh.CustomInfo("ToothPattern"));

  // The tooth sketch holds the new profile, segment for segment; its centre
  // line, a construction line, stays as it was.
  const auto sketchOf = [&](const cad::Document& d) {
    // Each part is asked for its own sketch name, which it keeps as a property, so the two names
    // need not agree.
    const cad::Feature* f = d.FeatureByName(d.CustomInfo("ToothSketchName"));
    EXPECT_NE(f, nullptr);
    return f != nullptr ? f->GetSpecificFeature() : nullptr;
  };
  const cad::Sketch* updated = sketchOf(part);
  const cad::Sketch* made = sketchOf(fresh);
  ASSERT_TRUE(updated && made);
  // The loop below indexes both sketches with one counter, so the counts must be equal first.
  ASSERT_EQ(updated->Segments().size(), made->Segments().size());
  for (size_t i = 1; i < made->Segments().size(); ++i) {
    const auto a = updated->Segments()[i]->Sample(4), b = made->Segments()[i]->Sample(4);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
      EXPECT_NEAR(a[k].x, b[k].x, 1e-12) << i;
      EXPECT_NEAR(a[k].y, b[k].y, 1e-12) << i;
    }
  }

  const Solid u = SolidOf(part), f = SolidOf(fresh);
  EXPECT_EQ(u.teeth, 17);
  EXPECT_EQ(f.teeth, 17);
  // Volume and area are held to a billionth of their value, the radii to 1e-9 m, because both
  // bodies should come from the same numbers.
  EXPECT_NEAR(u.volume, f.volume, f.volume * 1e-9);
  EXPECT_NEAR(u.area, f.area, f.area * 1e-9);
  EXPECT_NEAR(u.tip, f.tip, 1e-9);
  EXPECT_NEAR(u.root, f.root, 1e-9);
  // The outside circle is the design's, in metres.
  EXPECT_NEAR(u.tip, t.spur().MajorDiameter[2] / 2 / 1000, 1e-9);
  // Straight teeth make the body a prism, so its volume is the mid-face section times the 12 mm
  // face width set above, 0.012 m, within a thousandth.
  EXPECT_NEAR(u.volume, u.area * 0.012, u.volume * 1e-3);
}

TEST_F(LinkUpdateTest, APartOfAnotherIdentityMemberOrKindIsRefusedAndUnchanged) {
  cad::Document& part = Create();
  Link();
  const std::string before = part.CustomInfo("Gear Number of Teeth");
  const double diameter = Value(part, "D1@" + t.program().featureNames.GearBaseSketchName);
  // The design now differs from the part, so an update that went through by mistake would show in
  // the tooth count and the diameter.
  t.Teeth(17, 12);

  struct Case {
    const char* name;
    std::function<void()> arrange;
    // Each case puts back what would trip the next one, so every refusal has a single cause and
    // its own message.
    std::function<void()> undo;
    const char* message;
    int style;
  };
  const std::string id = part.CustomInfo("InternalID");
  const std::vector<Case> cases = {
      {"another identifier", [&] { part.SetCustomInfo("InternalID", id + "x"); },
       [&] { part.SetCustomInfo("InternalID", id); },
       "Internal ID for updating does not match the ID of the active part.", msgbox::Critical},
      {"the other member", [&] { t.PinionActive(); },
       [&] {
         t.program().design.active.blnGearActive = true;
         t.program().design.active.blnPinionActive = false;
       },
       "Internal reference does not match update type.", msgbox::Critical},
      {"a bevel part",
       [&] {
         part.SetCustomInfo("ProductType", "Bevel Gears");
         t.program().design.active.blnBevelGearActive = false;
       },
       [&] { part.SetCustomInfo("ProductType", "Spur/Helical"); },
       "Pinion is not selected or the internal reference does not match.", msgbox::Critical},
  };
  // Starts from a known state, so the check in the loop shows that a refused update does not leave
  // the setting on.
  part.SetAddToDB(false);
  for (const Case& c : cases) {
    c.arrange();
    Expect(c.message, c.style);
    Update();
    t.services().messageBoxes().VerifyAllShown();
    // A refusal keeps Update enabled, which also lets the next case click it without linking
    // again.
    EXPECT_TRUE(t.window().mnuUpdate.Enabled.Get()) << c.name;
    EXPECT_EQ(part.CustomInfo("Gear Number of Teeth"), before) << c.name;
    EXPECT_DOUBLE_EQ(Value(part, "D1@" + t.program().featureNames.GearBaseSketchName), diameter) << c.name;
    EXPECT_FALSE(part.GetAddToDB()) << c.name;
    c.undo();
  }

  // A kind with no update in this version: nothing changes, and the
  // command closes as an update does, Update disabled.
  part.SetCustomInfo("ProductType", "Sprockets");
  Expect("Updating Sprockets is not available in this version of Rovindel.", msgbox::Information);
  Update();
  t.services().messageBoxes().VerifyAllShown();
  EXPECT_EQ(part.CustomInfo("Gear Number of Teeth"), before);
  EXPECT_DOUBLE_EQ(Value(part, "D1@" + t.program().featureNames.GearBaseSketchName), diameter);
  EXPECT_FALSE(part.GetAddToDB());
  EXPECT_FALSE(t.window().mnuUpdate.Enabled.Get());
  EXPECT_EQ(t.window().lblWorking.Caption(), "Finished....");
}

TEST_F(LinkUpdateTest, AFailingStepGivesBackWhatItChangedAndLeavesTheCutUnsuppressed) {
  cad::Document& part = Create();
  Link();
  const PartFeatureNames& names = t.program().featureNames;
  const std::string sketch = names.GearBaseSketchName;
  const double diameter = Value(part, "D1@" + sketch);
  const std::string properties = part.CustomInfo("Gear Number of Teeth");
  // The tooth sketch the part update redraws is gone under another name.
  cad::Feature* tooth = part.FeatureByName(part.CustomInfo("ToothSketchName"));
  ASSERT_NE(tooth, nullptr);
  // The part's ToothSketchName property still holds the old name, so the update finds no sketch
  // under it.
  tooth->SetName("Renamed by the designer");

  t.Teeth(17, 12);
  Expect("Operation failed to update current part. Error occurred activating sketch for modification",
         msgbox::Critical);
  Update();
  t.services().messageBoxes().VerifyAllShown();
  // The design asks for 17 teeth by now, yet the base sketch must read as it did before the
  // update.
  EXPECT_DOUBLE_EQ(Value(part, "D1@" + sketch), diameter);
  const cad::Feature* cut = part.FeatureByName(t.spur().ToothExtrusionName);
  ASSERT_NE(cut, nullptr);
  EXPECT_FALSE(cut->IsSuppressed());
  EXPECT_EQ(part.CustomInfo("Gear Number of Teeth"), properties);
  // Measured on the solid itself: 14 teeth show that the cut and its pattern are back in the body,
  // not only in the properties.
  EXPECT_EQ(SolidOf(part).teeth, 14);
}

}  // namespace
}  // namespace rovindel
