// The routines beside the pure formulas of core/bevel_gear_set.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/bevel_gear_set.h"
#include "records/design_record.h"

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

// The largest mounting distance of a member of pitch diameter D: the back of
// the hub (the larger of bore and first-side hub diameter) meets the back
// cone.
double BevelMaxHubDistance(double D, double pitchAngle, double bore, double hubDiameter);

// Axial distance from the pitch apex to the pitch circle, as the blank keeps
// it; a zero pitch angle is a division error.
double BevelApexDistanceOf(double D, double pitchAngle);

// What the bevel page derives from the set each time it is shown, with no
// control touched: the circular pitch, the pitch and outside diameters, the
// members' hub distance limits, the active member's blank placement, the
// module and the body width. A zero pitch is a division error.
void ComputeBevelPageValues(DesignRecord& design);

// The blank the builder draws: a gear past 45 degrees takes the web.
int16_t BevelBaseStyleOf(const DesignRecord& design);

// The set the design holds worked out again in the record's unit, by the
// proportion system its values follow (modifications by hand only where the
// design gives them), with what the page derives from it: a design read from
// a file and one put into another unit hold the same doubles. False, with
// nothing changed, for a set without a pitch or without teeth.
bool ComputeHeldBevelSet(DesignRecord& design, bool givesModification);

// Puts a missing diametral pitch at 5, derives the module and shows the
// pitch of the chosen pitch kind on the bevel page.
void ShowBevelPitch(Program& program);

}  // namespace rovindel
