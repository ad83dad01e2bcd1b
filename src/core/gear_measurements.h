// The inspection dimensions of a spur or helical gear: the measurement over
// or between pins (balls for a helical gear), the span over k teeth with the
// count taken from the gaging tables, and the way back from a measured value
// to the tooth thickness. Angles in degrees, lengths in one unit throughout.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace rovindel {

// Rounds to `decimals` decimals, ties to even.
double RoundHalfEven(double value, int decimals);

// Over (external) or between (internal) two pins of a spur gear or spline.
// `toothThickness` is the tooth of the member measured; for an internal
// member the thickness of its tooth, the circular pitch minus its space
// width. 0 when the angle, the count or the pitch diameter is 0.
double SpurMeasurementOverPins(double pressureAngle, int16_t teeth, double pitchDiameter, double pinDiameter,
                               double toothThickness, bool external);

// Over two balls of an external helical gear: transverse pressure angle,
// helix angle, transverse pitch diameter and transverse tooth thickness.
double HelicalMeasurementOverBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                   double ballDiameter, double toothThickness);
// Between two balls of an internal helical gear, from its transverse space width.
double HelicalMeasurementBetweenBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                      double ballDiameter, double spaceWidth);

// The number of teeth to gage over for a tooth count at a pressure angle,
// from the gaging tables; 0 outside a table's counts, and `current`
// unchanged above 25 degrees, where no table applies.
int16_t SpanTeeth(double pressureAngle, int teeth, int16_t current);

// The span over k teeth: the base-circle arc of one tooth plus k - 1 base
// pitches. A helical gear (helixAngle not 0) is measured in the normal plane
// from its normal pitch diameter, pressure angle and tooth thickness. 0 when
// k is below 2.
double SpanMeasurement(double pitchDiameter, double pressureAngle, int teeth, double toothThickness, int k,
                       double helixAngle);

// The tooth thickness that gives measurement M, by a grid search over
// [0.001, limit] refined tenfold per pass down to a step of 1e-7: the first
// grid point past the crossing. Over pins the measurement grows with the
// thickness, between pins it shrinks. Nothing when no thickness up to the
// limit reaches M.
std::optional<double> ThicknessFromMeasurement(const std::function<double(double)>& measurementAt, double M,
                                               bool overPins, double limit);

// The closed forms for helical gears with balls: the transverse tooth
// thickness of an external gear measured over balls, and the transverse
// space width of an internal gear measured between them.
double HelicalThicknessFromBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                 double ballDiameter, double M);
double HelicalSpaceWidthFromBalls(double pressureAngle, double helixAngle, int16_t teeth, double pitchDiameter,
                                  double ballDiameter, double M);

}  // namespace rovindel
