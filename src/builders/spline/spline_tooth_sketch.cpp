#include "builders/spline/spline_tooth_sketch.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "builders/services/session_objects.h"
#include "builders/spur/spline_point_export.h"
#include "core/angle_functions.h"
#include "page_formulas/spline_calculation.h"
#include "platform/cad/document.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Metres between the heights of two taken flank points.
constexpr double kPointSpacing = 0.00005;
constexpr int16_t kSplineFlank = 0;
constexpr int16_t kArcFlank = 2;
constexpr int kFilletRootFit = 0;
// Samples between two taken points in the search for the root round.
constexpr int kRootSamples = 10;

double Radius(SketchXY p) { return std::hypot(p.x, p.y); }

class SplineToothProfile {
 public:
  SplineToothProfile(Program& program, const std::string& mode)
      : program_(program),
        document_(SessionDoc(program)),
        mode_(mode),
        s_(program.design.spline),
        counters_(program.counters),
        upm_(program.design.units.UnitsPerMeter),
        internal_(program.design.spline.intSplineInternal == 1),
        fit_(program.design.spline.intSplineFit),
        fix_(program.optionValues.FixInvoluteSketch == forms::kChecked) {}

  void Draw() {
    counters_.LineCount = 0;
    counters_.ArcCount = 0;
    counters_.SplineCount = 0;
    first_ = counters_.SketchPointCount;
    ToothGeometryArrays& arrays = program_.design.arrays;
    arrays.ToothPointCount = CheckedAdd16(arrays.ToothPointCount, -1);
    points_ = TakenFlankPoints(program_, internal_);
    if (points_.empty()) throw RuntimeError(err::InvalidCall, "The spline's flank has no points to draw.");
    if (internal_ && fit_ == kFilletRootFit && points_.size() > 3) rootRound_ = FindRootRound();
    // The designer asked for the points of an earlier member of this
    // Create: this member's join them.
    if (mode_ == "New" && program_.createPointsWorkbook != nullptr) {
      std::vector<std::array<double, 2>> taken;
      for (const SketchXY& p : points_) taken.push_back({p.x, p.y});
      ExportSplinePoints(program_, taken, SplinePointMember(program_) + " tooth: the flank's points, the outermost first",
                         true);
    }

    OpenSketch();
    if (FlankCurve() == kSplineFlank)
      SplineFlank();
    else
      ArcFlank();
    Close();
    NameAndFinish();
  }

 private:
  // The internal fillet root: the circle through (0, Rmaj), centred on the
  // axis, that meets the flank where its radius stops falling, where it
  // touches the flank. The flank ends there and the points beyond it are
  // dropped. A space too wide for such a round (a wide space typed for a
  // spline of no class) has none: its radius falls all down the flank, and
  // the round through the flank's last point would leave no flank at all.
  // That space keeps its whole flank and is closed on the major circle, as
  // a flat root is.
  std::optional<double> FindRootRound() {
    const double Rmaj = s_.SplineMajorDiaIntMin / 2;
    double smallest = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j + 1 < points_.size(); ++j) {
      for (int k = 0; k < kRootSamples; ++k) {
        const SketchXY p{points_[j].x + k * (points_[j + 1].x - points_[j].x) / kRootSamples,
                         points_[j].y + k * (points_[j + 1].y - points_[j].y) / kRootSamples};
        const double R = RootRoundRadius(p, Rmaj);
        if (R > smallest) {
          points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(j));
          points_.front() = p;
          return R;
        }
        smallest = R;
      }
    }
    return std::nullopt;
  }

  // Arcs whenever the options override the curve lists, else the spline
  // list's choice.
  int16_t FlankCurve() const {
    const OptionValues& options = program_.optionValues;
    return options.OverrideCurves == forms::kChecked || options.SplineCurves != 0 ? kArcFlank : kSplineFlank;
  }

  void Fix() { document_.SketchAddConstraints("sgFIXED"); }
  double M(double v) const { return v / upm_; }

  void OpenSketch() {
    const double Db = s_.SplineBaseDiameter;
    if (mode_ == "New") {
      document_.ClearSelection2(true);
      document_.SelectByID(program_.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
      document_.InsertSketch();
      Advance(counters_.SketchCount, 1);
      cad::SketchSegment* centre = document_.CreateLine(0, M(-Db), 0, 0, M(Db), 0);
      centre->SetConstructionGeometry(true);
      document_.SketchAddConstraints("sgVERTICAL");
      document_.AndSelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
      document_.SketchAddConstraints("sgATMIDDLE");
      document_.ClearSelection2(true);
      centre->Select2(false, 0);
    } else {
      document_.CreateCenterLine(0, 0, 0, 0, M(Db), 0);
    }
    MirrorAboutCentreLine(program_);
    Advance(counters_.LineCount, 1);
    Advance(counters_.SketchPointCount, 2);
  }

  // One host spline from the innermost point out to the flank's outer end.
  void SplineFlank() {
    const int count = static_cast<int>(points_.size());
    for (int i = count - 1; i >= 0; --i) document_.SketchSpline(i, M(points_[i].x), M(points_[i].y), 0);
    Advance(counters_.SplineCount, 2);
    Advance(counters_.SketchPointCount, count);
    if (fix_) {
      for (int i = 0; i < count; ++i)
        document_.AndSelectByID("Point" + std::to_string(first_ + 1 + i), "SKETCHPOINT", M(points_[i].x),
                                M(points_[i].y), 0);
      Fix();
      document_.ClearSelection2(true);
    }
    inner_ = points_.back();
  }

  // Three-point arcs through points 1-3-2, 3-5-4, ...: an even count leaves
  // its last point out.
  void ArcFlank() {
    size_t last = 0;
    for (size_t end = 2; end < points_.size(); end += 2) {
      const SketchXY a = points_[end - 2], b = points_[end], mid = points_[end - 1];
      document_.Create3PointArc(M(a.x), M(a.y), 0, M(b.x), M(b.y), 0, M(mid.x), M(mid.y), 0);
      if (fix_) Fix();
      Advance(counters_.ArcCount, 2);
      Advance(counters_.SketchPointCount, 4);
      last = end;
    }
    if (last == 0 && points_.size() == 2) {
      Line(points_[0], points_[1]);
      last = 1;
    }
    inner_ = points_[last];
  }

  void Line(SketchXY a, SketchXY b) {
    document_.CreateLine(M(a.x), M(a.y), 0, M(b.x), M(b.y), 0);
    Advance(counters_.LineCount, 2);
    Advance(counters_.SketchPointCount, 4);
  }

  void Arc(SketchXY centre, SketchXY from, SketchXY to, int16_t direction) {
    document_.CreateArc(M(centre.x), M(centre.y), 0, M(from.x), M(from.y), 0, M(to.x), M(to.y), 0, direction);
    Advance(counters_.ArcCount, 2);
  }

  void Close() {
    const SketchXY e = inner_;
    const SketchXY outer = points_.front();
    if (!internal_) {
      const double Rr = s_.SplineMinorDiaExtMax / 2;
      if (fit_ == kFilletRootFit) {
        // The root round meets the minor circle on the centre line.
        const double R = RootRoundRadius(e, Rr);
        if (std::isfinite(R))
          Arc({0, Rr + R}, e, {0, Rr}, 1);
        else
          Line(e, {0, e.y});
      } else {
        FlatRoot(e, Rr);
      }
      Fix();
      Advance(counters_.SketchPointCount, 3);
    } else if (rootRound_) {
      Arc({0, s_.SplineMajorDiaIntMin / 2 - *rootRound_}, outer, {0, s_.SplineMajorDiaIntMin / 2}, 1);
      Line({0, e.y}, e);
    } else {
      Line({0, e.y}, e);
    }
    // The tip: the external spline's above its major circle, the internal
    // spline's without a root round on its major circle.
    if (!internal_ || !rootRound_) {
      document_.CreateArc(0, 0, 0, M(outer.x), M(outer.y), 0, 0, M(Radius(outer)), 0, internal_ ? 1 : -1);
    }
    Fix();
    Advance(counters_.ArcCount, 2);
    Advance(counters_.SketchPointCount, 6);
  }

  // The flat root of the external spline: a round tangent to the flank's
  // last direction and to the minor circle, then the root line to the centre.
  void FlatRoot(SketchXY e, double Rr) {
    const size_t n = points_.size();
    const SketchXY before = n >= 3 ? points_[n - 3] : points_.front();
    const double c = std::atan2(e.x - before.x, before.y - e.y);
    const double q = (kPi / 2 - c) / 2;
    const double sq = std::sin(q);
    if (!(std::abs(sq) > 0) || !(e.y > Rr)) {
      Line(e, {0, e.y});
      return;
    }
    const double R = std::abs((Rr - e.y) / sq / 2 / sq);
    const double xc = e.x + R * std::cos(c);
    Arc({xc, Rr + R}, e, {xc, Rr}, 1);
    Line({xc, Rr}, {0, Rr});
    Advance(counters_.ArcCount, 2);
  }

  void NameAndFinish() {
    const UnitSystem& units = program_.design.units;
    PartFeatureNames& names = program_.featureNames;
    names.SplineToothSketchName =
        internal_ ? "Tooth-Sketch; Space Width: " + SplineLengthText(s_.SplineModelSpaceWidth, units)
                  : "Tooth-Sketch; Tooth Width: " + SplineLengthText(s_.SplineModelToothThickness, units);
    program_.design.spline.intSplineToothCreation = FlankCurve();
    ToggleMirrorOnOlderHost(program_);
    document_.ClearSelection2(true);
    if (cad::Sketch* sketch = document_.GetActiveSketch())
      IgnoreErrors([&] { sketch->SetName(names.SplineToothSketchName); });
    document_.InsertSketch();
  }

  Program& program_;
  cad::Document& document_;
  const std::string& mode_;
  const SplineData& s_;
  NameCounters& counters_;
  double upm_;
  bool internal_;
  int fit_;
  bool fix_;
  int16_t first_ = 0;
  std::vector<SketchXY> points_;
  SketchXY inner_;
  std::optional<double> rootRound_;
};

}  // namespace

std::vector<SketchXY> TakenFlankPoints(const Program& program, bool internal) {
  const ToothGeometryArrays& arrays = program.design.arrays;
  const int K = arrays.ToothPointCount;
  if (K > ToothGeometryArrays::kLastFlankRow)
    throw RuntimeError(err::SubscriptOutOfRange, "The tooth point arrays hold no such row.");
  const double rb = program.design.spline.SplineBaseDiameter / 2;
  const double upm = program.design.units.UnitsPerMeter;
  std::vector<SketchXY> taken;
  for (int i = K; i >= 1; --i) {
    const SketchXY p = FlankPoint(arrays.InvolutePoints[i][1], arrays.InvolutePoints[i][2], rb);
    const bool onItsSide = internal ? p.x >= 0 : p.x <= 0;
    if (taken.empty() || ((taken.back().y - p.y) / upm >= kPointSpacing && onItsSide)) taken.push_back(p);
  }
  return taken;
}

double RootRoundRadius(SketchXY p, double yAxis) {
  const double rise = std::abs(yAxis - p.y);
  if (!(rise > 0)) return std::numeric_limits<double>::infinity();
  // The chord from (0, yAxis) to p, and its angle to the axis from atan2, so
  // that no point of the flank makes the division fail.
  const double S = std::hypot(p.x, yAxis - p.y);
  const double phi = std::atan2(rise, std::abs(p.x));
  return S / 2 / std::sin(phi);
}

void DrawSplineToothSketch(Program& program, const std::string& mode) { SplineToothProfile(program, mode).Draw(); }

}  // namespace rovindel
