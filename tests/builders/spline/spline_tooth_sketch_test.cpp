// The spline's own tooth sketch over flank rows laid out by hand, and the
// build's refusals and failures: what is refused before the host is
// touched, and a build cut short gives the side it was building back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/services/tooth_pattern.h"
#include "builders/spline/spline_parts.h"
#include "builders/spline/spline_tooth_sketch.h"
#include "builders/spur/spur_bench.h"
#include "builders/spur/tooth_geometry.h"
#include "core/angle_functions.h"
#include "core/spline_model.h"
#include "page_formulas/spline_calculation.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/sketch.h"
#include "records/main_window_page.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kBaseRadius = 10;  // mm

// Flank rows (roll length, angle) whose placed points are the given (x, y)
// in millimetres: the point is (L, rb) turned by the angle.
void FillRows(Program& program, const std::vector<SketchXY>& innermostFirst) {
  ToothGeometryArrays& a = program.design.arrays;
  for (size_t i = 0; i < innermostFirst.size(); ++i) {
    const SketchXY p = innermostFirst[i];
    const double L = std::sqrt(p.x * p.x + p.y * p.y - kBaseRadius * kBaseRadius);
    a.InvolutePoints[i + 1][1] = L;
    a.InvolutePoints[i + 1][2] = std::atan2(p.y, p.x) - std::atan2(kBaseRadius, L);
  }
  a.ToothPointCount = static_cast<int16_t>(innermostFirst.size() + 1);
}

// A curved flank on the internal side, `steps` apart in y (mm), innermost
// first.
std::vector<SketchXY> Flank(const std::vector<double>& steps) {
  std::vector<SketchXY> out;
  double y = 14;
  for (size_t k = 0; k <= steps.size(); ++k) {
    const double d = 14 - y;
    out.push_back({1 + 0.3 * d * d, y});
    if (k < steps.size()) y -= steps[k];
  }
  std::reverse(out.begin(), out.end());
  return out;
}

class SplineToothSketch : public ::testing::Test {
 protected:
  SplineToothSketch() {
    t.window().SSTab1.UserSelectsTab(kSplinePage);
    t.Choose(t.window().cmbFit, "Flat root, side fit");
    SplineData& s = t.program().design.spline;
    s.SplineBaseDiameter = 2 * kBaseRadius;
    s.intSplineInternal = 1;
    t.ArcFlanks();
    t.NewPart();
  }
  // Arcs not about the origin: the flank's, each with its mirror image.
  int FlankArcs(const cad::Sketch& sketch) {
    int n = 0;
    for (const auto& seg : sketch.Segments())
      n += seg->Type() == cad::SegmentType::Arc && !testing::CentredOnOrigin(*seg);
    return n / 2;
  }
  SpurBench t;
};

TEST_F(SplineToothSketch, RowsCloserThanAFiftiethOfAMillimetreAreThinned) {
  // 0.03 then 0.04 mm: the second row is 0.07 mm below the first taken one.
  std::vector<double> steps;
  for (int k = 0; k < 14; ++k) {
    steps.push_back(0.03);
    steps.push_back(0.04);
  }
  FillRows(t.program(), Flank(steps));
  t.program().design.arrays.ToothPointCount -= 1;  // as the sketch lowers it before taking the rows
  const std::vector<SketchXY> taken = TakenFlankPoints(t.program(), true);
  ASSERT_EQ(taken.size(), 15U);
  for (size_t i = 1; i < taken.size(); ++i) EXPECT_NEAR(taken[i - 1].y - taken[i].y, 0.07, 1e-9) << i;
  // A row across the centre line is left out, whatever its height.
  EXPECT_TRUE(TakenFlankPoints(t.program(), false).size() == 1U);
}

TEST_F(SplineToothSketch, ThreePointArcsLeaveOutTheLastOfAnEvenCount) {
  const struct {
    int points;
    int arcs;
  } cases[] = {{15, 7}, {14, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    SpurBench fresh;
    fresh.window().SSTab1.UserSelectsTab(kSplinePage);
    fresh.Choose(fresh.window().cmbFit, "Flat root, side fit");
    fresh.program().design.spline.SplineBaseDiameter = 2 * kBaseRadius;
    fresh.program().design.spline.intSplineInternal = 1;
    fresh.ArcFlanks();
    fresh.NewPart();
    const std::vector<SketchXY> flank = Flank(std::vector<double>(c.points - 1, 0.1));
    FillRows(fresh.program(), flank);
    DrawSplineToothSketch(fresh.program(), "New");
    const cad::Sketch& sketch = fresh.SketchNamed(fresh.program().featureNames.SplineToothSketchName);
    EXPECT_EQ(FlankArcs(sketch), c.arcs);
    // The flat root closes at the end of the last arc: point 15, or 13 of 14.
    const double rootY = flank[c.points % 2 == 0 ? 1 : 0].y;  // innermost first
    bool closed = false;
    for (const auto& seg : sketch.Segments())
      if (seg->Type() == cad::SegmentType::Line && !seg->ConstructionGeometry())
        closed = closed || (std::abs(seg->start->Y() * 1000 - rootY) < 1e-9 && std::abs(seg->end->Y() * 1000 - rootY) < 1e-9);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(testing::ClosedProfile(sketch, 1e-9));
    EXPECT_TRUE(testing::SymmetricAboutYAxis(sketch, 1e-9));
    EXPECT_EQ(fresh.program().featureNames.SplineToothSketchName,
              "Tooth-Sketch; Space Width: " + fresh.window().txtSpaceWidthInternal.Text());
  }
}

TEST(SplineRootRound, TheCircleOnTheAxisThroughBothPoints) {
  // Through (0, 10) and (3, 9): x^2 + (y - 10 + R)^2 = R^2 gives R = 5.
  EXPECT_NEAR(RootRoundRadius({3, 9}, 10), 5, 1e-12);
  EXPECT_NEAR(RootRoundRadius({-3, 11}, 10), 5, 1e-12);
  // Level with the axis point no circle on the axis meets both; no error.
  EXPECT_TRUE(std::isinf(RootRoundRadius({3, 10}, 10)));
}

// A spline of no class, 30 degrees, 2.5 diametral pitch and 6 teeth, its
// internal space typed 0.95 of the circular pitch wide: the circle on the
// axis through the root's middle shrinks all down the flank, so no root
// round touches it. The space keeps its whole involute flank, through every
// point taken to a micrometre, and is closed on its major circle, which it
// reaches and does not pass.
TEST(SplineRootRound, ASpaceTooWideForARoundKeepsItsWholeFlank) {
  SpurBench t(" 3");
  t.window().SSTab1.UserSelectsTab(kSplinePage);
  t.ArcFlanks();
  SplineData& s = t.program().design.spline;
  s.Pitch = {.metric = false, .value = 2.5};
  s.intSplineTeeth = 6;
  s.SplinePressureAngleStyle = 0;
  s.SplinePressureAngle = 30;
  s.intSplineFit = 0;
  s.intSplineClass = 0;
  s.SplineMembers = 2;
  s.intSplineInternal = 1;
  ASSERT_EQ(ComputeSplineForBuild(t.program()), SplineOutcome::kComputed);
  for (double SplineData::*width : {&SplineData::SplineSpaceWidthEffMin, &SplineData::SplineSpaceWidthEffMax,
                                    &SplineData::SplineSpaceWidthActMin, &SplineData::SplineSpaceWidthActMax}) {
    s.*width = 0.95 * s.SplineCircularPitch;
    MarkSplineLimitTyped(s, width);
  }
  ASSERT_EQ(ComputeSplineForBuild(t.program()), SplineOutcome::kComputed);
  ASSERT_NEAR(s.SplineModelSpaceWidth, 0.95 * kPi / 2.5, 1e-12);
  ASSERT_TRUE(GetInternalSplineInvolute(t.program()));
  t.NewPart();
  DrawSplineToothSketch(t.program(), "New");
  const std::vector<SketchXY> taken = TakenFlankPoints(t.program(), true);
  ASSERT_GT(taken.size(), 3U);
  const double Rmaj = s.SplineMajorDiaIntMin / 2;
  ASSERT_GT(RootRoundRadius(taken[taken.size() - 2], Rmaj), RootRoundRadius(taken.back(), Rmaj));

  const cad::Sketch& sketch = t.SketchNamed(t.program().featureNames.SplineToothSketchName);
  const double upm = t.program().design.units.UnitsPerMeter;
  const std::vector<cad::Point2> outline = testing::Outline(sketch, 1e-9);
  ASSERT_FALSE(outline.empty());
  auto distance = [&](cad::Point2 q) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
      const cad::Point2 a = outline[i], b = outline[i + 1];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const double u = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
      nearest = std::min(nearest, std::hypot(q.x - a.x - u * dx, q.y - a.y - u * dy));
    }
    return nearest;
  };
  // Arcs through three points each: an even count leaves its last out.
  const size_t drawn = taken.size() % 2 == 0 ? taken.size() - 1 : taken.size();
  for (size_t i = 0; i < drawn; ++i)
    EXPECT_LT(distance({taken[i].x / upm, taken[i].y / upm}), 1e-6) << "flank point " << i;
  double widest = 0;
  for (const cad::Point2& p : outline) widest = std::max(widest, std::hypot(p.x, p.y));
  EXPECT_NEAR(widest, Rmaj / upm, 1e-9);
}

// ---- Refusals and failures of the build ----

// An inch spline of 8 teeth on the spline page, arcs for flanks, with Create
// attached.
struct SplineDesignBench {
  SplineDesignBench() : t(" 3") {
    MainWindowControls& w = t.window();
    w.SSTab1.UserSelectsTab(kSplinePage);
    t.Choose(w.cmbSplineDP, "16/32 Diametral Pitch");
    t.Choose(w.cmbFit, "Flat root, side fit");
    Commit(w.txtSplineNumberofTeeth, "8");
    Commit(w.txtSplineExtLength, "0.25");
    Commit(w.txtSplineIntLength, "0.25");
    Commit(w.txtSplineOD, "1");
    t.ArcFlanks();
    AttachCreateCommand(t.program(), AvailableCreateBuilders());
  }
  static void Commit(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
  SplineData& spline() { return t.program().design.spline; }
  SpurBench t;
};

class SplineCreate : public ::testing::Test, public SplineDesignBench {};

TEST(SplineCreateRefusal, ADesignThatCannotBeBuiltIsRefusedBeforeTheHost) {
  struct Case {
    const char* what;
    int member;
    std::function<void(SplineDesignBench&)> setUp;
    std::function<std::string(const SplineData&)> message;
  };
  const Case cases[] = {
      {"outside diameter inside the minor diameter", 2,
       [](SplineDesignBench& c) { SplineDesignBench::Commit(c.t.window().txtSplineOD, "0.3"); },
       [](const SplineData& s) {
         return "Spline OD 0.3000in: the outside diameter must be larger than the internal spline's minimum minor "
                "diameter, " +
                FormatNumber(s.SplineMinorDiaIntMin, "##0.0000") + "in.";
       }},
      {"external spline at a non-standard angle", 1,
       [](SplineDesignBench& c) {
         c.t.Choose(c.t.window().cmbPressureAngle, "Non-standard pressure angle!");
         SplineDesignBench::Commit(c.t.window().txtNonStandardPA, "25");
       },
       [](const SplineData&) {
         return std::string(
             "Pressure Angle 25.00: the spline standards give the external spline's form diameter only at 30, 37.5 "
             "and 45 degrees, so the external spline cannot be built at this angle.");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplineDesignBench fresh;
    fresh.t.window().optSplineInternal(c.member).UserClicks();
    c.setUp(fresh);
    CalculateSpline(fresh.t.program());
    fresh.t.services().messageBoxes().Expect(c.message(fresh.t.program().design.spline));
    fresh.t.window().cmdDraw.UserClicks();
    EXPECT_TRUE(fresh.t.program().builtParts.empty());
    EXPECT_EQ(fresh.t.services().cad().ActiveDoc(), nullptr);
  }
}

// The part is drawn an inch wider, and its property set says what is built.
// The design keeps the value typed.
TEST_F(SplineCreate, AnOutsideDiameterOnTheMinorCircleIsWidenedInThePartAndItsSet) {
  t.window().optSplineInternal(2).UserClicks();
  CalculateSpline(t.program());
  const double minor = spline().SplineMinorDiaIntMin;
  spline().SplineOD = minor;
  t.window().cmdDraw.UserClicks();
  ASSERT_EQ(t.program().builtParts.size(), 1U);
  EXPECT_EQ(spline().SplineOD, minor);
  const cad::Document& part = *t.program().builtParts[0].document;
  const cad::SolidCheck check = cad::CheckSolid(part);
  EXPECT_NEAR(check.boxMax.x, (minor + 1) / 2 * 0.0254, 1e-9);
  std::string written;
  for (const cad::CustomProperty& property : part.CustomProperties().at(""))
    if (property.name == "Spline OD") written = property.value;
  ASSERT_TRUE(written.ends_with("in")) << written;
  EXPECT_NEAR(std::stod(written), minor + 1, 1e-12) << written;
}

TEST_F(SplineCreate, AFailedFlankEndsTheBuildAndGivesTheSideBack) {
  t.window().optSplineInternal(0).UserClicks();
  ASSERT_TRUE(CheckSplineBuild(t.program()));
  spline().intSplineToothCreation = 2;
  const int16_t kept = spline().intSplineInternal;
  // A major diameter inside the base circle leaves the point routine no flank.
  spline().SplineMajorDiaExtMax = 0.9 * spline().SplineBaseDiameter;
  t.NewPart();
  EXPECT_THROW(CreateSplineParts(t.program(), [](Program&) { return true; }), RuntimeError);
  EXPECT_EQ(spline().intSplineInternal, kept);
}

TEST_F(SplineCreate, APairWhoseSecondPartCannotOpenStopsWithTheSideGivenBack) {
  t.window().optSplineInternal(0).UserClicks();
  ASSERT_TRUE(CheckSplineBuild(t.program()));
  spline().intSplineToothCreation = 2;
  spline().intSplineInternal = 1;
  t.NewPart();
  int asked = 0;
  EXPECT_FALSE(CreateSplineParts(t.program(), [&](Program&) { return ++asked, false; }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(spline().intSplineInternal, 1);
}

// The windows unloaded and their controls saying another spline: the build
// takes its members, its flank curves and its features' names from the
// record and the values the page last showed, never from a control.
// A spline built as the program opens names its pattern with its tooth
// count, as every other part's pattern is named.
TEST(SplinePatternName, AFreshSplineNamesItsPatternWithItsTeeth) {
  SpurBench t;
  t.window().SSTab1.SetTab(kSplinePage);
  const std::optional<PatternRequest> request = SplineRequest(t.program());
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->name, "Tooth Pattern, 16");
  EXPECT_EQ(request->count, 16);
}

TEST_F(SplineCreate, ABuildFollowsTheCommittedValuesWhateverTheControlsSay) {
  MainWindowControls& w = t.window();
  OptionsWindowControls& o = t.program().options;
  w.optSplineInternal(2).UserClicks();  // the internal spline only
  t.program().optionValues.AuxiliarySketches = forms::kUnchecked;
  ASSERT_TRUE(CheckSplineBuild(t.program()));
  const OptionValues options = t.program().optionValues;
  const SplineData record = t.program().design.spline;
  const ActiveMember active = t.program().design.active;
  ASSERT_EQ(options.OverrideCurves, forms::kChecked);
  ASSERT_EQ(options.AuxiliarySketches, 0);
  const std::function<void()> stale[] = {
      [&] { w.cmbSplineDP.SetText("2.5/5 Diametral Pitch"); },
      [&] { w.txtSpline(0).SetText("2.500"); },
      [&] { w.txtSpline(3).SetText("3.2000in"); },
      [&] { w.txtSpaceWidthInternal.SetText("0.5000in"); },
      [&] { w.txtSplineNumberofTeeth.SetText("40"); },
      [&] { w.optSplineInternal(0).SetValue(true); },  // both members
      [&] { o.chkOverRide.SetValue(forms::kUnchecked); },
      [&] { o.cmbSplineSplineArcs.SetListIndex(0); },  // host splines
      [&] { o.chkAuxiliarySketches.SetValue(forms::kChecked); },
  };
  // Unloaded, the windows answer no event: their controls go back to what
  // they show at design time, then each is changed as above.
  w.Unload();
  o.Unload();
  ASSERT_FALSE(w.IsLoaded());
  for (const auto& change : stale) change();
  // What the page committed stands: the design as it was (the tab's reset
  // would make it a spur gear) and the values it showed.
  t.program().design.spline = record;
  t.program().design.active = active;
  t.program().optionValues = options;

  cad::Document& part = t.NewPart();
  ASSERT_TRUE(CreateSplineParts(t.program(), [](Program&) {
    ADD_FAILURE() << "a second part was opened";
    return false;
  }));
  // 8 teeth of 16 diametral pitch: a pitch diameter of 0.5 in.
  const PartFeatureNames& names = t.program().featureNames;
  const std::string width = FormatNumber(spline().SplineModelSpaceWidth, "#0.0000") + "in";
  EXPECT_EQ(names.SplineBaseFeatureName, "16/32 Diametral Pitch, 0.5000in P.D.");
  EXPECT_EQ(names.SplineToothExtrusionName, "Tooth-Cut, D.P.=16.000, P.A.= 30.00");
  EXPECT_EQ(names.SplineToothSketchName, "Tooth-Sketch; Space Width: " + width);
  for (const std::string& name :
       {names.SplineBaseFeatureName, names.SplineToothExtrusionName, std::string("Tooth Pattern, 8")})
    EXPECT_NE(part.FeatureByName(name), nullptr) << name;
  EXPECT_EQ(part.FeatureByName("Auxiliary Sketch"), nullptr);
  EXPECT_EQ(spline().intSplineToothCreation, 2);  // arcs
  const cad::Sketch& tooth = t.SketchNamed(names.SplineToothSketchName);
  EXPECT_TRUE(std::none_of(tooth.Segments().begin(), tooth.Segments().end(),
                           [](const auto& seg) { return seg->Type() == cad::SegmentType::Spline; }));
}

}  // namespace
}  // namespace rovindel
