// A box the designer clicks into and leaves without typing changes nothing,
// though it shows the value to the page's digits only; a box commits the
// number typed, whole and in the unit typed, also when the unit changes
// before it is left; and a pitch chosen from a list is the pitch the set is
// worked at, not its box's rounding.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "desk.h"
#include "core/number_entry.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInches = " 3";
constexpr const char* kMillimetres = " 0";
constexpr int kMillimetreItem = 0;
constexpr int kInchItem = 3;

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

// Into the box and out again, the focus going to the page's tabs.
void ClickInAndOut(Desk& d, forms::Control& box) {
  box.UserMovesFocusHere();
  d.w().SSTab1.UserMovesFocusHere();
}

// The file saved, but for its first line, the part's identifier.
std::string Saved(Desk& d, const fs::path& file) {
  d.Save(file);
  std::string text = FileText(file);
  return text.erase(0, text.find("\r\n"));
}

// A box of the page `page` shows for an example, in a session's unit, and
// a number typed into it with more digits than it shows, or in the other
// unit: the value it is, and where the design keeps it.
struct TypedCase {
  const char* example;
  const char* unit;
  int page;  // the part page; the mounting page is reached from it
  bool mounting;
  std::function<forms::Control&(MainWindowControls&)> box;
  const char* typed;
  double value;
  std::function<double(const DesignRecord&)> kept;
};

std::vector<TypedCase> TypedCases() {
  using W = MainWindowControls&;
  using D = const DesignRecord&;
  const auto bore = [](int i) { return [i](W w) -> forms::Control& { return w.txtBore(i); }; };
  std::vector<TypedCase> cases;
  // The British key of a 17 mm shaft is the 5 mm one; 17.0002 mm, its box's
  // four decimals of an inch read back, takes the 6 mm key. 38 and 44 mm
  // are bounds of the table alike.
  const std::pair<const char*, double> bounds[] = {{"17mm", 17.0}, {"38mm", 38.0}, {"44mm", 44.0}};
  for (const auto& [typed, mm] : bounds)
    cases.push_back({"spur_gear.rvd", kInches, kSpurPage, true, bore(2), typed, mm / 25.4,
                     [](D d) { return d.mountingSlots.SpurGear.bore; }});
  cases.push_back({"worm_set.rvd", kInches, kWormPage, true, bore(1), "17mm", 17 / 25.4,
                   [](D d) { return d.mountingSlots.Worm.bore; }});
  cases.push_back({"worm_set.rvd", kInches, kWormPage, true, bore(2), "17mm", 17 / 25.4,
                   [](D d) { return d.mountingSlots.WormGear.bore; }});
  cases.push_back({"v_belt_pulley.rvd", kMillimetres, kVBeltPage, true, bore(2), "1.123456789in", 1.123456789 * 25.4,
                   [](D d) { return d.mountingSlots.BeltPulley.bore; }});
  cases.push_back({"timing_pulley.rvd", kMillimetres, kTimingBeltPage, true, bore(2), "0.523456789in",
                   0.523456789 * 25.4, [](D d) { return d.mountingSlots.GearBelt.bore; }});
  cases.push_back({"helical_gear.rvd", kInches, kSpurPage, false,
                   [](W w) -> forms::Control& { return w.txtHelicalAngle; }, "15.123456789", 15.123456789,
                   [](D d) { return d.spur.HelixAngle; }});
  cases.push_back({"spiral_bevel_pinion.rvd", kInches, kBevelPage, false,
                   [](W w) -> forms::Control& { return w.txtSpiral; }, "33.123456789", 33.123456789,
                   [](D d) { return d.bevel.SpiralAngle; }});
  cases.push_back({"straight_bevel_pinion.rvd", kInches, kBevelPage, false,
                   [](W w) -> forms::Control& { return w.dwgWeb; }, "6.3512345mm", 6.3512345 / 25.4,
                   [](D d) { return d.bevel.Web; }});
  for (int m : {1, 2})
    cases.push_back({"straight_bevel_pinion.rvd", kInches, kBevelPage, false,
                     [m](W w) -> forms::Control& { return w.dwgMountingDistance(m); }, "3.123456789", 3.123456789,
                     [m](D d) { return d.bevel.MountingDistance[m]; }});
  for (const char* example : {"v_belt_pulley.rvd", "poly_v_pulley.rvd"})
    cases.push_back({example, kInches, kVBeltPage, false,
                     [](W w) -> forms::Control& { return w.txtPulleyPitch; }, "152.4123mm", 152.4123 / 25.4,
                     [](D d) { return d.vBelt.PulleyPitchDiameter; }});
  // Nothing is typed into the sprocket picture's grey hub boxes: a click in
  // and out switches on no hub.
  cases.push_back({"ansi_sprocket.rvd", kMillimetres, kSprocketPage, false,
                   [](W w) -> forms::Control& { return w.dwgSprocketHubDiameter; }, nullptr, 0, nullptr});
  cases.push_back({"ansi_sprocket.rvd", kMillimetres, kSprocketPage, false,
                   [](W w) -> forms::Control& { return w.dwgSprocketHubProjection; }, nullptr, 0, nullptr});
  return cases;
}

// Each box clicked into and left, and Enter pressed in it, with nothing
// typed, leaves the design as it was: its saved file is the same. Typed
// into, Enter, then left for another page, it holds the number typed.
TEST(UnchangedBox, ABoxKeepsTheDesignUntilTypedAndThenTheNumberTyped) {
  const TempDir folder;
  int n = 0;
  for (const TypedCase& c : TypedCases()) {
    SCOPED_TRACE(std::string(c.example) + " " + (c.typed != nullptr ? c.typed : ""));
    Desk d(c.unit);
    d.Open(Example(c.example));
    // The boxes on the parts' pictures show with the pictures.
    Tick(d.w().chkShowPicture);
    d.Page(c.page);
    if (c.mounting) d.Page(kMountingPage);
    forms::Control& box = c.box(d.w());
    ASSERT_TRUE(box.CanTakeFocus()) << box.FullName();
    const std::string before = Saved(d, folder / (std::to_string(++n) + ".rvd"));
    ClickInAndOut(d, box);
    box.UserMovesFocusHere();
    box.UserPressesKey(forms::kKeyReturn);
    d.w().SSTab1.UserMovesFocusHere();
    EXPECT_EQ(Saved(d, folder / (std::to_string(++n) + ".rvd")), before) << box.FullName();
    if (!c.kept) continue;
    if (c.mounting) Choose(d.w().cmbKeySeat, "British standard (metric) keyway");
    Enter(box, c.typed);
    d.w().SSTab1.UserMovesFocusHere();
    d.Page(c.mounting ? c.page : kMountingPage);
    // The angles are worked out again through the set, to their last bits.
    EXPECT_NEAR(c.kept(d.design()), c.value, 1e-12 * c.value) << box.FullName();
  }
}

// A number typed and not committed before the unit changes is a length in
// the unit it was typed in.
TEST(UnchangedBox, ANumberTypedBeforeAChangeOfUnitIsInTheUnitTyped) {
  struct Case {
    const char* example;
    const char* unit;
    int page;
    bool mounting;
    std::function<forms::Control&(MainWindowControls&)> box;
    const char* typed;
    int newUnit;
    double value;
    std::function<double(const DesignRecord&)> kept;
  };
  using W = MainWindowControls&;
  using D = const DesignRecord&;
  const Case cases[] = {
      {"v_belt_pulley.rvd", kMillimetres, kVBeltPage, false,
       [](W w) -> forms::Control& { return w.txtPulleyPitch; }, "200", kInchItem, 200 / 25.4,
       [](D d) { return d.vBelt.PulleyPitchDiameter; }},
      {"spur_gear.rvd", kMillimetres, kSpurPage, true, [](W w) -> forms::Control& { return w.txtBore(2); }, "0.5",
       kInchItem, 0.5 / 25.4, [](D d) { return d.mountingSlots.SpurGear.bore; }},
      {"spur_gear.rvd", kInches, kSpurPage, true, [](W w) -> forms::Control& { return w.txtHubDiameter; }, "2",
       kMillimetreItem, 50.8, [](D d) { return d.mountingSlots.SpurGear.hubDiameter[1]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.typed);
    Desk d(c.unit);
    d.Open(Example(c.example));
    d.Page(c.page);
    if (c.mounting) {
      d.Page(kMountingPage);
      Tick(d.w().chkHub(1));
    }
    c.box(d.w()).UserTypes(c.typed);
    d.Units(c.newUnit);
    EXPECT_NEAR(c.kept(d.design()), c.value, 1e-12 * c.value);
    d.w().SSTab1.UserMovesFocusHere();
    EXPECT_NEAR(c.kept(d.design()), c.value, 1e-12 * c.value);
  }
}

// The bevel member switch shows the other member's mounting distance and
// hub on the pages and keeps both members' as the design holds them:
// switched there and back, the design saves as it did.
TEST(UnchangedBox, TheBevelMemberSwitchKeepsBothMembersMounting) {
  const TempDir folder;
  Desk d(kInches);
  d.Open(Example("straight_bevel_pinion.rvd"));
  Enter(d.w().dwgBevelPinionHubProjection(1), "0.123456789");
  Enter(d.w().dwgBevelGearHubProjection(1), "0.223456789");
  d.w().SSTab1.UserMovesFocusHere();
  const DesignRecord before = d.design();
  const std::string file = Saved(d, folder / "before.rvd");
  for (int click = 0; click < 2; ++click) {
    d.w().cmdBevelGearActive.UserClicks();
    for (int m : {1, 2}) {
      EXPECT_EQ(d.design().bevel.MountingDistance[m], before.bevel.MountingDistance[m]) << m;
      EXPECT_EQ(d.design().bevel.PitchApextoBack[m], before.bevel.PitchApextoBack[m]) << m;
    }
    EXPECT_EQ(d.design().mounting.BevelPinionHubProjection[1], 0.123456789);
    EXPECT_EQ(d.design().mounting.BevelGearHubProjection[1], 0.223456789);
  }
  EXPECT_EQ(Saved(d, folder / "after.rvd"), file);
}

// The bevel information window's tooth thicknesses, the gear's alone edited:
// the gear's backlash grows by what its tooth lost, the pinion's tooth and
// backlash stay the design's own, in every unit.
TEST(UnchangedBox, ABevelThicknessEditedLeavesTheOtherMembersAsItWas) {
  for (const char* unit : {" 0", " 2", " 3", " 4"}) {
    SCOPED_TRACE(unit);
    Desk d(unit);
    d.Open(Example("straight_bevel_pinion.rvd"));
    const BevelDesign before = d.design().bevel;
    // A hundredth thinner, typed to more digits than the box shows.
    const double thinner = ParseDecimal(PlainNumberText(before.BevelToothThickness[2] * 0.99));
    d.services().modal().OnModal("frmMoreBevelInformation", [&](forms::Form&) {
      MoreBevelInformationControls& f = d.p().moreBevelInfo;
      Enter(f.txtMoreInfo(0), PlainNumberText(thinner));
      f.cmdOK(0).UserClicks();
    });
    d.w().cmdBevel(12).UserClicks();
    const BevelDesign& b = d.design().bevel;
    EXPECT_EQ(b.BevelBacklash[1], before.BevelBacklash[1]);
    EXPECT_NEAR(b.BevelBacklash[2] - before.BevelBacklash[2], before.BevelToothThickness[2] - thinner,
                1e-9 * before.BevelToothThickness[2]);
    EXPECT_NEAR(b.BevelToothThickness[1], before.BevelToothThickness[1], 1e-12 * before.BevelToothThickness[1]);
  }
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
