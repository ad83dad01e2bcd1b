#include "core/tooth_proportions_british.h"

#include <array>
#include <cmath>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/tooth_proportion_controls.h"
#include "core/tooth_proportion_factors.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

namespace {

// The British Standard's centre-distance extension of sets below 60 virtual
// teeth, in bands of 0.025 of the sum of the modification coefficients: the value F
// the extension reaches at the top of the band that starts at L. Indexed by
// band, L = 0.025 x index; from 0.8 upward the last band.
constexpr std::array<double, 33> kExtensionBandTop{{
    0.025, 0.05,  0.075, 0.1,   0.122, 0.146, 0.17,  0.196, 0.218, 0.243, 0.267,
    0.288, 0.313, 0.332, 0.356, 0.376, 0.4,   0.42,  0.444, 0.462, 0.48,  0.5,
    0.516, 0.536, 0.555, 0.575, 0.588, 0.606, 0.623, 0.636, 0.65,  0.663, 0.663,
}};
constexpr double kBandWidth = 0.025;

// The shift that keeps a pinion of z virtual teeth free of undercut.
double UndercutShift(double zv) { return 0.02 * (30 - zv); }

constexpr double kPressureAngle = 20 * kRadiansPerDegree;

}  // namespace

double CenterDistanceExtensionFactor(double s) {
  // A sum that lands on a band's lower edge belongs to that band, however
  // the sum's last bit fell.
  const double bands = std::floor(s / kBandWidth + 1e-9);
  const auto last = static_cast<double>(kExtensionBandTop.size() - 1);
  const double band = bands < 0 ? 0 : (bands > last ? last : bands);
  const double lower = band * kBandWidth;
  return lower + (s - lower) / kBandWidth * (kExtensionBandTop[static_cast<size_t>(band)] - lower);
}

BritishStandardShifts BritishStandardShiftsFor(int16_t n1, int16_t n2, double helixAngle, bool internalSet) {
  const double secCubed = std::pow(Sec(helixAngle), 3);
  const double zv1 = n1 * secCubed;
  const double zv2 = n2 * secCubed;
  BritishStandardShifts shifts;
  const bool largeSet = CheckedAdd16(n1, n2) * secCubed >= 60;
  if (largeSet) {
    // The pinion's undercut limit bounds its shift from below.
    const double x1 = 0.4 * (1 - Divide(n1, n2));
    const double bound = UndercutShift(zv1);
    shifts.x1 = bound > x1 ? bound : x1;
    shifts.x2 = -shifts.x1;
  } else {
    shifts.x1 = UndercutShift(zv1);
    shifts.x2 = UndercutShift(zv2);
  }
  if (internalSet) {
    shifts.x1 = 0.4;
    shifts.x2 = -0.4;
  }
  // The extension follows the shifts actually used, so an internal set,
  // whose shifts cancel, keeps the standard centre distance.
  if (!largeSet) shifts.extension = CenterDistanceExtensionFactor(shifts.x1 + shifts.x2);
  return shifts;
}

void BritishStandardProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                                double& dedendum, double& filletRadius, std::string_view classText, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double pn = spur.NormalDiametralPitch;
  const int i = isGear ? 2 : 1;
  spur.MinPinionTeeth = 6;
  spur.AddendumCoef[2] = 1.0;
  addendum = Divide(1, pn) * upi;
  if (classText == "A1") {
    spur.ClearanceCoef[2] = 0.439818;
    spur.FilletCoeff[2] = 0.29469;
  } else {
    spur.ClearanceCoef[2] = 0.25;
    spur.FilletCoeff[2] = 0.39;
  }
  dedendum = (1.0 + spur.ClearanceCoef[2]) / pn * upi;
  filletRadius = spur.FilletCoeff[2] * addendum;
  SetProportionCoefficients(spur, spur.AddendumCoef[2], spur.ClearanceCoef[2], spur.FilletCoeff[2]);
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  spur.CenterDistanceExtension = 0;
  const auto wholeDepth = static_cast<float>(addendum + dedendum);

  if (AllowModification(program) == ModificationMode::Manual) {
    const double t = TanPressureAngle(spur);
    StoreToothThicknesses(spur, ModifiedThickness(pitch, upi, t, spur.AddendumModification[2]),
                          ModifiedThickness(pitch, upi, t, spur.AddendumModification[1]));
    dedendum = spur.StandardDedendum - spur.AddendumModification[i];
    addendum += spur.AddendumModification[i];
    return;
  }

  const BritishStandardShifts shifts = BritishStandardShiftsFor(n1, n2, spur.HelixAngle, InternalSetTicked(program));
  if (shifts.extension) spur.CenterDistanceExtension = *shifts.extension / pn * upi;
  addendum = ((isGear ? shifts.x2 : shifts.x1) + 1) / pn * upi;
  dedendum = wholeDepth - addendum;
  spur.NormalCircularThickness = Divide(kPi / 2 * upi / pitch, spur.CosHelixAngle);

  // Both members' own shifts on every call, so the gear's call and the
  // pinion's leave the same pair, each member as thick as its own shift makes it.
  spur.AddendumModification[1] = shifts.x1 / pn * upi;
  spur.AddendumModification[2] = shifts.x2 / pn * upi;
  if (spur.StandardAddendum != 0) {
    spur.AddendumModificationCoef[2] = ModificationCoefficient(program, spur.AddendumModification[2]);
    spur.AddendumModificationCoef[1] = ModificationCoefficient(program, spur.AddendumModification[1]);
  }
  ShowActiveModification(program);
  const double t = std::tan(kPressureAngle);
  for (int member : {2, 1}) {
    spur.ToothThickness[member] =
        spur.NormalCircularThickness - spur.Backlash[member] + 2 * t * spur.AddendumModification[member];
    spur.NormalToothThickness[member] = spur.CosHelixAngle * spur.ToothThickness[member];
  }

  // A pinion below 17 virtual teeth has its tip eased against interference
  // with the gear's root; the root stays where it was.
  const double zv1 = n1 * std::pow(Sec(spur.HelixAngle), 3);
  if (!isGear && zv1 < 17) {
    const double easing = (17 - zv1) * 0.04 / pn * upi;
    addendum -= easing / 2;
  }
}

}  // namespace rovindel
