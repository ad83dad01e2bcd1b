// An edit in an information window or the addendum modification window is
// worked out as the page works the design out: Create in the window, the
// saved design opened in a fresh program and `rovindel build` of it make
// one part, and the set is the one the page gives for the same values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "built_by_batch.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "desk.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "ui/dialogs/add_mod_coef_window.h"

namespace rovindel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInchSession = " 3";
constexpr const char* kMillimetreSession = " 0";

fs::path Example(const std::string& name) { return fs::path(ROVINDEL_EXAMPLES) / name; }

double CubicMillimetres(const PartOutline& part) { return part.solid.volume * 1e9; }

// Two property values are one where their texts are, or where both are the
// same number to the last digits a file written to fifteen of them keeps.
bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  double x = 0, y = 0;
  const auto [endA, errA] = std::from_chars(a.data(), a.data() + a.size(), x);
  const auto [endB, errB] = std::from_chars(b.data(), b.data() + b.size(), y);
  if (errA != std::errc{} || errB != std::errc{}) return false;
  return std::string(endA, a.data() + a.size()) == std::string(endB, b.data() + b.size()) &&
         std::abs(x - y) <= 1e-13 * std::abs(x);
}

void ExpectSameBuild(const PartOutline& want, const PartOutline& got) {
  EXPECT_EQ(got.features, want.features);
  EXPECT_EQ(got.properties.size(), want.properties.size());
  for (const auto& [name, value] : want.properties) {
    const auto other = got.properties.find(name);
    EXPECT_TRUE(other != got.properties.end() && SameValue(value, other->second))
        << name << ": " << value << " became " << (other == got.properties.end() ? "nothing" : other->second);
  }
  EXPECT_EQ(got.solid.solids, 1);
  EXPECT_NEAR(got.solid.volume, want.solid.volume, 1e-6 * want.solid.volume);
  for (auto axis : {&cad::Vec3::x, &cad::Vec3::y, &cad::Vec3::z})
    EXPECT_NEAR(got.solid.boxMax.*axis - got.solid.boxMin.*axis, want.solid.boxMax.*axis - want.solid.boxMin.*axis,
                1e-6);
}

// The part the window builds; the same part from the saved design opened
// in a fresh program and from `rovindel build` of it.
PartOutline ExpectOnePartOnEveryPath(Desk& d, const char* unit) {
  const TempDir folder;
  const fs::path file = folder / "design.rvd";
  const PartOutline window = OutlineOf(d.Build());
  d.Save(file);
  {
    SCOPED_TRACE("opened in a fresh program");
    Desk e(unit);
    e.Open(file);
    ExpectSameBuild(window, OutlineOf(e.Build()));
  }
  SCOPED_TRACE("rovindel build");
  const fs::path settings = folder / "settings.ini";
  std::ofstream(settings) << "[Rovindel]\n\"RV Units\"=\"" << unit << "\"\n";
  ExpectSameBuild(window, BatchOutline(file, folder / "out", settings));
  return window;
}

// The transverse contact ratio from the set's circles alone: the length of
// contact on the line of action, whose angle the base circles and the
// centre distance fix, over the base pitch pi Db / N.
double ContactRatioOfCircles(const SpurDesign& s) {
  const double rb1 = s.BaseDiameter[1] / 2, rb2 = s.BaseDiameter[2] / 2;
  const double ro1 = s.MajorDiameter[1] / 2, ro2 = s.MajorDiameter[2] / 2;
  const double phiw = std::acos((rb1 + rb2) / s.CenterDistance);
  const double contact = std::sqrt(ro1 * ro1 - rb1 * rb1) + std::sqrt(ro2 * ro2 - rb2 * rb2) -
                         s.CenterDistance * std::sin(phiw);
  return contact / (kPi * s.BaseDiameter[2] / s.NumberOfTeeth[2]);
}

// The helical example (15 and 45 teeth, normal diametral pitch 8) set to a
// centre distance of 4.2 in: the helix is arccos(30 / (4.2 x 8)), and the
// set at that helix is the one the helix box gives. The window once kept
// the old circular pitch: Create built 634,915.5 mm3 with a contact ratio
// of 1.455, the saved file 634,217.8 mm3 and 1.383.
TEST(InformationWindowDesign, AHelicalCentreDistanceIsTheSetAtTheHelixItSolves) {
  Desk d(kInchSession);
  d.Open(Example("helical_gear.rvd"));
  d.SpurGroup(17, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "4.2"); });
  const SpurDesign& s = d.spur();
  EXPECT_NEAR(s.HelixAngle, std::acos(30 / (4.2 * 8)) / kRadiansPerDegree, 1e-10);
  EXPECT_NEAR(s.CircularPitch, kPi * s.PitchDiameter[2] / s.NumberOfTeeth[2], 1e-5);
  EXPECT_NEAR(s.SpurContactRatio, ContactRatioOfCircles(s), 1e-3);
  EXPECT_NEAR(s.SpurContactRatio, 1.383, 0.0005);

  Desk page(kInchSession);
  page.Open(Example("helical_gear.rvd"));
  Enter(page.w().txtHelicalAngle, "26.7655005767543");
  EXPECT_NEAR(page.spur().CircularPitch, s.CircularPitch, 1e-12);
  EXPECT_NEAR(page.spur().SpurContactRatio, s.SpurContactRatio, 1e-12);
  EXPECT_NEAR(page.spur().ToothThickness[2], s.ToothThickness[2], 1e-12);

  // The saved file's part, now built from the exact circular pitch.
  EXPECT_NEAR(CubicMillimetres(ExpectOnePartOnEveryPath(d, kInchSession)), 634217.8, 0.2);
}

// The operating centre distance of an external pair from its modifications
// x (lengths) and backlash 0: inv(phi_w) = inv(phi) + 2 tan(phi) (x1 + x2) P
// / (N1 + N2), C = (N1 + N2) / 2P cos(phi) / cos(phi_w).
double OperatingCentreDistance(const SpurDesign& s) {
  const double phi = s.PressureAngle * kRadiansPerDegree, P = s.DiametralPitch;
  const double teeth = s.NumberOfTeeth[1] + s.NumberOfTeeth[2];
  const double inv = std::tan(phi) - phi +
                     2 * std::tan(phi) * (s.AddendumModification[1] + s.AddendumModification[2]) * P / teeth;
  double phiw = phi;
  for (int step = 0; step < 60; ++step) phiw -= (std::tan(phiw) - phiw - inv) / (std::tan(phiw) * std::tan(phiw));
  return teeth / (2 * P) * std::cos(phi) / std::cos(phiw);
}

// A set of 18 and 28 teeth at 10 diametral pitch drawn on the page, its
// pinion enlarged to a centre distance of 2.35 in: the pinion's addendum is
// the standard 1 / P and the modification found, which meets the centre
// distance. The standard addendum was 0 in a design made on the page, so
// the pinion built was its modification alone (46,604.7 mm3, contact ratio
// 0.81); reopened it was 56,538.0 mm3 and 1.445.
TEST(InformationWindowDesign, AnEnlargedPinionsCentreDistanceKeepsItsStandardAddendum) {
  Desk d(kInchSession);
  Choose(d.w().cmbGearDP, "10.0 Diametral Pitch");
  ASSERT_EQ(d.spur().NumberOfTeeth[1], 18);
  ASSERT_EQ(d.spur().NumberOfTeeth[2], 28);
  EXPECT_NEAR(d.spur().StandardAddendum, 0.1, 1e-12);
  Tick(d.w().chkEnlargedPinion);
  d.SpurGroup(17, [](MoreSpurInformationControls& info) { Enter(info.txtMoreInfo(0), "2.35"); });
  const SpurDesign& s = d.spur();
  ASSERT_GT(s.AddendumModification[1], 0);
  EXPECT_EQ(s.AddendumModification[2], 0);
  EXPECT_NEAR(OperatingCentreDistance(s), 2.35, 1e-6);
  EXPECT_NEAR(s.Addendum[1], 0.1 + s.AddendumModification[1], 1e-12);
  EXPECT_NEAR(s.Addendum[2], 0.1, 1e-12);
  EXPECT_NEAR(s.SpurContactRatio, ContactRatioOfCircles(s), 1e-3);
  EXPECT_NEAR(s.SpurContactRatio, 1.445, 0.0005);

  d.w().cmdGearActive.UserClicks();
  ASSERT_TRUE(d.design().active.blnPinionActive);
  EXPECT_NEAR(CubicMillimetres(ExpectOnePartOnEveryPath(d, kInchSession)), 56538.0, 0.1);
}

// The addendum modification window on a design made on the page, in
// millimetres: each member's addendum is the module and its modification,
// where it was the modification alone (0.80 mm) and Create refused.
TEST(InformationWindowDesign, TheModificationWindowMovesAddendaFromTheStandardOnes) {
  Desk d(kMillimetreSession);
  const double module = kMillimetresPerInch / d.spur().NormalDiametralPitch;
  d.services().modal().OnModal("frmAddModCoef", [&d](forms::Form&) {
    Enter(d.p().addModCoef.txtSumAddModCoef, "0.5");
    Enter(d.p().addModCoef.txtVariation, "0");
    d.p().addModCoef.cmdOK.UserClicks();
  });
  CheckMetricToothProportions(d.p());
  const SpurDesign& s = d.spur();
  ASSERT_GT(s.AddendumModification[1], 0);
  for (int member : {1, 2}) {
    EXPECT_NEAR(s.Addendum[member], module + s.AddendumModification[member], 1e-12) << member;
    EXPECT_NEAR(s.AddendumModification[member], module * s.AddendumModificationCoef[member], 1e-12) << member;
  }
  ExpectOnePartOnEveryPath(d, kMillimetreSession);
}

}  // namespace
}  // namespace rovindel::testing

namespace rovindel::testing {
namespace {

// With the addendum modification by hand, a coefficient typed in the bevel
// information window stands when the set is made spiral: the pinion's
// addendum is UPI / P (1 + x) at 5 diametral pitch, where the spiral
// system's proportions once replaced it without a word.
TEST(InformationWindowDesign, ATypedBevelCoefficientStandsWhenTheSetIsMadeSpiral) {
  Desk d(kInchSession);
  d.Open(Example("straight_bevel_gear.rvd"));
  d.Options([&d] { Tick(d.o().chkBevelModification); }, Close::kOk);
  d.services().modal().OnModal("frmMoreBevelInformation", [&d](forms::Form&) {
    Enter(d.p().moreBevelInfo.txtMoreInfo(0), "-0.2");
    Enter(d.p().moreBevelInfo.txtMoreInfo(1), "0.2");
    d.p().moreBevelInfo.cmdOK(0).UserClicks();
  });
  d.w().cmdBevel(5).UserClicks();
  const BevelDesign& b = d.design().bevel;
  ASSERT_NEAR(b.BevelAddendumModificationCoef[1], 0.2, 1e-12);
  d.w().chkSpiral.UserClicks();
  ASSERT_TRUE(b.BevelSpiral);
  EXPECT_NEAR(b.BevelAddendumModificationCoef[1], 0.2, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModificationCoef[2], -0.2, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[1], 0.2 * 1.2, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[2], 0.2 * 0.8, 1e-12);
  ExpectOnePartOnEveryPath(d, kInchSession);
}

}  // namespace
}  // namespace rovindel::testing

namespace rovindel::testing {
namespace {

// An internal spline made from the external metric example: its clearance
// is worked out against the external tooth of the length the design has,
// which its file now keeps. Reopened it was worked out against the length a
// fresh page starts with: 0.002182 in in the window, 0.002235 in reopened.
TEST(InformationWindowDesign, AnInternalSplineReopensWithTheClearanceTheWindowShows) {
  Desk d(kInchSession);
  d.Open(Example("metric_spline.rvd"));
  d.w().optSplineInternal(2).UserClicks();
  const SplineData& s = d.design().spline;
  ASSERT_EQ(s.SplineMembers, 2);
  EXPECT_NEAR(s.SplineLengthExt, 20 / kMillimetresPerInch, 1e-12);
  EXPECT_NEAR(s.SplineToothClearance, 0.002182, 0.0000005);
  EXPECT_DOUBLE_EQ(s.SplineToothClearance, s.SplineModelSpaceWidth - s.SplineModelToothThickness);
  const PartOutline window = ExpectOnePartOnEveryPath(d, kInchSession);
  EXPECT_NEAR(ParseDecimal(window.properties.at("Actual Tooth Clearance")), 0.002182, 0.0000005);
}

}  // namespace
}  // namespace rovindel::testing
