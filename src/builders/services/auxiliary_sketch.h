// The reference sketch "Auxiliary Sketch": the pitch, addendum, dedendum and
// base circles of the tooth as construction circles on the sketch origin,
// each with a diameter dimension named so the part update can rewrite it
// ("PitchDiameter@Auxiliary Sketch"). The options window chooses the circles.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Diameters in the current length unit; an addendum, dedendum or base
// diameter of 0 or less draws no circle of that kind. strWhen "New" opens a
// new sketch on the first main plane; anything else ("Add") draws into the
// sketch that is open. Either way the sketch is named and closed.
void DrawAuxiliarySketch(Program& program, double PD, double ad, double dD, double BD, const std::string& strWhen);

}  // namespace rovindel
