// The axial section of a bevel pair as it is mounted: the outline and hub of
// each member in the section plane, the pinion turned by the shaft angle's
// excess over a right angle, and the axial width of each member's body.
// Lengths in the current unit.
#pragma once

#include <array>

#include "records/bevel_design.h"

namespace rovindel {

struct SectionPoint {
  double x = 0, y = 0;
};

// The hubs and bores of hub side 1 that the section shows.
struct BevelSectionMounting {
  double pinionBore = 0, gearBore = 0;
  double pinionHubDiameter = 0, gearHubDiameter = 0;
  double pinionHubFillet = 0, gearHubFillet = 0;
};

// The corners of the pinion's solid blank, and of its hub's outline.
inline constexpr int kPinionSectionCorners = 7;
inline constexpr int kPinionHubCorners = 6;

struct BevelSection {
  // The pinion in (u, v), u along its axis from the pitch apex to its back,
  // v radial; already turned by `turn` about the apex. The blank's corners
  // follow mirrored across the axis (P[k + 7] is P[k]'s mirror, Q[k + 6]
  // Q[k]'s); element 0 is unused.
  std::array<SectionPoint, 2 * kPinionSectionCorners + 1> P{};
  std::array<SectionPoint, 2 * kPinionHubCorners + 1> Q{};
  // The gear in (r, z), r radial, z along its axis from its back face
  // towards the apex; element 0 is unused.
  std::array<SectionPoint, 9> G{};
  std::array<SectionPoint, 7> S{};
  double turn = 0;  // radians, the shaft angle less a right angle
  // The pinion's toe crown before the turn, and where its face cone meets
  // its axis, measured from the pitch apex.
  SectionPoint pinionToeCrown;
  double pinionFaceApex = 0;
};

// False when the pitch angles or cone lengths leave the section undefined
// (a pitch angle of 0 or 90 degrees, no teeth): nothing can be drawn.
bool HasBevelSection(const BevelDesign& bevel);

// The section of the pair; only meaningful when HasBevelSection.
BevelSection ComputeBevelSection(const BevelDesign& bevel, const BevelSectionMounting& mounting);

// The length of the bore through the body of member 1 (pinion: back face to
// toe face) or 2 (gear: back face through the web); 0 without a section.
double BevelBodyWidth(const BevelDesign& bevel, int member);

}  // namespace rovindel
