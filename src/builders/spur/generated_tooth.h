// The generated tooth sketch: the tooth space of a gear cut by a generating
// rack (a hob), from its tip circle down the involute flank to where the
// rack's tip round takes over, along the trochoid root fillet that round
// leaves, and closed by arcs at the tip and the root; drawn on one side of
// the centre line while the host mirrors it. The flank and fillet are host
// splines or chains of three-point arcs.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The fit tolerance of the flank splines: 1 / (4000 x pitch), finer at the
// "High" (1) and coarser at the "Low" (2) involute precision.
double SplineTolerance(double DiametralPitch, int precisionIndex);

// The member whose generated tooth is drawn: lengths in the current unit,
// angles in degrees.
struct GeneratedToothValues {
  double BaseDiameter = 0;
  double PitchDiameter = 0;
  // The circular pitch less the member's tooth thickness.
  double SpaceWidth = 0;
  double Dedendum = 0;
  double FilletRadius = 0;
  double PressureAngle = 0;
  double DiametralPitch = 0;
  int16_t NumberOfTeeth = 0;
  // 0 draws splines, 2 arcs, anything else no flank.
  int16_t curveMode = 0;
};

// mode "New" opens a sketch on the first plane, "Add" draws into the
// designer's active sketch and leaves it open, "Linked" draws into the tooth
// sketch the part update has open.
void DrawGeneratedToothSketch(Program& program, const std::string& mode, const GeneratedToothValues& tooth);

}  // namespace rovindel
