// The back cone of a bevel member developed into its equivalent spur gear
// (pitch diameter D / cos of the pitch angle), and one involute flank of that
// gear placed in the plane of the tooth-space sketch with the pitch point at
// the origin and the tooth space centred on the y axis. Lengths in the
// current unit, angles in degrees.
#pragma once

#include <array>
#include <cstdint>

#include "records/bevel_design.h"
#include "records/tooth_geometry_arrays.h"

namespace rovindel {

struct BevelToothProfile {
  double BackConePitchDiameter = 0;  // Dv
  double BackConeBaseDiameter = 0;   // Dv cos(pressure angle)
  double BackConeRootDiameter = 0;   // Dv less twice the dedendum
  // The base diameter of each member's equivalent gear; element 0 unused.
  std::array<double, 3> BevelBaseDiameter{};
  // Rows 1 to ToothPointCount - 1: x, y (columns 1, 2) of the flank from its
  // innermost point to past the tip; column 3 is 0. Row 0 is unused.
  std::array<std::array<double, 4>, 91> BevelToothPoints{};
  int16_t ToothPointCount = 0;
  int16_t RootCircleCase = 0;
  // False when no flank could be computed (nothing to draw).
  bool ok = false;
};

// The equivalent gear's diametral pitch: the pitch list's number under the
// diametral-pitch option, the member's teeth per inch of pitch diameter
// under the module and non-standard ones, else 0.
float BevelEquivalentPitch(const BevelDesign& bevel, int member, double listPitch, double unitsPerInch);

// Member m's development and flank. The member's pitch angle must lie
// strictly between 0 and 90 degrees (BevelBuildRefusal).
BevelToothProfile ComputeBevelToothProfile(const BevelDesign& bevel, int member, float DP, int16_t precision,
                                           double unitsPerInch);

}  // namespace rovindel
