/*
 * Prints the mounting section of a part's page from two sources: the design's mounting record
 * gives sizes and style, and the mounting plan says which features this part takes. One test at
 * the start can leave the section out altogether. After it, each line has its own condition, and
 * the key looked up for the keyway also serves the set screw.
 */
#include "batch/mounting_printout.h"

#include <iomanip>
#include <string>

#include "addin/mounting_plan.h"
#include "core/bore_key_table.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 30;

}  // namespace

void PrintMounting(Program& program, const PartKindRow& kind, const PrintUnit& unit, std::ostream& out) {
  const CurrentMounting& m = program.design.mounting;
  const MountingPlan plan = PlanMounting(program, kind);
  const bool hubs = plan.hub[1] || plan.hub[2];
  // A bore, a planned hub, or a style other than none where the plan has bore features is enough
  // alone to print the section.
  if (!(m.BoreDiameter > 0) && !hubs && !(plan.boreFeatures && m.MountingStyle != mounting_style::kNone)) return;
  const double perRecordUnit = program.design.units.UnitsPerInch;
  const auto length = [&](double value) {
    // Record units become inches, then the print unit: 50.8 at 25.4 per inch is 2 inches, shown as
    // 2.0000 when perInch is 1.
    return FormatNumber(value / perRecordUnit * unit.perInch, "##0.0000") + " " + unit.name;
  };
  const auto line = [&](const std::string& label, const std::string& value) {
    out << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  };
  const bool bushing = plan.boreFeatures && m.MountingStyle == mounting_style::kSplitTaperBushing;
  out << "Mounting:\n";
  // A bushing's part is bored for the bushing, not for the shaft.
  if (m.BoreDiameter > 0 && !bushing) line("Bore:", length(m.BoreDiameter));
  const bool keyed = plan.boreFeatures && mounting_style::Keyed(m.MountingStyle);
  KeyRecord key;
  if (keyed) {
    // The key's sizes come in inches, so they are multiplied into record units before length
    // divides that factor out again.
    LookUpBoreKey(key, m.BoreDiameter, m.MountingStyle, perRecordUnit);
    // The key's height is the standards' twice its depth in the hub.
    line("Keyway:", std::string(KeyStyleName(m.MountingStyle)) + ", " + length(key.KeyWidth * perRecordUnit) +
                        " wide x " + length(key.KeyHeight * perRecordUnit / 2) + " deep in the hub");
  }
  if (bushing) line("Taper bushing:", m.TaperBushing + ", its tapered bore with tapped and removal holes");
  for (int side = 1; side <= 2; ++side) {
    if (!plan.hub[side]) continue;
    const std::string fillet = m.HubFillet[side] > 0 ? ", fillet " + length(m.HubFillet[side]) : "";
    if (m.HubProjection[side] > 0)
      line("Hub " + std::to_string(side) + ":", length(m.HubDiameter[side]) + " across, " +
                                                    length(m.HubProjection[side]) + " beyond the face" + fillet);
    else
      line("Counterbore " + std::to_string(side) + ":",
           length(m.HubDiameter[side]) + " across, " + length(-m.HubProjection[side]) + " deep");
  }
  // The key is filled in only for a keyed style, so keyed must hold before its tap is used.
  if (keyed && plan.setScrew && !key.SetScrewTap.empty()) {
    std::string where;
    for (int side = 1; side <= 2; ++side)
      if (plan.hub[side] && HubHoldsSetScrew(m, side)) where += (where.empty() ? "through hub " : " and ") + std::to_string(side);
    line("Set screw:", key.SetScrewTap + (where.empty() ? "" : ", " + where));
  }
}

}  // namespace rovindel
