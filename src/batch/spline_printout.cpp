/*
 * Prints the spline page from diameters already stored in the design, converting them but
 * calculating none of them. The standard's name decides whether the tooth size is given as a
 * module or as a diametral pitch. The diameters all go through one formatter, which either
 * converts the value or says it is not defined.
 */
#include "batch/spline_printout.h"

#include <iomanip>
#include <string>

#include "core/spline_pitch.h"
#include "page_formulas/spline_calculation.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 34;

}  // namespace

void PrintSpline(const Program& program, const PrintUnit& unit, std::ostream& out) {
  const SplineData& s = program.design.spline;
  const double perRecordUnit = program.design.units.UnitsPerInch;
  // A value the standards do not define for these inputs prints as such,
  // never as another design's number.
  const auto length = [&](double value) {
    // Tested on the stored value, before the unit conversion changes it.
    if (!SplineComputed(value)) return std::string("not defined");
    return FormatNumber(value / perRecordUnit * unit.perInch, "##0.0000") + " " + unit.name;
  };
  const auto line = [&](const std::string& label, const std::string& value) {
    // The width applies to the label alone, since setw lapses after one output.
    out << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  };
  // The standard the calculation named: a metric data sheet read back names
  // its module without choosing a list item.
  const bool metric = s.SplineStandard.starts_with("ANSI B92.2M");
  out << "Splines: involute spline, lengths in " << unit.longName << "\n";
  line("Standard:", s.SplineStandard);
  // The module stays in millimetres whatever print unit was asked for, so it bypasses length. A
  // diametral pitch of 10 with a stub pitch of 20 reads 10/20.
  if (metric)
    line("Module:", FormatNumber(SplineModule(s.Pitch), "#0.00") + " mm");
  else
    line("Diametral pitch:",
         PlainNumberText(SplineDiametralPitch(s.Pitch)) + "/" + PlainNumberText(SplineStubPitch(s.Pitch)));
  line("Pressure angle:", PlainNumberText(s.SplinePressureAngle) + " degrees");
  line("Fit:", SplineFitText(s.intSplineFit));
  line("Class:", s.intSplineClass == 0 ? std::string("no class") : std::to_string(s.intSplineClass));
  line("Number of teeth:", std::to_string(s.intSplineTeeth));
  // Each diameter is checked on its own, so one undefined value leaves the other rows printing
  // their numbers.
  line("Pitch diameter:", length(s.SplinePitchDiameter));
  line("Base diameter:", length(s.SplineBaseDiameter));
  line("Internal major diameter, min:", length(s.SplineMajorDiaIntMin));
  line("Internal minor diameter, min:", length(s.SplineMinorDiaIntMin));
  line("Internal form diameter:", length(s.SplineFormDiameterInt));
  line("External major diameter, max:", length(s.SplineMajorDiaExtMax));
  line("External minor diameter, max:", length(s.SplineMinorDiaExtMax));
  line("External form diameter:", length(s.SplineFormDiameterExt));
}

}  // namespace rovindel
