/*
 * Draws half the section of a hub or counterbore on the third plane and revolves it a full turn
 * about a construction line on the part axis. CreateHub1 and CreateHub2 load the stored mounting
 * first, then let the sign of the projection choose between a boss and a cut. The helpers work
 * through the host's selection: a segment just drawn is the one the next relation or dimension
 * applies to, and further segments are added to it. The order of the sketch calls therefore
 * matters as much as their arguments.
 */
#include "builders/mounting/hubs.h"

#include <optional>

#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/bore_key_table.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// First host version whose revolve call is relied on for the feature it returns.
constexpr int16_t kFeatureManagerRevolveFrom = 11;

// The part being built decides, so a spur set left internal does not take
// the hubs of a sprocket or a pulley.
bool FaceTakesNoHub(const Program& program) {
  // A part of no known kind is not refused a hub here.
  const PartKindRow* kind = DesignPartKind(program);
  return kind != nullptr && !kind->faceTakesHub(program.design);
}

// The page whose stored mounting the hubs take: that of the part being
// built, whichever page the window shows.
int16_t PageOfPart(const Program& program) {
  const PartKindRow* kind = DesignPartKind(program);
  return static_cast<int16_t>(kind != nullptr ? kind->page : kNoPage);
}

// Passes over a null feature and ignores a failed rename, so the hub stays under the host's own
// name.
void Rename(cad::Feature* feature, const std::string& name) {
  if (feature != nullptr) IgnoreErrors([&] { feature->SetName(name); });
}

// The revolve axis: a construction line on the part axis, its middle on the
// origin.
cad::SketchSegment* AxisLine(ProfileSketch& s, double from, double to) {
  // Drawn with equal lengths either side of zero, so it already satisfies the midpoint relation
  // that ties it to the origin.
  cad::SketchSegment* axis = s.Line(from, 0, to, 0);
  // As construction geometry the line can serve as the axis of the revolve without becoming an
  // edge of the profile.
  axis->SetConstructionGeometry(true);
  s.Clear();
  s.Add(axis);
  s.Relate("sgHORIZONTAL");
  s.Clear();
  // SelectOrigin replaces the selection, so the line has to be added after it, not before.
  s.SelectOrigin();
  s.Add(axis);
  s.Relate("sgATMIDDLE");
  s.Points(2);
  return axis;
}

// Starts by clearing the selection, so a caller must have finished the relations and dimensions
// that need its current selection.
void Tangent(ProfileSketch& s, cad::SketchSegment* a, cad::SketchSegment* b) {
  s.Clear();
  s.Add(a);
  s.Add(b);
  s.Relate("sgTANGENT");
}

// The bore line closes every profile; without a bore it lies on the axis
// and the hub is solid.
void BoreLine(ProfileSketch& s, double from, double to, double B, cad::SketchSegment* axis) {
  s.Line(from, B / 2, to, B / 2);
  s.Points(2);
  // Applied while the bore line alone is selected; the axis or origin joins the selection
  // afterwards, for the dimension or the coincidence.
  s.Relate("sgHORIZONTAL");
  if (axis != nullptr)
    s.Add(axis);
  else
    s.AddOrigin();
  // A bore of 0.75 is drawn at y = 0.375 and dimensioned. A bore of 0 puts the line at y = 0,
  // where there is no distance to dimension, so it is made coincident instead.
  if (B > 0)
    s.Dimension("Bore", 0, -0.02, 0.02);
  else
    s.Relate("sgCOINCIDENT");
}

// A counterbore of depth -P into the face at distance F; sign +1 draws it on
// the first face, -1 mirrored onto the second.
void Counterbore(ProfileSketch& s, int sign, double F, double D, double P, double r, double B, const char* name) {
  // P is negative here, so F + P lies inside the part. With F = 1 and P = -0.25 the face is at 1
  // and the bottom at 0.75; sign -1 puts them at -1 and -0.75.
  const auto X = [sign](double x) { return sign * x; };
  cad::SketchSegment* face = s.Line(X(F), B / 2, X(F), D / 2 + r);
  s.Relate("sgVERTICAL");
  s.AddOrigin();
  s.Dimension("Hub Surface", 0, -0.01, -0.03);
  // With r = 0 the chamfer and fillet have no length and are left out; the lines either side then
  // meet at the same point without them.
  if (r > 0) {
    cad::SketchSegment* mouth = s.Line(X(F), D / 2 + r, X(F - r), D / 2);
    s.Points(2);
    s.VerticalDimension("Chamfer (1)", 0, 0.03, -0.03);
    s.Clear();
    s.Add(mouth);
    s.HorizontalDimension("Chamfer (2)", 0, 0.03, -0.03);
  }
  cad::SketchSegment* wall = s.Line(X(F - r), D / 2, X(F + P + r), D / 2);
  s.Points(2);
  s.Relate("sgHORIZONTAL");
  s.AddOrigin();
  s.Dimension("Hub OD", 0, -0.01, -0.03);
  s.Clear();
  cad::SketchSegment* fillet = nullptr;
  if (r > 0) {
    // A quarter turn from the wall to the bottom, counterclockwise on the first side. Mirroring
    // reverses the sense, so the sign serves as the direction too.
    fillet = s.Arc(X(F + P + r), D / 2 - r, X(F + P + r), D / 2, X(F + P), D / 2 - r, static_cast<int16_t>(sign));
    s.Dimension("Fillet (1)", 0, 0.03, -0.03);
    Tangent(s, fillet, wall);
    s.Points(3);
  }
  cad::SketchSegment* bottom = s.Line(X(F + P), D / 2 - r, X(F + P), B / 2);
  s.Points(2);
  s.Relate("sgVERTICAL");
  // The bottom line is still selected from its vertical relation, so adding the face measures the
  // depth between the two. Tangent clears that selection and has to wait until after the
  // dimension.
  s.Add(face);
  s.Dimension("Hub Width", 0, 0.03, -0.03);
  if (r > 0) Tangent(s, bottom, fillet);
  BoreLine(s, X(F + P), X(F), B, nullptr);
  Rename(s.Document().FeatureRevolveCut(kTwoPi, false, kRevolveSecondAngle, 0), name);
}

// How each first-side hub names and counts its outer chamfer.
struct OuterChamfer {
  // The names are passed in because a relief hub has already used Chamfer (1) and (2) in the same
  // sketch for the chamfer beside its groove.
  const char* vertical;
  const char* horizontal;
  double horizontalAt;  // y and z of the horizontal dimension's text
  int points;
};

// The outer chamfer of a first-side hub of diameter d and its end line down
// to the bore.
void HubEnd(ProfileSketch& s, cad::SketchSegment* face, double F, double P, double r, double B, double d,
            const OuterChamfer& names) {
  if (r > 0) {
    cad::SketchSegment* chamfer = s.Line(F + P - r, d / 2, F + P, d / 2 - r);
    s.VerticalDimension(names.vertical, 0.21, -0.04, -0.04);
    s.Points(names.points);
    // The vertical dimension has used the selection, so the chamfer is selected again by itself
    // for the horizontal one.
    s.Clear();
    s.Add(chamfer);
    s.HorizontalDimension(names.horizontal, 0.21, names.horizontalAt, names.horizontalAt);
  }
  s.Line(F + P, d / 2 - r, F + P, B / 2);
  s.Points(2);
  s.Relate("sgVERTICAL");
  // The width is taken from the part's face, so for a relief hub it includes the groove.
  s.Add(face);
  s.Dimension("Hub Width", 0, 0.04, 0.02);
}

// The first face's hub with a relief groove of width C at diameter R next
// to the face, and the hub at DH beyond it.
void ReliefHub(ProfileSketch& s, cad::SketchSegment* axis, double F, double P, double r, double B, double R,
               double C, double DH, double unitsPerMeter) {
  // With F = 1, P = 1.5, r = 0.1, R = 3, C = 0.5 and DH = 4, the groove's floor is at y = 1.5
  // between x = 1 and 1.5. The step rises at x = 1.5 from 1.6 to 1.9, a chamfer leads to y = 2,
  // and the hub ends at x = 2.5.
  cad::SketchSegment* face = s.Line(F, B / 2, F, R / 2 + r);
  s.Relate("sgVERTICAL");
  s.AddOrigin();
  s.Dimension("Hub Surface", 0.21, 0.05, -0.05);
  cad::SketchSegment* inner = nullptr;
  if (r > 0) {
    inner = s.Arc(F + r, R / 2 + r, F, R / 2 + r, F + r, R / 2, 1);
    s.Dimension(-0.05, 0.05, 0);
    s.Points(3);
    Tangent(s, inner, face);
  }
  cad::SketchSegment* relief = s.Line(F + r, R / 2, F + C - r, R / 2);
  s.Points(2);
  s.Relate("sgHORIZONTAL");
  s.Add(axis);
  // The text position goes to the host in metres, unlike the profile's coordinates, so the radius
  // is converted here.
  s.Dimension("Relief Diameter", 0, 0.21, R / 2 / unitsPerMeter);
  cad::SketchSegment* outer = nullptr;
  if (r > 0) {
    Tangent(s, relief, inner);
    outer = s.Arc(F + C - r, R / 2 + r, F + C - r, R / 2, F + C, R / 2 + r, 1);
    s.Dimension(-0.05, 0.05, 0);
    s.Points(3);
    Tangent(s, outer, relief);
  }
  cad::SketchSegment* step = s.Line(F + C, R / 2 + r, F + C, DH / 2 - r);
  s.Relate("sgVERTICAL");
  if (r > 0) Tangent(s, step, outer);
  // The step's relations are done; only the two vertical lines may be selected for the groove's
  // width.
  s.Clear();
  s.Add(face);
  s.Add(step);
  s.Dimension("Relief Width", -0.2, 0.03, 0);
  if (r > 0) {
    cad::SketchSegment* chamfer = s.Line(F + C, DH / 2 - r, F + C + r, DH / 2);
    s.Points(2);
    s.Add(step);
    s.VerticalDimension("Chamfer (1)", 0.21, -0.04, -0.04);
    s.Points(2);
    s.Clear();
    s.Add(chamfer);
    s.HorizontalDimension("Chamfer (2)", 0.21, 0.04, 0.04);
  }
  s.Line(F + C + r, DH / 2, F + P - r, DH / 2);
  s.Points(2);
  s.Relate("sgHORIZONTAL");
  s.Add(axis);
  s.Dimension("Hub OD", 0.21, -0.04, -0.04);
  HubEnd(s, face, F, P, r, B, DH, {"Chamfer (3)", "Chamfer (4)", 0.03, 4});
}

void PlainHub(ProfileSketch& s, cad::SketchSegment* axis, double F, double P, double r, double B, double D) {
  cad::SketchSegment* face = s.Line(F, B / 2, F, D / 2 + r);
  s.AddOrigin();
  // A face at distance 0 lies on the origin and cannot carry a distance dimension, so a relation
  // holds it there.
  if (F != 0)
    s.Dimension("Hub Mounting", 0.21, 0.05, -0.05);
  else
    s.Relate("sgCOINCIDENT");
  s.Clear();
  s.Add(face);
  s.Relate("sgVERTICAL");
  cad::SketchSegment* fillet = nullptr;
  if (r > 0) {
    // The fillet fills the corner between the part's face and the hub, which is why the face line
    // was drawn r beyond the hub's radius.
    fillet = s.Arc(F + r, D / 2 + r, F, D / 2 + r, F + r, D / 2, 1);
    s.Dimension(-0.05, 0.05, 0);
    Tangent(s, fillet, face);
    s.Points(3);
  }
  cad::SketchSegment* hub = s.Line(F + r, D / 2, F + P - r, D / 2);
  s.Relate("sgHORIZONTAL");
  s.Add(axis);
  s.Dimension("Hub OD", 0.21, -0.04, -0.04);
  if (r > 0) Tangent(s, hub, fillet);
  s.Points(2);
  HubEnd(s, face, F, P, r, B, D, {"Chamfer A(1)", "Chamfer (2)", 0.04, 2});
}

// The first side's sizes; none when a bushing the catalogue does not know
// stops the hub.
std::optional<FirstHubSizes> FirstSideSizes(Program& program) {
  const CurrentMounting& m = program.design.mounting;
  // Zero unless a split taper bushing asks for a hub size of its own.
  double K = 0;
  if (m.MountingStyle == mounting_style::kSplitTaperBushing) {
    const std::optional<double> bushingHub = GetBushingDimension(program, m.TaperBushing);
    if (!bushingHub) return std::nullopt;
    K = *bushingHub;
  }
  return FirstSideHubSizes(program, K);
}

}  // namespace

void CreateHub1(Program& program, double& FaceDistance) {
  // Must come before the sizes are read below, since they are copied out of the design's current
  // mounting.
  LoadMountingValues(program, PageOfPart(program));
  const CurrentMounting& m = program.design.mounting;
  const double F = FaceDistance, B = m.BoreDiameter, D = m.HubDiameter[1], P = m.HubProjection[1];
  const double r = m.HubFillet[1];
  if (D == 0 || P == 0 || FaceTakesNoHub(program)) return;
  // A counterbore needs no relief or bushing sizes. The empty record gets it past the test below
  // without a catalogue lookup.
  std::optional<FirstHubSizes> sizes = FirstHubSizes{};
  if (P > 0) sizes = FirstSideSizes(program);
  if (!sizes) return;
  ShowGearAVI(program, "Creating Hub");
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  ProfileSketch s(program);
  s.OpenOn(program.referenceNames.PlaneName3);
  cad::SketchSegment* axis = AxisLine(s, -P, P);
  if (P <= 0) {
    Counterbore(s, 1, F, D, P, r, B, "Hub-RevolveCut1");
    prompt.Restore();
    return;
  }
  // A relief diameter below the hub diameter means the hub is larger than the face allows beside
  // it. The relief hub takes its diameter from the sizes, the plain one from the mounting.
  if (sizes->R < sizes->DH)
    ReliefHub(s, axis, F, P, r, B, sizes->R, sizes->C, sizes->DH, program.design.units.UnitsPerMeter);
  else
    PlainHub(s, axis, F, P, r, B, D);
  BoreLine(s, F + P, F, B, axis);
  cad::Document& document = s.Document();
  cad::Feature* revolve = document.FeatureRevolve(kTwoPi, false, kRevolveSecondAngle, 0);
  // Older hosts return no feature; it is found under its default name.
  if (revolve != nullptr && GetHostMajorVersion(program) < kFeatureManagerRevolveFrom)
    revolve = document.FeatureByName(program.hostNames.strHostBossRevolve1);
  Rename(revolve, "Hub-Revolve1");
  prompt.Restore();
}

void CreateHub2(Program& program, double& FaceDistance) {
  LoadMountingValues(program, PageOfPart(program));
  const CurrentMounting& m = program.design.mounting;
  const double G = FaceDistance, B = m.BoreDiameter, D = m.HubDiameter[2], P = m.HubProjection[2];
  const double r = m.HubFillet[2];
  if (D == 0 || P == 0 || FaceTakesNoHub(program)) return;
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  ProfileSketch s(program);
  s.OpenOn(program.referenceNames.PlaneName3);
  // The length does not follow the projection: one unit either side of the origin is enough to
  // define the axis.
  AxisLine(s, 1, -1);
  if (P <= 0) {
    Counterbore(s, -1, G, D, P, r, B, "Hub-RevolveCut2");
    prompt.Restore();
    return;
  }
  // This side is drawn at negative x. With G = 1 and P = 0.5 the face is at -1 and the hub's end
  // at -1.5.
  cad::SketchSegment* face = s.Line(-G, B / 2, -G, D / 2 + r);
  s.Relate("sgVERTICAL");
  s.AddOrigin();
  s.Dimension("Hub Surface", 0, -0.01, -0.03);
  cad::SketchSegment* fillet = nullptr;
  if (r > 0) {
    // The mirror image of the first side's fillet, so it turns the other way.
    fillet = s.Arc(-(G + r), D / 2 + r, -G, D / 2 + r, -(G + r), D / 2, -1);
    s.Dimension("Fillet (1)", 0, 0.03, -0.03);
    Tangent(s, fillet, face);
    s.Points(3);
  }
  cad::SketchSegment* hub = s.Line(-(G + r), D / 2, -(G + P - r), D / 2);
  s.Relate("sgHORIZONTAL");
  s.AddOrigin();
  s.Dimension("Hub OD", 0, -0.01, -0.03);
  s.Clear();
  if (r > 0) Tangent(s, hub, fillet);
  s.Points(2);
  if (r > 0) {
    cad::SketchSegment* chamfer = s.Line(-(G + P - r), D / 2, -(G + P), D / 2 - r);
    s.VerticalDimension("Chamfer (1)", 0, 0.03, -0.03);
    s.Clear();
    s.Add(chamfer);
    s.HorizontalDimension("Chamfer (2)", 0, 0.03, -0.03);
    s.Points(2);
  }
  s.Line(-(G + P), D / 2 - r, -(G + P), B / 2);
  s.Points(2);
  s.Relate("sgVERTICAL");
  s.Add(face);
  s.Dimension("Hub Width", 0, 0.03, -0.03);
  BoreLine(s, -(G + P), -G, B, nullptr);
  Rename(s.Document().FeatureRevolve(kTwoPi, false, kRevolveSecondAngle, 0), "Hub-Revolve2");
  prompt.Restore();
}

}  // namespace rovindel
