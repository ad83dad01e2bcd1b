// A design saved and opened in a fresh program has the teeth it was built
// with: the same thicknesses as the page gave them, worked by hand here from
// the gear formulas, and the same solid.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/persistence_fixture.h"
#include "platform/cad/document.h"
#include "platform/cad/solid.h"
#include "support/temp_dir.h"
#include "ui/dialogs/backlash_window.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

void Open(testing::Designer& d, const fs::path& file) {
  d.services().dialogs().ExpectOpen(file.string());
  mnuOpenSave_Click(d.program(), 0);
}

void Save(testing::Designer& d, const fs::path& file) {
  d.services().dialogs().ExpectSave(file.string());
  mnuOpenSave_Click(d.program(), 1);
}

// The volume of the part Create builds, with its pattern; the designer
// answers No where a flank drawn as one spline asks for its points.
double BuiltVolume(testing::Designer& d, bool asksForPoints) {
  AttachCreateCommand(d.program(), AvailableCreateBuilders());
  if (asksForPoints) d.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  d.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
  d.window().cmdDraw.FireClick();
  d.services().messageBoxes().VerifyAllShown();
  if (d.program().builtParts.empty()) {
    ADD_FAILURE() << "no part built";
    return 0;
  }
  const cad::SolidCheck solid = cad::CheckSolid(*d.program().builtParts.back().document);
  EXPECT_EQ(solid.solids, 1);
  return solid.volume;
}

void Commit(forms::Control& box, const std::string& text) {
  box.UserTypes(text);
  box.UserPressesKey(forms::kKeyReturn);
}

// The page's design saved and opened in a fresh program: the thicknesses
// `expected` gives (pinion, gear) on both, and the same solid.
void ExpectSameToothReopened(testing::Designer& a, bool asksForPoints,
                             const std::function<void(const SpurDesign&)>& expected) {
  const testing::TempDir dir;
  const fs::path file = dir / "design.rvd";
  expected(a.spur());
  const double built = BuiltVolume(a, asksForPoints);
  Save(a, file);

  // The program it is opened in derives no modifications of its own: the
  // design's values alone give its teeth.
  testing::Designer b(testing::kInches);
  b.program().optionValues.AllowModification = 1;
  Open(b, file);
  expected(b.spur());
  EXPECT_NEAR(BuiltVolume(b, asksForPoints), built, 1e-7 * built);
}

// The helical example, 8 normal diametral pitch, 20 degrees normal, 20
// degrees of helix: its gear's backlash set to 0.0060in in the backlash
// window thins the tooth by 0.006in in the normal plane, as the file's own
// normal thickness π / 16 - 0.004 = 0.19235in took its stored backlash.
TEST(ReopenedTooth, AHelicalSetTakesItsBacklashInTheNormalPlaneWhereverItIsComputed) {
  testing::Designer a(testing::kInches);
  Open(a, fs::path(ROVINDEL_EXAMPLES) / "helical_gear.rvd");
  const double c = std::cos(20 * kDegree);
  EXPECT_NEAR(a.spur().NormalToothThickness[2], kPi / 16 - 0.004, 2e-8);

  a.services().modal().OnModal("frmBacklash", [&a](forms::Form&) {
    Commit(a.program().backlash.txtGearBacklash, "0.0060in");
    a.program().backlash.cmdOK.UserClicks();
  });
  cmdGearBacklash_Click(a.program());
  ASSERT_NEAR(a.spur().Backlash[2], 0.006, 1e-12);
  // Transverse: π / (2 x 8 cos 20°) - 0.006 / cos 20° = 0.202566in.
  ExpectSameToothReopened(a, true, [c](const SpurDesign& s) {
    // Lengths the tooth-proportion routines hold in single precision.
    EXPECT_NEAR(s.ToothThickness[2], kPi / (16 * c) - 0.006 / c, 2e-8);
    EXPECT_NEAR(s.ToothThickness[2], 0.202566, 5e-7);
    EXPECT_NEAR(s.NormalToothThickness[2], kPi / 16 - 0.006, 2e-8);
      // The tight mesh adds back what the backlash took: the standard centre
    // distance (15 + 45) / (2 x 8 cos 20°), to the inverse involute's grid.
    EXPECT_NEAR(s.CenterDistance, 60 / (16 * c), 5e-7);
  });
}

// An internal set of 10 diametral pitch, a 5-tooth pinion in a 28-tooth
// ring, under the automatic modification: the internal gear table gives the
// pinion 2.0858 / P and the ring (π - 2.0858) / P before backlash, thicker
// than the modification its addenda stand for would make the pinion.
TEST(ReopenedTooth, AnInternalSetKeepsTheThicknessesOfItsTable) {
  testing::Designer a(testing::kInches);
  a.program().optionValues.AllowModification = 0;
  Open(a, fs::path(ROVINDEL_EXAMPLES) / "internal_gear.rvd");
  Commit(a.window().txtPinionNumberofTeeth, "5");
  Commit(a.window().txtGearNumberofTeeth, "28");
  ASSERT_EQ(a.spur().NumberOfTeeth[1], 5);
  ASSERT_EQ(a.spur().NumberOfTeeth[2], 28);
  ExpectSameToothReopened(a, false, [](const SpurDesign& s) {
    EXPECT_NEAR(s.ToothThickness[1], 0.20858 - s.Backlash[1], 1e-6);
    EXPECT_NEAR(s.ToothThickness[2], (kPi - 2.0858) / 10 - s.Backlash[2], 1e-6);
  });
}

}  // namespace
}  // namespace rovindel
