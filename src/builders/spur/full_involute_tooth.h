// The full-involute tooth sketch: from the tooth points of the active member,
// one flank (a spline or a chain of three-point arcs), the root below it and
// the tip arc, drawn on one side of the sketch's centre line while the host
// mirrors them to the other. It serves the Full Involute method and the gear
// of an internal set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builders/spur/sketch_support.h"
#include "records/tooth_geometry_arrays.h"

namespace rovindel {

class Program;

// Which side of the centre line a flank point may lie on.
enum class FlankSide { Either, Right, Left };

// The flank points that are drawn, outermost first, and the point the last
// row processed gave (the innermost row).
struct AcceptedFlank {
  std::vector<SketchXY> points;
  std::optional<SketchXY> lastRotated;
};

// Places rows rowCount down to 1 of InvolutePoints on a base circle of
// radius rb and keeps a point when it lies at least 0.00005 (in the unit
// whose size in the current unit is `spacingUnit`) nearer the centre than the
// last one kept, and on the side asked for. More than 100 points to keep
// fail with error 9.
AcceptedFlank AcceptFlankPoints(const ToothGeometryArrays& arrays, int rowCount, double rb, double spacingUnit,
                                FlankSide side);

// The root of an external member below the flank's inner end S: the fillet
// of radius rf that meets the root circle of radius rr. For root circle case
// 1 the fillet touches the radial line through c at T; for case 2 it starts
// at S. R is where the fillet meets the root circle.
struct RootFillet {
  std::optional<SketchXY> T;
  SketchXY C;
  SketchXY R;
};
RootFillet ExternalRootFillet(int RootCircleCase, SketchXY c, SketchXY S, double rr, double rf);

// Mode "New" opens the tooth sketch on the first plane with its centre line;
// "Linked" draws into the sketch the part update has open. Either way the
// sketch is named ToothSketchName and closed.
void DrawFullInvoluteTooth(Program& program, const std::string& mode);
// Mode "Add": the same profile in the designer's active sketch.
void AddFullInvoluteTooth(Program& program, const std::string& mode);

}  // namespace rovindel
