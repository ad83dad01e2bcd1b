// The Measurements page of the options window, the backlash window and the
// addendum modification window, driven as a designer drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/angle_functions.h"
#include "core/gear_measurements.h"
#include "core/number_entry.h"
#include "core/spline_pitch.h"
#include "dialogs_fixture.h"
#include "records/main_window_page.h"
#include "support/involute_reference.h"
#include "support/number_format.h"
#include "ui/dialogs/add_mod_coef_window.h"
#include "ui/dialogs/backlash_window.h"

namespace rovindel {
namespace {

namespace msgbox = forms::msgbox;
using testing::DialogsTest;

using testing::InvInverse;
using testing::Inv;
using testing::kPiExact;
using testing::Rad;

// Opens in inches at 10 diametral pitch with 18 pinion and 28 gear teeth; the backlash and
// addendum tests inherit this set, so changing it moves their numbers as well. In the design
// arrays member 1 is the pinion and 2 the gear, but PinDiameter and the pin boxes put the gear at
// 0 and the pinion at 1.
class InspectionTest : public DialogsTest {
 protected:
  // The unit is read from the store when the window loads, so it is stored before opening; the
  // pitch can be chosen once the window exists.
  void SetUp() override {
    OpenInInches();
    Choose(window().cmbGearDP, "10.0 Diametral Pitch");
  }
  // Returns the live design, so a value needed for a later comparison must be copied before the
  // action that may change it.
  SpurDesign& spur() { return design().spur; }
  std::string In(double value, const char* mask) { return FormatNumber(value, mask) + "in"; }

  // The thickness the search gives for a measurement; it lies within the
  // 5-decimal step of the measurement routine of the design's thickness.
  // Worked in millimetres in every unit, the inch lengths given as such.
  double Solved(int member, double M, bool over = true) {
    constexpr double mm = 25.4;
    // The result is dereferenced at once, so pass a measurement that some thickness reaches; the
    // unreachable case has its own test.
    const double t = *ThicknessFromMeasurement(
                         [&](double thickness) {
                           // The 20 is the pressure angle in degrees. Diameters are scaled to
                           // millimetres here and the found thickness is divided back to inches at
                           // the end.
                           return SpurMeasurementOverPins(20, spur().NumberOfTeeth[member],
                                                          spur().PitchDiameter[member] * mm,
                                                          spur().PinDiameter[member == 2 ? 0 : 1] * mm, thickness,
                                                          over);
                         },
                         M * mm, over, 5 * mm) /
                     mm;
    EXPECT_NEAR(over ? t : t, spur().ToothThickness[member], 1.1e-5) << member;
    return t;
  }
  // The report of a spur member worked back from its shown measurement.
  std::string SpurReport(int member, bool between, double M, double result) {
    // `result` is a tooth thickness over pins but a space width between pins; the caller converts.
    // Lengths show four decimals and the result five, so rounding differs between the two.
    return std::string("A gear with\rPitch diameter:") + In(spur().PitchDiameter[member], "##0.0000") +
           "\rNumber of teeth: " + std::to_string(spur().NumberOfTeeth[member]) + "\rPressure angle: 20" +
           "\rPin diameter: " + In(spur().PinDiameter[member == 2 ? 0 : 1], "##0.0000") +
           (between ? "\rMeasurement between pins: " : "\rMeasurement over pins: ") + In(M, "##0.0000") +
           (between ? "\rWill have a space width of " : "\rWill have a tooth thickness of ") +
           In(result, "##0.00000") + "\rClick OK to have Rovindel set the value for the tooth thickness.";
  }
};

// Over two pins of an external spur gear (ISO/TR 10064-2; Dudley):
//   inv(phi) = t / D + dp / Db + inv(a) - pi / z;  M = Db / cos(phi) [cos(90/z), odd z] + dp.
double TextbookOverPins(double D, int z, double a, double t, double dp) {
  // Written from the formula with the reference involute helpers, not the routines under test, so
  // that an error in those cannot cancel out.
  const double Db = D * std::cos(Rad(a));
  const double phi = InvInverse(t / D + dp / Db + Inv(Rad(a)) - kPiExact / z);
  // With an odd tooth count no two spaces lie exactly opposite, so the pins sit 90/z degrees off
  // the diameter and the distance shrinks by that cosine.
  return Db / std::cos(phi) * (z % 2 ? std::cos(Rad(90.0 / z)) : 1.0) + dp;
}

TEST_F(InspectionTest, PinsFollowThePitchAndTheMeasurementWorksBackToTheThickness) {
  options().cmdCalcPinDiameter.UserClicks();
  // 1.728 / 10 = 0.1728 in, the same for both external members.
  EXPECT_EQ(options().txtPinDiameter(0).Text(), "0.1728in");
  EXPECT_EQ(options().txtPinDiameter(1).Text(), "0.1728in");
  // Boxes 1 and 3 hold the between-pins measurements, which an external pair does not have.
  EXPECT_EQ(options().txtPinMeasurement(1).Text(), "n/a");
  EXPECT_EQ(options().txtPinMeasurement(3).Text(), "n/a");
  for (int member : {2, 1}) {
    const int box = member == 2 ? 0 : 2;
    // Read back from the box rather than from the design, so that the search starts from the same
    // rounded number the handler will get.
    const double M = ParseDecimal(options().txtPinMeasurement(box).Text());
    EXPECT_NEAR(M, TextbookOverPins(spur().PitchDiameter[member], spur().NumberOfTeeth[member], 20,
                                    spur().ToothThickness[member], 0.1728),
                1e-5)
        << member;
    const double t = spur().ToothThickness[member];
    // The reply is Cancel, so the thickness must stay exactly equal, not merely close.
    services().messageBoxes().Expect(SpurReport(member, false, M, Solved(member, M)),
                                     msgbox::OkCancel | msgbox::Information, msgbox::Cancel);
    // Entering the shown text unchanged still starts the calculation; Enter triggers it, not a
    // difference in the text.
    Enter(options().txtPinMeasurement(box), options().txtPinMeasurement(box).Text());
    EXPECT_EQ(spur().ToothThickness[member], t);
  }
  // A decimal comma reads the whole number, and OK takes the thickness over.
  const double t = spur().ToothThickness[2];
  std::string shown = options().txtPinMeasurement(0).Text();
  const double M = ParseDecimal(shown);
  shown[shown.find('.')] = ',';
  services().messageBoxes().Expect(SpurReport(2, false, M, Solved(2, M)), msgbox::Ok);
  Enter(options().txtPinMeasurement(0), shown);
  // OK stores the searched thickness, which can differ from the old one by the step of the
  // measurement routine, hence the tolerance.
  EXPECT_NEAR(spur().ToothThickness[2], t, 1e-5);
  // The backlash has to follow the new thickness: half the circular pitch less the tooth.
  EXPECT_NEAR(spur().Backlash[2], spur().CircularPitch / 2 - spur().ToothThickness[2], 1e-12);
  // Without a helix angle the normal and transverse thicknesses are the same.
  EXPECT_NEAR(spur().NormalToothThickness[2], spur().ToothThickness[2], 1e-12);
}

// On the spline page the calculator measures both members of the spline
// pair, and a typed measurement is worked back and only reported.
TEST_F(InspectionTest, ASplineMeasurementWorksBackToItsWidthAndIsOnlyReported) {
  // The calculator works on the set of the selected page, so the spline page must be chosen before
  // the button is pressed.
  window().SSTab1.UserSelectsTab(kSplinePage);
  options().cmdCalcPinDiameter.UserClicks();
  const SplineData& s = design().spline;
  const double P = SplineDiametralPitch(s.Pitch);
  // The two spline members take different pins: 1.92 / P for the external one and 1.728 / P for
  // the internal one.
  EXPECT_EQ(options().txtPinDiameter(0).Text(), In(1.92 / P, "##0.0000"));
  EXPECT_EQ(options().txtPinDiameter(1).Text(), In(1.728 / P, "##0.0000"));
  // Box 0 is the external spline over pins and box 3 the internal spline between pins.
  for (int box : {0, 3}) {
    const bool over = box == 0;
    const double M = ParseDecimal(options().txtPinMeasurement(box).Text());
    const double pin = over ? s.SplinePinDiameterExt : s.SplinePinDiameterInt;
    const double found = *ThicknessFromMeasurement(
        [&](double t) {
          return SpurMeasurementOverPins(s.SplinePressureAngle, s.intSplineTeeth, s.SplinePitchDiameter, pin, t, over);
        },
        M, over, 5);
    // The search yields a tooth thickness in both cases. For the internal spline the space width
    // is the circular pitch less that thickness.
    const double width = over ? found : s.SplineCircularPitch - found;
    EXPECT_NEAR(width, over ? s.SplineToothThicknessActMin : s.SplineSpaceWidthActMin, 1.1e-5);
    const std::string report =
        std::string("A gear with\rPitch diameter:") + In(s.SplinePitchDiameter, "##0.0000") +
        "\rNumber of teeth: " + std::to_string(s.intSplineTeeth) + "\rPressure angle: 30\rPin diameter: " +
        In(pin, "##0.0000") + (over ? "\rMeasurement over pins: " : "\rMeasurement between pins: ") +
        In(M, "##0.0000") + (over ? "\rWill have a tooth thickness of " : "\rWill have a space width of ") +
        In(kPi / P - found, "##0.00000");
    // The report text was built with the space width at its end. For the external spline
    // everything after the last "of " is cut off and the found thickness put there instead.
    if (over) {
      services().messageBoxes().Expect(report.substr(0, report.rfind("of ") + 3) + In(found, "##0.00000"),
                                       msgbox::Information, msgbox::Ok);
    } else {
      services().messageBoxes().Expect(report, msgbox::Information, msgbox::Ok);
    }
    Enter(options().txtPinMeasurement(box), options().txtPinMeasurement(box).Text());
  }
}

TEST_F(InspectionTest, AMeasurementNoThicknessReachesIsReportedAtOnce) {
  options().cmdCalcPinDiameter.UserClicks();
  const double t = spur().ToothThickness[2];
  services().messageBoxes().Expect("Rovindel was not able to compute the information specified. 0.00000",
                                   msgbox::Information, msgbox::Ok);
  // The gear's pitch diameter is 28 / 10 = 2.8 in, so no tooth thickness comes near 99.5 in.
  Enter(options().txtPinMeasurement(0), "99.5in");
  EXPECT_EQ(spur().ToothThickness[2], t);
}

TEST_F(InspectionTest, AnInternalGearIsMeasuredBetweenPinsAndGivesItsSpaceWidthBack) {
  // Internal must be set before calculating, since it changes both the pin and the direction of
  // the measurement.
  window().chkInternal.UserClicks();
  ASSERT_EQ(spur().Internal, 1);
  options().cmdCalcPinDiameter.UserClicks();
  // An internal gear takes the smaller pin: 1.44 / 10 = 0.1440 in.
  EXPECT_EQ(options().txtPinDiameter(0).Text(), "0.1440in");
  const double t = spur().ToothThickness[2];
  // The gear keeps box 0 even when it is measured between pins.
  const double M = ParseDecimal(options().txtPinMeasurement(0).Text());
  EXPECT_NEAR(M, spur().GearMeasurementBetweenPins, 1e-5);
  // The circular pitch is pi / 10 = 0.3142 in; taking the searched tooth from it leaves the space
  // that the report names.
  const double space = kPi / 10 - Solved(2, M, false);
  EXPECT_NEAR(space, spur().CircularPitch - t, 1e-5);
  services().messageBoxes().Expect(SpurReport(2, true, M, space), msgbox::Ok);
  Enter(options().txtPinMeasurement(0), options().txtPinMeasurement(0).Text());
  // The report gives a space width, yet OK must store the tooth, so the old thickness has to come
  // back.
  EXPECT_NEAR(spur().ToothThickness[2], t, 1e-5);
}

TEST_F(InspectionTest, AHelicalSetIsReportedWithBallsAndLeftAsItWas) {
  // The helical type is chosen before the button, so the measurement is already that of the
  // helical gear.
  Choose(window().cmbGearType, "Helical R.H.");
  options().cmdCalcPinDiameter.UserClicks();
  const double t = spur().ToothThickness[2];
  const std::string M = options().txtPinMeasurement(0).Text();
  // This search gives the transverse thickness; the report adds the normal one, which is the
  // transverse times the cosine of the helix angle.
  const double solved = HelicalThicknessFromBalls(spur().PressureAngle, spur().HelixAngle, spur().NumberOfTeeth[2],
                                                  spur().PitchDiameter[2], spur().PinDiameter[0], ParseDecimal(M));
  EXPECT_NEAR(solved, t, 1.1e-5);
  services().messageBoxes().Expect(
      "An external helical gear with\rNumber of teeth: " + std::to_string(spur().NumberOfTeeth[2]) +
          "\rPin diameter: " + In(spur().PinDiameter[0], "##0.0000") + "\rMeasurement over pins: " +
          In(ParseDecimal(M), "##0.0000") + "\rPitch diameter:" + In(spur().PitchDiameter[2], "##0.0000") +
          "\rNormal pressure angle: 20\rwill have a traverse tooth thickness of " + In(solved, "##0.00000") +
          "\rand have a normal tooth thickness of " + In(solved * spur().CosHelixAngle, "##0.00000"),
      msgbox::Information, msgbox::Ok);
  Enter(options().txtPinMeasurement(0), M);
  // The box is answered with OK and the thickness is still exactly the old one: for a helical gear
  // the report informs and changes nothing.
  EXPECT_EQ(spur().ToothThickness[2], t);
}

TEST_F(InspectionTest, AnInternalHelicalGearGivesItsTransverseSpaceWidthBack) {
  Choose(window().cmbGearType, "Helical R.H.");
  window().chkInternal.UserClicks();
  options().cmdCalcPinDiameter.UserClicks();
  const std::string M = options().txtPinMeasurement(0).Text();
  // The transverse space width: the transverse circular pitch less the tooth.
  const double space = HelicalSpaceWidthFromBalls(spur().PressureAngle, spur().HelixAngle, spur().NumberOfTeeth[2],
                                                  spur().PitchDiameter[2], spur().PinDiameter[0], ParseDecimal(M));
  // Tooth and space add up to one transverse circular pitch, so this checks the search against the
  // design without a second formula.
  EXPECT_NEAR(space, spur().CircularPitch - spur().ToothThickness[2], 1.1e-5);
  services().messageBoxes().Expect(
      "An internal helical gear with\rNumber of teeth: " + std::to_string(spur().NumberOfTeeth[2]) +
          "\rPin diameter: " + In(spur().PinDiameter[0], "##0.0000") + "\rMeasurement under pins: " +
          In(ParseDecimal(M), "##0.0000") + "\rPitch diameter:" + In(spur().PitchDiameter[2], "##0.0000") +
          "\rNormal pressure angle: 20\rwill have a traverse space width of " + In(space, "##0.00000") +
          "\rand have a normal space width of " + In(space * spur().CosHelixAngle, "##0.00000"),
      msgbox::Information, msgbox::Ok);
  Enter(options().txtPinMeasurement(0), M);
}

TEST_F(InspectionTest, ARefusedPinDiameterKeepsTheStoredOne) {
  options().cmdCalcPinDiameter.UserClicks();
  services().messageBoxes().Expect(program().messages.strMsgGreaterThanZero,
                                   msgbox::Exclamation | msgbox::SystemModal, msgbox::Ok);
  // Zero is refused with a message, and the box goes back to the stored diameter, this time
  // without a unit.
  Enter(options().txtPinDiameter(0), "0");
  // 1.728 / 10 in, rounded to four decimals of a millimetre.
  EXPECT_NEAR(ParseDecimal(options().txtPinDiameter(0).Text()), 0.1728, 0.00005 / 25.4);
  EXPECT_EQ(options().txtPinDiameter(0).Text().find("in"), std::string::npos);
  // 0.1728 in is 4.38912 mm, stored as 4.3891 mm, or 0.172799 in. Half of the last millimetre
  // decimal is the largest error allowed.
  EXPECT_NEAR(spur().PinDiameter[0], 0.1728, 0.00005 / 25.4);
  Enter(options().txtPinDiameter(0), "0.2in");
  EXPECT_EQ(options().txtPinDiameter(0).Text(), "0.20000in");
  // An accepted diameter recomputes the measurement by itself; the calculate button is not pressed
  // again.
  EXPECT_NEAR(ParseDecimal(options().txtPinMeasurement(0).Text()),
              TextbookOverPins(spur().PitchDiameter[2], spur().NumberOfTeeth[2], 20, spur().ToothThickness[2], 0.2),
              1e-5);
}

TEST_F(InspectionTest, TheSpanBlockTakesItsCountFromTheTablesOrAsTyped) {
  options().SSTab1.UserSelectsTab(options_page::kMeasurements);
  // 28 teeth at 20 degrees: 4 teeth; 18 teeth: 2.
  EXPECT_EQ(options().txtGearTeethBetween.Text(), "4");
  EXPECT_EQ(options().txtPinionTeethBetween.Text(), "2");
  // The textbook span W = Db (t / D + inv a) + (k - 1) pb (Maag Gear Book).
  const auto span = [&](int m, int k) {
    // For the gear D = 2.8 and Db = 2.6311. With a tooth of half the circular pitch, 0.1571, four
    // teeth give 0.1868 + 3 x 0.2952 = 1.0725 in.
    const double D = spur().PitchDiameter[m], Db = D * std::cos(Rad(20));
    return Db * (spur().ToothThickness[m] / D + Inv(Rad(20))) + (k - 1) * kPiExact * Db / spur().NumberOfTeeth[m];
  };
  EXPECT_NEAR(ParseDecimal(options().txtGearMeasurementBetweenTeeth.Text()), span(2, 4), 6e-6);
  Enter(options().txtGearTeethBetween, "5.5");
  // Halves go to the even count: 5.5 gives 6 and, further down, 4.5 gives 4. The box keeps the
  // text as typed.
  EXPECT_EQ(spur().GearTeethBetween, 6);
  EXPECT_EQ(options().txtGearTeethBetween.Text(), "5.5");
  EXPECT_NEAR(ParseDecimal(options().txtGearMeasurementBetweenTeeth.Text()), span(2, 6), 6e-6);
  Enter(options().txtGearTeethBetween, "4.5");
  EXPECT_EQ(spur().GearTeethBetween, 4);
  Enter(options().txtGearTeethBetween, "abc");
  // Text that is not a number leaves the last accepted count, 4, in place.
  EXPECT_EQ(spur().GearTeethBetween, 4);
  // Index 1 resets the pinion's block.
  options().cmdReset(1).UserClicks();
  EXPECT_EQ(options().txtPinionTeethBetween.Text(), "2");
  // Off the spur page the block reads "n/a" and the stored values stay.
  window().SSTab1.SetTab(kBevelPage);
  options().cmdCalcPinDiameter.UserClicks();
  EXPECT_EQ(options().txtGearTeethBetween.Text(), "n/a");
  EXPECT_EQ(options().txtPinionMeasurementBetweenTeeth.Text(), "n/a");
  EXPECT_EQ(options().txtPinDiameter(0).Text(), "0.10in");
  EXPECT_EQ(spur().GearTeethBetween, 4);
}

// InWindow runs a test's steps while the backlash window is open. Expectations about the design
// afterwards belong after the call, once the window has closed.
class BacklashTest : public InspectionTest {
 protected:
  BacklashWindowControls& b() { return program().backlash; }
  // Opens the window with this pitch and centre distance and runs `action` in it.
  void InWindow(double P, const std::string& centerDistance, std::function<void()> action) {
    // Both inputs are set directly, so the case decides the band and not a recalculation from
    // tooth counts.
    spur().DiametralPitch = P;
    window().txtCenterDistance(0).SetText(centerDistance);
    // The click below opens the window modally and returns after it closes, so the steps must be
    // registered first.
    services().modal().OnModal("frmBacklash", [action = std::move(action)](forms::Form&) { action(); });
    cmdGearBacklash_Click(program());
  }
};

TEST_F(BacklashTest, TheCoarseRangeFollowsPitchAndCentreDistanceAtTheBandEdges) {
  // Pairs straddle the edges: at pitch 8 a centre distance of 4.99 in gives no range while 5 in
  // does, so the lower edge belongs to the band. A pair of zeros means the table has no entry.
  struct Case {
    double P;
    const char* C;
    const char* range;
  } const cases[] = {
      {1, "30in", "0.000 - 0.000in"}, {1, "40in", "0.040 - 0.060in"}, {8, "4.99in", "0.000 - 0.000in"},
      {8, "5in", "0.010 - 0.020in"},  {12, "0.5in", "0.005 - 0.015in"}, {24, "3in", "0.000 - 0.000in"},
  };
  for (const Case& c : cases)
    InWindow(c.P, c.C, [&] {
      EXPECT_EQ(b().txtRange.Text(), c.range) << c.P << " " << c.C;
      EXPECT_TRUE(b().txtRange.Locked);
      // Coarse pitches have no designation letter, so that box is disabled.
      EXPECT_FALSE(b().txtBacklashDesignation.Enabled);
      // Closing the window lets the next case open it with its own pitch and distance.
      b().cmdCancel.UserClicks();
    });
}

TEST_F(BacklashTest, StepsColoursAndApply) {
  // Element 0 is not a member; the pinion is at 1 and the gear at 2.
  spur().Backlash = {0, 0.0005, 0.0005};
  InWindow(8, "5in", [&] {
    EXPECT_EQ(b().txtGearBacklash.Text(), "0.0005in");
    // A step is 0.001 in, so going down from 0.0005 would pass below zero and the value stays.
    b().udGearBacklash.UserSpins(false);
    EXPECT_EQ(b().txtGearBacklash.Text(), "0.0005in");
    // The total is below 0.010 in.
    EXPECT_EQ(b().txtGearBacklash.BackColor, kBacklashBelowRange);
    b().udGearBacklash.UserSpins(true);
    EXPECT_EQ(b().txtGearBacklash.Text(), "0.0015in");
    // 0.0015 + 0.0085 = 0.0100 in, exactly the lower limit of 0.010 to 0.020, which counts as
    // within range.
    Enter(b().txtPinionBacklash, "0.0085in");
    EXPECT_EQ(b().txtPinionBacklash.BackColor, forms::kColorWindowBackground);
    // 0.0015 + 0.0190 = 0.0205 in is above the range. The colour judges the total, so the gear box
    // changes although the pinion was edited.
    Enter(b().txtPinionBacklash, "0.0190in");
    EXPECT_EQ(b().txtGearBacklash.BackColor, kBacklashAboveRange);
    b().cmdOK.UserClicks();
  });
  EXPECT_NEAR(spur().Backlash[2], 0.0015, 1e-9);
  EXPECT_NEAR(spur().Backlash[1], 0.019, 1e-9);
  // The main window shows the gear's backlash, not the pinion's.
  EXPECT_EQ(window().txtBacklash.Text(), "0.0015in");
}

TEST_F(BacklashTest, TheFinePitchDesignationSurvivesClosingTheWindow) {
  Choose(window().cmbToothProportions, "Fine Pitch Involute 20 deg");
  // Opens the window without InWindow, leaving the centre distance alone and the pitch as set
  // below for both openings.
  const auto open = [&](std::function<void()> action) {
    services().modal().OnModal("frmBacklash", [action = std::move(action)](forms::Form&) { action(); });
    cmdGearBacklash_Click(program());
  };
  spur().DiametralPitch = 45;
  open([&] {
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "A");
    EXPECT_TRUE(b().txtBacklashDesignation.Enabled);
    EXPECT_EQ(b().txtRange.Text(), "0.0040 - 0.0080in");
    // Down from A wraps around to E.
    b().udBacklashDesignation.UserSpins(false);
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "E");
    // A lower-case letter is accepted and shown as a capital.
    Enter(b().txtBacklashDesignation, "c");
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "C");
    EXPECT_EQ(b().txtRange.Text(), "0.0010 - 0.0020in");
    b().cmdCancel.UserClicks();
  });
  EXPECT_FALSE(b().IsLoaded());
  // The letter is kept outside the window's controls and survives even Cancel, unlike the backlash
  // values, which OK writes.
  EXPECT_EQ(b().designation, "C");
  open([&] {
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "C");
    services().messageBoxes().Expect("Please enter a letter between A and E", msgbox::Critical, msgbox::Ok);
    // A letter outside A to E falls back to A, and that A replaces the remembered C.
    Enter(b().txtBacklashDesignation, "F");
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "A");
    b().cmdCancel.UserClicks();
  });
  EXPECT_EQ(b().designation, "A");
}

class AddModTest : public InspectionTest {
 protected:
  AddModCoefWindowControls& a() { return program().addModCoef; }
  // The window is opened through CheckMetricToothProportions, so its check of unit and proportions
  // runs first.
  void InWindow(std::function<void()> action) {
    services().modal().OnModal("frmAddModCoef", [action = std::move(action)](forms::Form&) { action(); });
    CheckMetricToothProportions(program());
  }
};

TEST_F(AddModTest, LimitsOfEighteenAndTwentyEightTeethAndTheSplitWrittenBack) {
  ASSERT_EQ(spur().NumberOfTeeth[1], 18);
  ASSERT_EQ(spur().NumberOfTeeth[2], 28);
  InWindow([&] {
    // Index 0 is the upper limit and 1 the lower. The recommended band, 0.35 to 1.0, lies inside
    // the conventional one, -0.03 to 1.2167.
    EXPECT_EQ(a().txtSumConvLimit(0).Text(), "1.2167");
    EXPECT_EQ(a().txtSumConvLimit(1).Text(), "-0.0300");
    EXPECT_EQ(a().txtSumRecLimit(0).Text(), "1.0000");
    EXPECT_EQ(a().txtSumRecLimit(1).Text(), "0.3500");
    // 1.1 is over the recommended 1.0 but under the conventional 1.2167; 1.3 is over both and gets
    // the other colour.
    Enter(a().txtSumAddModCoef, "1.1");
    EXPECT_EQ(a().txtSumAddModCoef.BackColor, kSumOutsideRecommended);
    Enter(a().txtSumAddModCoef, "1.3");
    EXPECT_EQ(a().txtSumAddModCoef.BackColor, kSumOutsideConventional);
    Enter(a().txtSumAddModCoef, "1.21");
    // The step up from 1.21 stops at the conventional limit instead of passing it.
    a().udSumAddModCoef.UserSpins(true);
    EXPECT_EQ(a().txtSumAddModCoef.Text(), "1.2167");
    Enter(a().txtSumAddModCoef, "0,5");
    EXPECT_EQ(a().txtSumAddModCoef.Text(), "0.5000");
    EXPECT_EQ(a().txtSumAddModCoef.BackColor, forms::kColorWindowBackground);
    Enter(a().txtVariation, "0.73");
    a().udVariation.UserSpins(true);
    EXPECT_EQ(a().txtVariation.Text(), "0.7400");
    // 0.74 is the top of the variation, so a second step changes nothing.
    a().udVariation.UserSpins(true);
    EXPECT_EQ(a().txtVariation.Text(), "0.7400");
    Enter(a().txtVariation, "0");
    a().cmdOK.UserClicks();
  });
  // lambda 0: x1 = sum / (u + 1) with u = 28 / 18.
  EXPECT_NEAR(spur().AddendumModificationCoef[1], 0.5 * 18 / 46, 1e-6);
  EXPECT_NEAR(spur().AddendumModificationCoef[2], 0.5 * 28 / 46, 1e-6);
  // The coefficient becomes a length when divided by the pitch: 0.3043 / 10 = 0.0304 in.
  EXPECT_NEAR(spur().AddendumModification[2], 0.5 * 28 / 46 / 10, 1e-7);
  EXPECT_NEAR(spur().Addendum[2], spur().StandardAddendum + spur().AddendumModification[2], 1e-12);
  EXPECT_EQ(window().txtAddModCoef.Text(), "0.3043");
  EXPECT_EQ(window().txtGearModification.Text(), "0.0304in");
}

TEST_F(AddModTest, MetricStandardsNeedMillimetres) {
  Choose(window().cmbToothProportions, "DIN-867");
  services().messageBoxes().Expect(
      "This feature requires Rovindel to be set to millimeters. See the 'Units' settings in the 'Tools' menu",
      msgbox::Exclamation, msgbox::Ok);
  // No modal steps are registered, as the message is expected in place of the window.
  CheckMetricToothProportions(program());
}

}  // namespace
}  // namespace rovindel

namespace rovindel {
namespace {

TEST_F(BacklashTest, TheBevelPageStepsQualityNumbersAndAppliesTheBareNumber) {
  window().SSTab1.SetTab(kBevelPage);
  design().bevel.BevelPitchOption = 2;  // non-standard: the pitch stays as set
  design().bevel.BevelDiametralPitch = 25;
  // Selects the member whose backlash the window edits; OK writes it to BevelBacklash[2].
  design().bevel.BevelMemberIndex = 2;
  // Registered directly, since InWindow would change the spur pitch and press the spur page's
  // button.
  services().modal().OnModal("frmBacklash", [&](forms::Form&) {
    EXPECT_EQ(b().lblBacklash(2).Caption(), "AGMA Quality Number");
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "6");
    EXPECT_EQ(b().txtRange.Text(), "0.0020 - 0.0030in");
    Enter(b().txtBacklashDesignation, "3");
    // Quality numbers run from 3 to 13 and wrap: down from 3 gives 13, and up from 13 gives 3.
    b().udBacklashDesignation.UserSpins(false);
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "13");
    EXPECT_EQ(b().txtRange.Text(), "0.0010 - 0.0020in");
    b().udBacklashDesignation.UserSpins(true);
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "3");
    // Typed without Enter, so the step itself meets the unreadable text; it lands on 7, one above
    // the 6 shown at opening.
    b().txtBacklashDesignation.UserTypes("x");
    b().udBacklashDesignation.UserSpins(true);
    EXPECT_EQ(b().txtBacklashDesignation.Text(), "7");
    Enter(b().txtGearBacklash, "0.005in");
    b().cmdOK.UserClicks();
  });
  cmdBevelBacklash_Click(program());
  EXPECT_NEAR(design().bevel.BevelBacklash[2], 0.005, 1e-12);
  // The applied backlash is shown in txtBevelClearance, as a number without its unit.
  EXPECT_EQ(ParseDecimal(window().txtBevelClearance.Text()), 0.005);
  EXPECT_EQ(window().txtBevelClearance.Text().find("in"), std::string::npos);
  // The spur designation is not the bevel quality number.
  EXPECT_EQ(b().designation, "A");
}

// Built on DialogsTest directly, because InspectionTest would store inches before opening.
class MillimetreBacklashTest : public DialogsTest {};

TEST_F(MillimetreBacklashTest, RangesShowInTheCurrentUnit) {
  Open();
  ASSERT_EQ(program().design.units.strUnit, "mm");
  Choose(window().cmbToothProportions, "Coarse Pitch Involute 20 deg");
  program().design.spur.DiametralPitch = 1;
  // 1016 mm is 40 in, the coarse case of pitch 1 above. Its 0.040 to 0.060 in times 25.4 gives
  // 1.016 to 1.524 mm.
  window().txtCenterDistance(0).SetText("1016mm");
  services().modal().OnModal("frmBacklash", [&](forms::Form&) {
    EXPECT_EQ(program().backlash.txtRange.Text(), "1.016 - 1.524mm");
    program().backlash.cmdCancel.UserClicks();
  });
  cmdGearBacklash_Click(program());
}

}  // namespace
}  // namespace rovindel

namespace rovindel {
namespace {

TEST_F(InspectionTest, CaptionsFollowTheSetAndLeavingAMeasurementBoxRestoresIt) {
  window().chkInternal.UserClicks();
  // Activating the window refreshes its captions, so it is repeated after the set changes.
  options().Activate();
  EXPECT_EQ(options().fraGear.Caption(), "Gear - between pins");
  EXPECT_EQ(options().lblOverPins(0).Caption(), "Measurement between pins");
  EXPECT_EQ(options().lblOverPins(1).Caption(), "");
  EXPECT_EQ(options().lblOverPins(8).Caption(), "Pin diameter");
  // A second click turns internal off again, so the helical gear is an external one.
  window().chkInternal.UserClicks();
  Choose(window().cmbGearType, "Helical R.H.");
  options().Activate();
  EXPECT_EQ(options().fraGear.Caption(), "Gear - over pins");
  EXPECT_EQ(options().lblOverPins(2).Caption(), "Measurement over balls");
  EXPECT_EQ(options().lblOverPins(9).Caption(), "Ball diameter");
  // A typed measurement is used only by Enter; leaving the box shows the
  // computed one again.
  options().cmdCalcPinDiameter.UserClicks();
  const std::string shown = options().txtPinMeasurement(2).Text();
  // The box needs the focus before the typing, or moving on to the pin diameter would not count as
  // leaving it.
  options().txtPinMeasurement(2).UserMovesFocusHere();
  options().txtPinMeasurement(2).UserTypes("9.9in");
  options().txtPinDiameter(1).UserMovesFocusHere();
  EXPECT_EQ(options().txtPinMeasurement(2).Text(), shown);
}

}  // namespace
}  // namespace rovindel
