#include "builders/wheels/timing_pulley.h"

#include <array>
#include <cmath>

#include "builders/services/kind_builder.h"
#include "builders/services/named_dimensions.h"
#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "core/timing_tooth_space.h"
#include "page_formulas/page_text.h"
#include "page_formulas/timing_belt_catalogue.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

constexpr int kBlind = 0;
constexpr int kAxisMark = 4;
// The closing band of a tooth-space sketch stands this far (inches) outside
// the tooth tips.
constexpr double kClosingBandInches = 0.1;
// A cast flange's corner is rounded with a fifth of its thickness or height.
constexpr double kCornerRoundingShare = 5;
// The tooth sketch's centre line runs out to the pitch diameter over this.
constexpr double kCentreLineShare = 1.2;

// The base sketch on the third plane: x along the axis, y out from it, in
// the current unit. Lines are kept under the host's numbers, which the
// mirror images advance.
class BaseSketch {
 public:
  BaseSketch(Program& program, cad::Document& document)
      : program_(program), doc_(document), upm_(program.design.units.UnitsPerMeter) {}

  cad::SketchSegment* Line(int number, double x1, double y1, double x2, double y2) {
    cad::SketchSegment* segment = doc_.CreateLine(x1 / upm_, y1 / upm_, 0, x2 / upm_, y2 / upm_, 0);
    if (segment == nullptr) throw RuntimeError(err::InvalidCall, "The pulley's body sketch refused a line.");
    lines_.at(number) = segment;
    return segment;
  }
  void Relation(const char* kind) { doc_.SketchAddConstraints(kind); }
  void Clear() { doc_.ClearSelection2(true); }
  void Select(int number) { lines_.at(number)->Select2(true, 0); }
  // A line just drawn while mirroring is selected with its mirror image; a
  // dimension takes the line alone.
  void Only(int number) {
    Clear();
    Select(number);
  }
  void Origin() { doc_.AndSelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0); }
  void Dimension(const std::string& name, double y, double z) { AddDimensionNamed(program_, doc_, 0, y, z, name); }
  void VerticalDimension(const std::string& name, double y, double z) {
    AddVerticalDimensionNamed(program_, doc_, 0, y, z, name);
  }
  void Fillet(double radius) { doc_.SketchFillet(radius / upm_); }
  double upm() const { return upm_; }

 private:
  Program& program_;
  cad::Document& doc_;
  double upm_;
  std::array<cad::SketchSegment*, 26> lines_{};
};

// The working values of one body.
struct Body {
  double w = 0;    // half width
  double b = 0;    // bore radius
  double rod = 0;  // outside radius
  double ri = 0;   // flange inside radius
  double ro = 0;   // flange outside radius
  double s = 0;    // shoulder
  double t = 0;    // flange thickness
};

void NoFlange(Program& program, BaseSketch& k, const Body& v) {
  k.Line(5, -v.w, v.b, -v.w, v.rod);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(5);
  k.Select(1);
  k.Dimension("Mounting Surface", 0.01, 0.008);
  k.Line(7, -v.w, v.rod, 0, v.rod);
  k.Relation("sgHORIZONTAL");
  k.Only(7);
  k.Origin();
  k.Dimension("OD", 0.02, -0.042);
  SwitchMirrorOff(program);
}

void DrawFlange(Program& program, BaseSketch& k, const Body& v) {
  const DrawFlangeBend bend =
      DrawFlangeBendOf(program.design.gearBelt, v.w, v.s, v.t, v.ro, program.design.units.UnitsPerInch);
  const double db = bend.db, root = bend.root, innerX = bend.innerX, innerY = bend.innerY;
  const double xs = bend.xs;

  k.Line(5, v.w, v.b, v.w, v.ri);
  k.Relation("sgVERTICAL");
  k.Only(5);
  k.Select(1);
  k.Dimension("Mounting Surface", 0.05, 0.03);
  k.Line(7, v.w, v.ri, v.w - v.s, v.ri);
  k.Relation("sgHORIZONTAL");
  k.Only(7);
  k.Origin();
  k.Dimension("Flange ID", 0.015, 0.04);
  k.Line(9, v.w - v.s, v.ri, v.w - v.s, root);
  k.Relation("sgVERTICAL");
  k.Only(9);
  k.Select(1);
  k.Dimension("Flange Surface", 0.025, 0.03);
  k.Clear();
  k.Select(9);
  k.Dimension("Flange Height(1)", 0.052, -0.025);
  k.Line(11, v.w - v.s, root, innerX, innerY);
  k.Clear();
  k.Select(11);
  k.Select(9);
  k.Dimension("Flange Angle", 0.022, -2 * v.w / k.upm());
  k.Line(13, innerX, innerY, xs, v.ro);
  k.Clear();
  k.Select(13);
  k.Select(11);
  k.Relation("sgPERPENDICULAR");
  k.Clear();
  k.Select(13);
  k.Dimension("Flange Thickness", 0.06, -0.035);
  k.Line(15, xs, v.ro, v.w - v.s - v.t, db / 2);
  k.Clear();
  k.Select(15);
  k.Select(13);
  k.Relation("sgPERPENDICULAR");
  k.Clear();
  k.Select(15);
  k.VerticalDimension("Flange Height(2)", 0.043, -0.02);
  k.Line(17, v.w - v.s - v.t, db / 2, v.w - v.s - v.t, v.rod);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(17);
  k.Dimension("Biegedurchmesser", 0.045, -0.045);
  k.Line(19, v.w - v.s - v.t, v.rod, 0, v.rod);
  k.Relation("sgHORIZONTAL");
  k.Only(19);
  k.Origin();
  k.Dimension("OD", 0.02, -0.042);
  SwitchMirrorOff(program);
}

double CornerRounding(const Body& v) {
  return (v.ro - v.rod > v.t ? v.t : v.ro - v.rod) / kCornerRoundingShare;
}

// The mounting face, the flange's rim and its inner face, each dimensioned.
// A mirrored sketch numbers every other line, as its copies take the rest.
void FlangeLines(BaseSketch& k, const Body& v, int first, int step, const char* thickness) {
  const int rim = first + step;
  const int inner = rim + step;
  k.Line(first, v.w, v.b, v.w, v.ro);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(first);
  k.Select(1);
  k.Dimension("Mounting Surface", -0.01, -0.012);
  k.Line(rim, v.w, v.ro, v.w - v.s, v.ro);
  k.Relation("sgHORIZONTAL");
  k.Clear();
  k.Select(rim);
  k.Origin();
  k.Dimension("Flange OD", 0.008, -0.025);
  k.Line(inner, v.w - v.s, v.ro, v.w - v.s, v.rod);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(inner);
  k.Select(1);
  k.Dimension(thickness, 0.025, -0.01);
}

void CastFlange(Program& program, BaseSketch& k, const Body& v, cad::Document& document) {
  FlangeLines(k, v, 5, 2, "Flange Thickness");
  // Both flanges' corners: the mirror images by their host names first.
  const double r = CornerRounding(v);
  document.SelectByID("Line7", "SKETCHSEGMENT", 0, 0, 0);
  document.AndSelectByID("Line9", "SKETCHSEGMENT", 0, 0, 0);
  k.Fillet(r);
  k.Clear();
  k.Select(7);
  k.Select(9);
  k.Fillet(r);
  k.Line(11, v.w - v.s, v.rod, 0, v.rod);
  k.Relation("sgHORIZONTAL");
  k.Only(11);
  k.Origin();
  k.Dimension("OD", 0.006, -0.017);
  SwitchMirrorOff(program);
}

void SingleCastFlange(Program& program, BaseSketch& k, const Body& v) {
  SwitchMirrorOff(program);
  FlangeLines(k, v, 4, 1, "Flange1");
  k.Clear();
  k.Select(5);
  k.Select(6);
  k.Fillet(CornerRounding(v));
  k.Line(7, v.w - v.s, v.rod, -(v.w - v.s), v.rod);
  k.Relation("sgHORIZONTAL");
  k.Origin();
  k.Dimension("OD", 0.006, -0.017);
  k.Line(8, -(v.w - v.s), v.rod, -(v.w - v.s), v.ri);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(8);
  k.Select(1);
  k.Dimension("Flange2", 0.025, -0.01);
  k.Line(9, -(v.w - v.s), v.ri, -v.w, v.ri);
  k.Relation("sgHORIZONTAL");
  k.Clear();
  k.Select(9);
  k.Origin();
  k.Dimension("Flange ID", 0.008, -0.025);
  k.Line(10, -v.w, v.b, -v.w, v.ri);
  k.Relation("sgVERTICAL");
  k.Clear();
  k.Select(10);
  k.Select(1);
  k.Dimension("Surface2", -0.01, -0.012);
}

void Refuse(Program& program, const std::string& message) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(message, forms::msgbox::Critical);
}

// ---- Tooth spaces --------------------------------------------------------

// The tooth sketch on the mid-plane: x across the space, y out along its
// middle, in the current unit.
class ToothSketch {
 public:
  ToothSketch(Program& program, bool fixed)
      : doc_(SessionDoc(program)), upm_(program.design.units.UnitsPerMeter), fixed_(fixed) {}

  void CentreLine(double x1, double y1, double x2, double y2) {
    doc_.CreateCenterLine(x1 / upm_, y1 / upm_, 0, x2 / upm_, y2 / upm_, 0);
    Fix();
  }
  void Line(double x1, double y1, double x2, double y2) {
    doc_.CreateLine(x1 / upm_, y1 / upm_, 0, x2 / upm_, y2 / upm_, 0);
    Fix();
  }
  void Arc(SpacePoint c, SpacePoint from, SpacePoint to, int16_t direction) {
    doc_.CreateArc(c.x / upm_, c.y / upm_, 0, from.x / upm_, from.y / upm_, 0, to.x / upm_, to.y / upm_, 0,
                   direction);
    Fix();
  }

 private:
  void Fix() {
    if (fixed_) doc_.SketchAddConstraints("sgFIXED");
  }
  cad::Document& doc_;
  double upm_;
  bool fixed_;
};

// Each side of the mid-plane: the whole width without flanges, the toothed
// face with them.
double CutDepth(const GearBeltPulley& g) {
  switch (g.FlangeType) {
    case kNoFlange: return g.GearBeltPulleyWidth / 2;
    case kDrawFlange: return g.GearBeltPulleyWidth / 2 - g.GearBeltShoulderWidth - g.GearBeltFlangeThickness;
    default: return g.GearBeltPulleyWidth / 2 - g.GearBeltShoulderWidth;
  }
}

void OpenToothSketch(Program& program) {
  PartFeatureNames& names = program.featureNames;
  names.GearBeltToothSketchName = "Tooth-Sketch";
  names.GearBeltToothExtrusionName = "Tooth-Extrude";
  cad::Document& document = SessionDoc(program);
  document.ClearSelection2(true);
  document.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
  document.InsertSketch();
  Advance(program.counters.SketchCount, 1);
}

void CutToothSpace(Program& program) {
  cad::Document& document = SessionDoc(program);
  PartFeatureNames& names = program.featureNames;
  if (cad::Sketch* sketch = document.GetActiveSketch())
    IgnoreErrors([&] { sketch->SetName(names.GearBeltToothSketchName); });
  const double D = CutDepth(program.design.gearBelt) / program.design.units.UnitsPerMeter;
  cad::Feature* cut = document.FeatureCut3(false, false, true, kBlind, kBlind, D, D, false, false, false, false,
                                           kRadiansPerDegree, kRadiansPerDegree, false, false, true);
  Advance(program.counters.CutExtrudeCount, 1);
  // The pattern finds the cut by its name.
  if (cut == nullptr || cut->Type() != cad::FeatureType::CutExtrusion)
    throw RuntimeError(err::InvalidCall, "The tooth space could not be cut, so the pulley has no teeth.");
  IgnoreErrors([&] { cut->SetName(names.GearBeltToothExtrusionName); });
}

[[noreturn]] void RefuseGeometry(const std::string& refusal) { throw RuntimeError(err::InvalidCall, refusal); }

}  // namespace

std::string GearBeltBaseFeatureName(const Program& program) {
  const GearBeltPulley& g = program.design.gearBelt;
  return g.Belt + ", " + g.BeltWidth + ", " + LengthText(g.GearBeltPitchDiameter, program.design.units) + " P.D.";
}

bool CheckTimingPulleyBuild(Program& program) {
  LoadGearBeltProfile(program);
  const std::string refusal =
      TimingPulleyRefusal(program.design.gearBelt, program.design.mounting.BoreDiameter, program.design.units);
  if (refusal.empty()) return true;
  Refuse(program, refusal);
  return false;
}

void DrawGearBeltBase(Program& program, double& offset) {
  GearBeltPulley& g = program.design.gearBelt;
  const std::string refusal = TimingPulleyRefusal(g, program.design.mounting.BoreDiameter, program.design.units);
  if (!refusal.empty()) RefuseGeometry(refusal);
  g = AsBuilt(g);
  Body v;
  v.b = program.design.mounting.BoreDiameter / 2;
  v.rod = g.GearBeltOutsideDiameter / 2;
  v.ri = (g.GearBeltPitchDiameter - g.GearBeltFlangeID) / 2;
  v.ro = (g.GearBeltPitchDiameter + g.GearBeltFlangeOD) / 2;
  v.s = g.GearBeltShoulderWidth;
  v.t = g.GearBeltFlangeThickness;
  program.featureNames.GearBeltBaseSketchName = "GearBelt-BaseSketch";
  const std::string featureName = GearBeltBaseFeatureName(program);

  cad::Document& document = SessionDoc(program);
  // The host's prompt for a dimension's value stays off while the body is
  // drawn, and comes back whatever ends the drawing.
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  OpenRevolvedBodySketch(program);

  BaseSketch k(program, document);
  cad::SketchSegment* midPlane = k.Line(1, 0, 0, 0, v.ro);
  midPlane->SetConstructionGeometry(true);
  k.Relation("sgVERTICAL");
  k.Origin();
  k.Relation("sgCOINCIDENT");
  v.w = g.GearBeltPulleyWidth / 2;
  offset = v.w;
  MirrorAboutCentreLine(program);
  k.Clear();
  document.ShowNamedView2("*Isometric", kIsometricView);
  k.Line(2, -v.w, v.b, 0, v.b);
  k.Relation("sgHORIZONTAL");
  k.Only(2);
  k.Origin();
  if (program.design.mounting.BoreDiameter > 0)
    k.Dimension("Bore", 0.005, 0.035);
  else
    k.Relation("sgATMIDDLE");

  switch (g.FlangeType) {
    case kDrawFlange: DrawFlange(program, k, v); break;
    case kCastFlange: CastFlange(program, k, v, document); break;
    case kSingleCastFlange: SingleCastFlange(program, k, v); break;
    default: NoFlange(program, k, v); break;
  }
  if (g.FlangeType == kCastFlange || g.FlangeType == kSingleCastFlange) {
    offset = g.GearBeltPulleyWidth / 2 - g.GearBeltShoulderWidth;
    v.w = offset;
  }

  k.Clear();
  document.CreateCenterLine(0, 0, 0, 1.5 * v.w / k.upm(), 0, 0);
  k.Relation("sgHORIZONTAL");
  k.Relation("sgFIXED");
  if (cad::Sketch* sketch = document.GetActiveSketch())
    IgnoreErrors([&] { sketch->SetName(program.featureNames.GearBeltBaseSketchName); });
  // The sketch holds the mid-plane's construction line as well, so the
  // revolve is told its axis: the reference axis on the pulley's axis.
  document.ClearSelection2(true);
  if (program.session.AxisFeature != nullptr) program.session.AxisFeature->Select2(false, kAxisMark);
  document.FeatureRevolve(kTwoPi, false, kRevolveSecondAngle, 0);
  if (cad::Feature* revolve = document.FeatureByPositionReverse(0))
    IgnoreErrors([&] { revolve->SetName(featureName); });
  prompt.Restore();
}

void DrawGearBeltTooth(Program& program, const std::string& /*mode*/) {
  const GearBeltPulley& g = program.design.gearBelt;
  std::string refusal;
  const std::optional<TrapezoidalHalf> h = TrapezoidalSpace(g, program.design.units, refusal);
  if (!h) RefuseGeometry(refusal);
  OpenToothSketch(program);
  ToothSketch s(program, true);
  s.CentreLine(0, 0, 0, g.GearBeltPitchDiameter / kCentreLineShare);
  MirrorAboutCentreLine(program);
  const double band = h->tipEnd.y + kClosingBandInches * program.design.units.UnitsPerInch;
  s.Line(0, h->Rb, h->filletStart.x, h->Rb);
  s.Arc(h->filletCentre, h->filletStart, h->filletEnd, 1);
  s.Line(h->filletEnd.x, h->filletEnd.y, h->tipStart.x, h->tipStart.y);
  s.Arc(h->tipCentre, h->tipStart, h->tipEnd, -1);
  s.Line(h->tipEnd.x, h->tipEnd.y, h->tipEnd.x, band);
  s.Line(h->tipEnd.x, band, 0, band);
  SwitchMirrorOff(program);
  CutToothSpace(program);
}

void DrawCurvilinearTooth(Program& program, const std::string& /*mode*/) {
  const GearBeltPulley& g = program.design.gearBelt;
  std::string refusal;
  const std::optional<CurvilinearHalf> h = CurvilinearSpace(g, program.design.units, refusal);
  if (!h) RefuseGeometry(refusal);
  OpenToothSketch(program);
  ToothSketch s(program, false);
  s.CentreLine(0, 0, 0, g.GearBeltPitchDiameter / kCentreLineShare);
  MirrorAboutCentreLine(program);
  s.Arc({0, h->Yg}, {0, h->Yg - h->R1}, {-h->R1, h->Yg}, -1);
  s.Arc({h->R1 + h->X, h->Yg}, {h->R1, h->Yg}, h->tipEnd, -1);
  s.Line(h->tipEnd.x, h->tipEnd.y, 0, h->Ro + kClosingBandInches * program.design.units.UnitsPerInch);
  SwitchMirrorOff(program);
  CutToothSpace(program);
  SessionDoc(program).EditRebuild();
}

void PatternGearBeltTeeth(Program& program) {
  program.featureNames.ToothPattern = "Tooth Pattern, " + std::to_string(program.design.gearBelt.GearBeltNumberOfTeeth);
  Pattern_Tooth(program);
}

void BuildTimingBeltPulley(Program& program, PartBuild& part) {
  DrawGearBeltBase(program, part.firstFaceOffset);
  // The body spans its width evenly about the mid-plane whatever its
  // flanges: the second side's hub stands on its far end, not a cast
  // flange's thickness beyond it, where the first hub's sunk offset would
  // put it.
  part.secondFaceOffset = program.design.gearBelt.GearBeltPulleyWidth / 2;
  if (program.design.gearBelt.Profile == GearBeltProfile::kCurvilinear)
    DrawCurvilinearTooth(program, "New");
  else
    DrawGearBeltTooth(program, "New");
  MainWindowControls& w = program.main;
  if (DoCreatePattern(program, static_cast<int16_t>(program.design.gearBelt.CreateToothPattern ? 1 : 0),
                      program.design.gearBelt.GearBeltNumberOfTeeth)) {
    w.MousePointer = forms::kPointerHourglass;
    ScopeGuard pointer([&w] { w.MousePointer = forms::kPointerDefault; });
    PatternGearBeltTeeth(program);
  }
}

}  // namespace rovindel
