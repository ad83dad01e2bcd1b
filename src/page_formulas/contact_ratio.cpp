#include "page_formulas/contact_ratio.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/contact_ratio.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

double ContactPathPinion(const Program& program, double phi, double C, double Dbm, double Do) {
  const double L = ContactPath(phi, C, Dbm, Do);
  return program.main.chkInternal.Value() == 1 ? 0 : L;
}

double ContactPathGear(const Program& program, double phi, double C, double Dbm, double Do) {
  return ContactPathPinion(program, phi, C, Dbm, Do);
}

}  // namespace rovindel
