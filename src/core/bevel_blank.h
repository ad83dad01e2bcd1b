// The axial half-profile of a bevel member's blank, the body of revolution
// before the teeth are cut: its corners from the back face at the bore round
// the crown to the toe, with the values the blank's dimensions carry. The
// heel is the back cone at the cone distance A, the toe the inner back cone
// at A - F, both square to the pitch cone, so the teeth run the face width F
// along the pitch cone; the tip follows the face cone the design gives (the
// uniform-clearance cone, parallel to the mate's root cone) from the crown to
// where it meets the toe. The section of the pair draws the same corners.
// Lengths in the current unit, angles in degrees; x along the axis from the
// pitch apex towards the back face, y the radius.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bevel_section.h"
#include "records/bevel_design.h"

namespace rovindel {

// The two blank styles: a body solid from the back face to the toe, whose
// toe cone runs a dedendum below the root and meets a front face square to
// the axis; or a thin web at the back face joined to the rim by a fillet, the
// toe cone running on to the fillet.
inline constexpr int16_t kSolidBevelBlank = 0;
inline constexpr int16_t kWebBevelBlank = 1;

struct BevelBlankProfile {
  double MountingDistance = 0;  // apex to the back face
  double ApexDistance = 0;      // apex to the pitch circle
  double ConeDistance = 0;     // apex to the pitch circle along the cone
  double ToeAddendum = 0;      // from the toe's pitch point out to the face cone
  double xi = 0, ri = 0;       // the inner tip (toe crown)
  // P[1] to P[7] (solid) or P[1] to P[8] (web) are the profile's corners in
  // drawing order; P[9] is the web fillet's centre. Element 0 is unused.
  std::array<SectionPoint, 10> P{};
  int cornerCount = 7;
  double HubSurface = 0;  // radius of P2
  double BackCone = 0;    // length of P2-P3
  double BodyWidth = 0;   // back face to front face (solid) or to the web face
};

// The style of member m's blank: a web only for a gear of a pitch angle
// above 45 degrees; a pinion is always solid.
int16_t BevelBlankStyle(const BevelDesign& bevel, int member);

// The profile of member m (1 pinion, 2 gear) with the given style and bore
// diameter.
BevelBlankProfile ComputeBevelBlankProfile(const BevelDesign& bevel, int member, int16_t style, double bore);

// What keeps member m's blank from being built, with the limit the value at
// fault must keep (the mounting distance's or the web's, in the record's
// unit; none for the angles):
// - a pitch angle not strictly between 0 and 90 degrees has no back cone to
//   develop the teeth on, and a face angle there leaves the inner tip
//   undefined;
// - a face width of the cone distance or more leaves no toe;
// - the back face must lie behind the crown, short of where the back cone
//   reaches the axis, and behind the front face (solid) or the web's fillet
//   behind the toe (web), with the given bore.
enum class BevelBlankFault {
  None,
  PitchAngle,
  FaceAngle,
  FaceWidth,
  BackFaceAheadOfCrown,
  BackFacePastAxis,
  BackFaceAheadOfToe,
  WebPastToe
};
struct BevelBlankCheck {
  BevelBlankFault fault = BevelBlankFault::None;
  double limit = 0;
};
BevelBlankCheck CheckBevelBlank(const BevelDesign& bevel, int member, double bore = 0);

// Why member m cannot be built as a bevel gear: a pitch angle at or past a
// right angle leaves no back cone to develop the teeth on, a face angle
// there leaves the blank's inner tip undefined, a face width of the cone
// distance or more leaves no toe, and a back face ahead of the crown, past
// the axis or behind the front face crosses the blank's outline; its lengths
// are followed by `unit`, the unit text of the record's lengths. Empty when
// it can be built.
std::string BevelBuildRefusal(const BevelDesign& bevel, int member, double bore = 0, const std::string& unit = "");

}  // namespace rovindel
