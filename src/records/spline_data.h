// The involute spline pair, an internal spline and the external spline that
// fits it, to the inch or the metric spline standard: its inputs and every
// value the spline calculation derives from them. Lengths in the current
// unit, angles in degrees. The fit names are in the data table labels, the
// names of the built features in PartFeatureNames.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace rovindel {

// A derived value the calculation does not define for the current inputs
// (a diameter at a non-standard pressure angle, a limit of a spline of no
// class). It shows blank rather than keep the value of another design.
inline constexpr double kSplineNotComputed = std::numeric_limits<double>::quiet_NaN();
inline bool SplineComputed(double value) { return !std::isnan(value); }

// The pitch in its own standard's measure: the diametral pitch (teeth per
// inch) of an inch spline, the module (millimetres) of a metric one. Both
// standards list theirs as short decimals, held here exactly; the diametral
// pitch, module, stub pitch, list code and list text are derived from it
// (core/spline_pitch.h).
struct SplinePitch {
  bool metric = false;
  double value = 0;
};

struct SplineData {
  SplinePitch Pitch;
  double SplinePitchDiameter = 0;
  double SplineBaseDiameter = 0;
  double SplineBasicSpaceWidth = 0;
  double SplineModelSpaceWidth = 0;       // of the internal spline, as built
  double SplineModelToothThickness = 0;  // of the external spline, as built
  double SplineFormDiameterInt = 0;
  double SplineFormDiameterExt = 0;
  double SplineCircularPitch = 0;
  double SplinePressureAngle = 0;
  double SplineFormClearance = 0;
  double SplineToothClearance = 0;
  double SplineMaxActualClearance = 0;
  double SplineMinActualClearance = 0;
  double SplineOD = 0;  // outside diameter of the internal spline's part
  double SplineLengthInt = 0;
  double SplineLengthExt = 0;
  double SplinePinDiameterInt = 0;
  double SplinePinDiameterExt = 0;
  double SplineBasicSpaceWidthMetric = 0;
  double SplineEffectiveClearance = 0;
  double SplineMaxEffectiveClearance = 0;
  double SplineMinEffectiveClearance = 0;
  double SplineMinorDiaIntMin = 0;
  double SplineMinorDiaIntMax = 0;
  double SplineMajorDiaIntMax = 0;
  double SplineMajorDiaIntMin = 0;
  double SplineMajorDiaExtMin = 0;
  double SplineMajorDiaExtMax = 0;
  double SplineMinorDiaExtMin = 0;
  double SplineMinorDiaExtMax = 0;
  double SplineToothThicknessActMax = 0;
  double SplineToothThicknessActMin = 0;
  double SplineToothThicknessEffMax = 0;
  double SplineToothThicknessEffMin = 0;
  double SplineTotalTolerance = 0;
  double SplineSpaceWidthActMax = 0;
  double SplineSpaceWidthActMin = 0;
  double SplineSpaceWidthEffMin = 0;
  double SplineSpaceWidthEffMax = 0;
  double SplineEffVariationInt = 0;
  double SplineEffVariationExt = 0;
  double SplineTotalIndexVariationMetric = 0;
  double SplineTotalIndexVariationExt = 0;
  double SplineTotalIndexVariationInt = 0;
  double SplineTotalProfileVariation = 0;
  double SplineProfileVariationPos = 0;
  double SplineProfileVariationNeg = 0;
  double SplineLeadVariationIntMetric = 0;
  double SplineLeadVariationExtMetric = 0;
  double SplineLeadVariationInt = 0;
  double SplineLeadVariationExt = 0;
  double SplineProfileToleranceFactor = 0;
  double SplineMachiningToleranceInt = 0;
  double SplineMachiningToleranceExt = 0;
  // Inspection over the pins of the external spline with the minimum and
  // the maximum actual tooth thickness, and between the pins of the
  // internal one with the maximum and the minimum actual space width.
  double SplineOverPinsMin = 0;
  double SplineOverPinsMax = 0;
  double SplineBetweenPinsMax = 0;
  double SplineBetweenPinsMin = 0;
  int16_t intSplineClass = 0;     // 0 no class, 4 to 7
  int16_t intSplineInternal = 0;  // 1 while the internal spline is built or read
  int16_t SplinePressureAngleStyle = 0;  // 0 30, 1 37.5, 2 45 degrees, 3 non-standard
  int16_t intSplineTeeth = 0;
  // 0 fillet root side fit, 1 flat root side fit, 2 flat root major
  // diameter fit; -1 while no fit is chosen, which computes nothing.
  int16_t intSplineFit = 0;
  // The members Create builds: 0 the pair, 1 the external spline, 2 the
  // internal one.
  int16_t SplineMembers = 0;
  // A data sheet read back holds its tolerance values, and the spline is
  // built to them, until a class is chosen.
  bool SplineSheetLimitsHeld = false;
  bool blnSplineExternal = false;        // true while the external spline is built or read
  int16_t intSplineToothCreation = 0;  // 0 two-dimensional splines, 2 arcs
  double SplineFilletRadius = 0;
  std::string SplineStandard;  // "ANSI B92.1-1996" or "ANSI B92.2M-1980 (R1989)"
  // The limits the designer set for a spline of no class, one bit a limit
  // in the order of kSplineLimitFields (core/spline_model.h).
  uint32_t SplineTypedLimits = 0;
};

}  // namespace rovindel
