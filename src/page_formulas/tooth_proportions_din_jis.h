// Tooth proportions of the metric DIN-867 and JIS B 1701 forms for one
// member of a spur or helical set. Both are full-depth forms with the
// designer's modification added to the addendum; DIN measures them on the
// normal pitch, JIS on the transverse one.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// dedendumCoef is the form's dedendum in units of 1/pitch (1.25 for both).
void DIN867Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                       double& filletRadius, float dedendumCoef, bool isGear);
void JISProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                    double& filletRadius, float dedendumCoef, bool isGear);

}  // namespace rovindel
