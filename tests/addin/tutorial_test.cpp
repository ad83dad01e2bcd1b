// The tutorial of the help pages, followed step by step on a fresh start as
// a designer reads it, gives at each step what it says. Each text the steps
// type, choose or read must stand in the tutorial as written here, so the
// page and this walk cannot part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "addin/available_builders.h"
#include "builders/spur/spline_point_export.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/teeth_on_loop.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

using testing::Choose;
using testing::Enter;

// The tutorial's words as its reader sees them: no tags, entities written
// out, every run of blanks one blank.
std::string TutorialText() {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  if (data == nullptr) return {};
  std::ifstream in(std::filesystem::path(data).parent_path().parent_path() / "docs" / "help" / "tutorial.html");
  std::stringstream html;
  html << in.rdbuf();
  std::string text = std::regex_replace(html.str(), std::regex("<[^>]*>"), "");
  for (const auto& [entity, shown] : {std::pair{"&gt;", ">"}, {"&deg;", "°"}, {"&amp;", "&"}})
    text = std::regex_replace(text, std::regex(entity), shown);
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    text_ = TutorialText();
    ASSERT_FALSE(text_.empty()) << "the tutorial was not found";
    LoadMainWindowWithCommands(*t_);
  }
  // What the step does or shows, as the tutorial says it.
  const std::string& Says(const std::string& words) {
    EXPECT_NE(text_.find(words), std::string::npos) << "the tutorial does not say \"" << words << "\"";
    return words;
  }
  Program& p() { return *t_; }
  MainWindowControls& w() { return t_->main; }

  testing::TestProgram t_;
  std::string text_;
};

TEST_F(Tutorial, EachStepFollowedOnAFreshStartGivesWhatItSays) {
  Says("Tools > Units > Inches");
  w().mnuUnit(3).UserClicks();
  ASSERT_EQ(p().design.units.strUnit, "in");

  // 1. The pitch and the tooth form.
  EXPECT_EQ(w().cmbDiametralPitch.Text(), Says("Diametral pitches"));
  Choose(w().cmbGearDP, Says("10.0 Diametral Pitch"));
  EXPECT_EQ(w().cmbToothProportions.Text(), Says("Coarse Pitch Involute 20 deg"));
  EXPECT_EQ(p().design.spur.PressureAngle, 20);

  // 2. The teeth: the gear shown first, then the pinion, then the gear again.
  Enter(w().txtPinionNumberofTeeth, Says("20"));
  Enter(w().txtGearNumberofTeeth, Says("40"));
  EXPECT_EQ(w().txtPitchDiameter(0).Text(), Says("4.0000in"));
  EXPECT_EQ(w().txtCenterDistance(0).Text(), Says("3.0000in"));
  EXPECT_EQ(w().cmdGearActive.Caption(), Says("Gear Active"));
  w().cmdGearActive.UserClicks();
  EXPECT_EQ(w().txtPitchDiameter(0).Text(), Says("2.0000in"));
  EXPECT_EQ(w().cmdGearActive.Caption(), Says("Pinion Active"));
  w().cmdGearActive.UserClicks();
  EXPECT_TRUE(p().design.active.blnGearActive);

  // 3. The face width, through the window of its "?".
  Says("The Face width box takes no typing");
  w().txtGearFaceWidth.UserTypes("9");
  EXPECT_NE(w().txtGearFaceWidth.Text(), "9");
  Says("Press the ? beside it");
  t_.modal().OnModal("frmMoreSpurInformation", [&](forms::Form&) {
    MoreSpurInformationControls& info = p().moreSpurInfo;
    EXPECT_EQ(info.lblTerm(0).Caption(), Says("Face Width, Gear"));
    EXPECT_EQ(info.lblTerm(1).Caption(), Says("Face Width, Pinion"));
    Enter(info.txtMoreInfo(0), Says("1"));
    Enter(info.txtMoreInfo(1), "1");
    EXPECT_EQ(info.cmdOK(0).Caption(), "&" + Says("OK"));
    info.cmdOK(0).UserClicks();
  });
  w().cmdSpur(15).UserClicks();
  EXPECT_EQ(w().txtGearFaceWidth.Text(), Says("1.0000in"));
  EXPECT_EQ(p().design.spur.FaceWidth[1], 1);

  // 4. The mesh, drawn in the picture's place and turned a step.
  // The desktop gives the box its caption.
  Says("Tick Show part pictures");
  w().chkShowPicture.UserClicks();
  EXPECT_TRUE(w().imgGear(1).Visible.Get());
  EXPECT_EQ(w().chkShowMesh.Caption(), Says("Show mesh"));
  w().chkShowMesh.UserClicks();
  EXPECT_TRUE(w().picTooth.Visible.Get());
  EXPECT_FALSE(w().imgGear(1).Visible.Get());
  EXPECT_EQ(w().frmAnimation.Caption(), Says("Animation"));
  EXPECT_EQ(w().cmdPIC(1).ToolTipText.Get().find(Says("Step forward")) != std::string::npos, true);
  const std::string before = w().picTooth.ToSvg();
  w().cmdPIC(1).UserMouseDown(1, 0, 0, 0);
  EXPECT_NE(w().picTooth.ToSvg(), before) << "a step does not turn the pair";

  // 5. The bore and its keyway.
  w().SSTab1.UserSelectsTab(kMountingPage);
  Choose(w().cmbKeySeat, Says("ANSI standard square keyway"));
  EXPECT_EQ(w().Label1(52).Caption(), Says("Bore, Gear") + ":");
  Enter(w().txtBore(2), Says("0.75"));
  EXPECT_EQ(w().txtBore(2).Text(), Says("0.7500in"));

  // 6. The gear built with every tooth, its bore and keyway.
  w().SSTab1.UserSelectsTab(kSpurPage);
  EXPECT_EQ(w().cmdGearActive.Caption(), "Gear Active");
  Says("The Teeth to draw box reads 1");
  EXPECT_EQ(w().txtTeethToDraw(0).Text(), "1");
  EXPECT_EQ(w().chkCreateCircularPattern(0).Caption(), Says("Create tooth pattern"));
  w().chkCreateCircularPattern(0).UserClicks();
  EXPECT_EQ(w().txtTeethToDraw(0).Text(), Says("40"));
  Says("answer No");
  t_.messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  w().cmdDraw.UserClicks();
  t_.messageBoxes().VerifyAllShown();
  EXPECT_EQ(w().lblWorking.Caption(), Says("Finished...."));
  cad::Document* gear = t_.cad().ActiveDoc();
  ASSERT_NE(gear, nullptr);
  EXPECT_TRUE(cad::CheckPartSolid(*gear).empty());
  for (const char* feature : {"Tooth Pattern, 40 / 40", "0.7500in Bore, 0.1875in Key"})
    EXPECT_NE(gear->FeatureByName(Says(feature)), nullptr) << feature;
  // A section at mid-face: 40 teeth round the outside, the bore inside.
  const cad::SolidCheck solid = cad::CheckSolid(*gear);
  EXPECT_NEAR(solid.boxMax.z - solid.boxMin.z, 0.0254, 1e-9);
  const cad::PlanarSection section =
      cad::SectionOfSolid(*gear, cad::Frame{{0, 0, (solid.boxMin.z + solid.boxMax.z) / 2}}, cad::Line3{});
  double outside = 0, bore = 1;
  for (const cad::SectionLoop& loop : section.loops) {
    if (loop.maxRadius > outside) {
      outside = loop.maxRadius;
      const SpurDesign& s = p().design.spur;
      EXPECT_EQ(testing::TeethOnLoop(loop, (s.MajorDiameter[2] + s.MinorDiameter[2]) / 4 * 0.0254), 40);
    }
    bore = std::min(bore, loop.minRadius);
  }
  EXPECT_NEAR(bore, 0.375 * 0.0254, 1e-7);

  // 7. The design kept, and opened again in another session.
  const testing::TempDir folder;
  const std::string file = (folder / "gear.rvd").string();
  Says("File > Save");
  t_.dialogs().ExpectSave(file);
  w().mnuOpenSave(1).UserClicks();
  testing::TestProgram again;
  LoadMainWindowWithCommands(*again);
  again->main.mnuUnit(3).UserClicks();
  Says("File > Open");
  again.dialogs().ExpectOpen(file);
  again->main.mnuOpenSave(0).UserClicks();
  const SpurDesign& opened = again->design.spur;
  EXPECT_EQ(opened.NumberOfTeeth[1], 20);
  EXPECT_EQ(opened.NumberOfTeeth[2], 40);
  EXPECT_EQ(again->main.cmbGearDP.Text(), "10.0 Diametral Pitch");
  EXPECT_EQ(again->main.txtGearFaceWidth.Text(), "1.0000in");
  EXPECT_EQ(again->design.mountingSlots.SpurGear.bore, 0.75);
  EXPECT_EQ(again->design.mountingSlots.SpurGear.mountingStyle, 1);
}

}  // namespace
}  // namespace rovindel
