// The generated tooth sketch: the tooth space of a gear cut by a generating
// rack (a hob), from its tip circle down the involute flank to where the
// rack's tip round takes over, along the trochoid root fillet that round
// leaves, and closed by arcs at the tip and the root; drawn on one side of
// the centre line while the host mirrors it. The flank and fillet are host
// splines or chains of three-point arcs.
#pragma once

#include <cstdint>
#include <string>

#include "program/program.h"

namespace rovindel {

// The fit tolerance of the flank splines: 1 / (4000 x pitch), finer at the
// "High" (1) and coarser at the "Low" (2) involute precision.
double SplineTolerance(double DiametralPitch, int precisionIndex);

// mode "New" opens a sketch on the first plane, "Add" draws into the
// designer's active sketch and leaves it open, "Linked" draws into the tooth
// sketch the part update has open. Lengths in the current unit, angles in
// degrees; SpaceWidth is the circular pitch less the member's tooth
// thickness. curveMode 0 draws splines, 2 arcs, anything else no flank. The
// addendum modification is passed by every caller but not needed.
void DrawGeneratedToothSketch(Program& program, const std::string& mode, double BaseDiameter, double PitchDiameter,
                              double SpaceWidth, double Dedendum, double FilletRadius, double AddendumModification,
                              double PressureAngle, double DiametralPitch, int16_t NumberOfTeeth, int16_t curveMode);

}  // namespace rovindel
