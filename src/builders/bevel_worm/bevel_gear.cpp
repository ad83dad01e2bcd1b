#include "builders/bevel_worm/bevel_gear.h"

#include <cmath>
#include <string>

#include "builders/bevel_worm/bevel_blank.h"
#include "builders/bevel_worm/spiral_bevel_tooth.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "core/angle_functions.h"
#include "core/bevel_back_cone.h"
#include "core/bevel_blank.h"
#include "core/bevel_tooth_space.h"
#include "core/spiral_guide_curve.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/number_format.h"

namespace rovindel {

bool BevelDesignBuildable(Program& program) {
  const BevelDesign& b = program.design.bevel;
  // Nothing would be built: Create ends here, before a part is opened,
  // rather than mount an empty part.
  if (b.BevelPitchDiameter[b.BevelMemberIndex] == 0) {
    program.messageBoxes.MsgBox("PitchDiameter = 0", forms::msgbox::OkOnly);
    return false;
  }
  if (program.design.bevel.BevelSpiral) {
    const int m = b.BevelMemberIndex;
    const double coneDistance = b.BevelPitchDiameter[m] / 2 / std::sin(b.BevelPitchAngle[m] * kRadiansPerDegree);
    const double reach = SpiralReachFactor(program.design.active.blnBevelGearActive) * b.BevelFaceWidth[m];
    switch (CheckSpiralGuide(b.SpiralAngle, coneDistance, reach)) {
      case SpiralGuideFault::SpiralAngle:
        program.messageBoxes.MsgBox("Spiral Angle " + PlainNumberText(b.SpiralAngle) +
                                        " is refused: the spiral angle must be greater than 0 and less than 90 degrees.",
                                    forms::msgbox::Exclamation);
        return false;
      case SpiralGuideFault::NoInnerEnd:
        program.messageBoxes.MsgBox("BevelFaceWidth " + PlainNumberText(b.BevelFaceWidth[m]) +
                                        " is refused: the spiral guide curves would reach past the cone's apex.",
                                    forms::msgbox::Exclamation);
        return false;
      case SpiralGuideFault::None:
        break;
    }
  }
  const int m = b.BevelMemberIndex;
  const double bore = program.design.mounting.BoreDiameter;
  const UnitSystem& units = program.design.units;
  const std::string& unit = units.strUnit;
  if (const std::string refusal = BevelBuildRefusal(b, m, bore, unit); !refusal.empty()) {
    program.messageBoxes.MsgBox(refusal, forms::msgbox::Exclamation);
    return false;
  }
  if (!(b.BevelToothThickness[m] > 0 && b.BevelToothThickness[m] < b.BevelCircularPitch)) {
    program.messageBoxes.MsgBox("Tooth Thickness " + FormatNumber(b.BevelToothThickness[m], "##0.0000") + unit +
                                    " is refused: the tooth thickness must be greater than 0 and less than the "
                                    "circular pitch, " + FormatNumber(b.BevelCircularPitch, "##0.0000") + unit + ".",
                                forms::msgbox::Exclamation);
    return false;
  }
  // The fillet must fit the space whichever way the flank is drawn.
  BevelToothSpaceSetting space;
  space.DP = BevelToothPitch(program);
  space.precision = program.design.arrays.intInvolutePrecision;
  space.unitsPerInch = units.UnitsPerInch;
  space.cut = program.design.bevel.BevelSpiral ? BevelCut::Spiral : BevelCut::Straight;
  if (!BevelFilletFits(b, m, space)) {
    program.messageBoxes.MsgBox("Bevel Fillet " + FormatNumber(b.BevelFillet[m], "##0.0000") + unit +
                                    " is refused: the root fillet does not fit the tooth space. The largest that "
                                    "fits is " + FormatNumber(LargestBevelFillet(b, m, space), "##0.0000") + unit +
                                    ".",
                                forms::msgbox::Exclamation);
    return false;
  }
  return true;
}

bool CreateBevelGear(Program& program, double& MountingDistance) {
  if (!BevelDesignBuildable(program)) return false;
  bool goOn = true;
  CreateBevelBaseFeature(program, goOn, false, MountingDistance);
  const BevelToothProfile profile = CalcBevelToothProfile(program);
  if (!profile.ok) return false;
  if (program.design.bevel.BevelSpiral) {
    if (!CutSpiralBevelTooth(program, "New", profile)) return false;
  } else {
    CutStraightBevelTooth(program, "New", profile);
  }
  if (DoCreatePattern(program, program.design.bevel.BevelToothPattern)) {
    program.main.MousePointer = forms::kPointerHourglass;
    Pattern_Tooth(program);
    program.main.MousePointer = forms::kPointerDefault;
  }
  return true;
}

}  // namespace rovindel
