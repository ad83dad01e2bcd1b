#include "page_formulas/mounting_tables.h"

#include <vector>

#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "page_formulas/page_text.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "records/main_window_page.h"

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

std::optional<double> GetBushingDimension(Program& program, const std::string& name) {
  if (!LoadBushingData(program, name)) return std::nullopt;
  return program.design.bushing.BushingHubDiameter;
}

namespace {

// The part whose hubs are sized: the design's, except while the mounting
// page is shown, which sizes none until Create leaves it for the part's page.
const PartKindRow* SizedPartKind(const Program& program) {
  return program.mainState.PageShown == kMountingPage ? nullptr : DesignPartKind(program);
}

}  // namespace

std::optional<double> Get_Max_Hub_Size(Program& program) {
  const PartKindRow* kind = SizedPartKind(program);
  if (kind == nullptr) return std::nullopt;
  return kind->largestHub(program.design, program.mainState);
}

double Get_Hub_Clearance(const Program& program) {
  const PartKindRow* kind = SizedPartKind(program);
  const double clearance = kind != nullptr ? kind->hubClearance(program.design) : 0;
  return clearance != 0 ? clearance : 0.125 * program.design.units.UnitsPerInch;
}

FirstHubSizes FirstSideHubSizes(Program& program, double bushingHub) {
  const CurrentMounting& m = program.design.mounting;
  const double D = m.HubDiameter[1];
  const int16_t style = m.MountingStyle;
  FirstHubSizes sizes;
  if (style < mounting_style::kNone || style > mounting_style::kSplitTaperBushing) return sizes;
  const double K = style == mounting_style::kSplitTaperBushing ? bushingHub : 0;
  const std::optional<double> limit = Get_Max_Hub_Size(program);
  sizes.C = Get_Hub_Clearance(program);
  const bool limited = limit && *limit > 0;
  const double M = limited ? *limit : D;
  sizes.R = D < M ? D : M;
  sizes.DH = D < K ? K : D;
  return sizes;
}

std::optional<std::string> BushingHubNote(const Program& program) {
  const CurrentMounting& m = program.design.mounting;
  if (m.MountingStyle != mounting_style::kSplitTaperBushing || !(m.HubDiameter[1] > 0) || !(m.HubProjection[1] > 0))
    return std::nullopt;
  if (m.Hub[1] != forms::kChecked) return std::nullopt;
  BushingData bushing;
  const std::string& name = m.TaperBushing;
  if (!LookUpBushing(bushing, name, program.design.units.UnitsPerInch)) return std::nullopt;
  // The hub is built to the bushing's size as the builder rounds it.
  const double needed = bushing.BushingHubDiameter;
  if (!(m.HubDiameter[1] < needed)) return std::nullopt;
  const UnitSystem& units = program.design.units;
  return "The " + name + " needs a hub of " + LengthText(needed, units) + "; hub 1 is built to that, not to the " +
         LengthText(m.HubDiameter[1], units) + " typed.";
}

std::optional<std::string> SetScrewNote(const Program& program) {
  const CurrentMounting& m = program.design.mounting;
  if (m.SetScrew != forms::kChecked || !mounting_style::Keyed(m.MountingStyle)) return std::nullopt;
  std::vector<int> counterbores;
  for (int side : {1, 2})
    if (m.Hub[static_cast<size_t>(side)] == forms::kChecked && !HubHoldsSetScrew(m, side))
      counterbores.push_back(side);
  if (counterbores.empty()) return std::nullopt;
  const std::string which = counterbores.size() == 1
                                ? "hub " + std::to_string(counterbores[0]) + " is a counterbore and gets"
                                : "hubs 1 and 2 are counterbores and get";
  return "A set screw is cut only through a hub that projects; " + which + " none.";
}

}  // namespace rovindel
