// The tooth counts and pressure angles the spline page accepts.
#pragma once

namespace rovindel {

// The most teeth follow the pitch: 60 for an inch pitch, 100 for a module,
// 400 for a non-standard pressure angle or a spline of no class of fit.
inline constexpr double kFewestSplineTeeth = 6;
inline constexpr int kMostSplineTeethInch = 60;
inline constexpr int kMostSplineTeethModule = 100;
inline constexpr int kMostSplineTeethOpen = 400;

// A non-standard pressure angle, in degrees.
inline constexpr double kLeastSplinePressureAngle = 10;
inline constexpr double kMostSplinePressureAngle = 45;

}  // namespace rovindel
