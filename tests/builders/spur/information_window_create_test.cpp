// What the designer sets in the spur information window is what Create
// builds: the window is opened by its button on the spur page, edited and
// closed as a designer does it, and the built solid is measured.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "addin/available_builders.h"
#include "builders/spur/spline_point_export.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/designer_input.h"
#include "support/test_program.h"
#include "support/teeth_on_loop.h"

namespace rovindel {
namespace {

using testing::TeethOnLoop;

// The toothed loop of the section across the axis at mid-face.
cad::SectionLoop ToothedLoop(const cad::Document& part) {
  const cad::SolidCheck check = cad::CheckSolid(part);
  const double z = (check.boxMin.z + check.boxMax.z) / 2;
  const cad::PlanarSection section = cad::SectionOfSolid(part, cad::Frame{{0, 0, z}}, cad::Line3{});
  cad::SectionLoop widest;
  for (const cad::SectionLoop& loop : section.loops)
    if (loop.maxRadius > widest.maxRadius) widest = loop;
  return widest;
}

class InformationWindowCreate : public ::testing::Test {
 protected:
  void SetUp() override { LoadMainWindowWithCommands(*t); }
  Program& p() { return *t; }
  void Enter(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }
  void Create() {
    // A hobbed tooth asks whether to write its spline points.
    t.messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
    p().main.cmdDraw.UserClicks();
  }
  testing::TestProgram t;
};

// From a fresh start the face-width box takes no typing; its information
// button is the designer's way to the width of the gear.
TEST_F(InformationWindowCreate, AFreshStartMakesAGearOfTheWidthEnteredInTheFaceWidthGroup) {
  t.modal().OnModal("frmMoreSpurInformation", [&](forms::Form&) {
    Enter(p().moreSpurInfo.txtMoreInfo(0), "25");
    EXPECT_EQ(p().moreSpurInfo.txtMoreInfo(0).Text(), "25.0000mm");
    p().moreSpurInfo.cmdOK(0).UserClicks();
  });
  p().main.cmdSpur(15).UserClicks();
  EXPECT_EQ(p().design.spur.FaceWidth[2], 25);
  EXPECT_EQ(p().main.txtGearFaceWidth.Text(), "25.0000mm");
  p().main.chkCreateCircularPattern(0).UserClicks();
  Create();
  cad::Document* part = t.cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(cad::CheckPartSolid(*part).empty());
  const cad::SolidCheck check = cad::CheckSolid(*part);
  EXPECT_NEAR(check.boxMax.z - check.boxMin.z, 0.025, 1e-9);
  const SpurDesign& s = p().design.spur;
  const cad::SectionLoop loop = ToothedLoop(*part);
  EXPECT_EQ(TeethOnLoop(loop, (s.MajorDiameter[2] + s.MinorDiameter[2]) / 4000), s.NumberOfTeeth[2]);
}

// With non-standard pitches the major diameters are the designer's: the
// gear is built to the tip the window wrote, and the coefficients keep its
// whole depth.
TEST_F(InformationWindowCreate, TheBuiltGearHasTheMajorDiameterWrittenInItsGroup) {
  t.messageBoxes().Expect(
      "Settings for the following coefficients are:\r  Addendum:  1.0000\r  Clearance: 0.2500\r  Fillet:    "
      "0.3000\r\rWould you like to use coefficients as the basis of the gears?",
      forms::msgbox::Yes);
  testing::Choose(p().main.cmbDiametralPitch, "Non-standard pitches");
  const SpurDesign& s = p().design.spur;
  const double depth = s.MajorDiameter[2] - s.MinorDiameter[2];
  const double module = s.PitchDiameter[2] / s.NumberOfTeeth[2];
  const double major = s.MajorDiameter[2] - 0.4 * module;
  t.modal().OnModal("frmMoreSpurInformation", [&](forms::Form&) {
    Enter(p().moreSpurInfo.txtMoreInfo(0), std::to_string(major));
    p().moreSpurInfo.cmdOK(0).UserClicks();
  });
  p().main.cmdSpur(2).UserClicks();
  EXPECT_NEAR(s.MajorDiameter[2], major, 1e-4);
  p().main.chkCreateCircularPattern(0).UserClicks();
  Create();
  cad::Document* part = t.cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  const cad::SectionLoop loop = ToothedLoop(*part);
  EXPECT_NEAR(loop.maxRadius, s.MajorDiameter[2] / 2000, 1e-6 * module);
  EXPECT_NEAR(loop.minRadius, s.MinorDiameter[2] / 2000, 1e-6 * module);
  EXPECT_NEAR(s.MajorDiameter[2] - s.MinorDiameter[2], depth, 1e-9);
}

}  // namespace
}  // namespace rovindel
