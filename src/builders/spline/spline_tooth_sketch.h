// The spline's own tooth-space sketch: one flank of the space through the
// involute rows the point routine left, the root curve and the closing arc,
// drawn on one side of the space's centre line while the host mirrors it.
// Every internal spline takes it, and the external spline of a fillet root
// side fit above 30 degrees.
#pragma once

#include <string>
#include <vector>

#include "builders/spur/sketch_support.h"

namespace rovindel {

class Program;

// The flank points taken from the involute rows, outermost first: rows
// closer than 0.05 mm in y to the last taken one are left out, and so are
// rows on the wrong side of the centre line (x > 0 for the external spline,
// x < 0 for the internal one). The outermost row is always taken.
std::vector<SketchXY> TakenFlankPoints(const Program& program, bool internal);

// The radius of the circle centred on the y axis that passes through p and
// (0, yAxis): the root round of a fillet root spline. Infinite when p lies
// level with (0, yAxis), where no such circle meets both.
double RootRoundRadius(SketchXY p, double yAxis);

// mode "New" opens a sketch on the first plane, "Add" draws into the
// designer's open sketch; either is named after the space or tooth width
// and closed when drawn. Draws the side the record's intSplineInternal
// names.
void DrawSplineToothSketch(Program& program, const std::string& mode);

}  // namespace rovindel
