#include "ui/main/page_input_stand_ins.h"

#include "core/units.h"
#include "page_formulas/units.h"
#include "program/program.h"
#include "ui/main/startup_settings.h"

namespace rovindel {

void LoadDin7721Data(Program&, const std::string&, int16_t&) {}

void mnuUnit_Click(Program& program, int16_t Index) {
  SetUnitSystem(program, Index);
  program.main.mnuUnit.ForEach([](forms::Control& item) { item.Checked = false; });
  program.main.mnuUnit(UnitMenuItem(Index)).Checked = true;
}

}  // namespace rovindel
