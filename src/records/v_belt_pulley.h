// The V-belt and Poly-V pulley: the groove record its catalogue fills and
// the values the page, the builder and Create share. Lengths in the current
// unit.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

// One groove (V-belt) or the rib row (Poly-V) of the chosen section. For a
// Poly-V section GrooveTopWidth is the land between the outer rib and the
// face and GrooveEdgeDistance the rib pitch; GrooveAngle and GrooveSpacing
// are a V-belt's only.
struct VBeltGroove {
  double VBeltPitchLineOffset = 0;  // pitch diameter to outside diameter, radial
  float GrooveAngle = 0;            // included angle, degrees
  double GrooveTopWidth = 0;
  double GrooveDepth = 0;
  double GrooveSpacing = 0;
  double GrooveEdgeDistance = 0;
  double GrooveBottomWidth = 0;
  // The section and deep-groove choice the record was last loaded for, so
  // the page resets its groove count only when that choice really changes.
  std::string loadedSection;
  int loadedDeep = -1;
  // False when the catalogue holds no row for the page's section, groove
  // form and pitch diameter; the record then keeps its earlier values and
  // the pulley is not built.
  bool rowFound = false;
};

struct VBeltPulley {
  // The belt section as the section list names it: a V-belt's ("B Pulley")
  // or a Poly-V belt's ("J Poly-V Pulley").
  std::string Section = "A Pulley";
  bool DeepGroove = false;
  // "Multiple grooves" ticked: the count is the designer's, not the
  // section's default.
  bool MultiGroove = false;
  VBeltGroove groove;
  int16_t NumberOfGrooves = 0;
  double PulleyOD = 0;
  double PulleyPitchDiameter = 0;
  double VBeltPulleyWidth = 0;
};

}  // namespace rovindel
