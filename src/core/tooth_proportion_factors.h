// The factor set a long-and-short-addendum routine hands to the finishing
// step, and the small pieces of arithmetic the tooth-proportion routines
// share. Factors are numbers of units of 1/pitch, held in double precision on
// every path, so that the set the page works out is the set a file opens to.
#pragma once

#include "core/angle_functions.h"
#include "records/spur_design.h"

namespace rovindel {

inline constexpr double kStandardThicknessFactor = kPi / 2;

struct ProportionFactors {
  double pinionThickness = kStandardThicknessFactor;
  double gearThickness = kStandardThicknessFactor;
  double pinionAddendum = 1.0;
  double gearAddendum = 1.0;
  bool outOfTable = false;  // the tooth counts lie outside the standard's table
};

// Standard proportions for both members, marked as lying outside the table:
// with equal addendum factors no modification is derived from them.
inline constexpr ProportionFactors kOutOfTable{kStandardThicknessFactor, kStandardThicknessFactor, 1.0, 1.0, true};

// tan of the set's pressure angle in the normal plane, where the routines
// take their thickness lengths, so that each member's modification widens
// the tooth as much as the transverse formula does.
double TanNormalPressureAngle(const SpurDesign& spur);

// Sets the addendum, clearance and fillet coefficients of both members.
void SetProportionCoefficients(SpurDesign& spur, double addendumCoef, double clearanceCoef, double filletCoef);

// Stores both members' thicknesses from their circular thickness lengths
// before backlash: ToothThickness in the transverse plane and
// NormalToothThickness, each less the member's backlash.
void StoreToothThicknesses(SpurDesign& spur, double gearLength, double pinionLength);

// The factor set that carries the designer's own modifications.
ProportionFactors ManualFactors(const SpurDesign& spur, double pitch, double unitsPerInch);

}  // namespace rovindel
