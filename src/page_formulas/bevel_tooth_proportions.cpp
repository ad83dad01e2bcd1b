#include "page_formulas/bevel_tooth_proportions.h"

#include "core/bevel_gear_set.h"
#include "core/bevel_thickness_table.h"
#include "core/bevel_tooth_proportions.h"
#include "page_formulas/bevel_gear_set.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

enum class ProportionMode { Manual, Straight, Spiral };

// With modification by hand the designer's modifications stand, straight or
// spiral, and both members' proportions follow them at the pitch in force;
// otherwise the set's own system gives them.
ProportionMode ChooseMode(bool modificationByHand, bool spiral) {
  if (modificationByHand) return ProportionMode::Manual;
  return spiral ? ProportionMode::Spiral : ProportionMode::Straight;
}

constexpr int16_t kNonStandardPitch = 2;

void ShowWholeDepth(Program& program) {
  const BevelDesign& b = program.design.bevel;
  program.main.txtBevelWholeDepth.SetText(FormatNumber(b.BevelWholeDepth[BevelActiveIndex(b)], "#0.0000") +
                                          program.design.units.strUnit);
}

void CommonEnd(Program& program) {
  BevelClearanceOfSet(program.design.bevel);
  CalcBevelPitchDiameters(program);
}

}  // namespace

void CalcBevelToothThickness(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  if (bevel.BevelPitchOption == kNonStandardPitch) {
    BevelThicknessFromModifications(bevel);
    return;
  }
  for (int i : {1, 2}) SetBevelToothProportions(program, i == 2);
}

void SetBevelToothProportions(Program& program, bool isGear) {
  BevelDesign& bevel = program.design.bevel;
  const ProportionMode mode = ChooseMode(program.options.chkBevelModification.Value() == 1, bevel.BevelSpiral);
  // Without a pitch the systems have nothing to scale by.
  if (bevel.BevelDiametralPitch == 0) return;
  const int i = isGear ? 2 : 1;
  const double UPI = program.design.units.UnitsPerInch;

  switch (mode) {
    case ProportionMode::Manual:
      SetManualBevelMember(bevel, i, UPI);
      ShowWholeDepth(program);
      CalcBevelPitchAngles(program);
      break;
    case ProportionMode::Straight:
      SetStraightBevelMember(bevel, i, UPI);
      ShowWholeDepth(program);
      // Keeps the gear count the page accepts inside the table's row for this pinion.
      program.main.sbBevel.Min = BevelThicknessFirstGearCount(bevel.BevelNumberOfTeeth[1]);
      program.main.txtKFactor.SetText(FormatNumber(bevel.KFactor, "0.000"));
      break;
    case ProportionMode::Spiral:
      SetSpiralBevelMember(bevel, i, UPI);
      ShowWholeDepth(program);
      break;
  }
  CommonEnd(program);
}

}  // namespace rovindel
