/*
 * Turns a pair of addendum factors into a length: divided by the pitch, then scaled from inches to
 * the current unit.
 */
#include "core/addendum_modification.h"

#include "core/checked_arithmetic.h"

namespace rovindel {

double DerivedModification(double pinionAddendumFactor, double gearAddendumFactor, double pitch, double unitsPerInch,
                           bool internalSet, double pinionAddendumCoef) {
  if (internalSet) return (pinionAddendumFactor - pinionAddendumCoef) / pitch * unitsPerInch;
  // Factors 1.25 and 0.75 at pitch 10 with 25.4 units per inch give 0.5 / 10 / 2 * 25.4 = 0.635.
  return (pinionAddendumFactor - gearAddendumFactor) / pitch / 2 * unitsPerInch;
}

}  // namespace rovindel
