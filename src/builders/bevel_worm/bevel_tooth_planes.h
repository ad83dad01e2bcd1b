// What both bevel tooth cuts share: the two reference planes they draw on
// (an axis through the first two main planes, a plane turned from the
// second by 90 degrees less the pitch angle, and the sketch plane offset
// from it to the heel's pitch point, square to the pitch cone element
// there), and the pieces of the tooth-space profile drawn in it.
#pragma once

#include "core/bevel_tooth_space.h"

namespace rovindel {

class Program;
namespace cad {
class Document;
}

// How far above the tooth the space's closing lines run, in inches.
inline constexpr double kClosingLineRise = 0.125;

// From the apex to the sketch plane, in the design's unit: the cone
// distance of the member's pitch circle and a clearance behind the heel's
// pitch point, without which the cut would leave a sliver of the back cone
// as a second solid. The clearance is one length whatever the unit, ten
// nanometres, so the teeth are the same in every unit.
double ToothPlaneDistance(double pitchDiameter, double pitchAngle, double unitsPerMeter);

// Makes the planes, names them "PlaneAtAngle" and "PlaneAtOffset" on hosts
// that return them, and opens a sketch on the offset plane.
void MakeToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance);
// Sets the planes' dimensions of a part built before to the design's.
void ReviseToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance);

}  // namespace rovindel
