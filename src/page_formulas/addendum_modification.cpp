#include "page_formulas/addendum_modification.h"

#include <cmath>

#include "core/addendum_modification.h"
#include "core/checked_arithmetic.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"

namespace rovindel {

double ModificationCoefficient(const Program& program, double modification) {
  return Divide(modification * program.design.spur.NormalDiametralPitch, program.design.units.UnitsPerInch);
}

namespace {

// A modification coefficient read back from a length written to four
// decimals of an inch, at the finest pitch the tables serve.
constexpr double kWrittenCoefficient = 0.01;

}  // namespace

bool ModificationsAreTheStandards(const Program& program, double x1, double x2) {
  const SpurDesign& spur = program.design.spur;
  return std::abs(ModificationCoefficient(program, spur.AddendumModification[1]) - x1) <= kWrittenCoefficient &&
         std::abs(ModificationCoefficient(program, spur.AddendumModification[2]) - x2) <= kWrittenCoefficient;
}

void SetAddendumModification(Program& program, double gearAddendumFactor, double pinionAddendumFactor, double pitch) {
  SpurDesign& spur = program.design.spur;
  if (SpurSetDesigned(program) && EnlargedPinionTicked(program)) {
    // An enlarged pinion meshes with a standard gear.
    if (!program.design.active.blnGearActive) spur.AddendumModification[2] = 0;
  } else if (AllowModification(program) == ModificationMode::Automatic) {
    const double e = DerivedModification(pinionAddendumFactor, gearAddendumFactor, pitch,
                                         program.design.units.UnitsPerInch, InternalSetTicked(program),
                                         spur.AddendumCoef[1]);
    spur.AddendumModification[1] = e;
    spur.AddendumModification[2] = -e;
  }
  if (spur.StandardAddendum != 0) {
    spur.AddendumModificationCoef[2] = ModificationCoefficient(program, spur.AddendumModification[2]);
    spur.AddendumModificationCoef[1] = ModificationCoefficient(program, spur.AddendumModification[1]);
  }
  // A design being read is shown once it is whole.
  if (!spur.blnReadingDesign) ShowActiveModification(program);
}

void ShowActiveModification(Program& program) {
  const SpurDesign& spur = program.design.spur;
  const int i = program.design.active.blnGearActive ? 2 : 1;
  ShowModification(program, spur.AddendumModification[i]);
  ShowModificationCoefficient(program, spur.AddendumModificationCoef[i]);
}

}  // namespace rovindel
