// The opening of every spur, helical and internal gear build: the check of
// the helix, the keyseat depth and the tooth points of the active member
// (PrepareGearInvolute), then the blank with its axis, its named base sketch
// and its extrusion (DrawGearBaseSketch).
#pragma once

#include <string>

#include "builders/services/page_field.h"
#include "core/bore_key_table.h"

namespace rovindel {

class Program;

// Whether the spur page's tooth proportions are one of the PGT forms, which
// compute their flank with the profile.
bool IsPgtForm(const Program& program);

// Teeth per inch of pitch diameter, for a pitch diameter in the current unit.
float PitchNumber(double NumberOfTeeth, double PitchDiameter, double UnitsPerInch);

// The thickness offset along the pitch circle: half the circular pitch less
// the tooth thickness, turned round for the gear of an internal set.
double ThicknessOffset(bool internalGear, double PitchDiameter, double NumberOfTeeth, double ToothThickness);

// "<pitch>, <pitch diameter> P.D.", the name of the blank's extrusion.
std::string GearBaseFeatureName(const Program& program);

// Whether the tooth points were computed and, where they were not, the page's
// box the designer is sent to (none for a refusal that names no box). The
// builder only says so: the window's command moves the focus.
struct GearInvolute {
  bool computed = false;
  PageField focus{};
  explicit operator bool() const { return computed; }
};

// Fills the tooth point arrays of the active member of the design the page
// shows (the caller refreshes the page first).
// Not computed, with a message, when a helical gear has no helix angle (the
// helix angle's box named) or when the points cannot be computed: the build
// must not go on.
GearInvolute PrepareGearInvolute(Program& program);

// Builds the blank and hands back the distance from its sketch plane to its
// first face: half the face width for a spur gear, whose blank is symmetric
// about the plane, 0 for a helical gear.
void DrawGearBaseSketch(Program& program, double& FaceOffset);

}  // namespace rovindel
