#include "batch/worm_printout.h"

#include <iomanip>
#include <string>

#include "core/units.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 30;
constexpr int kModulePitch = 1;
constexpr int kWormOnly = 1;
constexpr int kGearOnly = 2;

}  // namespace

void PrintWormSet(const Program& program, const PrintUnit& unit, std::ostream& out) {
  const WormDesign& w = program.design.worm;
  const double perRecordUnit = program.design.units.UnitsPerInch;
  const auto length = [&](double value) {
    return FormatNumber(value / perRecordUnit * unit.perInch, "##0.0000") + " " + unit.name;
  };
  const auto line = [&](const std::string& label, const std::string& value) {
    out << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  };
  const int16_t choice = w.WormMembers;
  out << "Worm Gears: " << (choice == kWormOnly ? "worm" : choice == kGearOnly ? "worm gear" : "worm and worm gear")
      << " built, lengths in " << unit.longName << "\n";
  if (w.WormPitchOption == kModulePitch)
    line("Module:", FormatNumber(kMillimetresPerInch / w.WormDiametralPitch, "##0.0000") + " mm");
  else
    line("Diametral pitch:", FormatNumber(w.WormDiametralPitch, "##0.0000") + " 1/in");
  line("Pressure angle:", FormatNumber(w.WormPressureAngle, "##0.0000") + " deg");
  line("Threads:", std::to_string(w.iGearThread));
  line("Hand:", w.iWormDirection == -1 ? "left" : "right");
  line("Axial pitch:", length(w.WormGearLead));
  line("Lead:", length(w.WormLead));
  line("Lead angle:", FormatNumber(w.WormLeadAngle, "##0.0000") + " deg");
  line("Worm pitch diameter:", length(w.WormPitchDiameter));
  line("Worm outside diameter:", length(w.WormOD));
  line("Gear number of teeth:", std::to_string(w.WormGearNumberOfTeeth));
  line("Gear pitch diameter:", length(w.WormGearPitchDiameter));
  line("Gear outside diameter:", length(w.WormGearOD));
  // The throat: the gear's diameter at the mid-plane, where the worm's
  // outside cylinder sweeps it, one addendum inside the gear's pitch circle
  // on the worm's side.
  line("Gear throat diameter:", length(w.WormGearPitchDiameter + 2 * w.WormAddendum));
  line("Center distance:", length(w.WormCenterDistance));
}

}  // namespace rovindel
