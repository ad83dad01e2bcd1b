#include "page_formulas/worm_page_text.h"

#include "page_formulas/page_text.h"

namespace rovindel {

std::string WormValueText(const WormDesign& worm, const UnitSystem& units, int box) {
  switch (box) {
    case 1: return AngleText(worm.WormPressureAngle, "##0.0000");
    case 2: return LengthText(worm.WormGearPitchDiameter, "##0.0000", units);
    case 3: return LengthText(worm.WormGearOD, units);
    case 4: return LengthText(worm.WormGearFaceWidth, units);
    case 5: return LengthText(worm.WormAddendum, units);
    case 6: return LengthText(worm.WormDedendum, units);
    case 7: return LengthText(worm.WormCenterDistance, "##0.0000", units);
    case 8: return LengthText(worm.WormFilletRadius, "##0.0000", units);
    case 9: return LengthText(worm.WormPitchDiameter, "##0.0000", units);
    case 10: return LengthText(worm.WormLength, units);
    case 11: return LengthText(worm.WormOD, units);
    case 12: return AngleText(worm.WormLeadAngle, "##0.0000");
    case 13: return LengthText(worm.WormLead, "##0.00000", units);
    case 14: return LengthText(worm.WormGearLead, "##0.00000", units);
    default: return {};
  }
}

std::string WormModularPitchText(const WormDesign& worm) { return FormatNumber(worm.WormModularPitch, "##0.00000"); }

}  // namespace rovindel
