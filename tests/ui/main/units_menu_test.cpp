/*
 * Switches an open design between inches, millimetres and feet through the units menu and checks
 * that lengths follow the unit while angles, tooth counts and flags stay put. Read copies the
 * design into two name-keyed maps, and ExpectScaled compares a copy taken before a change with one
 * taken after it. The first test runs that pair over a table of designs and round trips; the
 * chain, timing belt, bevel and bore tests check single pages against worked values. The last test
 * makes the change fail halfway and expects record, stored setting and field texts to be as
 * before.
 */
#include "ui/main/units_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/units.h"
#include "main_window_fixture.h"
#include "page_formulas/number_entry.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

// Indices into mnuUnit. The stored "RV Units" setting holds the same number as text, so inches
// read " 3" and millimetres " 0".
constexpr int16_t kMillimetreItem = 0, kInchItem = 3, kFootItem = 4;

// The lengths, angles and counts of a design, by name.
struct Values {
  // Values that must be multiplied by the unit factor. A quantity filed in the wrong map fails
  // every conversion, so a new field has to be sorted by whether it carries a length.
  std::map<std::string, double> lengths;
  // Values that must not change with the unit: angles, counts and flags.
  std::map<std::string, double> others;
};

// Copies the numbers out as doubles, so a result keeps the old state while the design itself is
// converted. Paired quantities get the keys "[1]" and "[2]", for instance "Addendum[2]".
Values Read(const DesignRecord& d) {
  Values v;
  // The two members of a pair sit at indices 1 and 2; element 0 is left out.
  for (int m = 1; m <= 2; ++m) {
    const std::string at = "[" + std::to_string(m) + "]";
    for (auto [name, pair] : std::map<std::string, const std::array<double, 3>*>{
             {"PitchDiameter", &d.spur.PitchDiameter},     {"MajorDiameter", &d.spur.MajorDiameter},
             {"MinorDiameter", &d.spur.MinorDiameter},     {"BaseDiameter", &d.spur.BaseDiameter},
             {"Addendum", &d.spur.Addendum},               {"Dedendum", &d.spur.Dedendum},
             {"ToothThickness", &d.spur.ToothThickness},   {"FaceWidth", &d.spur.FaceWidth},
             {"ToppingAdjustment", &d.spur.ToppingAdjustment},
             {"BevelPitchDiameter", &d.bevel.BevelPitchDiameter},
             {"BevelOutsideDiameter", &d.bevel.BevelOutsideDiameter},
             {"BevelFaceWidth", &d.bevel.BevelFaceWidth}, {"MountingDistance", &d.bevel.MountingDistance},
             {"CrowntoBack", &d.bevel.CrowntoBack},        {"SplineHubDiameter", &d.mountingSlots.Spline.hubDiameter},
             {"SplineHubProjection", &d.mountingSlots.Spline.hubProjection},
             {"SpurGearHubProjection", &d.mountingSlots.SpurGear.hubProjection},
             {"HubDiameter", &d.mounting.HubDiameter}})
      v.lengths[name + at] = (*pair)[m];
    v.others["NumberOfTeeth" + at] = d.spur.NumberOfTeeth[m];
    v.others["BevelNumberOfTeeth" + at] = d.bevel.BevelNumberOfTeeth[m];
    v.others["BevelPitchAngle" + at] = d.bevel.BevelPitchAngle[m];
  }
  v.lengths["CircularPitch"] = d.spur.CircularPitch;
  v.lengths["CenterDistance"] = d.spur.CenterDistance;
  v.lengths["InternalOD"] = d.spur.InternalOD;
  v.lengths["SplinePitchDiameter"] = d.spline.SplinePitchDiameter;
  v.lengths["SplineMajorDiaExtMax"] = d.spline.SplineMajorDiaExtMax;
  v.lengths["SplineMinorDiaIntMin"] = d.spline.SplineMinorDiaIntMin;
  v.lengths["SplineOD"] = d.spline.SplineOD;
  v.lengths["SplineLengthExt"] = d.spline.SplineLengthExt;
  v.lengths["SplineBore"] = d.mountingSlots.Spline.bore;
  v.lengths["SpurPinionBore"] = d.mountingSlots.SpurPinion.bore;
  v.lengths["BoreDiameter"] = d.mounting.BoreDiameter;
  v.lengths["WormPitchDiameter"] = d.worm.WormPitchDiameter;
  v.lengths["WormCenterDistance"] = d.worm.WormCenterDistance;
  v.lengths["WormLength"] = d.worm.WormLength;
  v.lengths["PulleyOD"] = d.vBelt.PulleyOD;
  v.others["PressureAngle"] = d.spur.PressureAngle;
  v.others["HelixAngle"] = d.spur.HelixAngle;
  v.others["GearType"] = d.spur.GearType;
  v.others["Internal"] = d.spur.Internal;
  v.others["SplinePressureAngle"] = d.spline.SplinePressureAngle;
  v.others["intSplineTeeth"] = d.spline.intSplineTeeth;
  return v;
}

// Every length is the first times factor within tolerance (in the second's
// unit); a value the spline leaves undefined stays undefined.
void ExpectScaled(const Values& from, const Values& to, double factor, double tolerance, const std::string& step) {
  // Walks the names of the first snapshot; at() throws if the second lacks one, so a missing
  // quantity cannot pass unnoticed.
  for (const auto& [name, value] : from.lengths) {
    const double got = to.lengths.at(name);
    // NaN compares unequal to everything, so EXPECT_NEAR would fail even when both sides are
    // undefined. It needs its own check and must skip the comparison below.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(got)) << step << ": " << name;
      continue;
    }
    // The relative part absorbs floating-point error on large values when the tolerance is 0. A
    // length of 10 in taken to millimetres is expected at 254 and gains 2.54e-7 of slack.
    EXPECT_NEAR(got, value * factor, tolerance + 1e-9 * std::abs(value * factor)) << step << ": " << name;
  }
  // No display rounding is allowed here, only relative floating-point error. A value of 0, such as
  // an unset flag, has to stay exactly 0.
  for (const auto& [name, value] : from.others)
    EXPECT_NEAR(to.others.at(name), value, 1e-9 * std::abs(value)) << step << ": " << name;
}

class UnitsMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    AttachUnitsMenu(program());
  }
  Values Now() { return Read(design()); }
  // Gives the two sides different sizes, and one projection a negative sign, so that swapped sides
  // or a lost sign show up in the comparison.
  static void Mount(MountingSlots& s) {
    s.Spline.bore = 1;
    s.Spline.hubDiameter = {0, 2, 2.5};
    s.Spline.hubProjection = {0, 0.75, -0.25};
    s.SpurPinion.bore = 0.625;
    s.SpurGear.hubProjection = {0, 0.5, 1.125};
  }
};

struct DesignCase {
  const char* name;
  // Brings the open design into the state to test, either by writing the record or by acting on
  // the controls as a user would.
  std::function<void(DesignRecord&, MainWindowControls&)> make;
};

TEST_F(UnitsMenuTest, EveryLengthComesBackWithinTheShownDecimalsAndNothingElseMoves) {
  // The cases run in this order on one window and one design, so each begins with what the earlier
  // ones left behind.
  const std::vector<DesignCase> designs = {
      {"spur", [](DesignRecord&, MainWindowControls&) {}},
      {"helical", [](DesignRecord&, MainWindowControls& w) { testing::Choose(w.cmbGearType, "Helical R.H."); }},
      {"internal", [](DesignRecord&, MainWindowControls& w) { w.chkInternal.SetValue(forms::kChecked); }},
      {"rack",
       [](DesignRecord&, MainWindowControls& w) {
         w.cmdGearActive.UserClicks();
         testing::Enter(w.txtGearNumberofTeeth, "999");
       }},
      {"bevel", [](DesignRecord&, MainWindowControls& w) { w.SSTab1.UserSelectsTab(kBevelPage); }},
      {"spline", [](DesignRecord&, MainWindowControls& w) { w.SSTab1.UserSelectsTab(kSplinePage); }},
      {"mounting", [](DesignRecord& d, MainWindowControls&) { Mount(d.mountingSlots); }},
      // The page formulas work on the spur set the mounting page was opened from.
      {"spur under the mounting page",
       [](DesignRecord&, MainWindowControls& w) {
         w.SSTab1.UserSelectsTab(kSpurPage);
         w.SSTab1.UserSelectsTab(kMountingPage);
       }},
  };
  // Display rounding: the fields show four decimals of the unit passed through.
  struct Trip {
    int16_t there;
    // Units per inch of the unit switched to.
    double factor;
    double rounding;  // in inches
  };
  // Half of the fourth decimal is 0.5e-4 of the unit in use. In feet that is 0.5e-4 x 12 = 0.0006
  // in, so the trip through feet is allowed twelve times the error of an inch field.
  const std::vector<Trip> trips = {{kMillimetreItem, kMillimetresPerInch, 0.5e-4},
                                   {kFootItem, 1.0 / 12, 0.5e-4 * 12}};
  for (const DesignCase& d : designs) {
    for (const Trip& trip : trips) {
      d.make(design(), window());
      // Taken after make, which runs again before the second trip, so the comparison starts from
      // the values the design holds at that moment.
      const Values inches = Now();
      window().mnuUnit(trip.there).FireClick();
      EXPECT_TRUE(window().mnuUnit(trip.there).Checked.Get()) << d.name;
      EXPECT_FALSE(window().mnuUnit(kInchItem).Checked.Get()) << d.name;
      // The rounding is kept in inches and the comparison is in the new unit, so it is scaled too:
      // 0.5e-4 in becomes 0.00127 mm.
      ExpectScaled(inches, Now(), trip.factor, trip.rounding * trip.factor, std::string(d.name) + " there");
      window().mnuUnit(kInchItem).FireClick();
      EXPECT_EQ(design().units.strUnit, "in");
      EXPECT_EQ(Stored("RV Units"), " 3");
      // Compared with the first inch snapshot rather than with the converted values, so errors
      // from both changes have to fit in one rounding.
      ExpectScaled(inches, Now(), 1, trip.rounding, std::string(d.name) + " and back");
    }
  }
}

// A special chain's sprocket is the same sprocket in millimetres: the chain
// the designer typed, and the pitch circle through its roller centres,
// p / sin(180 deg / N), on the page and in the record Create builds from.
TEST_F(UnitsMenuTest, ASpecialChainKeepsItsLengthsInTheNewUnit) {
  MainWindowControls& w = window();
  w.SSTab1.UserSelectsTab(kSprocketPage);
  Choose(w.cmbChainNumber, "Special geometry (ASA)");
  testing::Enter(w.txtSprocket(0), "0.6");
  testing::Enter(w.txtSprocket(2), "0.35");
  testing::Enter(w.txtSprocket(3), "0.3");
  testing::Enter(w.txtSprocketNumberofTeeth, "15");

  w.mnuUnit(kMillimetreItem).FireClick();

  // A reference into the live record, so the checks see the lengths after the change: 0.6, 0.35
  // and 0.3 in times 25.4.
  const ChainData& chain = design().chain;
  EXPECT_NEAR(chain.ChainPitch, 15.24, 1e-9);
  EXPECT_NEAR(chain.RollerDiameter, 8.89, 1e-9);
  EXPECT_NEAR(chain.SprocketToothWidth[chain.StrandWidthClass], 7.62, 1e-9);
  EXPECT_EQ(w.txtSprocket(0).Text(), "15.2400mm");
  EXPECT_EQ(w.txtSprocket(2).Text(), "8.8900mm");
  EXPECT_EQ(w.txtSprocket(3).Text(), "7.6200mm");
  // With 15 teeth the angle is 12 degrees, giving 15.24 / 0.20791, about 73.30 mm.
  const double pitchCircle = 15.24 / std::sin(std::numbers::pi / 15);
  EXPECT_NEAR(chain.SprocketPitchDiameter, pitchCircle, 1e-9);
  EXPECT_EQ(w.txtPitchDiameter(2).Text(), FormatNumber(pitchCircle, "##0.0000") + "mm");
}

// A unit change is no new belt: the flange the designer chose and the widths
// typed stay, each the same length in the new unit.
TEST_F(UnitsMenuTest, ATimingPulleyKeepsItsFlangeAndTypedWidths) {
  MainWindowControls& w = window();
  w.SSTab1.UserSelectsTab(kTimingBeltPage);
  Choose(w.cmbFlange, w.cmbFlange.List(0));
  testing::Enter(w.txtGearBelt(1), "0.05");
  testing::Enter(w.txtGearBelt(5), "0.75");
  testing::Enter(w.txtGearBelt(4), "0.5");
  // A copy, not a reference: the record is converted in place by the click below, and the inch
  // values are still needed afterwards.
  const GearBeltPulley inches = design().gearBelt;

  w.mnuUnit(kMillimetreItem).FireClick();

  const GearBeltPulley& mm = design().gearBelt;
  EXPECT_EQ(mm.FlangeType, inches.FlangeType);
  EXPECT_EQ(w.cmbFlange.ListIndex(), 0);
  EXPECT_NEAR(mm.GearBeltFlangeThickness, 0.05 * kMillimetresPerInch, 1e-9);
  EXPECT_NEAR(mm.GearBeltPulleyWidth, 0.75 * kMillimetresPerInch, 1e-9);
  EXPECT_NEAR(mm.GearBeltToothWidth, 0.5 * kMillimetresPerInch, 1e-9);
  // The pitch diameter was not typed, and it is allowed a wider margin than the typed widths
  // above.
  EXPECT_NEAR(mm.GearBeltPitchDiameter, inches.GearBeltPitchDiameter * kMillimetresPerInch, 1e-4);
  EXPECT_EQ(w.txtGearBelt(1).Text(), "1.2700mm");
  EXPECT_EQ(w.txtGearBelt(5).Text(), "19.0500mm");
  EXPECT_EQ(w.txtGearBelt(4).Text(), "12.7000mm");
}

// A straight bevel set put into feet by way of millimetres holds the
// addendum modifications its system gives in feet, a - 1/P inches times the
// foot's units per inch, with the gear's addendum 0.54/P + 0.46/(P (N2/N1)^2)
// and the pinion's the rest of 2/P: the doubles Open works out again from
// the saved design, not millimetres divided by 304.8.
TEST_F(UnitsMenuTest, ABevelSetInFeetHoldsItsSystemsModifications) {
  window().SSTab1.UserSelectsTab(kBevelPage);
  const BevelDesign& b = design().bevel;
  // The formulas below hold for a straight set only, so the test stops here if the page opened
  // with a spiral one.
  ASSERT_FALSE(b.BevelSpiral);
  window().mnuUnit(kMillimetreItem).FireClick();
  window().mnuUnit(kFootItem).FireClick();
  // The pitch stays per inch whatever the unit, which is why the results below are inches until
  // multiplied by 1/12.
  const double P = b.BevelDiametralPitch;
  // The cast keeps the ratio from being an integer division.
  const double ratio = static_cast<double>(b.BevelNumberOfTeeth[2]) / b.BevelNumberOfTeeth[1];
  const double gear = 0.54 / P + 0.46 / (P * ratio * ratio);
  const double pinion = 2 / P - gear;
  // Compared for equality, without a tolerance, so the operations must be written in this form;
  // dividing by 12 can differ in the last bit. For P = 8 and a ratio of 2 the gear's addendum is
  // 0.081875 in and its modification -0.043125 in, the pinion's +0.043125 in.
  EXPECT_EQ(b.BevelAddendumModification[2], (gear - 1 / P) * (1.0 / 12));
  EXPECT_EQ(b.BevelAddendumModification[1], (pinion - 1 / P) * (1.0 / 12));
}

// The field is given its text with the unit suffix, and the change has to convert the number and
// replace the suffix.
TEST_F(UnitsMenuTest, ABoreFieldShowingOneInchShows25Point4Millimetres) {
  window().SSTab1.UserSelectsTab(kMountingPage);
  window().txtBore(2).SetText("1.0000in");
  window().mnuUnit(kMillimetreItem).FireClick();
  EXPECT_EQ(window().txtBore(2).Text(), "25.4000mm");
  EXPECT_EQ(Stored("RV Units"), " 0");
}

TEST_F(UnitsMenuTest, AFailureOnTheWayLeavesTheUnitTheDesignAndTheFieldsAsTheyWere) {
  Mount(design().mountingSlots);
  // A non-standard pitch of zero: recomputing the pitch values divides by it.
  design().spur.PitchOption = 2;
  design().spur.NormalDiametralPitch = 0;
  design().spur.DiametralPitch = 0;
  // Taken after the zero pitches are in place, since that spoiled state is what has to be
  // restored.
  const Values before = Now();
  std::vector<std::string> texts;
  for (forms::Control* c : window().Controls()) texts.push_back(c->Text());

  // Calls the handler directly, so the exception comes straight to the test.
  EXPECT_THROW(mnuUnit_Click(program(), kMillimetreItem), RuntimeError);

  EXPECT_EQ(design().units.strUnit, "in");
  EXPECT_EQ(Stored("RV Units"), " 3");
  EXPECT_TRUE(window().mnuUnit(kInchItem).Checked.Get());
  // Factor 1 and tolerance 0 leave only the relative 1e-9, so a half-converted length would fail.
  ExpectScaled(before, Now(), 1, 0, "after the failure");
  std::vector<std::string> after;
  for (forms::Control* c : window().Controls()) after.push_back(c->Text());
  EXPECT_EQ(after, texts);
  // The loaded flag has to be set after a failed change as well.
  EXPECT_TRUE(program().mainState.blnFormLoaded);
}

}  // namespace
}  // namespace rovindel
