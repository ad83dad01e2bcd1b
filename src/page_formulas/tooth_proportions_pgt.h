// The routines beside the pure formulas of core/tooth_proportions_pgt.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/tooth_proportions_pgt.h"

namespace rovindel {

class Program;

void PGT1Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear);

void PGT2Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear);

void PGT3Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear);

void PGT4Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear);

}  // namespace rovindel
