#include "core/tooth_proportions_british.h"

#include <array>
#include <cmath>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/tooth_proportion_factors.h"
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

}  // namespace rovindel
