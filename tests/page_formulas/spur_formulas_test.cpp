/*
 * Runs the spur formulas on a fresh test program and compares the design and the page's text boxes
 * with worked numbers, textbook relations or markers that must survive. Enter lays down the inputs
 * and Recompute runs the formulas in order, with StandardProportions supplying the tooth lengths
 * they need in between. Results collect in program->design.spur, which the formulas share, so a
 * test that calls one formula directly must first put there whatever it reads. Arrays per member
 * hold the pinion at 1 and the gear at 2, hence the leading 0 in the brace lists.
 */
#include "core/spur_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "page_formulas/units.h"
#include "platform/forms/control.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// Angles are kept in degrees in the design, while std::tan and std::cos take radians, so an angle
// is multiplied by k on its way in and divided by k on its way back.
constexpr double k = kRadiansPerDegree;
// The values are the indices SetUnitSystem takes, and an unscoped enum converts to them by itself.
// Reordering the names would select other units.
enum Unit { mm = 0, cm = 1, m = 2, in = 3, ft = 4 };

// The defaults are the worked set of 1.8 in and 2.8 in pitch diameters; a test overrides just the
// fields it is about. The pitch stays per inch in whatever unit the set is shown.
struct SetInputs {
  int16_t pinionTeeth = 18;
  int16_t gearTeeth = 28;
  double pitch = 10;  // diametral, 1/in
  double pressureAngle = 20;
  Unit unit = in;
};

// A spur set as the page leaves it after its inputs, before the formulas.
void Enter(Program& program, const SetInputs& in) {
  // The unit system has to be chosen first, because UnitsPerInch is read from it next: 1 for
  // inches, 25.4 for millimetres.
  SetUnitSystem(program, in.unit);
  const double upi = program.design.units.UnitsPerInch;
  SpurDesign& s = program.design.spur;
  s.NumberOfTeeth = {0, in.pinionTeeth, in.gearTeeth};
  // Without a helix the normal and the transverse plane coincide, so one pitch and one pressure
  // angle serve for both.
  s.DiametralPitch = s.NormalDiametralPitch = in.pitch;
  s.PressureAngle = s.NormalPressureAngle = in.pressureAngle;
  s.HelixAngle = 0;
  s.CosHelixAngle = 1;
  s.PitchOption = 0;
  // The circular pitch is a length and takes the unit, unlike the diametral pitch: pi / 10 is
  // 0.3142 in or 7.9796 mm.
  s.CircularPitch = kPi / in.pitch * upi;
  // The boxes show the active member, so the texts expected below are the gear's, such as 28 / 10
  // = 2.8000in.
  program.design.active.blnGearActive = true;
}

// Stands in for the tooth proportions: full-depth teeth (addendum 1/P,
// dedendum 1.25/P) of standard thickness, shifted by x and thinned by B.
void StandardProportions(Program& program) {
  const double upi = program.design.units.UnitsPerInch;
  SpurDesign& s = program.design.spur;
  for (int i : {1, 2}) {
    // The shift is added here and taken off the dedendum, so the whole depth stays 2.25/P. With P
    // = 10 and a shift of 0.02 in that is 0.12 + 0.105 = 0.225 in. Shift and backlash are already
    // in the design's unit and are not multiplied by upi.
    s.Addendum[i] = 1 / s.DiametralPitch * upi + s.AddendumModification[i];
    s.Dedendum[i] = 1.25 / s.DiametralPitch * upi - s.AddendumModification[i];
    s.ToothThickness[i] =
        kPi / 2 / s.DiametralPitch * upi + 2 * std::tan(s.PressureAngle * k) * s.AddendumModification[i] - s.Backlash[i];
  }
}

// The order in which the page runs the formulas after an input.
void Recompute(Program& program) {
  CalcPitchDiameters(program);
  StandardProportions(program);
  // The diameters are built on the pitch diameters and the tooth lengths, so both steps above must
  // have run: 1.8 + 2 x 0.12 = 2.04 in for a pinion shifted by 0.02.
  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  CalcMajorMinorDiameters(program);
  CalcToothThickness(program);
  // The tab decides whether the centre distance is worked out: on tab 1 CalcCenterDistance leaves
  // it as it stands.
  CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
}

TEST(SpurGearSet, WorkedSetInInches) {
  testing::TestProgram program;
  Enter(*program, {});
  Recompute(*program);
  const SpurDesign& s = program->design.spur;
  EXPECT_DOUBLE_EQ(s.PitchDiameter[1], 1.8);
  EXPECT_DOUBLE_EQ(s.PitchDiameter[2], 2.8);
  // Standard thicknesses mesh at the standard centre distance, (28 + 18) /
  // (2 x 10), with no extension, at the standard pressure angle.
  EXPECT_NEAR(s.CenterDistance, 2.3, 1e-12);
  EXPECT_NEAR(s.CenterDistanceExtension, 0, 1e-12);
  EXPECT_NEAR(s.OperatingPressureAngle, 20, 1e-9);
  // The reference values have five decimals, so 5e-6 accepts half a unit in the last one.
  EXPECT_NEAR(s.ApproachLength, 0.24178, 5e-6);
  EXPECT_NEAR(s.RecessLength, 0.22580, 5e-6);
  EXPECT_NEAR(s.SpurContactRatio, 1.58388, 5e-6);
  // The contact ratio is the path of contact counted in base pitches: 0.46758 / (0.31416 x cos 20)
  // = 1.5839.
  EXPECT_NEAR(s.SpurContactRatio, (s.ApproachLength + s.RecessLength) / (s.CircularPitch * std::cos(20 * k)), 1e-6);
  // The texts also pin down the format, four decimals followed at once by the unit.
  EXPECT_EQ(program->main.txtCenterDistance(0).Text(), "2.3000in");
  EXPECT_EQ(program->main.txtPitchDiameter(0).Text(), "2.8000in");
  EXPECT_EQ(program->main.txtBaseCircle.Text(), "2.6311in");  // 2.8 cos 20
  EXPECT_EQ(program->main.txtGearToothThickness.Text(), "0.1571in");  // p / 2
}

TEST(SpurGearSet, WorkedSetInMillimetresIsTheSameGeometryScaled) {
  testing::TestProgram inches, millimetres;
  Enter(*inches, {});
  // Changing the unit alone leaves 10 teeth per inch of diameter, so this is the same pair of
  // gears. Lengths must grow by 25.4, while the angle and the contact ratio must not move.
  Enter(*millimetres, {.unit = mm});
  Recompute(*inches);
  Recompute(*millimetres);
  const SpurDesign& a = inches->design.spur;
  const SpurDesign& b = millimetres->design.spur;
  for (int i : {1, 2}) {
    EXPECT_NEAR(b.PitchDiameter[i], 25.4 * a.PitchDiameter[i], 1e-12);
    EXPECT_NEAR(b.BaseDiameter[i], 25.4 * a.BaseDiameter[i], 1e-12);
    EXPECT_NEAR(b.MajorDiameter[i], 25.4 * a.MajorDiameter[i], 1e-12);
    EXPECT_NEAR(b.MinorDiameter[i], 25.4 * a.MinorDiameter[i], 1e-12);
    EXPECT_NEAR(b.ToothThickness[i], 25.4 * a.ToothThickness[i], 1e-12);
  }
  EXPECT_NEAR(b.CenterDistance, 25.4 * a.CenterDistance, 1e-12);
  EXPECT_NEAR(b.ApproachLength, 25.4 * a.ApproachLength, 1e-9);
  EXPECT_NEAR(b.RecessLength, 25.4 * a.RecessLength, 1e-9);
  EXPECT_NEAR(b.OperatingPressureAngle, a.OperatingPressureAngle, 1e-9);
  EXPECT_NEAR(b.SpurContactRatio, a.SpurContactRatio, 1e-9);
  // 2.3 x 25.4 = 58.42.
  EXPECT_EQ(millimetres->main.txtCenterDistance(0).Text(), "58.4200mm");
}

TEST(SpurGearSet, UnshiftedPairsMeshAtTheStandardCentreDistanceAndBasePitch) {
  // Between them the sets use the five units and the pressure angles 14.5, 20 and 25, with no
  // shift or backlash entered.
  const SetInputs sets[] = {
      {12, 40, 4, 14.5, in}, {25, 25, 8, 25, mm}, {18, 28, 10, 20, cm}, {31, 97, 2.5, 20, ft}, {20, 35, 1.27, 20, m},
  };
  for (const SetInputs& in : sets) {
    testing::TestProgram program;
    Enter(*program, in);
    Recompute(*program);
    const SpurDesign& s = program->design.spur;
    const double upi = program->design.units.UnitsPerInch;
    // For 12/40 teeth at pitch 4 this is 52 / 8 = 6.5 in.
    const double standard = (in.pinionTeeth + in.gearTeeth) / (2 * in.pitch) * upi;
    // Comparing the quotient with 1 lets one tolerance serve metres and millimetres alike.
    EXPECT_NEAR(s.CenterDistance / standard, 1, 1e-7) << in.pinionTeeth << "/" << in.gearTeeth;
    EXPECT_NEAR(s.OperatingPressureAngle, in.pressureAngle, 1e-5) << in.pinionTeeth << "/" << in.gearTeeth;
    // Textbook: base pitch = circular pitch x cos(pressure angle), the same
    // for both members.
    const double circularPitch = kPi / in.pitch * upi;
    // The tolerance grows with the unit, so it stands for the same physical length in each set.
    for (int i : {1, 2})
      EXPECT_NEAR(kPi * s.BaseDiameter[i] / s.NumberOfTeeth[i], circularPitch * std::cos(in.pressureAngle * k),
                  1e-12 * upi)
          << in.pinionTeeth << "/" << in.gearTeeth << " member " << i;
    // A ratio above 1 means that the next pair of teeth engages before the last one parts; 1.2 is
    // a plain lower bound and not a worked value.
    EXPECT_GT(s.SpurContactRatio, 1.2) << in.pinionTeeth << "/" << in.gearTeeth;
  }
}

TEST(SpurGearSet, ProfileShiftWidensTheTeethAndTheCentreDistance) {
  testing::TestProgram program;
  Enter(*program, {});
  // The shifts have to be in place before Recompute, since StandardProportions reads them for the
  // addendum, the dedendum and the thickness.
  program->design.spur.AddendumModification = {0, 0.02, 0.01};
  Recompute(*program);
  const SpurDesign& s = program->design.spur;
  // Textbook: the shifted pair meshes where inv(phiw) = 2 tan(phi) (x1 + x2) P / (N1 + N2) + inv(phi).
  const double phi = 20 * k;
  // A coefficient is the shift times the pitch: 0.03 in x 10 = 0.3.
  const double sumCoefficients = (0.02 + 0.01) * 10;
  double phiw = 0.3;
  const double target = 2 * std::tan(phi) * sumCoefficients / 46 + (std::tan(phi) - phi);
  // Newton's method on inv(phiw) = target; the derivative of tan(x) - x is tan(x) squared, so the
  // start must not be 0. From 0.3 rad it settles near 21.86 degrees, well within the 50 steps.
  for (int i = 0; i < 50; ++i) phiw -= (std::tan(phiw) - phiw - target) / (std::tan(phiw) * std::tan(phiw));
  // The base circles do not change when the centres move apart, so the distance goes with cos(phi)
  // / cos(phiw). It comes to about 2.3287 in, a little less than 2.3 plus the two shifts.
  EXPECT_NEAR(s.CenterDistance, 2.3 * std::cos(phi) / std::cos(phiw), 1e-6);
  EXPECT_NEAR(s.OperatingPressureAngle, phiw / k, 1e-4);
  EXPECT_NEAR(s.ToothThickness[1], kPi / 20 + 2 * std::tan(phi) * 0.02, 1e-12);
  EXPECT_NEAR(s.MajorDiameter[1], 1.8 + 2 * (0.1 + 0.02), 1e-12);
}

TEST(SpurGearSet, PinionWithARack) {
  testing::TestProgram program;
  // A count of 999 is worked out as a true rack and not as a very large gear. The rack's addendum
  // path is 0.1 / sin 20 = 0.29238 and the pinion's 0.22580; over the base pitch 0.29521 they give
  // 1.75529. A real gear of 999 teeth would give about 1.748.
  Enter(*program, {.gearTeeth = 999});
  Recompute(*program);
  EXPECT_NEAR(program->design.spur.SpurContactRatio, 1.75529, 5e-6);
}

// What the page shows is worked out on the design alone, the internal set
// taken from the design whatever the page's tick says.
TEST(SpurSetValues, WorkedOutOnTheDesignAloneTouchingNoControl) {
  struct Case {
    int16_t internal;
    int16_t pitchOption;
    double helix;
    double centerDistance;
  };
  // A non-standard helical pair of 20 degrees meets at the mean of the pitch
  // diameters, an internal spur pair at half their difference.
  for (const Case& c : {Case{0, 2, 20, (6.0 + 1.8) / 2}, Case{1, 0, 0, (6.0 - 1.8) / 2}}) {
    testing::TestProgram program;
    Enter(*program, {.pinionTeeth = 18, .gearTeeth = 60});
    // This run is for a straight external set, to fill in the lengths. The case's own settings
    // follow it, so WorkOutSpurSet alone has to take them up.
    Recompute(*program);
    SpurDesign& s = program->design.spur;
    // The tick is set against the design on purpose: a routine that read it would choose the other
    // kind of pair and miss the centre distance, 3.9 in outside or 2.1 in inside.
    program->main.chkInternal.SetValue(c.internal == 1 ? forms::kUnchecked : forms::kChecked);
    s.Internal = c.internal;
    s.PitchOption = c.pitchOption;
    s.HelixAngle = c.helix;
    // A blank diameter of 0 counts as not given; it comes back as 6, which here equals the gear's
    // pitch diameter 60 / 10.
    s.InternalOD = 0;
    {
      // The refusal lasts to the end of this block, so it covers WorkOutSpurSet alone; the
      // controls are set up before it begins.
      forms::ControlAccessRefusal refusal;
      WorkOutSpurSet(program->design, false);
    }
    EXPECT_NEAR(s.DiametralPitch, 10, 1e-12);
    EXPECT_NEAR(s.HelixAngle, c.helix, 1e-9);
    // The transverse pitch stays at 10 and the helix acts on the normal one: 10 / cos 20 =
    // 10.6418, a normal module of 2.3868 mm.
    EXPECT_NEAR(s.NormalDiametralPitch, 10 / std::cos(c.helix * k), 1e-9);
    EXPECT_NEAR(s.NormalModularPitch, kMillimetresPerInch * std::cos(c.helix * k) / 10, 1e-9);
    EXPECT_NEAR(s.ModularPitch, 2.54, 1e-12);
    for (int i : {1, 2}) EXPECT_NEAR(s.WholeDepth[i], 2.25 / 10, 1e-12) << i;
    EXPECT_NEAR(s.NormalCircularThickness, std::cos(c.helix * k) * s.ToothThickness[2], 1e-12);
    EXPECT_NEAR(s.CenterDistance, c.centerDistance, 1e-7);
    EXPECT_EQ(s.SpurFormDiameter[2] == 0, c.internal == 1);
    EXPECT_EQ(s.InternalOD, 6) << "an internal gear's blank when none was given";
    if (c.internal == 1) {
      // Textbook: the pinion's addendum path plus the ring's, over the base pitch.
      const double phi = 20 * k;
      // 0.9 and 3.0 are the pitch radii, 1.0 the pinion's tip radius and 2.9 the ring's, whose
      // teeth point inwards. The paths 0.22580 and 0.34577 over 0.29521 give about 1.936.
      const double Rb1 = 0.9 * std::cos(phi), Rb2 = 3.0 * std::cos(phi);
      const double pinionPath = std::sqrt(1.0 - Rb1 * Rb1) - 0.9 * std::sin(phi);
      const double ringPath = 3.0 * std::sin(phi) - std::sqrt(2.9 * 2.9 - Rb2 * Rb2);
      EXPECT_NEAR(s.SpurContactRatio, (pinionPath + ringPath) / (kPi / 10 * std::cos(phi)), 1e-6);
    }
  }
}

// A set given no pitch takes it from the gear, 28 teeth on 2.8 in: 10
// diametral pitch, at which the set is worked out (the centre distance
// (28 + 18) / 20 = 2.3 in, the form circle of a full-depth rack between the
// base circle and the pitch circle). A gear of no pitch diameter gives none,
// and the set stays as it stands.
TEST(SpurSetValues, ASetOfNoPitchTakesItFromTheGearsPitchDiameter) {
  testing::TestProgram program;
  Enter(*program, {});
  program->design.rack.ProportionDedendumCoeff = 1.25f;
  Recompute(*program);
  SpurDesign& s = program->design.spur;
  // The pitch is cleared after Recompute, which needed it to produce the 2.8 in diameter it is now
  // recovered from.
  s.DiametralPitch = 0;
  ASSERT_NO_THROW(WorkOutSpurSet(program->design, false));
  EXPECT_NEAR(s.DiametralPitch, 10, 1e-12);
  EXPECT_NEAR(s.CenterDistance, 2.3, 1e-9);
  EXPECT_GT(s.SpurFormDiameter[2], 2.8 * std::cos(20 * k));
  EXPECT_LT(s.SpurFormDiameter[2], 2.8);

  s.DiametralPitch = 0;
  s.PitchDiameter[2] = 0;
  // 1.5 is a marker: this set would give 2.3 if it were worked out.
  s.CenterDistance = 1.5;
  // A copy and not a reference, so that it keeps the values from before the call.
  const auto formDiameter = s.SpurFormDiameter;
  ASSERT_NO_THROW(WorkOutSpurSet(program->design, false));
  EXPECT_EQ(s.DiametralPitch, 0);
  EXPECT_EQ(s.CenterDistance, 1.5);
  EXPECT_EQ(s.SpurFormDiameter, formDiameter);
}

TEST(SpurGearSet, InternalPairMeshesAtItsOwnPressureAngle) {
  testing::TestProgram program;
  Enter(*program, {.pinionTeeth = 18, .gearTeeth = 60});
  program->design.spur.Internal = 1;
  // The design's flag and the tick are set together, so the outcome does not hang on which of them
  // a formula reads.
  program->main.chkInternal.SetValue(1);
  Recompute(*program);
  const SpurDesign& s = program->design.spur;
  EXPECT_NEAR(s.CenterDistance, (6.0 - 1.8) / 2, 1e-7);
  EXPECT_NEAR(s.OperatingPressureAngle, 20, 1e-5) << "the ring's base circles give the angle, not 0";
  // For a ring the major diameter is at the root, 6 + 2 x 0.125 = 6.25 in, and the minor one at
  // the tips, 6 - 2 x 0.1 = 5.8 in.
  EXPECT_NEAR(s.MajorDiameter[2] - s.MinorDiameter[2], 2 * (s.Addendum[2] + s.Dedendum[2]), 1e-12);
  EXPECT_GT(s.MajorDiameter[2], s.PitchDiameter[2]) << "the ring's root lies outside";
  EXPECT_EQ(s.InternalMinorDiameter, s.MinorDiameter[2]);
  // Textbook: the pinion's addendum path plus the ring's, over the base pitch.
  const double phi = 20 * k;
  const double Rb1 = s.BaseDiameter[1] / 2, Rb2 = s.BaseDiameter[2] / 2;
  const double pinionPath = std::sqrt(1.0 - Rb1 * Rb1) - 0.9 * std::sin(phi);
  const double ringPath = 3.0 * std::sin(phi) - std::sqrt(2.9 * 2.9 - Rb2 * Rb2);
  EXPECT_NEAR(s.SpurContactRatio, (pinionPath + ringPath) / (kPi / 10 * std::cos(phi)), 1e-6);
  // The ring's tip begins the contact before the pitch point, the pinion's
  // ends it after: together the path the ratio counts in base pitches.
  EXPECT_NEAR(s.ApproachLength, ringPath, 1e-6);
  EXPECT_NEAR(s.RecessLength, pinionPath, 1e-6);
  EXPECT_NEAR(s.ApproachLength + s.RecessLength, s.SpurContactRatio * s.CircularPitch * std::cos(phi), 1e-12);
}

TEST(SpurGearSet, InternalPairOfEqualCountsHasNoCentreDistance) {
  testing::TestProgram program;
  Enter(*program, {.pinionTeeth = 30, .gearTeeth = 30});
  program->design.spur.Internal = 1;
  program->main.chkInternal.SetValue(1);
  Recompute(*program);
  // Half the difference of equal pitch diameters is 0. An operating angle cannot be had from a
  // distance of 0, so it is expected to be exactly 0 as well.
  EXPECT_EQ(program->design.spur.CenterDistance, 0);
  EXPECT_EQ(program->design.spur.OperatingPressureAngle, 0);
}

TEST(SpurGearSet, AHelicalCentreDistanceFixedByTheInformationDialogStays) {
  testing::TestProgram program;
  Enter(*program, {});
  program->design.spur.GearType = 1;
  program->design.spur.CenterDistance = 2.35;
  program->design.spur.CenterDistanceHeld = true;
  // The steps are run singly and stop at CalcSpurGearSet, so the distance checked is the one it
  // leaves, before CalcCenterDistance has a say.
  CalcPitchDiameters(*program);
  StandardProportions(*program);
  CalcSpurGearSet(*program);
  EXPECT_EQ(program->design.spur.CenterDistance, 2.35);
  // With the base circles unchanged, cos(phiw) = 2.3 x cos 20 / 2.35 gives about 23.1 degrees; the
  // bound asks merely for a clear rise above 20.
  EXPECT_GT(program->design.spur.OperatingPressureAngle, 20.5) << "the set meshes at the wider distance";
}

TEST(CalcCenterDistance, OnlyOnTheSpurPageAndFromTheExtensionForOtherPitches) {
  testing::TestProgram program;
  Enter(*program, {});
  CalcPitchDiameters(*program);
  StandardProportions(*program);
  SpurDesign& s = program->design.spur;
  // 7 is a marker far from the 2.3 in of this set, so it shows that the call for page 1 wrote
  // nothing.
  s.CenterDistance = 7;
  CalcCenterDistance(*program, 1);
  EXPECT_EQ(s.CenterDistance, 7);

  s.PitchOption = 2;
  s.CenterDistanceExtension = 0.05;
  CalcCenterDistance(*program, 0);
  // Half the sum of the pitch diameters plus the extension: (1.8 + 2.8) / 2 + 0.05.
  EXPECT_DOUBLE_EQ(s.CenterDistance, 2.35);
  EXPECT_EQ(program->main.txtCenterDistance(0).Text(), "2.3500in");
}

TEST(CalcToothThickness, ShiftAndBacklashOfEachMember) {
  testing::TestProgram program;
  Enter(*program, {});
  SpurDesign& s = program->design.spur;
  s.AddendumModification = {0, 0.01, -0.01};
  s.Backlash = {0, 0.002, 0.003};
  s.HelixAngle = 20;
  // The cosine is stored apart from the angle, so the two must be set together to agree.
  s.CosHelixAngle = std::cos(20 * k);
  CalcToothThickness(*program);
  // The backlash thins the tooth in the normal plane: B / cos(helix) in the
  // transverse one, B itself in the normal one.
  const double t = std::tan(20 * k), c = std::cos(20 * k);
  EXPECT_NEAR(s.ToothThickness[1], kPi / 20 + 2 * t * 0.01 - 0.002 / c, 1e-12);
  EXPECT_NEAR(s.ToothThickness[2], kPi / 20 - 2 * t * 0.01 - 0.003 / c, 1e-12);
  EXPECT_NEAR(s.NormalToothThickness[2], (kPi / 20 - 2 * t * 0.01) * c - 0.003, 1e-12);
  // The box shows the gear's normal thickness, 0.1498 x cos 20 - 0.003 = 0.1378, and not the
  // transverse 0.1466.
  EXPECT_EQ(program->main.txtGearToothThickness.Text(), "0.1378in");

  // A non-standard pitch keeps the thicknesses that were entered.
  s.PitchOption = 2;
  s.ToothThickness = {0, 0.3, 0.4};
  CalcToothThickness(*program);
  EXPECT_EQ(s.ToothThickness[2], 0.4);
  // With this flag the thickness is worked out again even for a non-standard pitch, so the entered
  // 0.4 gives way.
  s.blnUseCoefficients = true;
  CalcToothThickness(*program);
  EXPECT_NE(s.ToothThickness[2], 0.4);
}

TEST(ShowPitch, NormalPitchModulesAndThePitchListText) {
  struct Case {
    int16_t option;
    double pitch;
    double helix;
    const char* listText;
    const char* normalPitch;
  };
  // Option 0 is listed as a diametral pitch, option 1 as a module and options 2 and 4 as
  // non-standard. A 2.5 module is 25.4 / 2.5 = 10.16 per inch, and a helix of 30 degrees makes the
  // normal pitch 10 / cos 30 = 11.5470.
  const Case cases[] = {
      {0, 10, 0, "10.0 Diametral Pitch", "10.0000"},
      {0, 12.5, 0, "12.5 Diametral Pitch", "12.5000"},
      {1, 25.4 / 2.5, 0, "2.5 Module", "10.1600"},
      {2, 10, 30, "Non-standard", "11.5470"},
      {4, 10, 0, "Non-standard", "10.0000"},
  };
  for (const Case& c : cases) {
    testing::TestProgram program;
    SpurDesign& s = program->design.spur;
    s.PitchOption = c.option;
    s.DiametralPitch = c.pitch;
    s.HelixAngle = c.helix;
    ShowPitch(*program);
    EXPECT_EQ(program->main.cmbGearDP.Text(), c.listText) << c.listText;
    EXPECT_EQ(program->main.txtNormalPitch.Text(), c.normalPitch) << c.listText;
    EXPECT_NEAR(s.NormalDiametralPitch, c.pitch / std::cos(c.helix * k), 1e-12) << c.listText;
    EXPECT_NEAR(s.ModularPitch * c.pitch, 25.4, 1e-12) << c.listText;
    EXPECT_NEAR(s.NormalModularPitch * s.NormalDiametralPitch, 25.4, 1e-12) << c.listText;
  }
  EXPECT_EQ(PitchListText(25.4 / 2.5, 1), "2.5 Module");
}

TEST(PitchFromDiameter, TakesThePitchFromTheGear) {
  testing::TestProgram program;
  SetUnitSystem(*program, mm);
  SpurDesign& s = program->design.spur;
  s.NumberOfTeeth = {0, 18, 28};
  // 71.12 mm is 2.8 in, and 28 teeth on it make a pitch of 10.
  s.PitchDiameter = {0, 45.72, 71.12};
  program->design.active.blnGearActive = true;
  PitchFromDiameter(*program);
  EXPECT_NEAR(s.DiametralPitch, 10, 1e-12);
  EXPECT_EQ(s.HelixAngle, 0);
  EXPECT_EQ(s.CosHelixAngle, 1);
  EXPECT_EQ(program->main.txtPitchDiameter(0).Text(), "71.1200mm");
  EXPECT_EQ(program->main.txtNormalDiametralPitch.Text(), "10.0000");
  EXPECT_EQ(program->main.cmbGearDP.Text(), "10.0 Diametral Pitch");

  s.PitchDiameter[2] = 0;
  // A zero diameter raises an error here, whereas WorkOutSpurSet leaves such a set as it stands.
  EXPECT_THROW(PitchFromDiameter(*program), RuntimeError);
}

TEST(ShowRatio, FillsTheToothBoxesOfTheCurrentPage) {
  testing::TestProgram program;
  program->design.spur.NumberOfTeeth = {0, 18, 28};
  program->design.bevel.BevelNumberOfTeeth = {0, 0, 30};
  ShowRatio(*program);
  EXPECT_EQ(program->main.txtGearNumberofTeeth.Text(), "28");
  EXPECT_EQ(program->main.txtPinionNumberofTeeth.Text(), "18");
  EXPECT_EQ(program->main.txtRatio(0).Text(), "1.5556");

  program->design.active.kind = PartKind::kBevel;
  ShowRatio(*program);
  EXPECT_EQ(program->main.txtBevelNumberofTeeth.Text(), "30");
  EXPECT_EQ(program->main.txtBevelPinionNumberofTeeth.Text(), "0");

  // The spur pinion's count guards the routine even on the bevel page; the x survives because
  // nothing is written.
  program->design.spur.NumberOfTeeth[1] = 0;
  program->main.txtBevelNumberofTeeth.SetText("x");
  ShowRatio(*program);
  EXPECT_EQ(program->main.txtBevelNumberofTeeth.Text(), "x") << "nothing while the spur pinion has no teeth";
}

}  // namespace
}  // namespace rovindel
