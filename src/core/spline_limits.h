// The tooth counts, pitches and pressure angles the spline page accepts,
// read by the page and by the design-file check alike.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/units.h"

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

// The internal member's length a fresh spline page starts with, the design
// text of its box, in inches.
inline constexpr double kStartingSplineLengthInches = 1;

// Diametral pitches of the inch splines (ANSI B92.1), pitch codes 1 to 17,
// and the modules of the metric ones (ANSI B92.2M), codes 18 to 32.
inline constexpr std::array<double, 17> kSplineInchPitches = {2.5, 3,  4,  5,  6,  8,  10, 12, 16,
                                                              20,  24, 32, 40, 48, 64, 80, 128};
inline constexpr std::array<double, 15> kSplineModules = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2,
                                                          2.5,  3,   4,    5, 6,    8,   10};
inline constexpr int16_t kFirstSplinePitchCode = 1;
inline constexpr int16_t kLastSplinePitchCode = 32;
inline constexpr int16_t kFirstSplineModuleCode = 18;

// The diametral pitch of a pitch code; none for code 0 or one outside the table.
inline std::optional<double> SplineDiametralPitchOf(int16_t code) {
  if (code >= kFirstSplinePitchCode && code < kFirstSplineModuleCode) return kSplineInchPitches[code - 1];
  if (code >= kFirstSplineModuleCode && code <= kLastSplinePitchCode)
    return kMillimetresPerInch / kSplineModules[code - kFirstSplineModuleCode];
  return std::nullopt;
}

// The code of a diametral pitch, to one part in a million; 0 for a pitch
// the lists do not hold.
inline int16_t SplinePitchCodeOfPitch(double P) {
  for (int16_t code = kFirstSplinePitchCode; code <= kLastSplinePitchCode; ++code)
    if (std::abs(P - *SplineDiametralPitchOf(code)) <= 1e-6 * P) return code;
  return 0;
}

// Whether the pitch list of a pressure-angle style offers a pitch code: the
// 30 and 37.5 degree lists hold the inch pitches 2.5 to 48 (codes 1 to 14)
// and the modules 0.5 to 10 (19 to 32), the 45 degree list the pitches 10
// to 128 (7 to 17) and the modules 0.25 to 2.5 (18 to 26), the non-standard
// list every one.
constexpr bool SplineStyleOffers(int16_t style, int16_t code) {
  switch (style) {
    case 0:
    case 1: return (code >= 1 && code <= 14) || (code >= 19 && code <= 32);
    case 2: return code >= 7 && code <= 26;
    case 3: return code >= kFirstSplinePitchCode && code <= kLastSplinePitchCode;
    default: return false;
  }
}

// The tolerance class of a text of the class list: 4 to 7 for "Class 4" to
// "Class 7" (the module list's "Class 4h" alike), 0 for any other text,
// "No Class" among them.
constexpr int16_t SplineClassOfText(std::string_view text) {
  if (text.size() < 7 || text.substr(0, 6) != "Class " || text[6] < '4' || text[6] > '7') return 0;
  return static_cast<int16_t>(text[6] - '0');
}

}  // namespace rovindel
