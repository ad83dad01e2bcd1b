/*
 * Checks a spline design and then models it as one part or two. A part goes through fixed steps:
 * base body and axis, flank points, tooth sketch, cut, optional auxiliary sketch, pattern. The
 * steps hand results on through the program object: the side flags in the spline data, the
 * session's axis, the feature names and the computed tooth points, so they can't be reordered
 * freely. CheckSplineBuild must accept the design first, because it computes the dimensions the
 * steps read. Designs refused there produce a message and false, while a failure in the middle of
 * modelling mostly throws.
 */
#include "builders/spline/spline_parts.h"

#include <array>
#include <cmath>

#include "builders/services/auxiliary_sketch.h"
#include "builders/services/named_dimensions.h"
#include "builders/services/plane_names.h"
#include "builders/services/session_objects.h"
#include "builders/services/tooth_pattern.h"
#include "builders/services/tooth_pattern_policy.h"
#include "builders/spline/spline_tooth_sketch.h"
#include "builders/spur/generated_tooth.h"
#include "builders/spur/sketch_support.h"
#include "core/angle_functions.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "page_formulas/involute_array.h"
#include "page_formulas/spline_calculation.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "program/program.h"
#include "standards/spline_pitch_texts.h"
#include "session/status_panel.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

constexpr int kMidPlane = 6;
constexpr int kFilletRootFit = 0;
constexpr float kSplineTipAllowance = 0.01F;

bool Ticked(int16_t box) { return box == forms::kChecked; }

std::string Length(const Program& program, double value) {
  return FormatNumber(value, "##0.0000") + program.design.units.strUnit;
}

void Tell(Program& program, const std::string& message) {
  HideGearAVI(program);
  program.messageBoxes.MsgBox(message, forms::msgbox::Critical);
}

// Draws about the sketch origin. The diameter is in the design's unit and is turned into a radius
// in metres: 50 at 1000 units per metre gives 0.025. The x and y values place the dimension and
// are passed on unscaled.
void Circle(Program& program, cad::Document& document, double diameter, double x, double y, const char* name) {
  const double upm = program.design.units.UnitsPerMeter;
  document.CreateCircle(0, 0, 0, diameter / 2 / upm, 0, 0);
  AddDiameterDimensionNamed(program, document, x, y, 0, name);
  Advance(program.counters.SketchPointCount, 1);
}

// The last circle drawn, then the origin, made concentric.
void ConcentricWithOrigin(Program& program, cad::Document& document, cad::SketchSegment* circle) {
  // The constraint applies to whatever is selected, so the old selection is dropped first and
  // exactly the circle and the origin are picked. The origin's name must have been read for this
  // part beforehand.
  document.ClearSelection2(true);
  circle->Select2(false, 0);
  document.AndSelectByID(program.hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0);
  document.SketchAddConstraints("sgCONCENTRIC");
  document.ClearSelection2(true);
}

// Takes the last entry of the open sketch's segment list as the circle just drawn, so call it
// straight after drawing and before adding anything else. A missing sketch or an empty list stops
// the build here instead of failing on a null pointer later.
cad::SketchSegment* NewestSegment(cad::Document& document) {
  cad::Sketch* sketch = document.GetActiveSketch();
  if (sketch == nullptr || sketch->Segments().empty())
    throw RuntimeError(err::InvalidCall, "The spline's base sketch refused a circle.");
  return sketch->Segments().back().get();
}

// Works out the inputs of the involute routine for one side and returns its success flag. The
// internal side uses the space width and the internal diameters, the external side the tooth
// thickness and its own.
bool SplineFlank(Program& program, bool internal) {
  const SplineData& s = program.design.spline;
  const double D = s.SplinePitchDiameter;
  if (D == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  // Teeth per inch of pitch diameter: 20 teeth on 50.8 mm, at 25.4 units per inch, give 10. The
  // zero check above protects this division.
  const float P = static_cast<float>(s.intSplineTeeth * program.design.units.UnitsPerInch / D);
  const double width = internal ? s.SplineModelSpaceWidth : s.SplineModelToothThickness;
  // Twice the amount by which the width falls short of half the circular pitch. A pitch of 6 and a
  // width of 2.9 give 2 * (3 - 2.9) = 0.2; a width of exactly half the pitch gives 0.
  const double B = 2 * (s.SplineCircularPitch / 2 - width);
  const double addendum = internal ? (s.SplineMajorDiaIntMin - D) / 2 : (s.SplineMajorDiaExtMax - D) / 2;
  // The flank's lower reach is measured to the base diameter on the internal side and to the form
  // diameter on the external side, not to the minor diameter. With D at 50 and a form diameter of
  // 48 it is 1.
  const double dedendum = internal ? (D - s.SplineBaseDiameter) / 2 : (D - s.SplineFormDiameterExt) / 2;
  bool ok = true;
  CalcInvoluteArray(program, P, D, s.SplineBaseDiameter, s.SplinePressureAngle, B, addendum, dedendum,
                    s.SplineFilletRadius, 0, internal && program.design.active.blnGearActive, kSplineTipAllowance,
                    ok);
  return ok;
}

}  // namespace

void DrawExternalSplineTooth(Program& program, const std::string& mode) {
  const SplineData& s = program.design.spline;
  // Exactly 30 degrees still takes the generated tooth, as does any other fit at a steeper angle.
  if (s.intSplineFit == kFilletRootFit && s.SplinePressureAngle > 30) {
    DrawSplineToothSketch(program, mode);
    return;
  }
  // The generated tooth is described by its space, so the thickness is taken from the circular
  // pitch: 6 less 2.9 leaves 3.1. Here the dedendum does run down to the minor diameter, unlike
  // the one used for the flank points.
  const GeneratedToothValues tooth{.BaseDiameter = s.SplineBaseDiameter,
                                   .PitchDiameter = s.SplinePitchDiameter,
                                   .SpaceWidth = s.SplineCircularPitch - s.SplineModelToothThickness,
                                   .Dedendum = (s.SplinePitchDiameter - s.SplineMinorDiaExtMax) / 2,
                                   .FilletRadius = s.SplineFilletRadius,
                                   .PressureAngle = s.SplinePressureAngle,
                                   .DiametralPitch = SplineDiametralPitch(s.Pitch),
                                   .NumberOfTeeth = s.intSplineTeeth,
                                   .curveMode = s.intSplineToothCreation};
  DrawGeneratedToothSketch(program, mode, tooth);
}

namespace {

// The member the page's values and the builder's steps are of.
void PutBuiltMember(SplineData& s, bool internal) {
  // Two fields hold the same choice and must stay opposite. CutSplineTooth reads intSplineInternal
  // to pick the length, so the side has to be set before a part's steps begin.
  s.intSplineInternal = internal ? 1 : 0;
  s.blnSplineExternal = !internal;
}

void ExternalPart(Program& program) {
  SplineData& s = program.design.spline;
  PutBuiltMember(s, false);
  DrawSplineBaseSketch(program, 0);
  // The flank points must be ready before the tooth is sketched. The throw leaves through
  // CreateSplineParts, whose guard puts the side flags back.
  if (!GetExternalSplineInvolute(program))
    throw RuntimeError(err::InvalidCall,
                       "The flank of the external spline could not be computed, so the spline has no teeth. "
                       "The build stops.");
  DrawExternalSplineTooth(program, "New");
  ShowGearAVI(program, "Cutting...");
  // Cuts the sketch just drawn and records the cut's name, which Pattern_Tooth later uses to find
  // it.
  CutSplineTooth(program);
  if (Ticked(program.optionValues.AuxiliarySketches))
    DrawAuxiliarySketch(program, s.SplinePitchDiameter, s.SplineMajorDiaExtMax, s.SplineMinorDiaExtMax,
                        s.SplineBaseDiameter, "New");
  // The 1 stands for a ticked pattern box, so only the inquiry option and the designer's answer
  // decide. With a no, the part keeps one tooth space.
  if (DoCreatePattern(program, 1, s.intSplineTeeth)) Pattern_Tooth(program);
}

void InternalPart(Program& program) {
  SplineData& s = program.design.spline;
  PutBuiltMember(s, true);
  DrawSplineBaseSketch(program, 1);
  if (!GetInternalSplineInvolute(program))
    throw RuntimeError(err::InvalidCall,
                       "The flank of the internal spline could not be computed, so the spline has no teeth. "
                       "The build stops.");
  // The internal side uses the spline's own sketch at every fit and pressure angle.
  DrawSplineToothSketch(program, "New");
  ShowGearAVI(program, "Cutting...");
  CutSplineTooth(program);
  if (Ticked(program.optionValues.AuxiliarySketches))
    DrawAuxiliarySketch(program, s.SplinePitchDiameter, s.SplineMajorDiaIntMin, s.SplineMinorDiaIntMin,
                        s.SplineBaseDiameter, "New");
  // Patterned directly, without going through the inquiry option.
  Pattern_Tooth(program);
}

}  // namespace

// Values 1 and 2 pick one side; any other value, zero included, means a pair.
SplineMembers ChosenSplineMembers(const Program& program) {
  const int16_t chosen = program.design.spline.SplineMembers;
  if (chosen == 1) return {.external = true, .internal = false};
  if (chosen == 2) return {.external = false, .internal = true};
  return {.external = true, .internal = true};
}

std::string SplineBaseFeatureNameOf(const Program& program) {
  const SplineData& s = program.design.spline;
  return SplinePitchText(s.Pitch) + ", " + SplineLengthText(s.SplinePitchDiameter, program.design.units) + " P.D.";
}

namespace {

// A spline of no class is built to the limits typed for it; a member
// without them takes the basic width, and the designer is told so.
void TellBasicWidths(Program& program, const SplineMembers& members) {
  // Runs after the dimensions are computed, since the message quotes the model widths. It only
  // informs and never stops the build.
  const SplineData& s = program.design.spline;
  if (s.intSplineClass != 0) return;
  // One option picks which limit is looked up for both sides, so the message tests the same kind
  // of limit for the thickness and the space.
  const bool minSpaceMaxTooth = Ticked(program.optionValues.SplineSpaceAndTooth);
  std::string basic;
  if (members.external && !SplineComputed(s.*ModelToothLimit(minSpaceMaxTooth)))
    basic = "the external spline to the basic tooth thickness, " + Length(program, s.SplineModelToothThickness);
  // When both sides lack a limit the two phrases are joined by ", and"; when only the internal one
  // does, its phrase stands alone.
  if (members.internal && !SplineComputed(s.*ModelSpaceLimit(minSpaceMaxTooth)))
    basic += (basic.empty() ? "" : ", and ") + std::string("the internal spline to the basic space width, ") +
             Length(program, s.SplineModelSpaceWidth);
  if (basic.empty()) return;
  program.messageBoxes.MsgBox("Quality Class \"No Class\": no actual limits are set, so this builds " + basic +
                                  ". Set the limits in the spline information window to build to them.",
                              forms::msgbox::Information);
}

}  // namespace

bool CheckSplineBuild(Program& program) {
  SplineData& s = program.design.spline;
  const SplineMembers members = ChosenSplineMembers(program);
  // The mounting is checked on the member that carries it: the external
  // one whenever it is built, a pair's too.
  PutBuiltMember(s, !members.external);
  // Fills in the dimensions tested below, so the form, minor and major diameters must not be read
  // before it. A missing fit gets its own message; any other outcome short of computed is reported
  // as a missing pitch.
  const SplineOutcome outcome = ComputeSplineForBuild(program);
  if (outcome == SplineOutcome::kNoFit) {
    Tell(program, "Type of Fit: no fit is chosen, so the spline has no dimensions. Choose a fit on the spline page.");
    return false;
  }
  if (outcome != SplineOutcome::kComputed) {
    Tell(program, "Pitch: the spline has no pitch, so it cannot be built. Choose a pitch on the spline page.");
    return false;
  }
  // The form diameter sets the lower end of the external flank in SplineFlank, so an uncomputed
  // one can't be built. An internal spline alone does not need it.
  if (members.external && !SplineComputed(s.SplineFormDiameterExt)) {
    Tell(program, "Pressure Angle " + FormatNumberWhole(s.SplinePressureAngle, "#0.00") +
                      ": the spline standards give the external spline's form diameter only at 30, 37.5 and 45 "
                      "degrees, so the external spline cannot be built at this angle.");
    return false;
  }
  if (members.internal) {
    // Compares the typed outside diameter; one equal to the minor diameter passes here and is left
    // to the stricter test below.
    if (s.SplineOD < s.SplineMinorDiaIntMin) {
      Tell(program, "Spline OD " + Length(program, s.SplineOD) +
                        ": the outside diameter must be larger than the internal spline's minimum minor diameter, " +
                        Length(program, s.SplineMinorDiaIntMin) + ".");
      return false;
    }
    const double drawn = BuiltSplineOutsideDiameter(s, program.design.units.UnitsPerInch);
    // Tests the diameter DrawSplineBaseSketch will really draw, not the typed one. It must be
    // strictly larger: 60 against a major diameter of 60 is refused, as no wall would remain
    // outside the tooth spaces. Written as a negation, the test also refuses a value that is not a
    // number.
    if (!(drawn > s.SplineMajorDiaIntMin)) {
      Tell(program, "Spline OD " + Length(program, s.SplineOD) +
                        ": the tooth spaces of the internal spline would cut through its outside, which must be "
                        "larger than its major diameter, " +
                        Length(program, s.SplineMajorDiaIntMin) + ".");
      return false;
    }
  }
  // Told last, so a refused design does not also bring up this message.
  TellBasicWidths(program, members);
  return true;
}

bool CreateSplineParts(Program& program, const NextSplinePart& next) {
  SplineData& s = program.design.spline;
  // The part left open at the end, the last built, takes Create's mounting
  // features and property set: the internal one whenever it is built, which
  // carries no mounting. A build that stops gives the side back.
  const int16_t keptInternal = s.intSplineInternal;
  const bool keptExternal = s.blnSplineExternal;
  bool built = false;
  // Covers the early returns as well as thrown errors, because it runs whenever the scope ends.
  // Only the flag set at the very end keeps the side of the last part built.
  ScopeGuard giveBack([&] {
    if (built) return;
    s.intSplineInternal = keptInternal;
    s.blnSplineExternal = keptExternal;
  });
  program.counters.SketchPointCount = 0;
  const SplineMembers members = ChosenSplineMembers(program);
  if (members.external) ExternalPart(program);
  if (members.internal) {
    if (members.external) {
      // The empty check comes first because calling an empty std::function throws. The external
      // part is already complete at this point.
      if (!next || !next(program)) return false;
      // The base sketch selects its planes by name, so the names are read again from the newly
      // opened part before anything is drawn in it.
      if (!GetPlaneNames(program)) {
        Tell(program, "The new part for the internal spline has no planes to draw on. The build stops.");
        return false;
      }
    }
    InternalPart(program);
  }
  built = true;
  return true;
}

// Makes the axis, sketches the circles and extrudes them, leaving the axis in the session for the
// pattern. The mode must agree with the side set by PutBuiltMember, since the cut takes its length
// from that flag.
void DrawSplineBaseSketch(Program& program, int mode) {
  cad::Document& document = SessionDoc(program);
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  PartFeatureNames& names = program.featureNames;
  const ReferenceGeometryNames& planes = program.referenceNames;
  names.SplineBaseFeatureName = SplineBaseFeatureNameOf(program);
  names.SplineBaseSketchName = "Spline-BaseSketch";

  // While this object lives the host does not stop to ask for a value at each dimension. If a step
  // below throws, its destructor sets the toggle back.
  PreferenceToggleOff prompt(SessionApp(program), kDimensionPromptToggle);
  document.ClearSelection2(true);
  document.SelectByID(planes.PlaneName2, "PLANE", 0, 0, 0);
  document.AndSelectByID(planes.PlaneName3, "PLANE", 0, 0, 0);
  // Makes the axis from the two planes just selected. It is then the newest feature, which is how
  // the next line gets hold of it, so nothing may be inserted in between.
  document.InsertAxis();
  program.session.AxisFeature = document.FeatureByPositionReverse(0);
  document.ClearSelection2(true);
  InsertFirstSketch(program);

  if (mode == 0) {
    Circle(program, document, s.SplineMajorDiaExtMax, -0.05, 0.05, "Major Diameter");
    cad::SketchSegment* last = NewestSegment(document);
    const double bore = program.design.mountingSlots.Spline.bore;
    // A bore of zero or less leaves a solid disc.
    if (bore > 0) {
      Circle(program, document, bore, -0.05, -0.05, "Bore Diameter");
      last = NewestSegment(document);
    }
    document.ShowNamedView2("*Isometric", kIsometricView);
    ConcentricWithOrigin(program, document, last);
  } else {
    // The outer circle is drawn first and the minor diameter inside it, so the extrusion gives a
    // ring. Each is tied to the origin right after it is drawn, while it is still the newest
    // segment.
    Circle(program, document, BuiltSplineOutsideDiameter(s, units.UnitsPerInch), -0.05, 0.05, "Spline OD");
    ConcentricWithOrigin(program, document, NewestSegment(document));
    document.ShowNamedView2("*Isometric", kIsometricView);
    Circle(program, document, s.SplineMinorDiaIntMin, 0.05, 0.05, "Minor Diameter");
    ConcentricWithOrigin(program, document, NewestSegment(document));
  }
  // The sketch is named while it is open, because the extrusion below uses it up. A refused name
  // is ignored, since the shape does not depend on it.
  if (cad::Sketch* sketch = document.GetActiveSketch())
    IgnoreErrors([&] { sketch->SetName(names.SplineBaseSketchName); });
  // Full length in metres, spread about the sketch plane: 30 at 1000 units per metre gives 0.03,
  // half of it to each side.
  const double depth = (mode == 0 ? s.SplineLengthExt : s.SplineLengthInt) / units.UnitsPerMeter;
  document.FeatureExtrusion(true, false, false, kMidPlane, 0, depth, 0, false, false, false, false, kRadiansPerDegree,
                            kRadiansPerDegree, false, false);
  if (cad::Feature* base = document.FeatureByPositionReverse(0))
    IgnoreErrors([&] { base->SetName(names.SplineBaseFeatureName); });
  // Called outright so that a host failure here is reported; the destructor would swallow it.
  prompt.Restore();
  document.ClearSelection2(true);
}

bool GetExternalSplineInvolute(Program& program) { return SplineFlank(program, false); }
bool GetInternalSplineInvolute(Program& program) { return SplineFlank(program, true); }

void CutSplineTooth(Program& program) {
  cad::Document& document = SessionDoc(program);
  const SplineData& s = program.design.spline;
  PartFeatureNames& names = program.featureNames;
  // For a diametral pitch of 10 and 30 degrees the name reads "Tooth-Cut, D.P.=10.000, P.A.=
  // 30.00". SplineRequest passes this stored name on, so it must be set before the pattern is
  // made.
  names.SplineToothExtrusionName = "Tooth-Cut, D.P.=" + FormatNumber(SplineDiametralPitch(s.Pitch), "##0.000") +
                                   ", P.A.= " + FormatNumber(s.SplinePressureAngle, "00.00");
  Advance(program.counters.CutExtrudeCount, 1);
  // The cut takes the length of the side being built and runs from the mid plane like the base, so
  // it covers the body from end to end.
  const double length = s.intSplineInternal == 1 ? s.SplineLengthInt : s.SplineLengthExt;
  // Remembered so the check after the cut can tell a new feature from one that was already there.
  const cad::Feature* newestBefore = document.FeatureByPositionReverse(0);
  document.FeatureCut(true, false, true, kMidPlane, 0, length / program.design.units.UnitsPerMeter, 0.01, false,
                      false, false, false, kRadiansPerDegree, kRadiansPerDegree, false, false);
  cad::Feature* newest = document.FeatureByPositionReverse(0);
  // Without a cut the pattern would repeat nothing and the part would have
  // no teeth while Create reported success.
  if (newest == newestBefore || newest == nullptr || newest->Type() != cad::FeatureType::CutExtrusion)
    throw RuntimeError(err::InvalidCall, "The tooth space of the spline could not be cut. The build stops.");
  IgnoreErrors([&] { newest->SetName(names.SplineToothExtrusionName); });
  // Brings the part up to date before the auxiliary sketch and the pattern build on the cut.
  document.EditRebuild();
}

}  // namespace rovindel
