#include "page_formulas/units.h"

#include "core/unit_conversion.h"
#include "core/units.h"
#include "platform/settings/registry.h"
#include "program/program.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kProgramKey = "SOFTWARE\\Tessivane\\Applications\\Rovindel";

}  // namespace

void SetUnitSystem(Program& program, const int32_t& index) {
  const bool known = index >= 0 && index <= 5;
  program.design.units = UnitSystemForIndex(index);
  const int32_t inForce = known ? index : 0;
  SaveRegistryString(program.settings, kHkeyLocalMachine, "RV Units", kProgramKey,
                     NumberText(static_cast<double>(inForce)));
}

std::optional<RuntimeError> PutUnitInForce(Program& program, int16_t index) {
  RescaleDesignLengths(program.design, program.design.units, UnitSystemForIndex(index));
  try {
    SetUnitSystem(program, index);
  } catch (const RuntimeError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace rovindel
