#include "builders/wheels/pulley_body.h"

#include <vector>

#include "builders/services/named_dimensions.h"
#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "core/v_belt_grooves.h"
#include "page_formulas/page_text.h"
#include "page_formulas/pulley_groove_data.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/sketch.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// The half section in the sketch on the third plane: x along the axis, y out
// from it, in the current unit. Its lines are kept in creation order, as
// many as the grooves need.
class HalfSection {
 public:
  HalfSection(Program& program, cad::Document& document)
      : program_(program), doc_(document), upm_(program.design.units.UnitsPerMeter) {}

  cad::SketchSegment* Line(double x1, double y1, double x2, double y2) {
    cad::SketchSegment* segment = doc_.CreateLine(x1 / upm_, y1 / upm_, 0, x2 / upm_, y2 / upm_, 0);
    if (segment == nullptr) throw RuntimeError(err::InvalidCall, "The pulley's body sketch refused a line.");
    segments_.push_back(segment);
    return segment;
  }
  void Relation(const char* kind) { doc_.SketchAddConstraints(kind); }
  void Clear() { doc_.ClearSelection2(true); }
  void Add(cad::SketchSegment* segment) { segment->Select2(true, 0); }
  void Add(std::size_t index) { Add(segments_.at(index)); }
  void Origin() { doc_.AndSelectByID(program_.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0); }
  void Dimension(const std::string& name, double y, double z) { AddDimensionNamed(program_, doc_, 0, y, z, name); }

 private:
  Program& program_;
  cad::Document& doc_;
  double upm_;
  std::vector<cad::SketchSegment*> segments_;
};

// The face, the first land with the outside diameter, from the first face
// at x = face.
void FaceAndFirstLand(HalfSection& s, cad::Document& document, double face, double landEnd, double od,
                      double bore) {
  s.Line(face, bore / 2, face, od / 2);
  s.Relation("sgVERTICAL");
  s.Origin();
  s.Dimension("HubSurface", 0.03, 0.066);
  s.Line(face, od / 2, landEnd, od / 2);
  s.Relation("sgHORIZONTAL");
  s.Dimension("ODStart", 0.09, -0.03);
  document.ShowNamedView2("*Isometric", kIsometricView);
  s.Clear();
  s.Add(std::size_t{1});
  s.Origin();
  s.Dimension("OD", 0.035, -0.06);
}

// The last land up to the far face, the far face, the bore line, the axis,
// and the revolve named after the pulley.
void CloseAndRevolve(Program& program, HalfSection& s, cad::Document& document, double lastTop, double farFace,
                     double firstFace, double od, double bore, double width) {
  s.Line(lastTop, od / 2, farFace, od / 2);
  s.Relation("sgHORIZONTAL");
  s.Add(std::size_t{1});
  s.Relation("sgCOLINEAR");
  s.Line(farFace, od / 2, farFace, bore / 2);
  s.Relation("sgVERTICAL");
  s.Add(std::size_t{0});
  s.Dimension("Pulley Width", 0.055, 0.065);
  s.Line(farFace, bore / 2, firstFace, bore / 2);
  s.Relation("sgHORIZONTAL");
  s.Origin();
  if (bore > 0)
    s.Dimension("Bore", -0.02, 0.02);
  else
    s.Relation("sgCOINCIDENT");

  const double upm = program.design.units.UnitsPerMeter;
  document.ClearSelection2(true);
  document.CreateCenterLine(-width / upm, 0, 0, width / upm, 0, 0);
  document.SketchAddConstraints("sgHORIZONTAL");
  document.FeatureRevolve(kTwoPi, false, kRevolveSecondAngle, 0);
  if (cad::Feature* revolve = document.FeatureByPositionReverse(0)) {
    const std::string name = PulleyBaseFeatureName(program);
    IgnoreErrors([&] { revolve->SetName(name); });
  }
}

void Refuse(Program& program, const std::string& message) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(message, forms::msgbox::Critical);
}

}  // namespace

std::string PulleyBaseFeatureName(const Program& program) {
  const VBeltPulley& p = program.design.vBelt;
  std::string name = p.Section + ", " + LengthText(p.PulleyPitchDiameter, program.design.units) + " P.D.";
  if (p.DeepGroove) name += ", Deep Groove";
  return name;
}

bool CheckBeltPulleyBuild(Program& program) {
  LoadGrooveData(program);
  const std::string refusal = GrooveRefusal(program);
  if (!refusal.empty()) {
    Refuse(program, refusal);
    return false;
  }
  const VBeltPulley& p = program.design.vBelt;
  const UnitSystem& units = program.design.units;
  const double bottom = p.PulleyOD - 2.0 * p.groove.GrooveDepth;
  const double bore = program.design.mounting.BoreDiameter;
  if (!(bottom > 0)) {
    Refuse(program, "Pitch Diameter " + LengthText(p.PulleyPitchDiameter, units) +
                        ": the grooves reach the axis; their bottom diameter is " + LengthText(bottom, units) + ".");
    return false;
  }
  if (!(bore < bottom)) {
    Refuse(program, "Bore " + LengthText(bore, units) + ": the bore must be smaller than the groove bottom diameter (" +
                        LengthText(bottom, units) + ").");
    return false;
  }
  return true;
}

void DrawVBeltPulley(Program& program, double& halfWidth) {
  cad::Document& document = SessionDoc(program);
  VBeltPulley& p = program.design.vBelt;
  VBeltGroove& g = p.groove;
  const int N = p.NumberOfGrooves < 1 ? 1 : p.NumberOfGrooves;
  const double od = p.PulleyOD;
  const double B = program.design.mounting.BoreDiameter;
  const double Bt = g.GrooveTopWidth, D = g.GrooveDepth, S = g.GrooveSpacing, E = g.GrooveEdgeDistance;
  g.GrooveBottomWidth = GrooveBottomWidthOf(g);
  const double Bb = g.GrooveBottomWidth;
  halfWidth = E;

  // The host's prompt for a dimension's value stays off while the body is
  // drawn, and comes back whatever ends the drawing.
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  OpenRevolvedBodySketch(program);
  HalfSection s(program, document);
  FaceAndFirstLand(s, document, E, Bt / 2, od, B);

  const double top = od / 2, bottom = od / 2 - D;
  // Lines 0 and 1 are the face and the first land; each groove adds its two
  // flanks and bottom, and a land before the next groove.
  std::size_t rightFlank = 0, leftFlank = 0, land = 0;
  double x = 0;
  for (int n = 1; n <= N; ++n) {
    x = -(n - 1) * S;
    const bool first = n == 1;
    cad::SketchSegment* right = s.Line(x + Bt / 2, top, x + Bb / 2, bottom);
    if (first) {
      s.Add(std::size_t{0});
      s.Dimension("Groove", -0.03, 0.006);
    } else {
      s.Add(rightFlank);
      s.Relation("sgPARALLEL");
    }
    cad::SketchSegment* groundLine = s.Line(x + Bb / 2, bottom, x - Bb / 2, bottom);
    s.Relation("sgHORIZONTAL");
    if (first) {
      s.Origin();
      s.Dimension("Groove ID", 0.025, -0.04);
      s.Clear();
      s.Add(groundLine);
      s.Dimension("Groove Width", 0.09, 0.063);
    } else {
      s.Add(std::size_t{3});
      s.Relation("sgCOLINEAR");
      s.Relation("sgSAMELENGTH");
    }
    const std::size_t thisRight = first ? 2 : land + 1;
    cad::SketchSegment* left = s.Line(x - Bb / 2, bottom, x - Bt / 2, top);
    const std::size_t thisLeft = thisRight + 2;
    if (first) {
      s.Add(right);
      s.Dimension("Groove1", 0.13, 0);
    } else {
      s.Clear();
      s.Add(left);
      s.Add(leftFlank);
      s.Relation("sgPARALLEL");
    }
    rightFlank = thisRight;
    leftFlank = thisLeft;
    if (n == N) break;
    cad::SketchSegment* between = s.Line(x - Bt / 2, top, x - S + Bt / 2, top);
    if (first) {
      // The dimension takes the selection; the land is chosen again for its
      // relations.
      s.Dimension("OD Land", 0.15, 0.05);
      s.Clear();
      s.Add(between);
    }
    s.Relation("sgHORIZONTAL");
    s.Add(std::size_t{1});
    s.Relation("sgCOLINEAR");
    const std::size_t thisLand = thisLeft + 1;
    if (!first) {
      s.Clear();
      s.Add(thisLand);
      s.Add(land);
      s.Relation("sgSAMELENGTH");
    }
    land = thisLand;
  }
  p.VBeltPulleyWidth = VBeltWidthOf(g, N);
  CloseAndRevolve(program, s, document, x - Bt / 2, x - E, E, od, B, p.VBeltPulleyWidth);
  prompt.Restore();
}

void DrawPolyVPulley(Program& program, double& halfWidth) {
  LoadGrooveData(program);
  cad::Document& document = SessionDoc(program);
  VBeltPulley& p = program.design.vBelt;
  const VBeltGroove& g = p.groove;
  const int N = p.NumberOfGrooves < 1 ? 1 : p.NumberOfGrooves;
  const double od = p.PulleyOD;
  const double B = program.design.mounting.BoreDiameter;
  const double pitch = g.GrooveEdgeDistance, f = g.GrooveTopWidth, depth = g.GrooveDepth;
  const double H = N * pitch / 2 + f;
  halfWidth = H;

  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  OpenRevolvedBodySketch(program);
  HalfSection s(program, document);
  FaceAndFirstLand(s, document, H, H - f, od, B);
  s.Clear();
  // Each rib's groove from one crest to the next; the last crest is placed
  // by the rib count, not by the sum of the steps.
  for (int n = 0; n < N; ++n) {
    const double from = H - f - n * pitch;
    const double to = n + 1 == N ? -N * pitch / 2 : from - pitch;
    s.Line(from, od / 2, from - pitch / 2, od / 2 - depth);
    s.Line(from - pitch / 2, od / 2 - depth, to, od / 2);
  }
  s.Clear();
  p.VBeltPulleyWidth = 2 * H;
  CloseAndRevolve(program, s, document, -N * pitch / 2, -H, H, od, B, p.VBeltPulleyWidth);
  prompt.Restore();
}

}  // namespace rovindel
