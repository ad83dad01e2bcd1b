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
#include "core/spline_pitch.h"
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
  s.Pitch = {.metric = false, .value = 16};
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

// No window loaded, its controls left saying another spline: the printout
// takes the pitch (D = N m, or N / P) and the fit from the design.
TEST(SplinePrintout, FollowsTheDesignNotTheControls) {
  struct Case {
    const char* what;
    SplinePitch pitch;
    int teeth;
    int16_t fit;
    const char* fitName;
    std::pair<const char*, const char*> pitchLine;
    const char* pitchDiameter;  // in millimetres
  };
  const Case cases[] = {
      {"module 2", {.metric = true, .value = 2}, 23, 1, "Flat root, side fit", {"Module:", "2.00 mm"}, "46.0000 mm"},
      {"16/32 pitch", {.metric = false, .value = 16}, 24, 0, "Fillet root, side fit", {"Diametral pitch:", "16/32"},
       "38.1000 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestProgram program;
    MainWindowControls& w = program->main;
    w.cmbSplineDP.SetText("2.5/5 Diametral Pitch");
    w.cmbFit.SetText("Flat root, major diameter fit");
    SetUnitSystem(*program, c.pitch.metric ? 0 : 3);
    SplineData& s = program->design.spline;
    s.Pitch = c.pitch;
    s.intSplineTeeth = static_cast<int16_t>(c.teeth);
    s.SplinePressureAngle = 30;
    s.intSplineClass = 5;
    s.SplineLengthInt = s.SplineLengthExt = 1;
    s.intSplineFit = static_cast<int16_t>(c.fit);
    ASSERT_EQ(ComputeSplineForBuild(*program), SplineOutcome::kComputed);

    std::ostringstream out;
    PrintSpline(*program, MillimetreUnit(), out);
    for (const auto& [label, value] :
         {c.pitchLine, std::pair<const char*, const char*>{"Fit:", c.fitName}, {"Pitch diameter:", c.pitchDiameter}})
      EXPECT_NE(out.str().find(Line(label, value)), std::string::npos) << Line(label, value) << out.str();
  }
}

}  // namespace
}  // namespace rovindel
