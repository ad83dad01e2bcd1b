// The blank of the active bevel member: its profile checked against the
// bore before the host is touched, or drawn as "Bevel-BaseSketch" with its
// named dimensions and revolved a full turn into the base feature.
#pragma once

namespace rovindel {

class Program;
namespace cad {
class Sketch;
}

// Check True: computes the blank record and asks whether to go on when a
// corner of the profile falls inside the bore; Continue becomes false unless
// the answer is Yes. Check False: builds the blank and gives back the
// mounting distance in MountingDistance.
void CreateBevelBaseFeature(Program& program, bool& Continue, bool Check, double& MountingDistance);

// Moves the corners of a drawn base sketch to the blank of the current
// design, in the style the sketch was drawn with: its segments, relations
// and named dimensions stay, and the dimensions then measure the new blank.
// Fails with error 5, moving nothing, when the sketch does not hold the
// segments that style draws.
void ReviseBevelBaseSketch(Program& program, cad::Sketch& sketch);

}  // namespace rovindel
