/*
 * Draws the worm and the worm gear as parts in the CAD session, by sketches, revolves and cuts on
 * the session's current document. CheckWormBuild comes first: it tells the designer why a design
 * is refused and settles whether the gear is to be built. DrawWormGearSet then runs the steps in a
 * fixed order, since each step picks up sketches, planes and curves the step before left, by name
 * or as the newest feature. The names travel through program.featureNames, and the gear's hub
 * offset goes from its blank to its hubs and set screws. Lengths are held in the design's units
 * and divided by UnitsPerMeter where they enter the host.
 */
#include "builders/bevel_worm/worm_set.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "builders/services/named_dimensions.h"
#include "builders/services/session_objects.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "builders/spur/sketch_support.h"
#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "core/worm_gear_generation.h"
#include "core/worm_limits.h"
#include "core/worm_set.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/page_text.h"
#include "page_formulas/worm_page_text.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "standards/host_version.h"
#include "standards/standard_list_pages.h"
#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// These two go into WormCreate to mark which member is being drawn; they are not the WormMembers
// choice, where a third case stands for both.
constexpr int16_t kBuildingWorm = 1;
constexpr int16_t kBuildingGear = 2;
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kSetScrewAngle = 90.0;
// The selection mark of a revolve's axis.
constexpr int kAxisMark = 4;
// The newest sweep-cut form takes sixteen flags: the second and the last two set.
constexpr std::initializer_list<bool> kSweepFlags = {false, true,  false, false, false, false, false, false,
                                                     false, false, false, false, false, false, true,  true};

bool Ticked(int16_t shown) { return shown == forms::kChecked; }

void Tell(Program& program, const std::string& message) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(message, forms::msgbox::Critical);
}

// A sketch line in display units.
cad::SketchSegment* Line(Program& program, cad::Document& doc, WormPoint a, WormPoint b) {
  // The host takes metres, so each coordinate is divided by the units in a metre: with 1000 units
  // a metre, x = 25.4 goes in as 0.0254.
  const double upm = program.design.units.UnitsPerMeter;
  return doc.CreateLine(a.x / upm, a.y / upm, 0, b.x / upm, b.y / upm, 0);
}

// Adds one sketch relation to a line, or between the line and the origin when withOrigin is set. A
// null line leaves the selection empty and adds nothing. The selection is not cleared afterwards,
// so a caller that selects next must clear it or replace it.
void Relation(Program& program, cad::Document& doc, cad::SketchSegment* line, const char* relation,
              bool withOrigin) {
  doc.ClearSelection2(true);
  if (line == nullptr) return;
  doc.SelectEntity(*line, false, 0);
  if (withOrigin) doc.AndSelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  doc.SketchAddConstraints(relation);
}

// With withOrigin the dimension is taken between the line and the origin, otherwise on the line
// alone. The x, y, z are where the dimension's text stands and are passed on as they are, without
// the division by units a metre that Line makes.
void Dimension(Program& program, cad::Document& doc, cad::SketchSegment* line, double x, double y, double z,
               const char* name, bool withOrigin = true) {
  doc.ClearSelection2(true);
  if (line == nullptr) return;
  doc.SelectEntity(*line, false, 0);
  if (withOrigin) doc.AndSelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  AddDimensionNamed(program, doc, x, y, z, name);
  doc.ClearSelection2(true);
}

struct TextAt {
  double x, y, z;
};

// A chamfer line's rise and run, each named.
void ChamferDimensions(Program& program, cad::Document& doc, cad::SketchSegment* chamfer, TextAt rise,
                       const char* riseName, TextAt run, const char* runName) {
  doc.ClearSelection2(true);
  doc.SelectEntity(*chamfer, false, 0);
  AddVerticalDimensionNamed(program, doc, rise.x, rise.y, rise.z, riseName);
  doc.ClearSelection2(true);
  // The line is selected afresh because the selection was emptied after the first dimension; the
  // second dimension needs the same line alone.
  doc.SelectEntity(*chamfer, false, 0);
  AddHorizontalDimensionNamed(program, doc, run.x, run.y, run.z, runName);
  doc.ClearSelection2(true);
}

// Makes the reference axis where the second and third planes meet. The axis is fetched as the
// newest feature of the part, so nothing may be inserted between InsertAxis and that read.
void AxisThroughMainPlanes(Program& program, cad::Document& doc) {
  doc.ClearSelection2(true);
  doc.SelectByID(program.referenceNames.PlaneName2, "PLANE", 0, 0, 0);
  doc.AndSelectByID(program.referenceNames.PlaneName3, "PLANE", 0, 0, 0);
  doc.InsertAxis();
  program.session.AxisFeature = doc.FeatureByPositionReverse(0);
}

// Starts the base sketch on the third plane. InsertSketch is a toggle: with a sketch open it
// closes it, so an open one must be closed before the plane is selected and the new one opened.
// The count starts at 1 if a sketch was open and at 0 if not, and is then advanced for the new
// sketch.
void OpenBaseSketch(Program& program, cad::Document& doc) {
  doc.SetAddToDB(true);
  if (doc.GetActiveSketch() != nullptr) {
    doc.InsertSketch();
    program.counters.SketchCount = 1;
  } else {
    program.counters.SketchCount = 0;
  }
  doc.ClearSelection2(true);
  doc.SelectByID(program.referenceNames.PlaneName3, "PLANE", 0, 0, 0);
  doc.InsertSketch();
  Advance(program.counters.SketchCount, 1);
  doc.ShowNamedView2("*Isometric", kIsometricView);
}

// Turns the open base sketch into the revolved body. The sketch is named first, while it is still
// the active one; after the revolve it could not be reached that way. A name the host refuses is
// passed over, so it does not stop the build.
void NameBase(Program& program, cad::Document& doc) {
  PartFeatureNames& names = program.featureNames;
  if (cad::Sketch* s = doc.GetActiveSketch()) IgnoreErrors([&] { s->SetName(names.WormBaseSketchName); });
  doc.FeatureRevolve(kFullTurn, false, 0, 0);
  const WormDesign& w = program.design.worm;
  names.WormBaseFeatureName =
      w.WormPitchText + ", " + std::string(WormToothProportionsText(w.WormPitchOption, w.intWormToothProportions));
  if (cad::Feature* revolve = doc.FeatureByPositionReverse(0))
    IgnoreErrors([&] { revolve->SetName(names.WormBaseFeatureName); });
  doc.Refresh();
}

// The sweep cut of the tooth sketch along the part's first helix, named as
// the driver named the worm set's cuts.
void SweepCut(Program& program, cad::Document& doc) {
  const HostNames& host = program.hostNames;
  PartFeatureNames& names = program.featureNames;
  const int16_t major = GetHostMajorVersion(program);
  // The newest feature is remembered before the cut, so that a cut that makes nothing can be told
  // from one that succeeds.
  const cad::Feature* before = doc.FeatureByPositionReverse(0);
  // The marks tell the sweep which selection is which: 1 is the profile, the tooth sketch, and 4
  // the path, the helix. Both branches select the same pair, but from major version 12 the path is
  // selected first and the newer call is used; 9 to 11 take InsertCutSwept2 and older hosts
  // InsertCutSwept.
  if (major >= 12) {
    doc.ClearSelection2(true);
    doc.Extension().SelectByID2(host.strHostHelix1, "REFERENCECURVES", 0, 0, 0, false, 4);
    doc.Extension().SelectByID2(names.ToothSketchName, "SKETCH", 0, 0, 0, true, 1);
    doc.GetFeatureManager().InsertCutSwept(kSweepFlags);
  } else {
    doc.SelectByMark(names.ToothSketchName, "SKETCH", 0, 0, 0, 1);
    doc.AndSelectByMark(host.strHostHelix1, "REFERENCECURVES", 0, 0, 0, 4);
    if (major >= 9)
      doc.InsertCutSwept2({false, true, false, false, false, false, false, false, false, false, false, false, false});
    else
      doc.InsertCutSwept({0, 0, 0, 0, 0});
  }
  cad::Feature* cut = doc.FeatureByPositionReverse(0);
  // An unchanged newest feature means no cut was added. Without this test the name below would
  // land on whatever feature came before, and the pattern would follow a missing tooth.
  if (cut == nullptr || cut == before)
    throw RuntimeError(err::InvalidCall, "The worm set's tooth cut could not be made. The build stops.");
  IgnoreErrors([&] { cut->SetName(names.WormToothExtrusionName); });
  // The helix has served its purpose as the path, so it is hidden rather than deleted; the cut
  // still depends on it.
  doc.ClearSelection2(true);
  doc.SelectByID(host.strHostHelix1, "REFERENCECURVES", 0, 0, 0);
  doc.BlankSelection();
  doc.ClearSelection2(true);
}

// Unlike the worm's cut, which DrawWormGearSet always hands to Pattern_Tooth, the gear's is
// patterned only if DoCreatePattern agrees; otherwise the gear keeps its single tooth space.
void PatternGearTeeth(Program& program) {
  if (DoCreatePattern(program, program.design.worm.WormGearToothPattern)) {
    program.main.MousePointer = forms::kPointerHourglass;
    Pattern_Tooth(program);
    program.main.MousePointer = forms::kPointerDefault;
  }
}

// The gear's hubs and set screws; its bore and keyway follow in Create. The
// gear is as wide on either side of its mid-plane, so both faces lie the
// hub offset from it, and each hub that stands out holds a set screw, as on
// every other part.
void Mount(Program& program, const WormSetCalls& calls, double hubOffset) {
  CurrentMounting& m = program.design.mounting;
  const double upm = program.design.units.UnitsPerMeter;
  // A set screw needs all three: the box ticked, a keyed mounting style, and a caller that
  // supplied the cutting call.
  const bool setScrew = Ticked(m.SetScrew) && mounting_style::Keyed(m.MountingStyle) && calls.CutSetScrew;
  for (int16_t side = 1; side <= 2; ++side) {
    if (!Ticked(m.Hub[static_cast<size_t>(side)])) continue;
    Get_Bore_Key_Info(program);
    if (m.HubDiameter[side] != 0 && m.HubProjection[side] != 0) {
      // Each hub call gets its own copy of the offset, so the second side and the set screws start
      // from the same value whatever the call does with it.
      double face = hubOffset;
      if (side == 1 && calls.CreateHub1) calls.CreateHub1(program, face);
      if (side == 2 && calls.CreateHub2) calls.CreateHub2(program, face);
    }
    if (setScrew && HubHoldsSetScrew(m, side)) {
      // The screw sits halfway along the hub, measured from the mid-plane. With a projection of
      // 20, an offset of 15 and 1000 units a metre, that is (10 + 15) / 1000 = 0.025 for side 1
      // and -0.025 for side 2.
      const double middle = (m.HubProjection[side] / 2 + hubOffset) / upm;
      calls.CutSetScrew(program, side == 1 ? middle : -middle, side, kSetScrewAngle);
    }
  }
}

}  // namespace

// Reads the page's choice: 1 is the worm alone, 2 the gear alone, and any other value, zero
// included, means both.
WormMembers ChosenWormMembers(const Program& program) {
  const int16_t members = program.design.worm.WormMembers;
  if (members == 1) return {.worm = true, .gear = false};
  if (members == 2) return {.worm = false, .gear = true};
  return {.worm = true, .gear = true};
}

namespace {

// The first of the worm page's lengths the chosen members are drawn from
// that lies outside the range the page keeps it in: the field's label and
// the page's message for it.
std::optional<std::string> OutOfRange(const Program& program, const WormMembers& members) {
  const WormDesign& w = program.design.worm;
  const UnitSystem& units = program.design.units;
  const std::string& positive = program.messages.strMsgGreaterThanZero;
  if (members.worm) {
    // The tests are written as "not greater than", so a length that is not a number is refused
    // along with zero and negative ones.
    if (!(w.WormLength > 0)) return "Worm length: " + positive;
    if (!WormLengthAccepted(w.WormLength, w.WormOD))
      return "Worm length: " + WormLengthMessage(LengthText(2 * WormChamfer(w.WormOD), units));
    if (!WormPitchDiameterAccepted(w.WormPitchDiameter, w.WormDedendum))
      return "Worm pitch dia.: " + WormPitchDiameterMessage(LengthText(2 * w.WormDedendum, units));
    // A bore at or past the thread's root would leave the thread loose.
    const double root = w.WormPitchDiameter - 2 * w.WormDedendum;
    // The root is the pitch diameter less a dedendum on each side: 50 with a dedendum of 6 gives
    // 38, so a bore of 38 is refused and 37.9 passes.
    if (!(program.design.mountingSlots.Worm.bore < root))
      return "Bore, Worm: The bore must be smaller than the worm's root diameter, " + LengthText(root, units) + ".";
  }
  if (members.gear && !(w.WormGearFaceWidth > 0)) return "Gear face width: " + positive;
  return std::nullopt;
}

}  // namespace

// Decides whether the build may start, telling the designer the first reason if not. buildGear is
// set before any test and is meaningful only when true is returned; it can then be false although
// the gear was chosen, so the caller must pass on this value and not the page's choice.
bool CheckWormBuild(Program& program, bool& buildGear) {
  const WormDesign& w = program.design.worm;
  const WormMembers members = ChosenWormMembers(program);
  buildGear = members.gear;
  if (const std::optional<std::string> refusal = OutOfRange(program, members)) {
    HideGearAVI(program);
    program.messageBoxes.MsgBox(*refusal, forms::msgbox::Exclamation | forms::msgbox::SystemModal);
    return false;
  }
  if (members.worm) {
    if (const std::optional<std::string> fault = WormThreadFault(w)) {
      Tell(program, *fault);
      return false;
    }
  }
  if (!members.gear) return true;
  // Zero teeth, pitch diameter or diametral pitch is caught here, before the values go on to the
  // tooth space check.
  if (!(w.WormGearNumberOfTeeth > 0) || !(w.WormGearPitchDiameter > 0) || !(w.WormDiametralPitch > 0)) {
    Tell(program, "Gear Number of Teeth " + std::to_string(w.WormGearNumberOfTeeth) +
                      ": the worm gear's tooth space cannot be computed for this design, so the gear cannot be "
                      "built. Check the pitch, the pressure angle and the tooth count on the worm page.");
    return false;
  }
  // The worm's thread cuts the gear's spaces: a thread that cannot be drawn
  // or does not reach across the face cuts none.
  if (const std::optional<std::string> fault = WormGearSpaceFault(w, program.design.units.UnitsPerInch)) {
    Tell(program, *fault);
    return false;
  }
  // The gear's flanks are drawn as splines in CutWormGearTooth whatever this option says, so the
  // designer is asked before going on. OK keeps the gear in the build.
  if (Ticked(program.optionValues.OverrideCurves)) {
    using namespace forms::msgbox;
    const int answer = program.messageBoxes.MsgBox(
        "You have the option check box to over ride the creation of 2d splines with arcs.\r"
        "Worms gears cannot be created with arcs on this release.\r"
        "If your installation crashes during the creation 2dsplines then select cancel.",
        OkCancel | Critical);
    // Cancel leaves the gear out altogether rather than build it toothless.
    if (answer == Cancel) {
      // With the worm also chosen the build goes on for the worm alone and true is returned; with
      // only the gear chosen nothing is left to build.
      buildGear = false;
      if (!members.worm) {
        HideGearAVI(program);
        return false;
      }
    }
  }
  return true;
}

// Draws the worm's blank as a half section on the third plane, with x along the axis and y the
// radius, and revolves it a full turn. For a length of 100, an outside radius of 30, a chamfer of
// 3 and a bore radius of 10, the outline runs (-50, 10), (50, 10), (50, 27), (47, 30), (-47, 30),
// (-50, 27) and back to the start.
void CreateWormBase(Program& program) {
  ShowGearAVI(program, "Creating Worm");
  WormDesign& w = program.design.worm;
  program.featureNames.WormBaseSketchName = "Worm-BaseSketch";
  cad::Document& doc = SessionDoc(program);
  // The host's prompt for a value at each new dimension is off until Restore, since it would halt
  // the drawing at every dimension added here.
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  AxisThroughMainPlanes(program, doc);
  OpenBaseSketch(program, doc);

  // The half section: bore, the end faces with their chamfers and the
  // outside cylinder, each length under the name later commands find it by.
  const double L = w.WormLength, Ro = w.WormOD / 2, c = WormThread(w).chamfer;
  const double Rb = program.design.mountingSlots.Worm.bore / 2;
  cad::SketchSegment* bore = Line(program, doc, {-L / 2, Rb}, {L / 2, Rb});
  Relation(program, doc, bore, "sgHORIZONTAL", false);
  // A solid worm has its inner line on the axis itself, where there is no distance to dimension,
  // so it is tied to the origin instead.
  if (Rb > 0) Dimension(program, doc, bore, 0, -0.02, 0.02, "Bore");
  else Relation(program, doc, bore, "sgCOINCIDENT", true);
  cad::SketchSegment* face = Line(program, doc, {L / 2, Rb}, {L / 2, Ro - c});
  Relation(program, doc, face, "sgVERTICAL", false);
  Dimension(program, doc, face, 0, -0.017, -0.03, "Hub Surface");
  cad::SketchSegment* chamfer = Line(program, doc, {L / 2, Ro - c}, {L / 2 - c, Ro});
  ChamferDimensions(program, doc, chamfer, {0, 0.032, -0.032}, "Chamfer (1)", {0, 0.046, -0.03}, "Chamfer (2)");
  cad::SketchSegment* outside = Line(program, doc, {L / 2 - c, Ro}, {-L / 2 + c, Ro});
  Relation(program, doc, outside, "sgHORIZONTAL", false);
  Dimension(program, doc, outside, 0, -0.02, 0.022, "OD");
  chamfer = Line(program, doc, {-L / 2 + c, Ro}, {-L / 2, Ro - c});
  ChamferDimensions(program, doc, chamfer, {0, 0.033, 0.044}, "Chamfer (3)", {0, 0.045, 0.037}, "Chamfer (4)");
  cad::SketchSegment* otherFace = Line(program, doc, {-L / 2, Ro - c}, {-L / 2, Rb});
  Relation(program, doc, otherFace, "sgVERTICAL", false);
  doc.ClearSelection2(true);
  // The length is dimensioned between the two end faces, so both are selected, the second added to
  // the first.
  doc.SelectEntity(*otherFace, false, 0);
  doc.SelectEntity(*face, true, 0);
  AddDimensionNamed(program, doc, 0, 0.057, 0.003, "Worm Length");
  doc.ClearSelection2(true);
  // The centre line reaches from -L to L, twice the worm's length, with the origin held at its
  // middle. It is this sketch's only centre line, so the revolve is given no selected axis; the
  // gear's sketch, which has two, must select one.
  cad::SketchSegment* axis = Line(program, doc, {-L, 0}, {L, 0});
  axis->SetConstructionGeometry(true);
  Relation(program, doc, axis, "sgHORIZONTAL", false);
  Relation(program, doc, axis, "sgATMIDDLE", true);
  doc.ClearSelection2(true);
  NameBase(program, doc);
  prompt.Restore();
}

// Draws the pitch circle on a plane offset from the first plane and winds the helix from it.
// CutWormThread must come after, because its sweep takes this curve as the path.
void CreateWormHelix(Program& program) {
  const WormDesign& w = program.design.worm;
  const WormHelixPlacement h = WormHelix(w);
  const double upm = program.design.units.UnitsPerMeter;
  cad::Document& doc = SessionDoc(program);
  doc.ClearSelection2(true);
  doc.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
  // The helix climbs along the plane's normal, so it starts beyond the end
  // the thread space is drawn at and runs the worm's whole length.
  doc.CreatePlaneAtOffset(h.startOffset / upm, false);
  // No selection is made between the new plane and the sketch, so that the sketch opens on that
  // plane.
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, h.radius / upm, 0, 0);
  {
    PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
    doc.AddDimension2(-0.05, 0.05, 0);
    prompt.Restore();
  }
  Advance(program.counters.SketchPointCount, 1);
  // The pitch circle stays on the worm axis.
  doc.SelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  doc.AndSelectByID(program.hostNames.strHostArc1, "SKETCHSEGMENT", 0, 0, 0);
  doc.SketchAddConstraints("sgCONCENTRIC");
  doc.ClearSelection2(true);
  doc.InsertSketch();
  Advance(program.counters.SketchCount, 1);
  const double turns = h.turns;
  // The height is pitch times turns: a pitch of 10 over 12 turns climbs 120. Height and pitch go
  // in as metres, the turns as a plain number, and the second flag is set for a left-hand worm.
  doc.InsertHelix(false, !h.rightHand, false, true, 1, h.pitch * turns / upm, h.pitch / upm, turns, 0, 0);
  doc.ClearSelection2(true);
}

// Draws the four-sided thread space at the end where the helix starts and sweeps it along the
// helix. The sketch must be closed before SweepCut, which selects it by name.
void CutWormThread(Program& program) {
  ShowGearAVI(program, "Cutting Thread");
  const WormDesign& w = program.design.worm;
  PartFeatureNames& names = program.featureNames;
  names.ToothSketchName = "Tooth-Sketch";
  const WormThreadValues v = WormThread(w);
  cad::Document& doc = SessionDoc(program);
  doc.ClearSelection2(true);
  doc.SelectByID(program.referenceNames.PlaneName2, "PLANE", 0, 0, 0);
  doc.InsertSketch();
  // The plane's sketch y runs against the worm axis: the space is drawn at
  // the end of the worm where the helix starts.
  WormPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = {v.corners[i].x, -v.corners[i].y};
  // The top edge runs along the axis; every edge is held where it is drawn.
  cad::SketchSegment* lines[4];
  for (int i = 0; i < 4; ++i) {
    lines[i] = Line(program, doc, p[i], p[(i + 1) % 4]);
    if (i == 0) Relation(program, doc, lines[i], "sgVERTICAL", false);
    Relation(program, doc, lines[i], "sgFIXED", false);
  }
  const double upm = program.design.units.UnitsPerMeter;
  if (w.WormFilletRadius > 0) {
    for (int corner : {1, 2}) {
      doc.ClearSelection2(true);
      doc.SelectEntity(*lines[corner], false, 1);
      doc.SelectEntity(*lines[corner + 1], true, 1);
      doc.SketchFillet(w.WormFilletRadius / upm);
    }
  }
  doc.ClearSelection2(true);
  if (cad::Sketch* s = doc.GetActiveSketch()) IgnoreErrors([&] { s->SetName(names.ToothSketchName); });
  doc.InsertSketch();
  Advance(program.counters.SketchCount, 1);
  SweepCut(program, doc);
}

// Draws the gear's blank, revolves it and gives back the hub offset that Mount needs. With a face
// width of 40, an outside radius of 60, a chamfer of 2, a bore radius of 15 and a throat reach of
// 12, the drawn half runs (0, 15), (-20, 15), (-20, 58), (-18, 60), (-12, 60), and the throat arc
// joins (-12, 60) to (12, 60).
void CreateWormGearBase(Program& program, double& hubOffset) {
  ShowGearAVI(program, "Creating Worm");
  const WormDesign& w = program.design.worm;
  const WormGearBlankValues blank = WormGearBlank(w);
  hubOffset = blank.hubOffset;
  program.featureNames.WormBaseSketchName = "WormGear-BaseSketch";
  cad::Document& doc = SessionDoc(program);
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  AxisThroughMainPlanes(program, doc);
  OpenBaseSketch(program, doc);

  // One half drawn and mirrored about the mid-plane's centre line: bore,
  // face, chamfer and outside line; the throat arc about the worm axis
  // closes the outside between the halves.
  const double W = w.WormGearFaceWidth, Ro = w.WormGearOD / 2, c = blank.chamfer;
  const double Rb = program.design.mountingSlots.WormGear.bore / 2, xc = blank.throatReach;
  const double upm = program.design.units.UnitsPerMeter;
  cad::SketchSegment* middle = Line(program, doc, {0, 0}, {0, Ro});
  middle->SetConstructionGeometry(true);
  Relation(program, doc, middle, "sgVERTICAL", false);
  Relation(program, doc, middle, "sgCOINCIDENT", true);
  Advance(program.counters.SketchPointCount, 2);
  // The mirror takes the selected line as its centre, so the mid-plane line must be the only
  // selection. From here until SwitchMirrorOff each line drawn gets its twin on the other side.
  doc.ClearSelection2(true);
  doc.SelectEntity(*middle, false, 0);
  MirrorAboutCentreLine(program);
  cad::SketchSegment* bore = Line(program, doc, {0, Rb}, {-W / 2, Rb});
  Relation(program, doc, bore, "sgHORIZONTAL", false);
  if (Rb > 0) Dimension(program, doc, bore, 0, -0.02, 0.02, "Bore");
  else Relation(program, doc, bore, "sgCOINCIDENT", true);
  cad::SketchSegment* face = Line(program, doc, {-W / 2, Rb}, {-W / 2, Ro - c});
  Relation(program, doc, face, "sgVERTICAL", false);
  Dimension(program, doc, face, 0, -0.013, -0.018, "Hub Surface");
  cad::SketchSegment* chamfer = Line(program, doc, {-W / 2, Ro - c}, {-(W / 2 - c), Ro});
  ChamferDimensions(program, doc, chamfer, {0, 0.03, 0.032}, "Chamfer (1)", {0, 0.054, 0.024}, "Chamfer (2)");
  cad::SketchSegment* outside = Line(program, doc, {-(W / 2 - c), Ro}, {-xc, Ro});
  Relation(program, doc, outside, "sgHORIZONTAL", false);
  Dimension(program, doc, outside, 0, 0.021, -0.022, "OD");
  // The mirror must be off before the throat arc and the axis are drawn: both already span the two
  // halves and would be doubled.
  SwitchMirrorOff(program);
  // A throat circle that does not reach the outside cylinder leaves the
  // outside lines meeting on the mid-plane, with no arc between them.
  if (blank.throatArc) {
    // The centre lies at the centre distance above the gear's axis. The last argument, 1, draws
    // the arc counterclockwise from the left end to the right, so it passes below its centre and
    // dips towards the gear's axis.
    cad::SketchSegment* throat =
        doc.CreateArc(0, w.WormCenterDistance / upm, 0, -xc / upm, Ro / upm, 0, xc / upm, Ro / upm, 0, 1);
    doc.ClearSelection2(true);
    doc.SelectEntity(*throat, false, 0);
    AddDimensionNamed(program, doc, 0, 0.064, -0.013, "Clearance Radius");
    doc.ClearSelection2(true);
    doc.SelectEntity(*throat, false, 0);
    doc.AndSelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
    AddDimensionNamed(program, doc, 0, 0.027, -0.032, "Clearance Radius Y");
    doc.ClearSelection2(true);
    doc.SelectEntity(*middle, false, 0);
    doc.SelectEntity(*throat, true, 0);
    doc.SketchAddConstraints("sgCOINCIDENT");
    doc.ClearSelection2(true);
  }
  cad::SketchSegment* axis = Line(program, doc, {-W, 0}, {W, 0});
  axis->SetConstructionGeometry(true);
  Relation(program, doc, axis, "sgHORIZONTAL", false);
  Relation(program, doc, axis, "sgATMIDDLE", true);
  // The gear turns about this centre line, not the mid-plane's.
  doc.ClearSelection2(true);
  doc.SelectEntity(*axis, false, kAxisMark);
  NameBase(program, doc);
  prompt.Restore();
}

// The gear's tooth space: one sketch a section, each on its plane square
// to the gear's axis (the mid-plane's on the first plane), and a cut lofted
// through them in order across the face.
void CutWormGearTooth(Program& program) {
  ShowGearAVI(program, "Creating Tooth");
  const WormDesign& w = program.design.worm;
  PartFeatureNames& names = program.featureNames;
  names.ToothSketchName = "Tooth-Sketch";
  const std::optional<std::vector<WormGearSpaceSection>> sections =
      WormGearSpaceSections(w, program.design.units.UnitsPerInch);
  // CheckWormBuild has already tested this design's tooth space, so a missing result here stops
  // the build instead of asking the designer.
  if (!sections) throw RuntimeError(err::InvalidCall, "The worm gear's tooth space could not be computed.");
  const double upm = program.design.units.UnitsPerMeter;
  cad::Document& doc = SessionDoc(program);
  ShowGearAVI(program, "Cutting Tooth");
  std::vector<std::string> sketches;
  for (const WormGearSpaceSection& section : *sections) {
    doc.ClearSelection2(true);
    doc.SelectByID(program.referenceNames.PlaneName1, "PLANE", 0, 0, 0);
    // The offset is given as a distance and a side: -5 becomes a distance of 5 with the side flag
    // false. The section at zero needs no new plane and is drawn on the first plane.
    if (section.along != 0) doc.CreatePlaneAtOffset(std::abs(section.along) / upm, section.along > 0);
    doc.InsertSketch();
    // Out along one flank, across the top, in along the other, across the
    // root.
    const std::vector<WormPoint>&first = section.flanks[0], &second = section.flanks[1];
    // The first argument counts the points still to come, and 0 ends the spline: five points are
    // sent with 4, 3, 2, 1, 0.
    for (size_t i = 0; i < first.size(); ++i)
      doc.SketchSpline(static_cast<int>(first.size() - 1 - i), first[i].x / upm, first[i].y / upm, 0);
    Line(program, doc, first.back(), second.back());
    // The second flank is sent from its last point to its first, so the outline goes round in one
    // direction, and the index itself counts down to the closing 0. Testing before the decrement
    // keeps the unsigned index from passing below zero.
    for (size_t i = second.size(); i-- > 0;)
      doc.SketchSpline(static_cast<int>(i), second[i].x / upm, second[i].y / upm, 0);
    Line(program, doc, second.front(), first.front());
    doc.ClearSelection2(true);
    // The number is the section's place in the row, the mid-plane's included: if the third of five
    // lies on the mid-plane, the others are 1, 2, 4 and 5.
    sketches.push_back(section.along == 0 ? names.ToothSketchName
                                          : "Tooth-Section " + std::to_string(sketches.size() + 1));
    if (cad::Sketch* sk = doc.GetActiveSketch()) IgnoreErrors([&] { sk->SetName(sketches.back()); });
    doc.InsertSketch();
    Advance(program.counters.SketchCount, 1);
  }
  doc.ClearSelection2(true);
  // The loft joins the sections in the order they are selected, so this must stay the order across
  // the face. Each is added to the selection with the profile mark, 1.
  for (const std::string& sketch : sketches) doc.AndSelectByMark(sketch, "SKETCH", 0, 0, 0, 1);
  const cad::Feature* before = doc.FeatureByPositionReverse(0);
  cad::Feature* cut = doc.InsertCutBlend(false, true, false, 1.0, 0, 0);
  if (cut == nullptr || cut == before)
    throw RuntimeError(err::InvalidCall, "The worm gear's tooth cut could not be made. The build stops.");
  IgnoreErrors([&] { cut->SetName(names.WormToothExtrusionName); });
  doc.ClearSelection2(true);
}

// Runs the whole drawing, worm first. It gives false only when both members are wanted and the
// move to the next part is not possible; the worm is then already drawn. hubOffset is written only
// if the gear is built.
bool DrawWormGearSet(Program& program, double& hubOffset, const WormSetCalls& calls, bool buildGear) {
  WormDesign& w = program.design.worm;
  const WormMembers members = ChosenWormMembers(program);
  // Set before either member is drawn, because both tooth cuts take this name.
  program.featureNames.WormToothExtrusionName =
      std::string(w.iWormDirection == 1 ? "Tooth-Cut-Sweep RH, PD: " : "Tooth-Cut-Sweep LH, PD: ") +
      WormValueText(w, program.design.units, 2);
  if (members.worm) {
    w.WormCreate = kBuildingWorm;
    CreateWormBase(program);
    CreateWormHelix(program);
    CutWormThread(program);
    Pattern_Tooth(program);
  }
  if (!buildGear) return true;
  // The gear needs a part of its own. When it is built alone the session's present document is
  // used and nextPart is not called.
  if (members.worm && (!calls.nextPart || !calls.nextPart(program))) return false;
  w.WormCreate = kBuildingGear;
  CreateWormGearBase(program, hubOffset);
  CutWormGearTooth(program);
  PatternGearTeeth(program);
  // The hubs come last, after the teeth are cut and patterned, and take the offset that
  // CreateWormGearBase has just filled in.
  Mount(program, calls, hubOffset);
  return true;
}

}  // namespace rovindel
