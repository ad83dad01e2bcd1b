#include "core/tooth_proportions_pgt.h"

#include <array>
#include <cmath>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/mating_teeth_limits.h"
#include "core/tooth_proportion_factors.h"
#include "support/int16.h"

namespace rovindel {

namespace {

// The PGT tooth forms 1 to 4: addendum, clearance and fillet coefficients,
// the thickness rule's constant and the pinion count from which the form
// stays standard.
constexpr std::array<PgtForm, 4> kPgtForms{{
    {1.0, 0.33, 0.43032635, 2.3329, 18, 1.33},
    {1.15, 0.33, 0.35235584, 2.4793, 24, 1.48},
    {1.25, 0.33, 0.30037551, 2.5768, 24, 1.58},
    {1.35, 0.33, 0.24839517, 2.6751, 24, 1.68},
}};

constexpr double kThicknessPerTooth = 0.0426;
constexpr double kRackAngle = 0.3490658503988889;  // 20 degrees, the forms' generating rack

}  // namespace

const PgtForm& PgtFormData(int form) { return kPgtForms.at(static_cast<size_t>(form - 1)); }

PgtAutomatic PgtAutomaticFactors(const PgtForm& form, int16_t n1) {
  PgtAutomatic a{};
  if (n1 < form.tableLimit) {
    a.pinionThickness = form.k - kThicknessPerTooth * n1;
    a.gearThickness = kPi - a.pinionThickness;
    a.m = (a.pinionThickness - kPi / 2) / (2 * std::tan(kRackAngle));
    a.smallestGear = CheckedSub16(2 * form.tableLimit, n1);
  } else {
    a.pinionThickness = kPi / 2;
    a.gearThickness = kPi / 2;
    a.m = 0;
    a.smallestGear = n1;
  }
  a.pinionAddendum = form.addendumCoef + a.m;
  a.gearAddendum = form.addendumCoef - a.m;
  a.pinionDedendum = form.dedendumCoef - a.m;
  a.gearDedendum = form.dedendumCoef + a.m;
  return a;
}

}  // namespace rovindel
