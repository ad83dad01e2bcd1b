/*
 * Works out the active bevel member's tooth on its back cone and cuts one straight tooth space
 * that narrows to the part's origin. CalcBevelToothProfile comes first: it stores the back-cone
 * results in the design record and returns the flank points, which are then handed to
 * CutStraightBevelTooth. That sets the feature names and the sketch plane, and DrawToothSpace
 * draws the profile into the open sketch and closes it. Only mode "New" goes on to LoftToApex,
 * which finds that sketch by its name; other modes leave the existing cut to the final rebuild.
 */
#include "builders/bevel_worm/straight_bevel_tooth.h"

#include <cmath>

#include "builders/bevel_worm/bevel_tooth_planes.h"
#include "builders/services/session_objects.h"
#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

using XY = ToothXY;

// The half tooth space on the flank's side; the mirror adds the other half.
// The planes made by angle and offset keep the second main plane's
// handedness, so the tooth plane's y axis points towards the part's axis:
// the profile, worked out with the equivalent gear's centre below the pitch
// point, is drawn with y reversed, and its arcs turn the other way.
void DrawToothSpace(Program& program, cad::Document& doc, const BevelToothProfile& p) {
  const BevelDesign& b = program.design.bevel;
  const int m = b.BevelMemberIndex;
  const double upm = program.design.units.UnitsPerMeter, upi = program.design.units.UnitsPerInch;
  NameCounters& counters = program.counters;
  const int n = p.ToothPointCount - 1;
  auto P = [&](int i) { return XY{p.BevelToothPoints[i][1], p.BevelToothPoints[i][2]}; };
  // Sketch coordinates in metres of a profile point.
  auto X = [&](XY q) { return q.x / upm; };
  auto Y = [&](XY q) { return -q.y / upm; };
  auto line = [&](XY a, XY c) { doc.CreateLine(X(a), Y(a), 0, X(c), Y(c), 0); };

  // The mirror turns about this line, so it has to be drawn first; everything up to
  // ToggleMirrorOnOlderHost is drawn for one half only.
  doc.CreateCenterLine(0, 0, 0, 0, Y({0, -p.BackConeBaseDiameter / 2}), 0);
  MirrorAboutCentreLine(program);
  const bool spline = b.BevelToothCreation == 0;
  if (spline) {
    for (int i = n; i >= 1; --i) {
      // The first argument counts the points still to come: with n = 9 it runs from 8 down to 0,
      // and the 0 ends the spline at P(1).
      doc.SketchSpline(i - 1, X(P(i)), Y(P(i)), 0);
      Advance(counters.SketchPointCount, 2);
    }
  } else {
    // Neighbouring arcs share an end point: n = 9 draws rows 9-8-7, 7-6-5 and 5-4-3 and stops at
    // row 3, while n = 10 stops at row 2. The spline reaches row 1, which is why the root is asked
    // for by flank form.
    for (int i = n; i >= 4; i -= 2) {
      doc.Create3PointArc(X(P(i)), Y(P(i)), 0, X(P(i - 2)), Y(P(i - 2)), 0, X(P(i - 1)), Y(P(i - 1)), 0);
      Advance(counters.SketchPointCount, 4);
    }
  }
  const XY T = P(n);
  const BevelToothRoot root =
      StraightBevelToothRoot(p, b.BevelFillet[m], spline ? BevelFlankForm::Spline : BevelFlankForm::Arcs);
  // Only case 1 has a straight piece between flank and fillet; otherwise the fillet arc starts at
  // root.S with no line before it.
  if (p.RootCircleCase == 1) {
    line(root.S, root.E);
    Advance(counters.SketchPointCount, 4);
  }
  // This line and the root line both start at x = 0, on the centre line, so the mirrored halves
  // meet there and the outline closes. In millimetres the rise is 0.125 * 25.4 = 3.175.
  line({0, T.y + kClosingLineRise * upi}, T);
  doc.CreateArc(X(root.C), Y(root.C), 0, X(root.S), Y(root.S), 0, X(root.B), Y(root.B), 0, -1);
  Advance(counters.SketchPointCount, 3);
  line({0, root.B.y}, root.B);
  Advance(counters.SketchPointCount, 4);
  ToggleMirrorOnOlderHost(program);
  // LoftToApex selects the sketch by this name, so it is set while the sketch is still active.
  if (cad::Sketch* sketch = doc.GetActiveSketch())
    IgnoreErrors([&] { sketch->SetName(program.featureNames.ToothSketchName); });
  doc.InsertSketch();
}

void LoftToApex(Program& program, cad::Document& doc) {
  PartFeatureNames& names = program.featureNames;
  doc.ClearSelection2(true);
  doc.SelectByID(program.referenceNames.PlaneName3, "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Advance(program.counters.SketchCount, 1);
  doc.GetActiveSketch()->SetName("Apex");
  doc.CreatePoint(0, 0, 0);
  doc.AndSelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  // Ties the point to the part's origin, which is the cone apex, so the loft ends there after
  // later rebuilds too.
  doc.SketchAddConstraints("sgCOINCIDENT");
  doc.InsertSketch();

  doc.ClearSelection2(true);
  // Mark 1 makes both sketches profiles of the loft, the tooth space first and the point second.
  doc.SelectByMark(names.ToothSketchName, "SKETCH", 0, 0, 0, 1);
  doc.AndSelectByMark("Apex", "SKETCH", 0, 0, 0, 1);
  doc.InsertCutBlend(false, true, false, 1.0, 0, 0);
  cad::SelectionManager& selection = doc.GetSelectionManager();
  // Fetched before "Apex" is selected below, which replaces the selection. With nothing selected,
  // the cut is looked up by the host's default name; if neither way yields a feature, the renaming
  // is skipped.
  cad::Feature* cut = selection.GetSelectedObjectCount() != 0
                          ? dynamic_cast<cad::Feature*>(selection.GetSelectedObject3(1))
                          : doc.FeatureByName(program.hostNames.strHostCutLoft1);
  doc.SelectByID("Apex", "SKETCH", 0, 0, 0);
  doc.BlankSelection();
  if (cut != nullptr) IgnoreErrors([&] { cut->SetName(names.BevelToothExtrusionName); });
}

}  // namespace

float BevelToothPitch(const Program& program) {
  const BevelDesign& b = program.design.bevel;
  return BevelEquivalentPitch(b, b.BevelMemberIndex, b.BevelDiametralPitch,
                              program.design.units.UnitsPerInch);
}

BevelToothProfile CalcBevelToothProfile(Program& program) {
  DesignRecord& d = program.design;
  BevelDesign& b = d.bevel;
  const int m = b.BevelMemberIndex;
  const double upi = d.units.UnitsPerInch;
  const float DP = BevelToothPitch(program);
  BevelToothProfile p = ComputeBevelToothProfile(b, m, DP, d.arrays.intInvolutePrecision, upi);
  // The record is filled before ok is tested, so a failed profile leaves its values there as well;
  // callers must check ok before cutting.
  b.BevelBaseDiameter[1] = p.BevelBaseDiameter[1];
  b.BevelBaseDiameter[2] = p.BevelBaseDiameter[2];
  d.bevelBlank.BackConePitchDiameter = p.BackConePitchDiameter;
  d.bevelBlank.BackConeBaseDiameter = p.BackConeBaseDiameter;
  d.bevelBlank.BackConeRootDiameter = p.BackConeRootDiameter;
  d.arrays.RootCircleCase = p.RootCircleCase;
  if (!p.ok)
    program.messageBoxes.MsgBox(
        "The tooth points of this bevel gear cannot be computed, so the gear is not built.\r"
        "Check the tooth proportions and the involute precision in the options.",
        forms::msgbox::Exclamation);
  return p;
}

void CutStraightBevelTooth(Program& program, const std::string& mode, const BevelToothProfile& profile) {
  cad::Document& doc = SessionDoc(program);
  const BevelDesign& b = program.design.bevel;
  const int m = b.BevelMemberIndex;
  const double delta = b.BevelPitchAngle[m];
  BevelBlank& blank = program.design.bevelBlank;
  // For example, a pitch diameter of 100 mm at 30 degrees gives 50 / 0.5 = 100 mm, plus 0.00001 mm
  // of clearance.
  blank.ToothPlaneDistance = ToothPlaneDistance(b.BevelPitchDiameter[m], delta, program.design.units.UnitsPerMeter);
  PartFeatureNames& names = program.featureNames;
  names.BevelToothExtrusionName = "Tooth-Cut, " + PlainNumberText(b.BevelPressureAngle) + " Degree P.A.";
  names.ToothSketchName = "Tooth-Sketch; Clearance: " + BevelPageTextsOf(program.design).backlash;

  if (mode == "New") MakeToothPlanes(program, doc, delta, blank.ToothPlaneDistance);
  else ReviseToothPlanes(program, doc, delta, blank.ToothPlaneDistance);
  DrawToothSpace(program, doc, profile);
  if (mode == "New") LoftToApex(program, doc);
  doc.EditRebuild();
}

}  // namespace rovindel
