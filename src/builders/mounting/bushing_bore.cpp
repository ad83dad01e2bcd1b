/*
 * Cuts the tapered bore from a plane laid on the part's opening face, then the keyway from that
 * same plane, then the screw holes and removal holes as revolved cuts. DrawBushingBore loads the
 * bushing's row into the design record first, and the helpers read their sizes from there. The
 * holes are drawn once and repeated about the session's axis. A cut is named by fetching the last
 * feature of the document, so the naming has to come straight after the cut, before another
 * feature is added.
 */
#include "builders/mounting/bushing_bore.h"

#include <cmath>
#include <string>

#include "builders/mounting/profile_sketch.h"
#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/taper_bushing_table.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kThroughAll = 1;

void Advance(int16_t& counter) { counter = CheckedAdd16(counter, 1); }

// A name is not worth stopping a build for: a null feature is passed over and an error from
// SetName goes to IgnoreErrors.
void Rename(cad::Feature* feature, const std::string& name) {
  if (feature != nullptr) IgnoreErrors([&] { feature->SetName(name); });
}

// A copy of a hole turned about the part's axis: a pattern of two.
void Turned(Program& program, cad::Feature& hole, int count, double spacing) {
  cad::Document& document = SessionDoc(program);
  // The pattern call is given no features and works from the selection. The axis replaces whatever
  // was selected, then the hole is added to it. The count includes the hole itself, so 2 makes one
  // copy.
  program.session.AxisFeature->Select2(false, 0);
  hole.Select2(true, 0);
  document.FeatureCircularPattern(count, spacing, false, "NULL");
}

void Keyway(Program& program, cad::Feature& facePlane, bool reverse) {
  const BushingData& b = program.design.bushing;
  // The keyway angle is measured from the sketch's y axis, the rotation from its x axis. An angle
  // of 90 gives d = 0 and a keyway along x; an angle of 0 turns the corner (e, w) to (-w, e),
  // along y.
  const double d = (90 - b.BushingKeywayAngle) * kRadiansPerDegree;
  const double e = b.BushingKeywayLength, w = b.BushingKeywayWidth / 2;
  const auto X = [d](double x, double y) { return x * std::cos(d) - y * std::sin(d); };
  const auto Y = [d](double x, double y) { return x * std::sin(d) + y * std::cos(d); };
  ProfileSketch s(program);
  s.Clear();
  facePlane.Select2(false, 0);
  s.Document().InsertSketch();
  Advance(program.counters.SketchCount);
  // The first corner is repeated so that four lines close the rectangle. It starts on the axis,
  // inside the bore already cut, and so meets the wall however far the taper has narrowed it.
  const double corners[][2] = {{e, w}, {e, -w}, {0, -w}, {0, w}, {e, w}};
  for (int i = 0; i < 4; ++i)
    s.Line(X(corners[i][0], corners[i][1]), Y(corners[i][0], corners[i][1]), X(corners[i + 1][0], corners[i + 1][1]),
           Y(corners[i + 1][0], corners[i + 1][1]));
  cad::Document& document = s.Document();
  document.FeatureCut(true, false, reverse, kThroughAll, kThroughAll, 0.01, 0.01, false, false, false, false,
                      kRadiansPerDegree, kRadiansPerDegree, false, false);
  Advance(program.counters.CutExtrudeCount);
  Rename(document.FeatureByPositionReverse(0), "Bushing Keyway");
  s.Clear();
}

// The first tapped hole, at face distance A on the hole circle.
cad::Feature* TappedHole(Program& program, double A) {
  const BushingData& b = program.design.bushing;
  // All three are diameters, hence the halves below. With R = 4 and S = 0.5 the hole's centre is
  // at y = 2 and its thread wall at (4 + 0.5) / 2 = 2.25.
  const double R = b.BushingHoleCircle, S = b.BushingScrewDiameter, T = b.BushingTapDrill;
  // A thread deeper than the bore ends in the part's far face, not a hair
  // short of it: that left a sliver the solid's cut could not resolve, and
  // the hole was not cut at all.
  const double t = BushingThreadLength(b, b.BushingBoreDepth);
  const double k = BushingCountersink(b);
  const double point = T * kDrillPointTan / 2;
  ProfileSketch s(program);
  s.OpenOn(program.referenceNames.PlaneName3);
  s.CentreLine(t + A, R / 2, 0, R / 2);
  // Half the hole's section, with x = A on the face and smaller x deeper in the part: countersink,
  // thread wall for t, step in to the tap drill, a further S of drilled depth, then the drill
  // point on the centre line. The last point repeats the first to close the outline.
  const double profile[][2] = {{A, R / 2},
                               {A, (R + S + k) / 2},
                               {A - k, (R + S) / 2},
                               {A - t, (R + S) / 2},
                               {A - t, (R + T) / 2},
                               {A - t - S, (R + T) / 2},
                               {A - t - S - point, R / 2},
                               {A, R / 2}};
  for (int i = 0; i + 1 < 8; ++i) {
    s.Line(profile[i][0], profile[i][1], profile[i + 1][0], profile[i + 1][1]);
    s.Points(2);
  }
  cad::Document& document = s.Document();
  document.FeatureRevolveCut(kTwoPi, false, kRevolveSecondAngle, 0);
  Advance(program.counters.CutRevolveCount);
  cad::Feature* hole = document.FeatureByPositionReverse(0);
  Rename(hole, b.BushingTapText + " (" + std::to_string(program.counters.BushingCutCount) + ")");
  return hole;
}

cad::Feature* RemovalHole(Program& program, double A, double angle) {
  const BushingData& b = program.design.bushing;
  const double R = b.BushingHoleCircle, E = b.BushingRemovalHoleDiameter, H = b.BushingRemovalHoleDepth;
  ProfileSketch s(program);
  cad::Document& document = s.Document();
  s.OpenThroughAxis(program.referenceNames.PlaneName3, angle * kRadiansPerDegree, ProfileSketch::Axes::OutThenAlong);
  // OpenThroughAxis counts its sketch but not the plane it makes, so the plane is counted here.
  Advance(program.counters.PlaneCount);
  s.CentreLine(R / 2, 0.05, R / 2, 0);
  // Here x runs outward and y along the axis away from the first side, so the face lies at y = -A.
  // With A = 2 and H = 1.5 the wall runs from -2 to -0.5, and the drill point goes on beyond that.
  const double profile[][2] = {
      {R / 2, -A}, {(R + E) / 2, -A}, {(R + E) / 2, -(A - H)}, {R / 2, -(A - H - E * kDrillPointTan / 2)}, {R / 2, -A}};
  for (int i = 0; i + 1 < 5; ++i) {
    s.Line(profile[i][0], profile[i][1], profile[i + 1][0], profile[i + 1][1]);
    s.Points(2);
  }
  document.FeatureRevolveCut(kTwoPi, false, kRevolveSecondAngle, 0);
  Advance(program.counters.CutRevolveCount);
  cad::Feature* hole = document.FeatureByPositionReverse(0);
  Rename(hole, "Removal Hole (1)");
  return hole;
}

}  // namespace

void DrawBushingBore(Program& program, double& FaceDistance) {
  DesignRecord& d = program.design;
  BushingData& b = d.bushing;
  const PartKindRow* kind = DesignPartKind(program);
  const double h = program.design.mounting.FirstSideHub != 0 ? d.mounting.HubProjection[1] : 0;
  // Distance from the base plane to the face the bore opens in. FaceDistance 1 with a hub of 0.75
  // gives 1.75; a negative projection moves it inward.
  const double A = h + FaceDistance;
  // The spline's is its length.
  b.BushingBoreDepth = h + (kind != nullptr ? kind->width(d) : 0);
  const std::string text = d.mounting.TaperBushing;
  if (!LoadBushingData(program, text)) return;
  // Calls made straight on the document take metres; ProfileSketch divides by this itself.
  const double upm = d.units.UnitsPerMeter;

  cad::Document& document = SessionDoc(program);
  // The first side is where the hubs are drawn: along x of the third plane.
  // The face plane goes there and the cuts run from it back into the part.
  const cad::Feature* base = document.FeatureByName(program.referenceNames.PlaneName1);
  const cad::Feature* third = document.FeatureByName(program.referenceNames.PlaneName3);
  if (base == nullptr || !base->plane || third == nullptr || !third->plane)
    throw RuntimeError(err::InvalidCall, "The part's planes are missing");
  // True when the base plane's normal points to the first side. The same flag places the face
  // plane on that side and reverses the cuts, so that they run back into the part.
  const bool outward = cad::Dot(base->plane->n, third->plane->u) > 0;
  document.ClearSelection2(true);
  document.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
  cad::Feature* facePlane = document.CreatePlaneAtOffset(A / upm, outward);
  if (facePlane == nullptr) throw RuntimeError(err::InvalidCall, "The bushing's face plane could not be made");
  Advance(program.counters.PlaneCount);
  document.InsertSketch();
  Advance(program.counters.SketchCount);
  document.CreateCircle(0, 0, 0, b.BushingBoreDiameter / 2 / upm, 0, 0);
  ProfileSketch s(program);
  s.Points(1);
  s.SelectOrigin();
  const std::string& circle = program.hostNames.strHostArc1;
  document.AndSelectByID(circle, "SKETCHSEGMENT", 0, 0, 0);
  s.Relate("sgCONCENTRIC");
  s.Clear();
  document.SelectByID(circle, "SKETCHSEGMENT", 0, 0, 0);
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  s.DiameterDimension(-0.05, 0.05, 0);
  prompt.Restore();
  s.Clear();
  // Through all from the face inward, narrowing at the taper's half angle.
  document.FeatureCut(true, false, outward, kThroughAll, 0, 0.0508, 0.0508, true, false, false, false,
                      b.BushingTaperAngle * kRadiansPerDegree, kRadiansPerDegree, false, false);
  Advance(program.counters.CutExtrudeCount);
  Rename(document.FeatureByPositionReverse(0), "Bore for " + text);

  // A part not cut for the keyway gets no keyway sketch either.
  if (b.BushingKeywayLength > 0 && kind != nullptr && kind->bushingKeyway) Keyway(program, *facePlane, outward);

  cad::Feature* hole = TappedHole(program, A);
  if (hole != nullptr) {
    switch (b.BushingHoleLayout) {
      case 1:
      case 2: {
        // The screw count is stored as a floating value, so it is rounded for the pattern. Three
        // screws give 3 holes at 120 degrees.
        const int count = static_cast<int>(std::lround(b.BushingScrewCount));
        Turned(program, *hole, count, kTwoPi / b.BushingScrewCount);
        break;
      }
      case 3: Turned(program, *hole, 2, 190 * kRadiansPerDegree); break;
      // Both patterns start from the same hole, giving holes at 0, 128 and 240 degrees, which one
      // evenly spaced pattern could not.
      case 4:
        Turned(program, *hole, 2, 128 * kRadiansPerDegree);
        Turned(program, *hole, 2, 240 * kRadiansPerDegree);
        break;
      default: break;
    }
  }
  if (b.BushingHoleLayout > 2) {
    cad::Feature* removal = RemovalHole(program, A, b.BushingHoleLayout == 3 ? 95 : 88);
    if (removal != nullptr && b.BushingHoleLayout == 4) Turned(program, *removal, 2, 190 * kRadiansPerDegree);
  }
}

}  // namespace rovindel
