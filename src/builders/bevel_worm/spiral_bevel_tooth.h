// The spiral bevel tooth space: the back-cone tooth space of the active
// member drawn whole in the sketch square to the pitch cone at the heel's
// pitch point, one logarithmic-spiral guide curve through each of its
// recorded points, each point pinned to its own curve, and the space swept
// along the curves as one cut.
#pragma once

#include <string>
#include <vector>

#include "core/bevel_back_cone.h"

namespace rovindel {

class Program;
namespace cad {
class Document;
class Feature;
class SketchPoint;
class SketchSegment;
}  // namespace cad

// What the profile drew: the recorded points, each its own sketch point
// with its sketch coordinates in the design's unit (across, outward along
// the back cone); the arcs in drawing order; the lines between the flank
// and the fillet of root case 1 and the root line.
struct SpiralProfileRecord {
  cad::SketchPoint* point = nullptr;
  double u = 0, v = 0;
};
struct SpiralToothSpace {
  int flankArcs = 0;  // K
  int rootCase = 0;
  std::vector<SpiralProfileRecord> records;  // R = 2K + 7 (case 1), 2K + 5 (case 2)
  std::vector<cad::SketchSegment*> arcs;     // Q = 2K + 2
  cad::SketchSegment* flankLine = nullptr;   // case 1: flank end to fillet
  cad::SketchSegment* rootLine = nullptr;
  cad::SketchSegment* mirroredFlankLine = nullptr;  // case 1
};

// Draws the tooth space into the open sketch. Refuses, with RuntimeError 5,
// a flank of fewer than seven points or a root case other than 1 or 2.
SpiralToothSpace DrawSpiralToothSpace(Program& program, cad::Document& doc, const BevelToothProfile& profile);

// One guide curve for each record, in record order: the `earlier` curves
// given the new points where there is one for each record, new ones
// otherwise.
std::vector<cad::Feature*> MakeSpiralGuideCurves(Program& program, cad::Document& doc, const SpiralToothSpace& space,
                                                 const std::vector<cad::Feature*>& earlier = {});

// Pins each record to its own curve and makes the profile's consecutive arcs
// and lines tangent, in the open sketch. A curve that misses its point fails
// with RuntimeError 5.
void PinSpiralProfile(cad::Document& doc, const SpiralToothSpace& space, const std::vector<cad::Feature*>& curves);

// Mode "New" makes the planes, the tooth-space sketch, the guide curves and
// the swept cut; any other mode ("Revise") sets the planes' dimensions,
// deletes the part's old guide curves, rebuilds so the open, empty tooth
// sketch follows its plane, draws the profile into it and pins the profile
// to new curves. False, the
// designer told which cut failed and why, when the sweep cannot be made.
bool CutSpiralBevelTooth(Program& program, const std::string& mode, const BevelToothProfile& profile);

}  // namespace rovindel
