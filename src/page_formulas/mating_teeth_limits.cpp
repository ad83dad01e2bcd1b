#include "page_formulas/mating_teeth_limits.h"

#include <array>

#include "core/mating_teeth_limits.h"
#include "core/tooth_proportion_standards.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

int16_t MatingTeethLimitA(const Program& program, int16_t standard, int16_t gearTeeth) {
  if (EnlargedPinionTicked(program)) return 6;
  if (InternalSetTicked(program)) return 5;
  return SmallestPinionForGear(standard, gearTeeth);
}

int16_t MatingTeethLimitB(const Program& program, int16_t standard, int16_t pinionTeeth) {
  if (EnlargedPinionTicked(program)) return 10;
  if (InternalSetTicked(program)) return 28;
  return SmallestGearForPinion(standard, pinionTeeth);
}

}  // namespace rovindel
