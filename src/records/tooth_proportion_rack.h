// Generating-rack coefficients of the chosen spur tooth-proportion standard.
// Single precision on purpose: the displayed digits depend on it.
#pragma once

namespace rovindel {

struct ToothProportionRack {
  float ProportionDedendumAllowance = 0;  // inches
  float ProportionAddendumCoeff = 0;
  float ProportionDedendumCoeff = 0;
};

}  // namespace rovindel
