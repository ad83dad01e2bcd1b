#include "core/bevel_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_tooth_proportions.h"
#include "core/units.h"

namespace rovindel {

namespace {

constexpr int16_t kNonStandardPitch = 2;
// The shown values' last decimal in inches: a held value within it of the
// system's is the system's.
constexpr double kHeldInches = 1e-4;

}  // namespace

bool ComputeBevelSet(BevelDesign& b, BevelProportionSystem system, double UPI, double pinionHubProjection,
                     double gearHubProjection) {
  const double P = b.BevelDiametralPitch;
  if (!(P > 0) || b.BevelNumberOfTeeth[1] <= 0 || b.BevelNumberOfTeeth[2] <= 0) return false;
  b.BevelModularPitch = kMillimetresPerInch / P;
  b.BevelCircularPitch = kPi / P * UPI;
  CalcBevelPitchDiameters(b, UPI);
  for (int i : {1, 2}) {
    switch (system) {
      case BevelProportionSystem::Straight: SetStraightBevelMember(b, i, UPI); break;
      case BevelProportionSystem::Spiral: SetSpiralBevelMember(b, i, UPI); break;
      case BevelProportionSystem::Manual: SetManualBevelMember(b, i, UPI); break;
      case BevelProportionSystem::NonStandard: break;
    }
  }
  if (system == BevelProportionSystem::NonStandard) BevelThicknessFromModifications(b);
  BevelClearanceOfSet(b);
  CalcBevelPitchAngles(b, pinionHubProjection, gearHubProjection);
  CalcBevelOutsideDiameters(b);
  return true;
}

BevelProportionSystem HeldBevelSystem(const BevelDesign& held, bool spiral, double UPI) {
  if (held.BevelPitchOption == kNonStandardPitch) return BevelProportionSystem::NonStandard;
  const BevelProportionSystem system = spiral ? BevelProportionSystem::Spiral : BevelProportionSystem::Straight;
  BevelDesign standard = held;
  if (!ComputeBevelSet(standard, system, UPI, 0, 0)) return system;
  const int a = BevelActiveIndex(held);
  const auto same = [UPI](double x, double y) { return std::abs(x - y) <= kHeldInches * UPI; };
  const bool systemsModification = same(held.BevelAddendumModification[a], standard.BevelAddendumModification[a]);
  if (systemsModification && same(held.BevelToothThickness[a], standard.BevelToothThickness[a])) return system;
  // A spiral set's thickness follows its K too: the spiral system's
  // modifications with a thickness the designer's modifications do not
  // give are the spiral system's at another K.
  if (spiral && systemsModification) {
    BevelDesign manual = held;
    ComputeBevelSet(manual, BevelProportionSystem::Manual, UPI, 0, 0);
    if (!same(held.BevelToothThickness[a], manual.BevelToothThickness[a])) return system;
  }
  return BevelProportionSystem::Manual;
}

BevelProportionSystem BevelSystemOfFile(BevelProportionSystem held, bool fileGivesModification, bool spiral) {
  if (held == BevelProportionSystem::Manual && !fileGivesModification)
    return spiral ? BevelProportionSystem::Spiral : BevelProportionSystem::Straight;
  return held;
}

}  // namespace rovindel
