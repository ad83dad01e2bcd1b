// What both bevel tooth cuts share: the two reference planes they draw on
// (an axis through the first two main planes, a plane turned from the
// second by 90 degrees less the pitch angle, and the sketch plane offset
// from it to the heel's pitch point, square to the pitch cone element
// there), and the pieces of the tooth-space profile drawn in it.
#pragma once

namespace rovindel {

class Program;
namespace cad {
class Document;
}

// A point of the tooth-space profile in the back cone's development.
struct ToothXY {
  double x = 0, y = 0;
};
// How far above the tooth the space's closing lines run, in inches.
inline constexpr double kClosingLineRise = 0.125;
// The slope angle of the flank between two rows (radians, in (-90, 90]
// degrees as the slope itself gives it); a vertical pair gives a right
// angle instead of failing.
double FlankSlopeAngle(ToothXY from, ToothXY to);

// Makes the planes, names them "PlaneAtAngle" and "PlaneAtOffset" on hosts
// that return them, and opens a sketch on the offset plane.
void MakeToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance);
// Sets the planes' dimensions of a part built before to the design's.
void ReviseToothPlanes(Program& program, cad::Document& doc, double pitchAngle, double planeDistance);

}  // namespace rovindel
