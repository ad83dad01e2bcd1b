// A box the designer clicks into and leaves without typing changes nothing,
// though it shows the value to the page's digits only; and a pitch chosen
// from a list is the pitch the set is worked at, not its box's rounding.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desk.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

// Into the box and out again, the focus going to the page's tabs.
void ClickInAndOut(Desk& d, forms::Control& box) {
  box.UserMovesFocusHere();
  d.w().SSTab1.UserMovesFocusHere();
}

// The worm example: its lead angle, its gear's lead and the boxes beside
// them, each left as shown, leave the set, its pitch list and its file as
// they were.
TEST(UnchangedBox, TheWormSetStaysAsItIs) {
  const TempDir folder;
  Desk d;
  d.Open(Example("worm_set.rvd"));
  d.Save(folder / "before.rvd");
  const WormDesign before = d.design().worm;
  const std::string pitchList = d.w().cmbWormDiametralPitch.Text();
  for (int box : {12, 14, 13, 9, 10, 4, 1}) {
    SCOPED_TRACE(d.w().txtWorm(box).FullName());
    ClickInAndOut(d, d.w().txtWorm(box));
    const WormDesign& w = d.design().worm;
    EXPECT_EQ(w.WormPitchDiameter, before.WormPitchDiameter);
    EXPECT_EQ(w.WormLeadAngle, before.WormLeadAngle);
    EXPECT_EQ(w.WormLead, before.WormLead);
    EXPECT_EQ(w.WormGearLead, before.WormGearLead);
    EXPECT_EQ(w.WormDiametralPitch, before.WormDiametralPitch);
    EXPECT_EQ(w.WormCenterDistance, before.WormCenterDistance);
    EXPECT_EQ(d.w().cmbWormDiametralPitch.Text(), pitchList);
  }
  d.Save(folder / "after.rvd");
  const auto withoutIdentifier = [](const fs::path& file) {
    std::string text = FileText(file);
    return text.erase(0, text.find("\r\n"));
  };
  EXPECT_EQ(withoutIdentifier(folder / "after.rvd"), withoutIdentifier(folder / "before.rvd"));
}

// The metric spline example in an inch session: its 20 mm lengths and
// 80 mm outside diameter, shown to a ten-thousandth of an inch, stay 20 and
// 80 mm when their boxes are left.
TEST(UnchangedBox, AMetricSplineKeepsItsLengthsInAnInchSession) {
  Desk d;
  d.Open(Example("metric_spline.rvd"));
  const SplineData before = d.design().spline;
  MainWindowControls& w = d.w();
  for (forms::Control* box : {&w.txtSplineExtLength, &w.txtSplineIntLength, &w.txtSplineOD}) ClickInAndOut(d, *box);
  const SplineData& s = d.design().spline;
  EXPECT_EQ(s.SplineLengthExt, before.SplineLengthExt);
  EXPECT_EQ(s.SplineLengthInt, before.SplineLengthInt);
  EXPECT_EQ(s.SplineOD, before.SplineOD);
}

// "3.0 Module" chosen for 18 and 28 teeth: the standard centre distance
// m (z1 + z2) / 2 = 69 mm, on the page and in a fresh program that opens
// the design saved, not the 68.9999 mm the box's pitch of four decimals
// gives. The tooth-proportion routines hold their lengths in single
// precision, to some 1e-8 mm here.
TEST(UnchangedBox, AModuleChosenIsTheModuleWorked) {
  const TempDir folder;
  const fs::path file = folder / "module.rvd";
  Desk d(" 0");
  MainWindowControls& w = d.w();
  Choose(w.cmbDiametralPitch, "Module pitches");
  Choose(w.cmbGearDP, "3.0 Module");
  ASSERT_EQ(d.spur().NumberOfTeeth[1], 18);
  ASSERT_EQ(d.spur().NumberOfTeeth[2], 28);
  EXPECT_NEAR(d.spur().CenterDistance, 69, 1e-6);
  EXPECT_EQ(w.txtCenterDistance(0).Text(), "69.0000mm");
  d.Save(file);
  Desk fresh(" 0");
  fresh.Open(file);
  EXPECT_NEAR(fresh.spur().CenterDistance, 69, 1e-6);
  for (int m : {1, 2}) {
    EXPECT_NEAR(fresh.spur().ToothThickness[m], d.spur().ToothThickness[m], 1e-6) << m;
    EXPECT_NEAR(fresh.spur().Addendum[m], d.spur().Addendum[m], 1e-6) << m;
  }
}

}  // namespace
}  // namespace rovindel::testing
