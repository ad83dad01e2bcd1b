// The tooth counts, pitches and pressure angles the spline page accepts,
// read by the page and by the design-file check alike.
#pragma once

#include <array>
#include <cstdint>

namespace rovindel {

// The most teeth follow the pitch: 60 for an inch pitch, 100 for a module,
// 400 for a non-standard pressure angle or a spline of no class of fit.
inline constexpr double kFewestSplineTeeth = 6;
inline constexpr int kMostSplineTeethInch = 60;
inline constexpr int kMostSplineTeethModule = 100;
inline constexpr int kMostSplineTeethOpen = 400;

// The largest count the page allows for a pressure-angle style (0 30, 1
// 37.5, 2 45 degrees, 3 non-standard), pitch kind and class: 45-degree
// splines take the module count whatever their pitch.
constexpr int MostSplineTeeth(int16_t style, bool inchPitch, bool noClass) {
  if (noClass || style == 3) return kMostSplineTeethOpen;
  if (style == 2) return kMostSplineTeethModule;
  return inchPitch ? kMostSplineTeethInch : kMostSplineTeethModule;
}

// A non-standard pressure angle, in degrees.
inline constexpr double kLeastSplinePressureAngle = 10;
inline constexpr double kMostSplinePressureAngle = 45;
// The pressure angle of each standard style.
inline constexpr std::array<double, 3> kSplineStyleAngles = {30, 37.5, 45};

// Diametral pitches of the inch splines (ANSI B92.1), pitch codes 1 to 17,
// and the modules of the metric ones (ANSI B92.2M), codes 18 to 32.
inline constexpr std::array<double, 17> kSplineInchPitches = {2.5, 3,  4,  5,  6,  8,  10, 12, 16,
                                                              20,  24, 32, 40, 48, 64, 80, 128};
inline constexpr std::array<double, 15> kSplineModules = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2,
                                                          2.5,  3,   4,    5, 6,    8,   10};
inline constexpr int16_t kFirstSplinePitchCode = 1;
inline constexpr int16_t kLastSplinePitchCode = 32;

}  // namespace rovindel
