// The V-belt and Poly-V groove catalogue: the groove of a section at a pitch
// diameter, the record it fills, and the widths that follow from the groove
// count. Table lengths are in inches.
#pragma once

#include <optional>
#include <string_view>

#include "records/v_belt_pulley.h"

namespace rovindel {

// One V-belt groove, inches and degrees.
struct VBeltGrooveRow {
  float pitchLineOffset;
  float depth;
  float spacing;
  float edgeDistance;
  float angle;
  float topWidth;
};

// The rib row of a Poly-V section, inches.
struct PolyVRibRow {
  float ribPitch;
  float depth;
  float land;  // between the outer rib and the face
};

// True for the sections named after their Poly-V rib profile ("J Poly-V
// Pulley").
bool IsPolyVSection(std::string_view section);

// The groove of a V-belt section at a pitch diameter in inches; none where
// the tables hold no row (an unknown section, deep grooves of a narrow or
// the combination section, the combination's gap between its bands).
std::optional<VBeltGrooveRow> FindVBeltGroove(std::string_view section, bool deep, double pitchInches);

// The rib row of a Poly-V section; the land of some sections depends on the
// groove count.
std::optional<PolyVRibRow> FindPolyVRibs(std::string_view section, int grooves);

// Fills the groove record from the catalogue in the current unit, for the
// pitch diameter in that unit. Gives false, leaving the record's lengths as
// they were, when the catalogue holds no row; Poly-V sections leave the
// angle and the spacing alone.
bool LoadGrooveValues(VBeltGroove& groove, std::string_view section, bool deep, double pitchDiameter,
                      double unitsPerInch, int grooves);

// The width of a V-belt groove at its bottom.
double GrooveBottomWidthOf(const VBeltGroove& groove);

// The axial width of the whole pulley body of N grooves or ribs.
double VBeltWidthOf(const VBeltGroove& groove, int grooves);
double PolyVWidthOf(const VBeltGroove& groove, int grooves);

}  // namespace rovindel
