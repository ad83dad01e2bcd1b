// The routines beside the pure formulas of core/bevel_gear_set.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/bevel_gear_set.h"

namespace rovindel {

class Program;

// Projection of hub side 1 of the pinion (member 1) or of the gear (member 2).
double BevelHubProjection(const Program& program, int member);

// The same on the program's design, with the stored hub projections.
void CalcBevelPitchAngles(Program& program);

// The same, and shows the active member's pitch diameter on the bevel page.
void CalcBevelPitchDiameters(Program& program);

// The same, and shows the active member's outside diameter on the bevel page.
void CalcBevelOutsideDiameters(Program& program);

// Puts a missing diametral pitch at 5, derives the module and shows the
// pitch of the chosen pitch kind on the bevel page.
void ShowBevelPitch(Program& program);

}  // namespace rovindel
