#include "builders/bevel_worm/bevel_gear.h"

#include <string>

#include "builders/bevel_worm/bevel_blank.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "core/bevel_blank.h"
#include "core/number_entry.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

bool BevelDesignBuildable(Program& program) {
  const BevelDesign& b = program.design.bevel;
  // Nothing would be built: Create ends here, before a part is opened,
  // rather than mount an empty part.
  if (b.BevelPitchDiameter[b.BevelMemberIndex] == 0) {
    program.messageBoxes.MsgBox("PitchDiameter = 0", forms::msgbox::OkOnly);
    return false;
  }
  // Spiral teeth come with their own cutter; until then a spiral design is
  // refused rather than built with straight teeth.
  if (program.main.chkSpiral.Value() == 1) {
    program.messageBoxes.MsgBox(
        "Spiral bevel gears cannot be built in this version of Rovindel. Clear the spiral box to build a straight "
        "bevel gear.",
        forms::msgbox::Exclamation);
    return false;
  }
  if (const std::string refusal = BevelBuildRefusal(b, b.BevelMemberIndex); !refusal.empty()) {
    program.messageBoxes.MsgBox(refusal, forms::msgbox::Exclamation);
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
  CutStraightBevelTooth(program, "New", profile);
  const int16_t toDraw = ToInt16(ParseDecimal(program.main.txtTeethToDraw(1).Text()));
  if (DoCreatePattern(program, static_cast<int16_t>(program.main.chkCreateCircularPattern(1).Value()), toDraw)) {
    program.main.MousePointer = forms::kPointerHourglass;
    Pattern_Tooth(program);
    program.main.MousePointer = forms::kPointerDefault;
  }
  return true;
}

}  // namespace rovindel
