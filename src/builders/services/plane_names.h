// The names of the part's main planes and origin, read from the feature tree
// because they differ between host versions and languages, and the open
// sketch the builders draw into. All work on the session's document.
#pragma once

#include <string>

namespace rovindel {

class Program;

namespace cad {
class Feature;
}

// Reads PlaneName1 to PlaneName3 and the origin point's select name
// ("Point1@" and the origin's name) from the first reference plane on, and
// raises PlaneCount to the highest plane number among them. False, with
// nothing changed, when the document has no feature.
bool GetPlaneNames(Program& program);

// Counts the open sketch, or opens one on the current selection and counts
// it as the first.
void InsertFirstSketch(Program& program);

// How the opening of a body of revolution counts its sketch: from one, or
// on from the count before (the sprocket's).
enum class SketchCounting { kFromOne, kOnFromBefore };

// The opening of a body of revolution: the reference axis through the
// second and third planes, kept as the session's axis, and a fresh sketch on
// the third plane (a sketch left open is closed first and counts as the
// first).
void OpenRevolvedBodySketch(Program& program, SketchCounting counting = SketchCounting::kFromOne);

// The open sketch's name; empty without a document or an open sketch.
std::string GetLastSketchName(const Program& program);

// The first reference axis among the first features of the part, or nothing.
cad::Feature* GetAxisObject(const Program& program);

}  // namespace rovindel
