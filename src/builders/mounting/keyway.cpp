/*
 * Cuts the bore outline and its keyway through the part in one feature and names it by its sizes.
 * CutBoreKeyway takes the corner points from KeywayCorners, already turned to the wanted angle,
 * draws one half with the host's mirroring switched on, and ties it down with relations and
 * dimensions. KeywayCutName and IsKeywayCutName share the same two words, so a name made by one is
 * recognised by the other.
 */
#include "builders/mounting/keyway.h"

#include <cmath>
#include <string>
#include <string_view>

#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "core/checked_arithmetic.h"
#include "page_formulas/page_text.h"
#include "platform/cad/dimension.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kKeywayBoreWord = " Bore, ";
constexpr const char* kKeywayKeyWord = " Key";

constexpr int16_t kNewerMirrorCallFrom = 13;
constexpr int kThroughAll = 1;

// The older call takes no state, so there the flag is ignored and the on and off calls have to
// stay paired.
void Mirror(Program& program, cad::Document& document, bool on) {
  if (GetHostMajorVersion(program) >= kNewerMirrorCallFrom)
    document.SetDynamicMirror(on);
  else
    document.SketchMirror();
}

}  // namespace

KeywayOutline KeywayCorners(double B, double W, double H, int16_t style, double A) {
  // Distance from the centre to the chord where the key sides meet the bore; W must not exceed B.
  // B = 1 and W = 0.25 give 0.4841.
  const double c = SquareRoot(B * B - W * W) / 2;
  const double w = W / 2;
  // With B = 1, W = 0.25 and H = 0.25 an inch style gives d = 0.125 and an outer edge at 0.6091.
  // The metric style adds the 0.0159 between chord and bore surface, putting the edge at 0.625,
  // which is B / 2 + H / 2.
  const double d = style == mounting_style::kBritishMetric ? H / 2 + B / 2 - c : H / 2;
  const double cosA = std::cos(A), sinA = std::sin(A);
  KeywayOutline o;
  o.qx = -(B / 2) * cosA;
  o.qy = -(B / 2) * sinA;
  o.p1x = c * cosA + w * sinA;
  o.p1y = c * sinA - w * cosA;
  o.p3x = o.p1x + d * cosA;
  o.p3y = o.p1y + d * sinA;
  o.p5x = (c + d) * cosA;
  o.p5y = (c + d) * sinA;
  return o;
}

void CutBoreKeyway(Program& program, double& angle) {
  const DesignRecord& d = program.design;
  const CurrentMounting& m = d.mounting;
  const double upi = d.units.UnitsPerInch;
  // The key's sizes are held in inches and the bore in the current unit, so only the key is
  // converted.
  const double B = m.BoreDiameter, W = m.KeyWidth * upi, H = m.KeyHeight * upi;
  const int16_t style = m.MountingStyle;
  // Counted here, so the sketch is opened below by direct document calls; OpenOn would count it
  // again.
  program.counters.SketchCount = CheckedAdd16(program.counters.SketchCount, 1);
  ShowGearAVI(program, "Creating SS");
  if (style < mounting_style::kAnsiSquare || style > mounting_style::kBritishMetric || !(W > 0)) return;

  // The layer's angle dimensions are driven by their geometry, so the
  // outline is drawn at its angle at once rather than turned after.
  const double A = angle > 0 ? angle * kRadiansPerDegree : 0;
  const KeywayOutline o = KeywayCorners(B, W, H, style, A);
  // Only the angle's reference line: as long as the bore, which every part
  // that is keyed has.
  const double L = B;

  ProfileSketch s(program);
  cad::Document& document = s.Document();
  document.ClearSelection2(true);
  document.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
  document.InsertSketch();
  cad::SketchSegment* reference = nullptr;
  if (angle > 0) {
    // Fixed and horizontal, this line gives the angle dimension something to be measured from.
    reference = s.CentreLine(0, 0, L, 0);
    s.Relate("sgHORIZONTAL");
    s.Relate("sgFIXED");
  }
  cad::SketchSegment* centre = s.CentreLine(0, 0, o.p5x, o.p5y);
  // Switched on straight after the centre line is drawn, which is then the selected line to mirror
  // about. The reference line comes earlier, so it is not mirrored.
  Mirror(program, document, true);
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  if (reference != nullptr) {
    s.Clear();
    s.Add(reference);
    s.Add(centre);
    s.Dimension(0.21, 0.05, -0.05);
  }
  // Runs counterclockwise from the point opposite the keyway to the key's side: half the bore, the
  // mirror supplying the rest.
  s.Arc(0, 0, o.qx, o.qy, o.p1x, o.p1y, 1);
  s.DiameterDimension(-0.05, 0.05, 0);
  s.SelectOrigin();
  document.AndSelectByID(program.hostNames.strHostArc1, "SKETCHSEGMENT", 0, 0, 0);
  s.Relate("sgCONCENTRIC");
  cad::SketchSegment* side = s.Line(o.p1x, o.p1y, o.p3x, o.p3y);
  s.Dimension(0.02, 0.03, 0);
  cad::SketchSegment* edge = s.Line(o.p3x, o.p3y, o.p5x, o.p5y);
  s.Dimension(0.03, 0.02, 0);
  s.Clear();
  // Holds the centre line's end at the middle of the outer edge, keeping the keyway centred.
  centre->end->Select2(false, 0);
  s.Add(edge);
  s.Relate("sgATMIDDLE");
  for (cad::SketchSegment* other : {side, centre}) {
    s.Clear();
    s.Add(edge);
    s.Add(other);
    s.Relate("sgPERPENDICULAR");
  }
  s.Clear();
  Mirror(program, document, false);
  prompt.Restore();

  // Through all both ways from the first plane, whichever side of it the
  // part's body and hubs stand on.
  document.FeatureCut(false, false, false, kThroughAll, kThroughAll, 0.01, 0.01, false, false, false, false, 0.01,
                      0.01, false, false);
  // Named after the bore of the part it is cut in, whatever part another
  // page last showed.
  const std::string name = KeywayCutName(program);
  if (cad::Feature* cut = document.FeatureByPositionReverse(0)) IgnoreErrors([&] { cut->SetName(name); });
}

std::string KeywayCutName(const Program& program) {
  const DesignRecord& d = program.design;
  KeyRecord key;
  // The width comes from a fresh lookup by bore and style, not from the key stored in the
  // mounting.
  LookUpBoreKey(key, d.mounting.BoreDiameter, d.mounting.MountingStyle, d.units.UnitsPerInch);
  const double W = key.KeyWidth * d.units.UnitsPerInch;
  return LengthText(d.mounting.BoreDiameter, d.units) + kKeywayBoreWord + LengthText(W, "#0.0000", d.units) +
         kKeywayKeyWord;
}

bool IsKeywayCutName(const std::string& name) {
  // Text is required before the bore word and between the two words. The length test also stops
  // them sharing a space: "A Bore, Key" has 11 characters and would need more than 12.
  const size_t bore = name.find(kKeywayBoreWord);
  return bore != std::string::npos && bore > 0 && name.ends_with(kKeywayKeyWord) &&
         name.size() > bore + std::string_view(kKeywayBoreWord).size() + std::string_view(kKeywayKeyWord).size();
}

}  // namespace rovindel
