#include "builders/bevel_worm/spiral_bevel_tooth.h"

#include <cmath>
#include <limits>

#include "builders/bevel_worm/bevel_tooth_planes.h"
#include "builders/services/session_objects.h"
#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "core/spiral_guide_curve.h"
#include "platform/cad/default_names.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// A flank arc spans six rows of the flank; the first needs seven.
constexpr int kRowsPerArc = 6;
constexpr int kFewestFlankRows = kRowsPerArc + 1;

using XY = ToothXY;
XY Mirrored(XY q) { return {-q.x, q.y}; }

// The end of a segment that lies at the sketch point (x, y).
cad::SketchPoint* EndAt(const cad::SketchSegment& s, double x, double y) {
  cad::SketchPoint* best = nullptr;
  double gap = std::numeric_limits<double>::infinity();
  for (cad::SketchPoint* p : {s.start, s.end}) {
    const double d = std::hypot(p->X() - x, p->Y() - y);
    if (d < gap) gap = d, best = p;
  }
  return best;
}

void Tangent(cad::Document& doc, cad::SketchSegment& a, cad::SketchSegment& b) {
  doc.ClearSelection2(true);
  doc.SelectEntity(a, false, 0);
  doc.SelectEntity(b, true, 0);
  doc.SketchAddConstraints("sgTANGENT");
}

}  // namespace

SpiralToothSpace DrawSpiralToothSpace(Program& program, cad::Document& doc, const BevelToothProfile& p) {
  const BevelDesign& b = program.design.bevel;
  const int m = b.BevelMemberIndex;
  const double upm = program.design.units.UnitsPerMeter, upi = program.design.units.UnitsPerInch;
  int16_t& points = program.counters.SketchPointCount;
  points = 0;
  const int n = p.ToothPointCount - 1;
  if (n < kFewestFlankRows) throw RuntimeError(err::InvalidCall, "The bevel flank has too few points for its arcs.");
  if (p.RootCircleCase != 1 && p.RootCircleCase != 2)
    throw RuntimeError(err::InvalidCall, "The bevel flank has no root to draw.");
  auto P = [&](int i) { return XY{p.BevelToothPoints[i][1], p.BevelToothPoints[i][2]}; };
  // The tooth plane's y axis points towards the part's axis, so the profile,
  // worked out with the equivalent gear's centre below the pitch point, is
  // drawn with y reversed and its arcs by centre turn the other way.
  auto X = [&](XY q) { return q.x / upm; };
  auto Y = [&](XY q) { return -q.y / upm; };
  auto line = [&](XY a, XY c) { return doc.CreateLine(X(a), Y(a), 0, X(c), Y(c), 0); };
  auto arcAbout = [&](XY c, XY from, XY to, int direction) {
    return doc.CreateArc(X(c), Y(c), 0, X(from), Y(from), 0, X(to), Y(to), 0, static_cast<int16_t>(-direction));
  };

  SpiralToothSpace s;
  s.rootCase = p.RootCircleCase;
  // Each record keeps the sketch point drawn at its place, whichever segment
  // comes to own it; the order is the curves' order.
  auto record = [&](cad::SketchSegment* owner, XY q) {
    s.records.push_back({EndAt(*owner, X(q), Y(q)), q.x, q.y});
  };

  doc.CreateCenterLine(0, 0, 0, 0, Y({0, -p.BackConeBaseDiameter / 2}), 0);

  struct FlankArc {
    XY S, F, M;
  };
  std::vector<FlankArc> flank;
  for (int i = n - kRowsPerArc; i >= 1; i -= kRowsPerArc) {
    const bool last = i < kFewestFlankRows;
    const FlankArc a = !last ? FlankArc{P(i), P(i + kRowsPerArc), P(i + kRowsPerArc / 2)}
                       : i >= 3 ? FlankArc{P(1), P(i + kRowsPerArc), P(i + 1)}
                                : FlankArc{P(1), P(i + kRowsPerArc), P(3)};
    cad::SketchSegment* arc = doc.Create3PointArc(X(a.S), Y(a.S), 0, X(a.F), Y(a.F), 0, X(a.M), Y(a.M), 0);
    Advance(points, 4);
    s.arcs.push_back(arc);
    flank.push_back(a);
    record(arc, a.F);
    if (last) break;
  }
  s.flankArcs = static_cast<int>(flank.size());
  const XY T = P(n);
  const BevelToothRoot root = SpiralBevelToothRoot(p, b.BevelFillet[m]);
  const XY E = root.E, C = root.C, B = root.B;

  // Records whose point the mirrored half draws are placed once it exists.
  if (s.rootCase == 1) {
    const XY L = root.S;
    s.flankLine = line(L, E);
    Advance(points, 2);
    s.arcs.push_back(arcAbout(C, L, B, 1));
    Advance(points, 3);
    s.rootLine = line(B, Mirrored(B));
    Advance(points, 2);
    s.arcs.push_back(arcAbout(Mirrored(C), Mirrored(L), Mirrored(B), -1));
    Advance(points, 3);
    s.mirroredFlankLine = line(Mirrored(L), Mirrored(E));
    Advance(points, 2);
    record(s.mirroredFlankLine, Mirrored(L));
    record(s.mirroredFlankLine, Mirrored(E));
    record(s.flankLine, L);
    record(s.flankLine, E);
  } else {
    cad::SketchSegment* fillet = arcAbout(C, E, B, 1);
    s.arcs.push_back(fillet);
    Advance(points, 3);
    s.rootLine = line(B, Mirrored(B));
    Advance(points, 2);
    Tangent(doc, *s.rootLine, *fillet);
    cad::SketchSegment* mirroredFillet = arcAbout(Mirrored(C), Mirrored(B), Mirrored(E), 1);
    s.arcs.push_back(mirroredFillet);
    Advance(points, 3);
    Tangent(doc, *mirroredFillet, *s.rootLine);
    record(mirroredFillet, Mirrored(E));
    record(fillet, E);
  }

  for (auto a = flank.rbegin(); a != flank.rend(); ++a) {
    const XY S = Mirrored(a->S), F = Mirrored(a->F), M = Mirrored(a->M);
    cad::SketchSegment* arc = doc.Create3PointArc(X(S), Y(S), 0, X(F), Y(F), 0, X(M), Y(M), 0);
    Advance(points, 4);
    s.arcs.push_back(arc);
    record(arc, F);
  }

  const XY H{0, T.y + kClosingLineRise * upi};
  cad::SketchSegment* closing = line(H, Mirrored(T));
  line(H, T);
  record(closing, H);
  record(s.rootLine, Mirrored(B));
  record(s.rootLine, B);
  return s;
}

std::vector<cad::Feature*> MakeSpiralGuideCurves(Program& program, cad::Document& doc, const SpiralToothSpace& space,
                                                 const std::vector<cad::Feature*>& earlier) {
  const DesignRecord& d = program.design;
  const BevelDesign& b = d.bevel;
  const int m = b.BevelMemberIndex;
  const double upm = d.units.UnitsPerMeter;
  std::vector<cad::Feature*> curves;
  for (const SpiralProfileRecord& r : space.records) {
    // The part's apex is its origin and the blank lies towards -z; the
    // curve's own frame measures along the axis from the apex to the back.
    const cad::Vec3 at = r.point->ModelPosition();
    SpiralGuideInput in;
    in.spiralAngle = b.SpiralAngle;
    in.x = at.x * upm;
    in.y = at.y * upm;
    in.z = -at.z * upm;
    in.hand = b.BevelSpiralHand[m];
    in.faceWidth = b.BevelFaceWidth[m];
    in.reachFactor = SpiralReachFactor(d.active.blnBevelGearActive);
    in.unitsPerInch = d.units.UnitsPerInch;
    const SpiralGuideCurve curve = CalcSpiralGuideCurve(in);
    if (!curve.made) throw RuntimeError(err::InvalidCall, "A point of the tooth space lies on the gear's axis.");
    // An earlier build's curve takes the new points where it stands in the
    // part, keeping its name and place, as a fresh build would have them.
    if (curves.size() < earlier.size()) {
      cad::Feature& kept = *earlier[curves.size()];
      kept.curvePoints.clear();
      for (const auto& q : curve.points) kept.curvePoints.push_back({q[0] / upm, q[1] / upm, -q[2] / upm});
      curves.push_back(&kept);
      continue;
    }
    doc.InsertCurveFileBegin();
    for (const auto& q : curve.points) doc.InsertCurveFilePoint(q[0] / upm, q[1] / upm, -q[2] / upm);
    cad::Feature* made = doc.InsertCurveFileEnd();
    if (made == nullptr) throw RuntimeError(err::InvalidCall, "A spiral guide curve could not be made.");
    // A curve the earlier build had no place for stands after the curve
    // before it, under the name a fresh build gives it there.
    if (!curves.empty() && !earlier.empty()) {
      if (!doc.Extension().ReorderFeature(made->Name(), curves.back()->Name()))
        throw RuntimeError(err::InvalidCall, "The spiral guide curve " + made->Name() + " could not be placed.");
      const std::string fresh = cad::NumberedName(
          cad::DefaultNameFor(doc.NamingLanguage(), doc.NamingVersion(), cad::NameKind::Curve).stem,
          static_cast<int>(curves.size()) + 1);
      if (doc.FeatureByName(fresh) == nullptr) made->SetName(fresh);
    }
    curves.push_back(made);
  }
  return curves;
}

void PinSpiralProfile(cad::Document& doc, const SpiralToothSpace& space, const std::vector<cad::Feature*>& curves) {
  for (size_t r = 0; r < space.records.size(); ++r) {
    doc.ClearSelection2(true);
    doc.SelectEntity(*space.records[r].point, false, 0);
    doc.SelectEntity(*curves[r], true, 2);
    if (!doc.SketchAddConstraints("sgATPIERCE"))
      throw RuntimeError(err::InvalidCall, "The guide curve " + curves[r]->Name() + " misses its point of the tooth space.");
  }
  doc.ClearSelection2(true);
  const int Q = static_cast<int>(space.arcs.size());
  auto arc = [&](int i) -> cad::SketchSegment& { return *space.arcs[i - 1]; };
  if (space.rootCase == 1) {
    for (int i = 1; i <= (Q - 4) / 2; ++i) Tangent(doc, arc(i), arc(i + 1));
    const int j = (Q - 4) / 2 + 1;
    Tangent(doc, arc(j), *space.flankLine);
    Tangent(doc, *space.flankLine, arc(j + 1));
    Tangent(doc, arc(Q / 2 + 1), *space.mirroredFlankLine);
    Tangent(doc, *space.mirroredFlankLine, arc(Q / 2 + 2));
    for (int i = Q / 2 + 2; i <= Q - 1; ++i) Tangent(doc, arc(i), arc(i + 1));
  } else {
    for (int i = 1; i <= (Q - 2) / 2; ++i) Tangent(doc, arc(i), arc(i + 1));
    for (int i = Q / 2 + 1; i <= Q - 1; ++i) Tangent(doc, arc(i), arc(i + 1));
  }
  doc.ClearSelection2(true);
}

bool CutSpiralBevelTooth(Program& program, const std::string& mode, const BevelToothProfile& profile) {
  cad::Document& doc = SessionDoc(program);
  const BevelDesign& b = program.design.bevel;
  const int m = b.BevelMemberIndex;
  const double gamma = b.BevelPitchAngle[m];
  BevelBlank& blank = program.design.bevelBlank;
  blank.ToothPlaneDistance = ToothPlaneDistance(b.BevelPitchDiameter[m], gamma, program.design.units.UnitsPerMeter);
  PartFeatureNames& names = program.featureNames;
  const BevelPageTexts page = BevelPageTextsOf(program.design);
  names.BevelToothExtrusionName = "Tooth-Cut-Sweep, " + page.spiralAngle + " spiral";
  names.ToothSketchName = "Tooth-Sketch; Clearance: " + page.backlash;
  const bool fresh = mode == "New";

  std::vector<cad::Feature*> earlier;
  if (fresh) {
    MakeToothPlanes(program, doc, gamma, blank.ToothPlaneDistance);
  } else {
    ReviseToothPlanes(program, doc, gamma, blank.ToothPlaneDistance);
    for (const auto& f : doc.Features())
      if (f->Type() == cad::FeatureType::Curve) earlier.push_back(f.get());
    // The new curves pass through the profile's points where the model has
    // them, so the open sketch must first follow its turned and moved plane.
    doc.EditRebuild();
  }
  cad::Sketch* sketch = doc.GetActiveSketch();
  if (sketch == nullptr) throw RuntimeError(err::InvalidCall, "The tooth-space sketch is not open.");
  cad::Feature& sketchFeature = sketch->GetFeature();
  const SpiralToothSpace space = DrawSpiralToothSpace(program, doc, profile);
  IgnoreErrors([&] { sketch->SetName(names.ToothSketchName); });
  doc.InsertSketch();
  // The earlier build's curves take the new ones' points, one for one; a
  // tooth space of fewer points leaves the last of them with nothing to
  // guide, so they go, and one of more adds its curves after them.
  if (earlier.size() > space.records.size()) {
    doc.ClearSelection2(true);
    for (size_t k = space.records.size(); k < earlier.size(); ++k) doc.SelectEntity(*earlier[k], true, 0);
    if (!doc.Extension().DeleteSelection2(0))
      throw RuntimeError(err::InvalidCall, "The spiral guide curves of the earlier build could not be deleted.");
    doc.ClearSelection2(true);
    earlier.resize(space.records.size());
  }

  const std::vector<cad::Feature*> curves = MakeSpiralGuideCurves(program, doc, space, earlier);
  doc.ClearSelection2(true);
  doc.SelectEntity(sketchFeature, false, 0);
  doc.EditSketch();
  PinSpiralProfile(doc, space, curves);
  doc.EditSketch();

  if (fresh) {
    doc.ClearSelection2(true);
    for (cad::Feature* c : curves) doc.SelectEntity(*c, true, 2);
    doc.SelectEntity(sketchFeature, true, 1);
    cad::Feature* cut = nullptr;
    std::string why = "The tooth space and its guide curves were not selected.";
    try {
      cut = doc.GetFeatureManager().InsertCutSwept4({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0});
    } catch (const RuntimeError& e) {
      why = e.description();
    }
    if (cut == nullptr) {
      program.messageBoxes.MsgBox("The spiral tooth cut \"" + names.BevelToothExtrusionName +
                                      "\" could not be made, so the gear is not built.\r" + why,
                                  forms::msgbox::Exclamation);
      return false;
    }
    IgnoreErrors([&] { cut->SetName(names.BevelToothExtrusionName); });
  }
  doc.EditRebuild();
  return true;
}

}  // namespace rovindel
