// Create on the spline page, clicked as a designer clicks it, builds the
// external and the internal spline of each fit in the test host. Each solid
// is measured on a section across its axis against the involute of its base
// circle: the teeth and spaces 360/N apart, every flank point where the
// textbook tooth thickness at its radius puts it, the major and minor circles
// at the computed diameters; and the external section, turned half a pitch,
// lies inside the internal one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "core/spline_model.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/involute_reference.h"

namespace rovindel {
namespace {

using testing::Inv;
using testing::SpurBench;

constexpr double kPi = std::numbers::pi;
constexpr double kMetresPerInch = 0.0254;

struct Config {
  const char* name;
  const char* angle;  // the pressure angle list's text
  const char* fit;
  int teeth;
  bool arcs;  // flanks of three-point arcs, else host splines
  double bore = 0;  // of the external spline's base sketch, a plain bore
};

std::string PrintName(const ::testing::TestParamInfo<Config>& info) { return info.param.name; }

// The spline page set as a designer sets it, in inches, for both parts.
void DesignSpline(SpurBench& t, const Config& c) {
  MainWindowControls& w = t.window();
  w.SSTab1.UserSelectsTab(kSplinePage);
  t.Choose(w.cmbPressureAngle, c.angle);
  t.Choose(w.cmbSplineDP, "16/32 Diametral Pitch");
  t.Choose(w.cmbFit, c.fit);
  t.Choose(w.cmbClassFit, "Class 5");
  w.txtSplineNumberofTeeth.UserTypes(std::to_string(c.teeth));
  w.txtSplineNumberofTeeth.UserPressesKey(forms::kKeyReturn);
  for (forms::Control* length : {&w.txtSplineExtLength, &w.txtSplineIntLength}) {
    length->UserTypes("0.25");
    length->UserPressesKey(forms::kKeyReturn);
  }
  w.txtSplineOD.UserTypes("1.5");
  w.txtSplineOD.UserPressesKey(forms::kKeyReturn);
  w.optSplineInternal(0).UserClicks();
}

struct Polar {
  double r;  // metres
  double a;  // radians
};

std::vector<Polar> PolarPoints(const cad::SectionLoop& loop, double turn = 0) {
  std::vector<Polar> out;
  for (const cad::Vec3& p : loop.points) out.push_back({std::hypot(p.x, p.y), std::atan2(p.y, p.x) + turn});
  return out;
}

// The angle from the nearest space centre; the sketch centres a space on the
// y axis and the pattern repeats it every 2 pi / N.
double FromSpaceCentre(double a, int N) {
  const double pitch = 2 * kPi / N;
  double d = std::remainder(a - kPi / 2, pitch);
  return std::abs(d);
}

// Whether p lies inside the closed polygon of a loop (metres).
bool Inside(const cad::Vec3& p, const std::vector<cad::Vec3>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

double DistanceToLoop(const cad::Vec3& p, const std::vector<cad::Vec3>& poly) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double dx = poly[i].x - poly[j].x, dy = poly[i].y - poly[j].y;
    const double len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((p.x - poly[j].x) * dx + (p.y - poly[j].y) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - poly[j].x - u * dx, p.y - poly[j].y - u * dy));
  }
  return best;
}

// Every built part of each configuration, built once for the suite.
struct Built {
  SplineData spline;
  cad::PlanarSection external, internal;
  cad::SolidCheck externalCheck, internalCheck;
  std::vector<std::string> members;
  std::string finished;
  int externalCuts = 0, internalCuts = 0;
};

class SplineBuild : public ::testing::TestWithParam<Config> {
 protected:
  static void SetUpTestSuite() {
    for (const Config& c : kConfigs) {
      SpurBench t(" 3");
      DesignSpline(t, c);
      if (c.arcs) t.ArcFlanks();
      if (c.bore > 0) {
        MountingSlots& slots = t.program().design.mountingSlots;
        slots.Spline.bore = c.bore;
      }
      AttachCreateCommand(t.program(), AvailableCreateBuilders());
      t.window().cmdDraw.UserClicks();
      // A repeated run builds the suite again: start each record afresh.
      Built& b = built()[c.name] = Built{};
      b.spline = t.program().design.spline;
      b.finished = t.window().lblWorking.Caption();
      for (const BuiltPart& part : t.program().builtParts) {
        b.members.push_back(part.member);
        const cad::PlanarSection section = cad::SectionOfSolid(*part.document, cad::Frame{}, cad::Line3{});
        (part.member == "external" ? b.external : b.internal) = section;
        (part.member == "external" ? b.externalCheck : b.internalCheck) = cad::CheckSolid(*part.document);
        int cuts = 0;
        for (const auto& f : part.document->Features())
          cuts += f->Type() == cad::FeatureType::CutExtrusion || f->Type() == cad::FeatureType::CutRevolution;
        (part.member == "external" ? b.externalCuts : b.internalCuts) = cuts;
      }
    }
  }
  static std::map<std::string, Built>& built() {
    static std::map<std::string, Built> parts;
    return parts;
  }

 public:
  static constexpr Config kConfigs[] = {
      {"FilletRoot30", "30.0 Pressure angle", "Fillet root, side fit", 12, true},
      {"FlatRootSide30", "30.0 Pressure angle", "Flat root, side fit", 12, true},
      {"FlatRootMajor30", "30.0 Pressure angle", "Flat root, major diameter fit", 12, true},
      {"FilletRoot37", "37.5 Pressure angle", "Fillet root, side fit", 13, false},
      {"FilletRoot45", "45.0 Pressure angle", "Fillet root, side fit", 11, true, 0.25},
  };
};

const cad::SectionLoop& Largest(const cad::PlanarSection& s) {
  return *std::max_element(s.loops.begin(), s.loops.end(),
                           [](const auto& a, const auto& b) { return a.maxRadius < b.maxRadius; });
}
const cad::SectionLoop& Smallest(const cad::PlanarSection& s) {
  return *std::min_element(s.loops.begin(), s.loops.end(),
                           [](const auto& a, const auto& b) { return a.maxRadius < b.maxRadius; });
}

TEST_P(SplineBuild, BothPartsAreSolidsWithTheirCircles) {
  const Built& b = built()[GetParam().name];
  EXPECT_EQ(b.finished, "Finished....");
  EXPECT_EQ(b.members, (std::vector<std::string>{"external", "internal"}));
  const SplineData& s = b.spline;
  for (const cad::SolidCheck* check : {&b.externalCheck, &b.internalCheck}) {
    EXPECT_EQ(check->solids, 1);
    EXPECT_TRUE(check->valid && check->closed);
  }
  EXPECT_NEAR(b.externalCheck.boxMax.z - b.externalCheck.boxMin.z, s.SplineLengthExt * kMetresPerInch, 1e-9);
  // The pair leaves the internal part open, which takes no mounting: only
  // the tooth space is cut into either part, and the external one keeps the
  // plain bore of its own base sketch.
  EXPECT_EQ(b.externalCuts, 1);
  EXPECT_EQ(b.internalCuts, 1);
  const double bore = GetParam().bore;
  ASSERT_EQ(b.external.loops.size(), bore > 0 ? 2U : 1U);
  if (bore > 0) {
    EXPECT_NEAR(Smallest(b.external).maxRadius, bore / 2 * kMetresPerInch, 1e-9);
  }
  EXPECT_NEAR(Largest(b.external).maxRadius, s.SplineMajorDiaExtMax / 2 * kMetresPerInch, 1e-7);
  EXPECT_NEAR(Largest(b.external).minRadius, s.SplineMinorDiaExtMax / 2 * kMetresPerInch, 1e-7);
  ASSERT_EQ(b.internal.loops.size(), 2U);
  EXPECT_NEAR(Largest(b.internal).minRadius, s.SplineOD / 2 * kMetresPerInch, 1e-7);
  EXPECT_NEAR(Smallest(b.internal).minRadius, s.SplineMinorDiaIntMin / 2 * kMetresPerInch, 1e-7);
  EXPECT_NEAR(Smallest(b.internal).maxRadius, s.SplineMajorDiaIntMin / 2 * kMetresPerInch, 1e-7);
}

// At radius r the tooth (or the space) of thickness w at the pitch circle of
// diameter D spans 2 r (w / D + inv(alpha) - inv(alpha_r)), cos(alpha_r) =
// rb / r: the textbook thickness of an involute tooth at any radius.
double HalfAngleAt(double w, double D, double alpha, double rb, double r) {
  return w / D + Inv(alpha) - Inv(std::acos(rb / r));
}

TEST_P(SplineBuild, FlanksLieOnTheInvoluteAtTheModelWidths) {
  const Config& c = GetParam();
  const Built& b = built()[c.name];
  const SplineData& s = b.spline;
  const double alpha = testing::Rad(s.SplinePressureAngle);
  const double D = s.SplinePitchDiameter * kMetresPerInch, rb = s.SplineBaseDiameter / 2 * kMetresPerInch;
  const double depth = (s.SplineMajorDiaExtMax - s.SplineMinorDiaExtMax) / 2 * kMetresPerInch;
  const double tolerance = 3e-6;
  {
    SCOPED_TRACE("external");
    const double low = s.SplineFormDiameterExt / 2 * kMetresPerInch + 0.05 * depth;
    const double high = s.SplineMajorDiaExtMax / 2 * kMetresPerInch - 0.05 * depth;
    std::vector<int> perTooth(c.teeth, 0);
    for (const Polar& p : PolarPoints(Largest(b.external))) {
      if (p.r < low || p.r > high) continue;
      const double toothHalf = kPi / c.teeth - FromSpaceCentre(p.a, c.teeth);
      EXPECT_NEAR(p.r * toothHalf, p.r * HalfAngleAt(s.SplineModelToothThickness * kMetresPerInch, D, alpha, rb, p.r),
                  tolerance)
          << "r " << p.r;
      const int k = static_cast<int>(std::lround((p.a - kPi / 2) / (2 * kPi / c.teeth)) + 4 * c.teeth) % c.teeth;
      ++perTooth[k];
    }
    for (int k = 0; k < c.teeth; ++k) EXPECT_GT(perTooth[k], 0) << "space " << k;
  }
  {
    SCOPED_TRACE("internal");
    const double low = s.SplineMinorDiaIntMin / 2 * kMetresPerInch + 0.05 * depth;
    const double high = s.SplineFormDiameterInt / 2 * kMetresPerInch - 0.05 * depth;
    std::vector<int> perSpace(c.teeth, 0);
    for (const Polar& p : PolarPoints(Smallest(b.internal))) {
      if (p.r < low || p.r > high) continue;
      EXPECT_NEAR(p.r * FromSpaceCentre(p.a, c.teeth),
                  p.r * HalfAngleAt(s.SplineModelSpaceWidth * kMetresPerInch, D, alpha, rb, p.r), tolerance)
          << "r " << p.r;
      const int k = static_cast<int>(std::lround((p.a - kPi / 2) / (2 * kPi / c.teeth)) + 4 * c.teeth) % c.teeth;
      ++perSpace[k];
    }
    for (int k = 0; k < c.teeth; ++k) EXPECT_GT(perSpace[k], 0) << "space " << k;
  }
}

// The external section turned half a pitch, so its teeth face the internal
// spline's spaces, lies within the internal spline's bore all round; and the
// two touch nowhere closer than the model's clearance allows, so they mesh.
TEST_P(SplineBuild, TheExternalFitsTheInternalWithClearance) {
  const Config& c = GetParam();
  const Built& b = built()[c.name];
  const double turn = kPi / c.teeth;
  const std::vector<cad::Vec3>& bore = Smallest(b.internal).points;
  double closest = std::numeric_limits<double>::infinity();
  for (const cad::Vec3& p : Largest(b.external).points) {
    const cad::Vec3 q{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn), 0};
    const double gap = DistanceToLoop(q, bore);
    EXPECT_TRUE(Inside(q, bore) || gap < 1e-7) << "at " << q.x << ", " << q.y;
    closest = std::min(closest, gap);
  }
  const SplineData& s = b.spline;
  const double flankGap = (s.SplineModelSpaceWidth - s.SplineModelToothThickness) / 2 * kMetresPerInch;
  EXPECT_LT(closest, flankGap + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Fits, SplineBuild, ::testing::ValuesIn(SplineBuild::kConfigs), PrintName);

// A spline of no class: its diameters are the standard's, which do not
// depend on the class, and it is built to the limits the designer typed for
// it; without them to the basic width, pi / 2P, and Create says so.
class SplineNoClassBuild : public ::testing::Test {
 protected:
  static constexpr double kTypedTooth = 0.0930, kTypedSpace = 0.1010;  // inches, around the basic 0.0982

  static void SetUpTestSuite() {
    for (bool typed : {true, false}) {
      SpurBench t(" 3");
      const Config pair{"NoClass", "30.0 Pressure angle", "Fillet root, side fit", 12, true};
      DesignSpline(t, pair);
      t.ArcFlanks();
      t.Choose(t.window().cmbClassFit, "No Class");
      // The model takes the largest actual space width and the smallest
      // actual tooth thickness.
      t.program().optionValues.SplineSpaceAndTooth = forms::kUnchecked;
      SplineData& s = t.program().design.spline;
      if (typed) {
        // As the information window's OK writes them.
        s.SplineToothThicknessActMin = kTypedTooth;
        s.SplineSpaceWidthActMax = kTypedSpace;
        MarkSplineLimitTyped(s, &SplineData::SplineToothThicknessActMin);
        MarkSplineLimitTyped(s, &SplineData::SplineSpaceWidthActMax);
      } else {
        t.services().messageBoxes().Expect(
            "Quality Class \"No Class\": no actual limits are set, so this builds the external spline to the basic "
            "tooth thickness, 0.0982in, and the internal spline to the basic space width, 0.0982in. Set the limits "
            "in the spline information window to build to them.",
            forms::msgbox::Information, forms::msgbox::Ok);
      }
      AttachCreateCommand(t.program(), AvailableCreateBuilders());
      t.window().cmdDraw.UserClicks();
      t.services().messageBoxes().VerifyAllShown();
      Built& b = built()[typed] = Built{};
      b.spline = s;
      b.finished = t.window().lblWorking.Caption();
      for (const BuiltPart& part : t.program().builtParts) {
        b.members.push_back(part.member);
        (part.member == "external" ? b.external : b.internal) =
            cad::SectionOfSolid(*part.document, cad::Frame{}, cad::Line3{});
        (part.member == "external" ? b.externalCheck : b.internalCheck) = cad::CheckSolid(*part.document);
      }
    }
  }
  static std::map<bool, Built>& built() {
    static std::map<bool, Built> parts;
    return parts;
  }

  // The largest misfit of the flank points between the form and the major
  // circle (external) or the minor and the form circle (internal) from the
  // involute of a tooth (space) `width` inches wide at the pitch circle, in
  // metres.
  static double FlankMisfit(const Built& b, bool external, double width) {
    const SplineData& s = b.spline;
    const int N = s.intSplineTeeth;
    const double alpha = testing::Rad(s.SplinePressureAngle);
    const double D = s.SplinePitchDiameter * kMetresPerInch, rb = s.SplineBaseDiameter / 2 * kMetresPerInch;
    const double low = (external ? s.SplineFormDiameterExt : s.SplineMinorDiaIntMin) / 2 * kMetresPerInch;
    const double high = (external ? s.SplineMajorDiaExtMax : s.SplineFormDiameterInt) / 2 * kMetresPerInch;
    const double margin = 0.05 * (high - low);
    double worst = 0;
    int points = 0;
    for (const Polar& p : PolarPoints(external ? Largest(b.external) : Smallest(b.internal))) {
      if (p.r < low + margin || p.r > high - margin) continue;
      const double half = external ? kPi / N - FromSpaceCentre(p.a, N) : FromSpaceCentre(p.a, N);
      worst = std::max(worst, std::abs(p.r * half - p.r * HalfAngleAt(width * kMetresPerInch, D, alpha, rb, p.r)));
      ++points;
    }
    EXPECT_GT(points, 2 * N);
    return worst;
  }
};

TEST_F(SplineNoClassBuild, TypedLimitsAreBuilt) {
  const Built& b = built()[true];
  EXPECT_EQ(b.finished, "Finished....");
  EXPECT_EQ(b.members, (std::vector<std::string>{"external", "internal"}));
  for (const cad::SolidCheck* check : {&b.externalCheck, &b.internalCheck}) EXPECT_TRUE(check->valid);
  // ANSI B92.1, N 12, P 16: the major diameter (N + 1) / P and the fillet
  // root's external minor (N - 2) / P, the internal major (N + 1.8) / P.
  EXPECT_NEAR(Largest(b.external).maxRadius, 13.0 / 16 / 2 * kMetresPerInch, 1e-7);
  EXPECT_NEAR(Largest(b.external).minRadius, 10.0 / 16 / 2 * kMetresPerInch, 1e-7);
  EXPECT_NEAR(Smallest(b.internal).maxRadius, 13.8 / 16 / 2 * kMetresPerInch, 1e-7);
  EXPECT_LT(FlankMisfit(b, true, kTypedTooth), 3e-6);
  EXPECT_LT(FlankMisfit(b, false, kTypedSpace), 3e-6);
  // Not the basic widths: 0.005 in off at the pitch circle.
  EXPECT_GT(FlankMisfit(b, true, kPi / 32), 2e-5);
}

TEST_F(SplineNoClassBuild, WithoutLimitsTheBasicWidthsAreBuilt) {
  const Built& b = built()[false];
  EXPECT_EQ(b.finished, "Finished....");
  EXPECT_EQ(b.members, (std::vector<std::string>{"external", "internal"}));
  EXPECT_LT(FlankMisfit(b, true, kPi / 32), 3e-6);
  EXPECT_LT(FlankMisfit(b, false, kPi / 32), 3e-6);
}

}  // namespace
}  // namespace rovindel
