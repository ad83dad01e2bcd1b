#include "page_formulas/bevel_tooth_proportions.h"

#include "core/bevel_gear_set.h"
#include "core/bevel_thickness_table.h"
#include "core/bevel_tooth_proportions.h"
#include "page_formulas/bevel_gear_set.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

enum class ProportionMode { PitchAnglesOnly, Manual, Straight, Spiral, CommonEndOnly };

// The options' manual-modification box and the bevel page's spiral box
// (0 straight, 1 spiral, 2 grey as a design read back can leave it). The
// modification by hand is the straight system's: a spiral set's members
// always take the spiral system's proportions, so neither keeps a straight
// set's values beside the other's spiral ones.
ProportionMode ChooseMode(bool modificationByHand, int spiral) {
  if (spiral == 1) return ProportionMode::Spiral;
  if (modificationByHand) return spiral == 0 ? ProportionMode::Manual : ProportionMode::PitchAnglesOnly;
  if (spiral == 0) return ProportionMode::Straight;
  return ProportionMode::CommonEndOnly;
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
  const ProportionMode mode =
      ChooseMode(program.options.chkBevelModification.Value() == 1, program.main.chkSpiral.Value());
  const bool systemMode = mode == ProportionMode::Manual || mode == ProportionMode::Straight ||
                          mode == ProportionMode::Spiral;
  // Without a pitch the systems have nothing to scale by.
  if (systemMode && bevel.BevelDiametralPitch == 0) return;
  const int i = isGear ? 2 : 1;
  const double UPI = program.design.units.UnitsPerInch;

  switch (mode) {
    case ProportionMode::PitchAnglesOnly:
      CalcBevelPitchAngles(program);
      break;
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
    case ProportionMode::CommonEndOnly:
      break;
  }
  CommonEnd(program);
}

}  // namespace rovindel
