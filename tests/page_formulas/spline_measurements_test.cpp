// The pin calculator on the spline page, against the measurement-over-pins
// relation of involute teeth solved afresh: for a pin of diameter d on a
// base circle Db, inv(phi) = t/D + d/Db + inv(alpha) - pi/N over an external
// tooth of thickness t, inv(phi) = e/D + inv(alpha) - d/Db between internal
// teeth of space width e; the measurement is Db/cos(phi) +- d, times
// cos(90/N degrees) for an odd count.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "page_formulas/gear_measurements.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kPiRef = std::numbers::pi;

double Inv(double x) { return std::tan(x) - x; }

double InverseInv(double v) {
  double x = 0.5;
  for (int i = 0; i < 60; ++i) x -= (Inv(x) - v) / (std::tan(x) * std::tan(x));
  return x;
}

double OverPins(double alphaDeg, int N, double D, double pin, double width, bool external) {
  const double alpha = alphaDeg * kPiRef / 180, Db = D * std::cos(alpha);
  const double inv = external ? width / D + pin / Db + Inv(alpha) - kPiRef / N : width / D + Inv(alpha) - pin / Db;
  double M = Db / std::cos(InverseInv(inv));
  if (N % 2 == 1) M *= std::cos(kPiRef / (2 * N));
  return external ? M + pin : M - pin;
}

TEST(SplineMeasurements, OverAndBetweenPinsOfInchAndMetricSplines) {
  struct Case {
    const char* source;
    bool inch;
    int N;
    double pitch;  // diametral pitch, or module
    double pinExt, pinInt;
    double tolerance;
  } cases[] = {
      // Inch pins: 1.92/P over the external, 1.728/P between the internal teeth.
      {"B92.1, 24 teeth 8/16", true, 24, 8, 0.24, 0.216, 3e-5},
      {"B92.1, 25 teeth 8/16", true, 25, 8, 0.24, 0.216, 3e-5},
      // Metric pins from the recommended tables of B92.2M, m 2, 30 degrees.
      {"B92.2M, 20 teeth m 2", false, 20, 2, 4.25, 3.75, 3e-4},
      {"B92.2M, 21 teeth m 2", false, 21, 2, 4.25, 3.75, 3e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    testing::TestProgram program;
    Program& p = *program;
    SetUnitSystem(p, c.inch ? 3 : 0);
    for (const char* fit : {"Fillet root, side fit", "Flat root, side fit"}) p.main.cmbFit.AddItem(fit);
    p.main.cmbFit.SetListIndex(1);
    p.main.cmbSplineDP.SetText(c.inch ? "8/16 Diametral Pitch" : "2.00 Module System (ANSI)");
    SplineData& s = p.design.spline;
    s.intSplineTeeth = static_cast<int16_t>(c.N);
    s.SplinePressureAngle = 30;
    s.intSplineClass = 5;
    s.intSplineFit = 1;
    s.Pitch = {.metric = !c.inch, .value = c.pitch};
    s.SplineLengthInt = s.SplineLengthExt = c.inch ? 1 : 25;
    CalculateSpline(p);
    p.design.active.kind = PartKind::kSpline;
    cmdCalcPinDiameter_Click(p);
    EXPECT_NEAR(s.SplinePinDiameterExt, c.pinExt, 1e-12);
    EXPECT_NEAR(s.SplinePinDiameterInt, c.pinInt, 1e-12);
    const double D = s.SplinePitchDiameter;
    EXPECT_NEAR(s.SplineOverPinsMin, OverPins(30, c.N, D, c.pinExt, s.SplineToothThicknessActMin, true), c.tolerance);
    EXPECT_NEAR(s.SplineOverPinsMax, OverPins(30, c.N, D, c.pinExt, s.SplineToothThicknessActMax, true), c.tolerance);
    EXPECT_NEAR(s.SplineBetweenPinsMax, OverPins(30, c.N, D, c.pinInt, s.SplineSpaceWidthActMax, false),
                c.tolerance);
    EXPECT_NEAR(s.SplineBetweenPinsMin, OverPins(30, c.N, D, c.pinInt, s.SplineSpaceWidthActMin, false),
                c.tolerance);
    // The thicker tooth measures larger; the wider space measures larger too.
    EXPECT_GT(s.SplineOverPinsMax, s.SplineOverPinsMin);
    EXPECT_GT(s.SplineBetweenPinsMax, s.SplineBetweenPinsMin);
    EXPECT_EQ(p.options.txtPinMeasurement(2).Text(),
              FormatNumber(s.SplineBetweenPinsMax, "##0.00000") + p.design.units.strUnit);
    // Round trip: the search back from each measurement finds the width it
    // was measured with (within the 5-decimal step of the measurement), and
    // that width measures the same again.
    const auto measure = [&](double pin, bool over) {
      return [&p, &s, pin, over](double t) {
        return GetMeasurementOverPins(p, s.SplinePressureAngle, s.intSplineTeeth, s.SplinePitchDiameter, pin, t, over);
      };
    };
    const double limit = 5 * p.design.units.UnitsPerInch;
    const auto tooth = ThicknessFromMeasurement(measure(c.pinExt, true), s.SplineOverPinsMin, true, limit);
    ASSERT_TRUE(tooth);
    EXPECT_NEAR(*tooth, s.SplineToothThicknessActMin, 1.1e-5);
    EXPECT_NEAR(measure(c.pinExt, true)(*tooth), s.SplineOverPinsMin, 1e-4);
    const auto internalTooth = ThicknessFromMeasurement(measure(c.pinInt, false), s.SplineBetweenPinsMax, false, limit);
    ASSERT_TRUE(internalTooth);
    EXPECT_NEAR(s.SplineCircularPitch - *internalTooth, s.SplineSpaceWidthActMax, 1.1e-5);
    EXPECT_NEAR(measure(c.pinInt, false)(*internalTooth), s.SplineBetweenPinsMax, 1e-4);
  }
}

// Without a class there are no actual limits: the minimum measurements read
// "n/a" and the reference ones take the basic widths the part is built with.
TEST(SplineMeasurements, NoClassMeasuresTheModelWidths) {
  testing::TestProgram program;
  Program& p = *program;
  SetUnitSystem(p, 3);
  p.main.cmbFit.AddItem("Fillet root, side fit");
  p.main.cmbFit.SetListIndex(0);
  p.main.cmbSplineDP.SetText("8/16 Diametral Pitch");
  SplineData& s = p.design.spline;
  s.intSplineTeeth = 24;
  s.SplinePressureAngle = 30;
  s.Pitch = {.metric = false, .value = 8};
  CalculateSpline(p);
  p.design.active.kind = PartKind::kSpline;
  cmdCalcPinDiameter_Click(p);
  EXPECT_EQ(p.options.txtPinMeasurement(0).Text(), "n/a");
  EXPECT_EQ(p.options.txtPinMeasurement(2).Text(), "n/a");
  EXPECT_NEAR(s.SplineOverPinsMax, OverPins(30, 24, 3, 0.24, kPiRef / 16, true), 3e-5);
  EXPECT_NEAR(s.SplineBetweenPinsMin, OverPins(30, 24, 3, 0.216, kPiRef / 16, false), 3e-5);
}

}  // namespace
}  // namespace rovindel
