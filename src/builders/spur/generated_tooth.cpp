#include "builders/spur/generated_tooth.h"

#include <cmath>
#include <optional>

#include "builders/services/session_objects.h"
#include "builders/spur/sketch_support.h"
#include "builders/spur/spline_point_export.h"
#include "core/angle_functions.h"
#include "core/generated_fillet.h"
#include "page_formulas/spline_calculation.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "standards/spur_page_texts.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double kPointSpacing = 0.00005;
constexpr int16_t kSplineFlank = 0;
constexpr int16_t kArcFlank = 2;
// The root arc's radius, in fillet radii, where the fillet is too short to draw.
constexpr double kRootArcScale = 1.3;

double Radius(SketchXY p) { return std::hypot(p.x, p.y); }

class GeneratedProfile {
 public:
  GeneratedProfile(Program& program, const std::string& mode, double Db, double D, double spaceWidth, double b,
                   double rf, double phi, double P, int16_t N, int16_t curveMode)
      : program_(program),
        document_(SessionDoc(program)),
        mode_(mode),
        design_(program.design),
        arrays_(program.design.arrays),
        counters_(program.counters),
        upm_(program.design.units.UnitsPerMeter),
        upi_(program.design.units.UnitsPerInch),
        fix_(program.optionValues.FixInvoluteSketch == forms::kChecked),
        Db_(Db),
        D_(D),
        spaceWidth_(spaceWidth),
        b_(b),
        rf_(rf),
        phi_(phi),
        P_(P),
        N_(N),
        curveMode_(curveMode) {}

  void Draw() {
    if (mode_ != "Linked") {
      counters_.ArcCount = 0;
      counters_.LineCount = 0;
      counters_.SplineCount = 0;
    }
    first_ = counters_.SketchPointCount;
    arrays_.ToothPointCount = CheckedAdd16(arrays_.ToothPointCount, -1);
    PlaceFlankPoints();
    FindJoin();
    NameSketch();
    tolerance_ = SplineTolerance(P_, program_.optionValues.InvolutePrecision);
    OpenSketch();
    if (curveMode_ == kSplineFlank || curveMode_ == kArcFlank) {
      if (crossing_) JoinAtCrossing();
      if (curveMode_ == kSplineFlank)
        crossing_ ? SplinesWithCrossing() : SplinesWithoutCrossing();
      else
        crossing_ ? ArcsWithCrossing() : ArcsWithoutCrossing();
    }
    Close();
  }

 private:
  SketchXY Tooth(int row) const {
    if (row < 0 || row > ToothGeometryArrays::kLastFlankRow) return {};
    return {arrays_.ToothPoints[row][1], arrays_.ToothPoints[row][2]};
  }
  SketchXY Fillet(int row) const {
    if (row < 0 || row > ToothGeometryArrays::kLastFilletRow) return {};
    return {arrays_.FilletPoints[row][3], arrays_.FilletPoints[row][4]};
  }
  void Fix() { document_.SketchAddConstraints("sgFIXED"); }

  void PlaceFlankPoints() {
    if (arrays_.ToothPointCount > ToothGeometryArrays::kLastFlankRow)
      throw RuntimeError(err::SubscriptOutOfRange, "The tooth point arrays hold no such row.");
    arrays_.ToothPoints = {};
    int write = 1;
    std::optional<double> previousY;
    for (int v = arrays_.ToothPointCount; v >= 1; --v) {
      const SketchXY p = FlankPoint(arrays_.InvolutePoints[v][1], arrays_.InvolutePoints[v][2], Db_ / 2);
      const double before = previousY.value_or(p.y + 1);
      if (std::abs(before - p.y) / upi_ < kPointSpacing) continue;
      arrays_.ToothPoints[write][1] = p.x;
      arrays_.ToothPoints[write][2] = p.y;
      ++write;
      previousY = p.y;
    }
  }

  void FindJoin() {
    double X0 = 0, Y0 = 0;
    CalcTipOffset(D_, spaceWidth_, rf_, b_, phi_, X0, Y0);
    CalcGeneratedFillet(design_, X0, Y0, D_, rf_, filletRows_, N_, D_ / 2, phi_);
    double Df = FormDiameter(design_, phi_, N_, b_, rf_, P_);
    double X = 0, Y = 0;
    int16_t flankSegment = 0, filletSegment = 0;
    bool found = false;
    FindCurveIntersection(design_, X, Y, flankSegment, filletSegment, found, filletRows_);
    if (found) {
      crossing_ = SketchXY{X, Y};
      Df = 2 * Radius(*crossing_);
    }
    join_ = FindPointOutsideDiameter(arrays_, Df);
    fillet_ = FindFilletIndex(arrays_, Radius(Tooth(join_)), join_);
  }

  void NameSketch() {
    const UnitSystem& units = design_.units;
    PartFeatureNames& names = program_.featureNames;
    if (design_.active.kind == PartKind::kSpurHelical) {
      names.ToothSketchName = "Tooth-Sketch; Backlash: " + SpurPageTextsOf(design_, program_.strCompanyStandards).backlash;
    } else if (design_.active.kind == PartKind::kSpline) {
      names.SplineToothSketchName = design_.spline.intSplineInternal == 1
                                        ? "Tooth-Sketch; Space Width: " +
                                              SplineLengthText(design_.spline.SplineModelSpaceWidth, units)
                                        : "Tooth-Sketch; Tooth Width: " +
                                              SplineLengthText(design_.spline.SplineModelToothThickness, units);
      names.ToothSketchName = names.SplineToothSketchName;
    }
  }

  void OpenSketch() {
    document_.ClearSelection2(true);
    if (mode_ == "New") {
      document_.SelectByID(program_.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
      document_.InsertSketch();
      Advance(counters_.SketchCount, 1);
      document_.CreateLine(0, 0, 0, 0, 0.75 * Db_ / upm_, 0)->SetConstructionGeometry(true);
      Fix();
      MirrorAboutCentreLine(program_);
      Advance(counters_.LineCount, 1);
      Advance(counters_.SketchPointCount, 2);
    } else if (mode_ == "Add") {
      document_.CreateCenterLine(0, 0, 0, 0, Db_ / upm_, 0);
      Fix();
      Advance(counters_.LineCount, 1);
      Advance(counters_.SketchPointCount, 2);
      MirrorAboutCentreLine(program_);
    }
  }

  // The crossing becomes the last flank point and the last fillet point, so
  // the two curves meet exactly.
  void JoinAtCrossing() {
    if (Radius({crossing_->x - Tooth(join_).x, crossing_->y - Tooth(join_).y}) / upi_ > kPointSpacing) {
      join_ = CheckedAdd16(join_, 1);
      fillet_ = CheckedAdd16(fillet_, 1);
    }
    if (join_ > ToothGeometryArrays::kLastFlankRow || fillet_ > ToothGeometryArrays::kLastFilletRow)
      throw RuntimeError(err::SubscriptOutOfRange, "The tooth point arrays hold no such row.");
    arrays_.ToothPoints[join_][1] = crossing_->x;
    arrays_.ToothPoints[join_][2] = crossing_->y;
    arrays_.FilletPoints[fillet_][3] = crossing_->x;
    arrays_.FilletPoints[fillet_][4] = crossing_->y;
  }

  void FitPoint(int toCome, SketchXY p) { document_.SketchSpline(toCome, p.x / upm_, p.y / upm_, 0); }

  void SplinesWithCrossing() {
    for (int i = join_; i >= 1; --i) {
      FitPoint(i - 1, Tooth(i));
      Advance(counters_.SketchPointCount, 2);
    }
    tipEnd_ = Tooth(1);
    ApplyTolerance("Spline1", "Spline2");
    FixPoints(counters_.SketchPointCount / 2.0, [&](int n) { return Tooth(n); });
    first_ = counters_.SketchPointCount;
    Advance(counters_.SplineCount, 2);
    if (fillet_ > 1) {
      for (int k = fillet_ - 2; k >= 1; --k) {
        if (k == fillet_ - 2) FitPoint(k, *crossing_);
        FitPoint(k - 1, Fillet(k));
        Advance(counters_.SketchPointCount, 2);
      }
      Advance(counters_.SplineCount, 2);
    }
    rootEnd_ = Fillet(1);
    ApplyTolerance("Spline3", "Spline4");
    const int F = first_;
    FixPoints((counters_.SketchPointCount - F) / 2.0 + F, [&](int n) { return Fillet(fillet_ - (n - F)); });
  }

  void SplinesWithoutCrossing() {
    if (fillet_ == 1) fillet_ = 0;
    const size_t segmentsBefore = document_.GetActiveSketch() ? document_.GetActiveSketch()->Segments().size() : 0;
    for (int i = 1; i <= join_; ++i) {
      // The host may refuse a point here; the spline goes on without it.
      IgnoreErrors([&] { FitPoint(join_ - i + fillet_, Tooth(i)); });
      Advance(counters_.SketchPointCount, 2);
    }
    tipEnd_ = Tooth(1);
    rootEnd_ = Tooth(join_);
    if (program_.messageBoxes.MsgBox(kSplinePointQuestion, forms::msgbox::YesNoCancel) == forms::msgbox::Yes)
      ExportSplinePoints(program_, SplinePointsOf(arrays_, join_, fillet_),
                         SplinePointMember(program_) +
                             " tooth: the flank's points from the tip to the join, then the fillet's to the root",
                         mode_ == "New");
    if (fillet_ > 1) {
      for (int k = fillet_; k >= 1; --k) {
        // The fillet's root end sits on the centre line.
        if (k == 1 && std::abs(arrays_.FilletPoints[1][3]) / upm_ < 0.0001) arrays_.FilletPoints[1][3] = 0;
        IgnoreErrors([&] { FitPoint(k - 1, Fillet(k)); });
        Advance(counters_.SketchPointCount, 2);
      }
      rootEnd_ = Fillet(1);
      ApplyTolerance("Spline1", "Spline2");
    } else {
      ApplyTolerance("Spline1", "Spline2");
      RootArc();
    }
    Advance(counters_.SplineCount, 2);
    if (!fix_) return;
    const int F = first_;
    SelectPoints(F, F + join_, [&](int n) { return Tooth(n); });
    // The fillet's points are fixed under the names the sketch gave them.
    if (const cad::Sketch* sketch = document_.GetActiveSketch()) {
      for (size_t i = segmentsBefore; i < sketch->Segments().size(); ++i) {
        const cad::SketchSegment& spline = *sketch->Segments()[i];
        if (spline.Type() != cad::SegmentType::Spline) continue;
        for (size_t p = static_cast<size_t>(join_); p < spline.fitPoints.size(); ++p)
          document_.AndSelectByID(spline.fitPoints[p]->Name(), "SKETCHPOINT", 0, 0, 0);
      }
    }
    Fix();
    document_.ClearSelection2(true);
  }

  void ThreePointArc(SketchXY from, SketchXY to, SketchXY through) {
    document_.Create3PointArc(from.x / upm_, from.y / upm_, 0, to.x / upm_, to.y / upm_, 0, through.x / upm_,
                              through.y / upm_, 0);
    Advance(counters_.SketchPointCount, 4);
    Advance(counters_.ArcCount, 2);
  }

  void Line(SketchXY from, SketchXY to) {
    document_.CreateLine(from.x / upm_, from.y / upm_, 0, to.x / upm_, to.y / upm_, 0);
  }

  // The flank arcs through rows 1-2-3, 3-4-5, ..., and the line that takes
  // an even last row.
  void FlankArcs() {
    for (int i = 3; i <= join_; i += 2) {
      ThreePointArc(Tooth(i - 2), Tooth(i), Tooth(i - 1));
      if (fix_) Fix();
      tipEnd_ = Tooth(1);
      rootEnd_ = Tooth(i);
    }
    if (join_ % 2 == 0 && join_ >= 2) {
      Line(Tooth(join_ - 1), Tooth(join_));
      Advance(counters_.SketchPointCount, 4);
      rootEnd_ = Tooth(join_);
    }
  }

  void FilletArcs(int last) {
    for (int k = 3; k <= last; k += 2) {
      ThreePointArc(Fillet(k - 2), Fillet(k), Fillet(k - 1));
      if (fix_) Fix();
      rootEnd_ = Fillet(1);
    }
  }

  void ArcsWithCrossing() {
    FlankArcs();
    rootEnd_.reset();
    FilletArcs(fillet_);
    if (fillet_ % 2 == 0 && fillet_ >= 2) {
      Line(Tooth(join_), Fillet(fillet_ - 1));
      Advance(counters_.SketchPointCount, 4);
    }
  }

  void ArcsWithoutCrossing() {
    FlankArcs();
    if (fillet_ < 5) {
      RootArc();
      return;
    }
    FilletArcs(fillet_ - 2);
    int k = 3;
    while (k <= fillet_ - 2) k += 2;
    ThreePointArc(Fillet(k - 2), Tooth(join_), Fillet(fillet_ - 1));
  }

  // A round of 1.3 fillet radii from the flank's end towards the gear centre,
  // where the fillet is too short to draw.
  void RootArc() {
    if (join_ < 1) throw RuntimeError(err::InvalidCall, "The tooth flank has too few points to draw the root.");
    const SketchXY P = Tooth(join_), Q = Tooth(join_ - 1);
    const SketchXY from = rootEnd_.value_or(P);
    const double r = kRootArcScale * rf_;
    const double alpha = LineAngle(Q.x, Q.y, P.x, P.y) * kRadiansPerDegree;
    const SketchXY C{(from.x + P.x) / 2 - std::sin(alpha) * r, (from.y + P.y) / 2 + std::cos(alpha) * r};
    const double theta = LineAngle(0, 0, -C.x, C.y) * kRadiansPerDegree;
    const SketchXY E{C.x + r * std::cos(theta), C.y - r * std::sin(theta)};
    document_.CreateArc(C.x / upm_, C.y / upm_, 0, from.x / upm_, from.y / upm_, 0, E.x / upm_, E.y / upm_, 0, 1);
    rootEnd_ = E;
    Advance(counters_.SketchPointCount, 4);
    Advance(counters_.ArcCount, 2);
  }

  void ApplyTolerance(const std::string& first, const std::string& second) {
    int16_t part = 1;
    if (GetHostRevisionPart(program_, part) <= 9) return;
    const bool throughExtension = GetHostMajorVersion(program_) >= 11;
    for (const std::string& name : {first, second}) {
      const bool selected = throughExtension
                                ? document_.Extension().SelectByID2(name, "SKETCHSEGMENT", 0, 0, 0, false, 0)
                                : document_.SelectByID(name, "SKETCHSEGMENT", 0, 0, 0);
      if (selected) document_.SketchSplineTolerance(tolerance_);
    }
  }

  template <typename Position>
  void SelectPoints(int first, int last, Position position) {
    const SketchXY p = position(first);
    document_.SelectByID("Point" + std::to_string(first), "SKETCHPOINT", p.x / upm_, p.y / upm_, 0);
    for (int n = first + 1; n <= last; ++n) {
      const SketchXY q = position(n);
      document_.AndSelectByID("Point" + std::to_string(n), "SKETCHPOINT", q.x / upm_, q.y / upm_, 0);
    }
  }

  // Fixes the points named "Point" first_ to the nearest whole number to
  // `last` (a half to the even one).
  template <typename Position>
  void FixPoints(double last, Position position) {
    if (!fix_) return;
    SelectPoints(first_, ToInt16(last), position);
    Fix();
    document_.ClearSelection2(true);
  }

  void Close() {
    if (tipEnd_) {
      const double r1 = Radius(*tipEnd_);
      document_.CreateArc(0, 0, 0, tipEnd_->x / upm_, tipEnd_->y / upm_, 0, 0, r1 / upm_, 0, -1);
      Fix();
      Advance(counters_.ArcCount, 2);
      Advance(counters_.SketchPointCount, 4);
    }
    if (rootEnd_) {
      if (std::abs(rootEnd_->x) / upm_ > 0.00001) {
        const double r2 = Radius(*rootEnd_);
        document_.CreateArc(0, 0, 0, rootEnd_->x / upm_, rootEnd_->y / upm_, 0, 0, r2 / upm_, 0, -1);
        Fix();
        Advance(counters_.ArcCount, 2);
        Advance(counters_.SketchPointCount, 4);
      } else if (rootEnd_->x != 0) {
        // A root end already on the centre line needs no closing line.
        Line(*rootEnd_, {0, rootEnd_->y});
      }
    }
    document_.ClearSelection2(true);
    if (cad::Sketch* sketch = document_.GetActiveSketch())
      IgnoreErrors([&] { sketch->SetName(program_.featureNames.ToothSketchName); });
    if (mode_ != "Add") document_.InsertSketch();
  }

  Program& program_;
  cad::Document& document_;
  const std::string& mode_;
  DesignRecord& design_;
  ToothGeometryArrays& arrays_;
  NameCounters& counters_;
  double upm_;
  double upi_;
  bool fix_;
  double Db_, D_, spaceWidth_, b_, rf_, phi_, P_;
  int16_t N_;
  int16_t curveMode_;
  double tolerance_ = 0;
  int16_t first_ = 0;  // the first sketch-point number of the points to fix
  int16_t filletRows_ = 0;
  int16_t join_ = 0;    // the flank rows drawn, from the tip
  int16_t fillet_ = 0;  // the last fillet row drawn
  std::optional<SketchXY> crossing_;
  std::optional<SketchXY> tipEnd_;
  std::optional<SketchXY> rootEnd_;
};

}  // namespace

double SplineTolerance(double DiametralPitch, int precisionIndex) {
  if (DiametralPitch == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  double tolerance = 1 / (DiametralPitch * 4000);
  if (precisionIndex == 1) tolerance *= 0.66667;
  if (precisionIndex == 2) tolerance *= 1.5;
  return tolerance;
}

void DrawGeneratedToothSketch(Program& program, const std::string& mode, const GeneratedToothValues& tooth) {
  GeneratedProfile(program, mode, tooth.BaseDiameter, tooth.PitchDiameter, tooth.SpaceWidth, tooth.Dedendum,
                   tooth.FilletRadius, tooth.PressureAngle, tooth.DiametralPitch, tooth.NumberOfTeeth, tooth.curveMode)
      .Draw();
}

}  // namespace rovindel
