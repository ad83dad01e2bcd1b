// A design opened is its file's design, whatever the window held before:
// the option in force, the page's limits, a centre distance the information
// window held, a design the window showed before it was closed. Each case is
// driven as a designer drives the window, and where it builds, the part the
// page built, the part a fresh program builds of the saved file and the part
// `rovindel build` makes of it are one part.
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>

#include "addin/available_builders.h"
#include "built_by_batch.h"
#include "desk.h"
#include "records/main_window_page.h"
#include "ui/dialogs/add_mod_coef_window.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

void ChooseModification(Desk& d, const char* choice) {
  d.Options([&] { Choose(d.o().cmbAllowModification, choice); }, Close::kOk);
}

// The main window closed and opened again by the menu item, the program
// going on.
void ReopenWindow(Desk& d) {
  d.w().Unload();
  LoadMainWindowWithCommands(d.p());
}

// A British Standard pinion of fewer than 17 teeth, 3 mm module, under the
// automatic modification: a set of fewer than 60 teeth shifts the pinion by
// x1 = 0.02 (30 - z1) and eases its tip by half of (17 - z1) 0.04 m, so its
// outside diameter is m z1 + 2 m (1 + x1) - (17 - z1) 0.04 m. Saved, it opens
// in a fresh program and builds by `rovindel build` with that tip.
TEST(OpenedDesign, ABritishStandardPinionKeepsItsTipEasing) {
  const struct {
    const char* standard;
    const char* pinion;
    const char* gear;
    double outside;  // mm
  } cases[] = {
      // 36 + 6 (1.36) - 0.6
      {"British Standard Class A1", "12", "40", 43.56},
      // 27 + 6 (1.42) - 0.96
      {"British Standard Class A2, B, and C", "9", "15", 34.56},
  };
  const TempDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    const fs::path file = folder / (std::string(c.pinion) + "-pinion.rvd");
    PartOutline page;
    {
      Desk d(" 0");
      ChooseModification(d, "Automatic only");
      MainWindowControls& w = d.w();
      Choose(w.cmbDiametralPitch, "Module pitches");
      Choose(w.cmbToothProportions, c.standard);
      Choose(w.cmbGearDP, "3.0 Module");
      Enter(w.txtPinionNumberofTeeth, c.pinion);
      Enter(w.txtGearNumberofTeeth, c.gear);
      w.cmdGearActive.UserClicks();
      ASSERT_FALSE(d.design().active.blnGearActive);
      EXPECT_NEAR(d.spur().MajorDiameter[1], c.outside, 1e-9);
      page = OutlineOf(d.Build());
      d.Save(file);
    }
    Desk fresh(" 0");
    fresh.Open(file);
    EXPECT_NEAR(fresh.spur().MajorDiameter[1], c.outside, 1e-9);
    ExpectSamePart(page, OutlineOf(fresh.Build()));
    ExpectSamePart(page, BatchOutline(file, folder / (std::string(c.pinion) + "-built")));
  }
}

// A 10 diametral pitch internal set of a 5-tooth pinion in a 28-tooth ring
// made under "Manual only" with no modification: each member is as thick as
// the standard tooth, π / 2P, less its backlash. Opened under "Automatic
// only" it keeps those thicknesses, not the table's 0.1006 and 0.2086 in:
// the option is for designs made after it is chosen.
TEST(OpenedDesign, AManualInternalSetKeepsItsThicknessesUnderAnotherOption) {
  const TempDir folder;
  const fs::path file = folder / "manual-internal.rvd";
  const double standard = std::numbers::pi / 20;
  PartOutline page;
  {
    Desk d;
    ChooseModification(d, "Manual only");
    MainWindowControls& w = d.w();
    Tick(w.chkInternal);
    Choose(w.cmbGearDP, "10.0 Diametral Pitch");
    Enter(w.txtPinionNumberofTeeth, "5");
    Enter(w.txtGearNumberofTeeth, "28");
    ASSERT_EQ(d.spur().NormalDiametralPitch, 10);
    for (int m : {1, 2}) EXPECT_NEAR(d.spur().ToothThickness[m], standard - d.spur().Backlash[m], 1e-6) << m;
    page = OutlineOf(d.Build());
    d.Save(file);
  }
  Desk d;
  ChooseModification(d, "Automatic only");
  d.Open(file);
  for (int m : {1, 2}) EXPECT_NEAR(d.spur().ToothThickness[m], standard - d.spur().Backlash[m], 1e-6) << m;
  ExpectSamePart(page, OutlineOf(d.Build()));
}

// A straight bevel pinion of 13 teeth wants a gear of 30 or more: the
// example's pair of 16 and 32 takes it once opened, as it does typed afresh.
TEST(OpenedDesign, ABevelPairsToothCountLimitsAreItsOwn) {
  const auto pinionTyped = [](Desk& d) {
    Enter(d.w().txtBevelPinionNumberofTeeth, "13");
    EXPECT_EQ(d.design().bevel.BevelNumberOfTeeth[1], 13);
    EXPECT_EQ(d.design().bevel.BevelNumberOfTeeth[2], 32);
  };
  {
    SCOPED_TRACE("opened");
    Desk d;
    d.Open(Example("straight_bevel_pinion.rvd"));
    ASSERT_EQ(d.design().bevel.BevelNumberOfTeeth[2], 32);
    ASSERT_EQ(d.design().bevel.BevelNumberOfTeeth[1], 16);
    pinionTyped(d);
  }
  {
    SCOPED_TRACE("typed afresh");
    Desk d;
    d.Page(kBevelPage);
    Enter(d.w().txtBevelNumberofTeeth, "32");
    Enter(d.w().txtBevelPinionNumberofTeeth, "16");
    pinionTyped(d);
  }
}

// A centre distance the information window held for one internal set is
// that set's: the helical example opened after it shows its own, and its
// teeth changed move it as they move it in a fresh program.
TEST(OpenedDesign, ACentreDistanceHeldIsNotTheNextDesigns) {
  Desk d;
  d.Open(Example("internal_gear.rvd"));
  d.SpurGroup(17, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "2.5"); });
  ASSERT_TRUE(d.spur().CenterDistanceHeld);
  d.Open(Example("helical_gear.rvd"));
  Desk fresh;
  fresh.Open(Example("helical_gear.rvd"));
  EXPECT_EQ(d.w().txtCenterDistance(0).Text(), fresh.w().txtCenterDistance(0).Text());
  EXPECT_EQ(d.spur().CenterDistance, fresh.spur().CenterDistance);
  for (Desk* desk : {&d, &fresh}) Enter(desk->w().txtGearNumberofTeeth, "47");
  EXPECT_EQ(d.spur().CenterDistance, fresh.spur().CenterDistance);
  EXPECT_EQ(d.w().txtCenterDistance(0).Text(), fresh.w().txtCenterDistance(0).Text());
}

// The main window closed and opened again starts a design as a fresh
// program does: after the internal example, the spur page shows an external
// set and builds the start-up gear; after the timing and V-belt examples,
// those pages build their start-up pulleys, with no bore of the ones opened.
TEST(OpenedDesign, AWindowOpenedAgainStartsTheDesignAfresh) {
  for (const auto& [example, page] : {std::pair{"internal_gear.rvd", kSpurPage}, {"timing_pulley.rvd", kTimingBeltPage},
                                      {"v_belt_pulley.rvd", kVBeltPage}}) {
    SCOPED_TRACE(example);
    Desk fresh;
    fresh.Page(page);
    const PartOutline expected = OutlineOf(fresh.Build());
    Desk d;
    d.Open(Example(example));
    ReopenWindow(d);
    EXPECT_EQ(d.w().chkInternal.Value(), forms::kUnchecked);
    d.Page(page);
    ExpectSamePart(expected, OutlineOf(d.Build()));
  }
}

// The sum of the addendum modification coefficients is the two members'
// coefficients added: the modification window opened on a design opened
// starts from the sum the saved set holds, not from none.
TEST(OpenedDesign, TheModificationSumIsTheCoefficientsAdded) {
  const TempDir folder;
  Desk d;
  d.services().modal().OnModal("frmAddModCoef", [&d](forms::Form&) {
    d.p().addModCoef.udSumAddModCoef.UserSpins(false);
    d.p().addModCoef.cmdOK.UserClicks();
  });
  CheckMetricToothProportions(d.p());
  const SpurDesign& s = d.spur();
  ASSERT_NE(s.SumAddModCoef, 0);
  EXPECT_NEAR(s.SumAddModCoef, s.AddendumModificationCoef[1] + s.AddendumModificationCoef[2], 1e-12);
  d.Save(folder / "shifted.rvd");
  Desk fresh;
  fresh.Open(folder / "shifted.rvd");
  EXPECT_NEAR(fresh.spur().SumAddModCoef, s.SumAddModCoef, 1e-12);
}

}  // namespace
}  // namespace rovindel::testing
