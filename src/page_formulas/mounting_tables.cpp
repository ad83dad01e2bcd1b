#include "page_formulas/mounting_tables.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "program/program.h"
#include "records/main_window_page.h"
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
    case kSpurPage: return d.spur.MajorDiameter[d.active.blnGearActive ? 2 : 1] - 2 * fillet;
    case kBevelPage: {
      const BevelDesign& b = d.bevel;
      const int i = b.BevelMemberIndex;
      if (i < 1 || i > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
      const double pitchAngle = b.BevelPitchAngle[i];
      if (pitchAngle == 0) return std::nullopt;
      return b.BevelOutsideDiameter[i] -
             2 * (b.MountingDistance[i] - b.PitchApexToCrown[i]) * std::tan((90 - pitchAngle) * kRadiansPerDegree);
    }
    case kSprocketPage: return d.chain.SprocketMaxHubDiameter - 2 * fillet;
    case kTimingBeltPage: {
      const std::optional<double> pitchLimit = GetGearBeltMaxHub(program, program.main.cmbGearBeltLetter.Text());
      if (!pitchLimit) return std::nullopt;
      return *pitchLimit - 2 * fillet;
    }
    case kVBeltPage: return program.mainState.vBelt.PulleyOD - 2 * fillet;
    case kWormPage: return d.worm.WormGearOD - d.worm.WormOD / 2;
    case kSplinePage: return program.mainState.spline.SplineMinorDiaIntMin;
    default: return std::nullopt;
  }
}

double Get_Hub_Clearance(const Program& program) {
  const int page = program.main.SSTab1.Tab();
  double clearance = 0;
  if (page == kSprocketPage)
    clearance = program.design.chain.SprocketHubClearance;
  else if (page >= kSpurPage && page <= kSplinePage)
    clearance = 4 * program.design.mounting.HubFillet[1];
  if (clearance == 0) clearance = 0.125 * program.design.units.UnitsPerInch;
  return clearance;
}

}  // namespace rovindel
