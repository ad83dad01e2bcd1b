// The routines beside the pure formulas of core/tooth_proportions_british.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/tooth_proportions_british.h"

namespace rovindel {

class Program;

// classText "A1" for class A1; anything else the classes A2, B and C.
void BritishStandardProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                                double& dedendum, double& filletRadius, std::string_view classText, bool isGear);

}  // namespace rovindel
