// Tooth proportions of the four PGT tooth forms for one member of a spur or
// helical set. Each form has its own addendum; in the automatic mode a
// pinion below the form's table limit is thickened (and its mate thinned) by
// a rule linear in its tooth count, and the matching modification moves the
// pinion's addendum up and the gear's down.
#pragma once

#include <cstdint>

namespace rovindel {

struct PgtForm {
  double addendumCoef;  // a0
  double clearanceCoef;
  double filletCoef;
  double k;             // the pinion's thickness factor is k - 0.0426 N1 below the limit
  int16_t tableLimit;   // pinions of this many teeth or more stay standard
  double dedendumCoef;  // a0 + the clearance
};

// form is 1 to 4.
const PgtForm& PgtFormData(int form);

// The automatic mode's choice for a pinion of n1 teeth.
struct PgtAutomatic {
  double pinionThickness;  // w, units of 1/pitch
  double gearThickness;    // pi - w
  double m;                // modification coefficient of the pinion; the gear's is -m
  int16_t smallestGear;
  double pinionAddendum, gearAddendum, pinionDedendum, gearDedendum;
};
PgtAutomatic PgtAutomaticFactors(const PgtForm& form, int16_t n1);

}  // namespace rovindel
