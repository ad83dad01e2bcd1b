#include "page_formulas/tooth_proportion_controls.h"

#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {
constexpr int kManualOnly = 1;
}  // namespace

ModificationMode AllowModification(const Program& program) {
  // The option is for designs made here: a design being read keeps the
  // modifications it carries.
  if (program.design.spur.blnReadingDesign) return ModificationMode::Manual;
  return program.optionValues.AllowModification == kManualOnly ? ModificationMode::Manual
                                                               : ModificationMode::Automatic;
}

bool EnlargedPinionTicked(const Program& program) { return program.design.spur.EnlargedPinion; }

bool InternalSetTicked(const Program& program) { return program.design.spur.Internal == 1; }

bool SpurSetDesigned(const Program& program) { return KindShapedByFormulas(program) == PartKind::kSpurHelical; }

// The main window's SetColor sits above this library, so the boxes take its
// two colours here.
void ColorToothCountBoxes(Program& program, bool insideTable) {
  // A design being read touches no control; its page shows it once it is
  // whole.
  if (program.design.spur.blnReadingDesign) return;
  const int32_t colour = insideTable ? forms::kColorWhite : forms::kColorYellow;
  program.main.txtGearNumberofTeeth.BackColor = colour;
  program.main.txtPinionNumberofTeeth.BackColor = colour;
}

void ShowModification(Program& program, double modification) {
  program.main.txtGearModification.SetText(FormatNumber(modification, "#0.0000") + program.design.units.strUnit);
}

void ShowModificationCoefficient(Program& program, double coefficient) {
  program.main.txtAddModCoef.SetText(FormatNumber(coefficient, "#0.0000"));
}

}  // namespace rovindel
