// The factor set a long-and-short-addendum routine hands to the finishing
// step, and the small pieces of arithmetic the tooth-proportion routines
// share. Factors are numbers of units of 1/pitch, held in single precision as
// the standard tables carry them.
#pragma once

#include "records/spur_design.h"

namespace rovindel {

inline constexpr float kStandardThicknessFactor = 1.570796f;

struct ProportionFactors {
  float pinionThickness = kStandardThicknessFactor;
  float gearThickness = kStandardThicknessFactor;
  float pinionAddendum = 1.0f;
  float gearAddendum = 1.0f;
  bool outOfTable = false;  // the tooth counts lie outside the standard's table
};

// Standard proportions for both members, marked as lying outside the table:
// with equal addendum factors no modification is derived from them.
inline constexpr ProportionFactors kOutOfTable{kStandardThicknessFactor, kStandardThicknessFactor, 1.0f, 1.0f,
                                               true};

// tan of the set's pressure angle in the normal plane, where the routines
// take their thickness lengths, so that each member's modification widens
// the tooth as much as the transverse formula does.
double TanNormalPressureAngle(const SpurDesign& spur);

// Sets the addendum, clearance and fillet coefficients of both members.
void SetProportionCoefficients(SpurDesign& spur, double addendumCoef, double clearanceCoef, double filletCoef);

// The circular thickness, in the current unit, of a member with the given
// modification: the standard half pitch widened by 2 tan(phi) x.
double ModifiedThickness(double pitch, double unitsPerInch, double tanPhi, double modification);

// Stores both members' thicknesses from their circular thickness lengths
// before backlash: ToothThickness in the transverse plane and
// NormalToothThickness, each less the member's backlash.
void StoreToothThicknesses(SpurDesign& spur, double gearLength, double pinionLength);

// The factor set that carries the designer's own modifications.
ProportionFactors ManualFactors(const SpurDesign& spur, double pitch, double unitsPerInch);

}  // namespace rovindel
