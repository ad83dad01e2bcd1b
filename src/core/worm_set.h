// The worm set's values as functions of the worm design: those the page
// derives from its inputs, and the build geometry (the worm's blank, thread
// space and helix, the worm gear's blank and throat; the gear's tooth space
// is in worm_gear_generation.h). Lengths in the design's unit, angles in
// degrees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/worm_design.h"

namespace rovindel {

// The values the worm page derives from the set's inputs: the gear's tooth
// count, the worm's threads, the diametral pitch, the tooth standard (its
// index, 3 to 9), the worm's pitch diameter and the gear's face width.
struct WormSetInputs {
  int teeth = 0;
  int threads = 0;
  double diametralPitch = 0;
  int16_t standard = 0;
  double wormPitchDiameter = 0;
  double faceWidth = 0;
};
struct WormDerivedValues {
  double gearPitchDiameter = 0;  // teeth over the diametral pitch
  double axialPitch = 0;         // pi over the diametral pitch, the gear's circular pitch
  double lead = 0;               // threads times the axial pitch
  double leadAngle = 0;          // degrees
  double centreDistance = 0;
  double addendum = 0;
  double dedendum = 0;
  double filletRadius = 0;
  double wormOutside = 0;
  double gearOutside = 0;
  double module = 0;  // mm
};
// In the unit of unitsPerInch; nothing for a standard the worm page does not
// list, a pitch not above 0, or a worm of no pitch diameter.
std::optional<WormDerivedValues> DeriveWormSet(const WormSetInputs& in, double unitsPerInch);
// The derived values put in the design, so that what is built follows from
// its inputs.
void ApplyWormDerived(WormDesign& w, const WormDerivedValues& v);

// The worm gear's outside diameter: the throat, the worm's root circle about
// the worm axis at the centre distance, plus the rise of that circle over a
// quarter of the face width (at most 45 degrees round it, and at most one
// addendum).
double WormGearOutsideDiameter(double wormPitchDiameter, double addendum, double centreDistance, double faceWidth);

struct WormPoint {
  double x = 0;
  double y = 0;
};

// The worm: its chamfer, axial pitch and one thread space as a trapezoid
// sketched with x radial and y along the worm axis, centred half an axial
// pitch beyond the worm's end where the helix starts.
struct WormThreadValues {
  double chamfer = 0;
  double axialPitch = 0;
  double profileAngle = 0;  // the pressure angle over the cosine of the lead angle
  double tipHalfWidth = 0;
  double rootHalfWidth = 0;
  double spaceCentre = 0;  // axial distance of the space's centre from the worm's middle
  // Corners: top (outer) edge P0, P1, root edge P2, P3.
  WormPoint corners[4];
};
WormThreadValues WormThread(const WormDesign& w);

// Why a worm's thread cannot be drawn, or nothing: the thread count, lead
// or pressure angle give no thread, or the flanks meet above the root, so
// that the root edge would be drawn crossed.
std::optional<std::string> WormThreadFault(const WormDesign& w);

// The worm gear's blank: the chamfer, the throat radius about the worm axis
// and how far each way from the mid-plane the throat reaches on the outside
// cylinder. A throat circle that does not reach the outside cylinder has no
// arc: the outside line runs straight across.
struct WormGearBlankValues {
  double chamfer = 0;
  double hubOffset = 0;  // from the mid-plane to each face
  double throatRadius = 0;
  double throatReach = 0;
  bool throatArc = false;
};
WormGearBlankValues WormGearBlank(const WormDesign& w);

// A helix about an axis: its start plane's distance from the reference plane
// square to the axis, the radius, the height along the axis, the lead, the
// turns and the hand.
struct WormHelixPlacement {
  double startOffset = 0;
  double radius = 0;
  double height = 0;
  double pitch = 0;
  double turns = 0;
  bool rightHand = true;
};
// The worm's pitch helix from half an axial pitch beyond one end of the worm
// to half an axial pitch beyond the other.
WormHelixPlacement WormHelix(const WormDesign& w);

}  // namespace rovindel
