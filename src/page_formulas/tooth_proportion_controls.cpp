#include "page_formulas/tooth_proportion_controls.h"

#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {
constexpr int kManualOnly = 1;
constexpr int kTicked = 1;
}  // namespace

ModificationMode AllowModification(const Program& program) {
  // The option is for designs made here: a design being read keeps the
  // modifications it carries.
  if (program.design.spur.blnReadingDesign) return ModificationMode::Manual;
  return program.options.cmbAllowModification.ListIndex() == kManualOnly ? ModificationMode::Manual
                                                                        : ModificationMode::Automatic;
}

bool EnlargedPinionTicked(const Program& program) {
  // A design file keeps no enlarged pinion: the set read is the one it stores.
  if (program.design.spur.blnReadingDesign) return false;
  return program.main.chkEnlargedPinion.Value() == kTicked;
}

bool InternalSetTicked(const Program& program) {
  // A design being read is internal by its record; the tick shows it once
  // the read is done.
  if (program.design.spur.blnReadingDesign) return program.design.spur.Internal == 1;
  return program.main.chkInternal.Value() == kTicked;
}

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
