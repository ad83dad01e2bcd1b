/*
 * Writes a bevel pair as labelled lines: a heading, the pitch, the angles and cone distance common
 * to both, then the pinion's values and the gear's. The design is only read. Lengths are converted
 * from its unit to the print unit; angles and pitch are not.
 */
#include "batch/bevel_printout.h"

#include <iomanip>
#include <string>

#include "core/units.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 30;
// Any other option prints a diametral pitch. The module is derived from that stored pitch, 25.4 /
// 8 = 3.1750 mm, whatever the print unit.
constexpr int kModulePitch = 1;
constexpr int16_t kRightHand = -1;

}  // namespace

void PrintBevelSet(const Program& program, const PrintUnit& unit, std::ostream& out) {
  const BevelDesign& b = program.design.bevel;
  const double perRecordUnit = program.design.units.UnitsPerInch;
  // Goes through inches: 50.8 at 25.4 units per inch prints as 2.0000 where perInch is 1.
  const auto length = [&](double value) {
    return FormatNumber(value / perRecordUnit * unit.perInch, "##0.0000") + " " + unit.name;
  };
  const auto angle = [](double degrees) { return FormatNumber(degrees, "##0.0000") + " deg"; };
  const auto line = [&](const std::string& label, const std::string& value) {
    out << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  };
  // Picks only a word in the heading; both members are printed either way.
  const bool gearActive = program.design.active.blnBevelGearActive;
  const bool spiral = program.design.bevel.BevelSpiral;
  out << "Bevel Gears: " << (spiral ? "spiral" : "straight") << " bevel gear and pinion, "
      << (gearActive ? "gear" : "pinion") << " built, lengths in " << unit.longName << "\n";
  // The pitch as the page chose it: a module in millimetres, else a
  // diametral pitch in teeth per inch.
  if (b.BevelPitchOption == kModulePitch)
    line("Module:", FormatNumber(kMillimetresPerInch / b.BevelDiametralPitch, "##0.0000") + " mm");
  else
    line("Diametral pitch:", FormatNumber(b.BevelDiametralPitch, "##0.0000") + " 1/in");
  line("Pressure angle:", angle(b.BevelPressureAngle));
  line("Shaft angle:", angle(b.BevelPitchAngle[0]));
  line("Cone distance:", length(b.ConeDistance));
  if (spiral) line("Spiral angle:", angle(b.SpiralAngle));
  // Element 0 of the pitch angles is the shaft angle, so members start at 1.
  for (const int m : {1, 2}) {
    const std::string member = m == 1 ? "Pinion" : "Gear";
    line(member + " number of teeth:", std::to_string(b.BevelNumberOfTeeth[m]));
    line(member + " pitch angle:", angle(b.BevelPitchAngle[m]));
    line(member + " pitch diameter:", length(b.BevelPitchDiameter[m]));
    line(member + " outside diameter:", length(b.BevelOutsideDiameter[m]));
    line(member + " face width:", length(b.BevelFaceWidth[m]));
    line(member + " face angle:", angle(b.BevelFaceAngle[m]));
    line(member + " root angle:", angle(b.BevelRootAngle[m]));
    // Any stored hand other than -1 prints as left.
    if (spiral) line(member + " hand of spiral:", b.BevelSpiralHand[m] == kRightHand ? "right" : "left");
  }
}

}  // namespace rovindel
