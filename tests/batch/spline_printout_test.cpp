// The spline's printout of a command-line build, checked against the inch
// spline standard's formulas worked by hand for a 24-tooth 16/32 pitch
// spline, 30 degrees, flat root side fit: D = N / P, Db = D cos 30,
// external major (N + 1) / P, internal minor (N - 1) / P, internal major
// (N + 1.35) / P, external minor (N - 1.35) / P.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "batch/kind_printouts.h"
#include "batch/spline_printout.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// A printed line: the label in a column of 34 and the value.
std::string Line(const std::string& label, const std::string& value) {
  return "  " + label + std::string(34 - label.size(), ' ') + value + "\n";
}

TEST(SplinePrintout, ShowsTheDiametersOfEachSideInTheUnitAsked) {
  testing::TestProgram program;
  MainWindowControls& w = program->main;
  SetUnitSystem(*program, 3);
  w.cmbFit.SetListIndex(1);
  w.cmbSplineDP.SetText("16/32 Diametral Pitch");
  SplineData& s = program->design.spline;
  s.SplineDiametralPitch = 16;
  s.SplinePitchOption = 12;
  s.intSplineTeeth = 24;
  s.SplinePressureAngle = 30;
  s.intSplineClass = 5;
  s.intSplineFit = 1;
  s.SplineLengthInt = s.SplineLengthExt = 1;
  s.SplineOD = 2;
  ASSERT_EQ(CalculateSpline(*program), SplineOutcome::kComputed);

  ASSERT_NE(KindPrintoutOf(PartKind::kSpline), nullptr);
  std::ostringstream out;
  PrintSpline(*program, InchUnit(), out);
  const std::string text = out.str();
  const std::pair<const char*, const char*> lines[] = {
      {"Diametral pitch:", "16/32"},
      {"Pressure angle:", "30 degrees"},
      {"Standard:", "ANSI B92.1-1996"},
      {"Number of teeth:", "24"},
      {"Pitch diameter:", "1.5000 in"},
      {"Base diameter:", "1.2990 in"},
      {"Internal major diameter, min:", "1.5844 in"},
      {"Internal minor diameter, min:", "1.4375 in"},
      {"External major diameter, max:", "1.5625 in"},
      {"External minor diameter, max:", "1.4156 in"},
  };
  for (const auto& [label, value] : lines) {
    const std::string line = Line(label, value);
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }

  std::ostringstream metric;
  PrintSpline(*program, MillimetreUnit(), metric);
  EXPECT_NE(metric.str().find(Line("Pitch diameter:", "38.1000 mm")), std::string::npos)
      << metric.str();
  // A diameter the standards leave undefined is printed as such.
  s.SplineFormDiameterExt = kSplineNotComputed;
  std::ostringstream undefined;
  PrintSpline(*program, InchUnit(), undefined);
  EXPECT_NE(undefined.str().find(Line("External form diameter:", "not defined")), std::string::npos);
}

}  // namespace
}  // namespace rovindel
