#include "page_formulas/mounting_tables.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

void Get_Bore_Key_Info(Program& program) {
  CurrentMounting& m = program.design.mounting;
  LookUpBoreKey(m, m.BoreDiameter, m.MountingStyle, program.design.units.UnitsPerInch);
}

bool LoadBushingData(Program& program, const std::string& name) {
  if (LookUpBushing(program.design.bushing, name, program.design.units.UnitsPerInch)) return true;
  program.messageBoxes.MsgBox("Invalid Bushing Type", forms::msgbox::OkOnly);
  return false;
}

std::optional<float> GetBushingDimension(Program& program, const std::string& name) {
  if (!LoadBushingData(program, name)) return std::nullopt;
  return program.design.bushing.BushingHubDiameter;
}

std::optional<double> GetGearBeltMaxHub(Program&, const std::string&) { return std::nullopt; }

std::optional<double> Get_Max_Hub_Size(Program& program) {
  const DesignRecord& d = program.design;
  const double fillet = d.mounting.HubFillet[1];
  switch (program.main.SSTab1.Tab()) {
    case 0: return d.spur.MajorDiameter[d.active.blnGearActive ? 2 : 1] - 2 * fillet;
    case 1: {
      const BevelDesign& b = d.bevel;
      const int i = b.BevelMemberIndex;
      if (i < 1 || i > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
      const double pitchAngle = b.BevelPitchAngle[i];
      if (pitchAngle == 0) return std::nullopt;
      return b.BevelOutsideDiameter[i] -
             2 * (b.MountingDistance[i] - b.PitchApexToCrown[i]) * std::tan((90 - pitchAngle) * kRadiansPerDegree);
    }
    case 2: return d.chain.SprocketMaxHubDiameter - 2 * fillet;
    case 3: {
      const std::optional<double> pitchLimit = GetGearBeltMaxHub(program, program.main.cmbGearBeltLetter.Text());
      if (!pitchLimit) return std::nullopt;
      return *pitchLimit - 2 * fillet;
    }
    case 4: return program.mainState.vBelt.PulleyOD - 2 * fillet;
    case 5: return d.worm.WormGearOD - d.worm.WormOD / 2;
    case 6: return program.mainState.spline.SplineMinorDiaIntMin;
    default: return std::nullopt;
  }
}

double Get_Hub_Clearance(const Program& program) {
  const int page = program.main.SSTab1.Tab();
  double clearance = 0;
  if (page == 2)
    clearance = program.design.chain.SprocketHubClearance;
  else if (page >= 0 && page <= 6)
    clearance = 4 * program.design.mounting.HubFillet[1];
  if (clearance == 0) clearance = 0.125 * program.design.units.UnitsPerInch;
  return clearance;
}

}  // namespace rovindel
