// The axial half-profile of a bevel member's blank, the body of revolution
// before the teeth are cut: its corners from the back face at the bore round
// the crown to the toe, with the values the blank's dimensions carry. The
// section of the pair draws the same corners. Lengths in the current unit,
// angles in degrees; x along the axis from the pitch apex towards the back
// face, y the radius.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bevel_section.h"
#include "records/bevel_design.h"

namespace rovindel {

// The two blank styles: a body solid from the back face to the toe, or a
// thin web at the back face joined to the rim by a fillet.
inline constexpr int16_t kSolidBevelBlank = 0;
inline constexpr int16_t kWebBevelBlank = 1;

struct BevelBlankProfile {
  float MountingDistance = 0;  // apex to the back face
  float ApexDistance = 0;      // apex to the pitch circle
  double ConeDistance = 0;     // apex to the pitch circle along the cone
  float ToeAddendum = 0;       // the addendum at the inner end of the face
  double xi = 0, ri = 0;       // the inner tip (toe crown)
  // P[1] to P[6] (solid) or P[1] to P[8] (web) are the profile's corners in
  // drawing order; P[9] is the web fillet's centre. Element 0 is unused.
  std::array<SectionPoint, 10> P{};
  int cornerCount = 6;
  double HubSurface = 0;  // radius of P2
  double BackCone = 0;    // length of P2-P3
  double BodyWidth = 0;   // back face to toe face (solid) or to the web face
};

// The style of member m's blank: a web only for a gear of a pitch angle
// above 45 degrees; a pinion is always solid.
int16_t BevelBlankStyle(const BevelDesign& bevel, int member);

// The profile of member m (1 pinion, 2 gear) with the given style and bore
// diameter.
BevelBlankProfile ComputeBevelBlankProfile(const BevelDesign& bevel, int member, int16_t style, double bore);

// Why member m cannot be built as a bevel gear: a pitch angle at or past a
// right angle leaves no back cone to develop the teeth on, and a face angle
// there leaves the blank's inner tip undefined. Empty when it can be built.
std::string BevelBuildRefusal(const BevelDesign& bevel, int member);

}  // namespace rovindel
