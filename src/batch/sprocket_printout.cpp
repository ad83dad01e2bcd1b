#include "batch/sprocket_printout.h"

#include <iomanip>
#include <string>

#include "core/sprocket_geometry.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 30;

}  // namespace

void PrintSprocket(const Program& program, const PrintUnit& unit, std::ostream& out) {
  const ChainData& c = program.design.chain;
  const double perRecordUnit = program.design.units.UnitsPerInch;
  const auto length = [&](double value) {
    return FormatNumber(value / perRecordUnit * unit.perInch, "##0.0000") + " " + unit.name;
  };
  const auto line = [&](const std::string& label, const std::string& value) {
    out << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  };
  out << "Sprockets: roller-chain sprocket, lengths in " << unit.longName << "\n";
  line("Chain:", program.design.chain.ChainName);
  line("Chain pitch:", length(c.ChainPitch));
  line("Roller diameter:", length(c.RollerDiameter));
  line("Number of teeth:", std::to_string(c.SprocketNumberOfTeeth));
  line("Number of strands:", std::to_string(c.NumberOfStrands));
  line("Pitch diameter:", length(c.SprocketPitchDiameter));
  line("Outside diameter:", length(c.SprocketOutsideDiameter));
  line("Bottom diameter:", length(c.SprocketRootDiameter));
  line("Caliper diameter:", length(SprocketCaliperDiameter(c)));
  line("Largest hub diameter:", length(c.SprocketMaxHubDiameter));
  line("Total width:", length(c.SprocketTotalWidth));
}

}  // namespace rovindel
