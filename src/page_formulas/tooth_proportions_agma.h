// The routines beside the pure formulas of core/tooth_proportions_agma.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/tooth_proportions_agma.h"

namespace rovindel {

class Program;

// The routines: n1 and n2 the pinion's and gear's tooth counts, pitch the
// normal diametral pitch in teeth per inch, the member's three lengths as
// outputs, isGear true for the gear member.
void StubInvolute20(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                    double& filletRadius, bool isGear);

void CoarsePitch20(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                   double& filletRadius, bool isGear);

void CoarsePitch25(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                   double& filletRadius, bool isGear);

void FinePitch145(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                  double& filletRadius, bool isGear);

void FinePitch20(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                 double& filletRadius, bool isGear);

void FinePitch25(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                 double& filletRadius, bool isGear);

}  // namespace rovindel
