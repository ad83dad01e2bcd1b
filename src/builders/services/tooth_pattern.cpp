/*
 * Turns the kind of part being built into a request (name, tooth cut, instance count, divisor) and
 * carries it out as one circular pattern on the host. A table maps a part kind to the function
 * that reads its counts from the design; a builder may instead pass its own request. The host's
 * version then picks one of three call styles, which differ in how the axis and the cut are
 * selected and in whether the new feature is returned. The builder must have made the axis and the
 * tooth cut, and recorded the cut's name in featureNames, before this runs.
 */
#include "builders/services/tooth_pattern.h"

#include <optional>
#include <string>
#include <utility>

#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int16_t kBuildingWorm = 1;

// The three generations of the host's selection and pattern calls.
enum class HostForm { Document, Extension, FeatureManager };

// The date code is tested first: anything below 2002296, and 2002308 by itself, takes the oldest
// calls. Other hosts are split by major version, so date code 2002300 with major version 10 gives
// Extension, and major version 13 gives FeatureManager.
HostForm FormOf(const Program& program) {
  const int32_t dateCode = SessionApp(program).DateCode();
  if (dateCode < 2002296 || dateCode == 2002308) return HostForm::Document;
  return GetHostMajorVersion(program) <= 12 ? HostForm::Extension : HostForm::FeatureManager;
}

std::string Plain(double number) { return PlainNumberText(number); }

const std::string kPrefix = "Tooth Pattern, ";

// A pattern with nothing to repeat would leave the part with one tooth
// space and say nothing; the build stops instead, naming what it looked for.
void RequireSelected(bool selected, const std::string& what, const std::string& name) {
  if (!selected)
    throw RuntimeError(err::InvalidCall,
                       "The tooth pattern finds no " + what + " named \"" + name + "\" in the part. The build stops.");
}

}  // namespace

// The names carry the counts as the page shows them.

std::optional<PatternRequest> SpurRequest(const Program& program) {
  // The tooth count has two slots, and blnGearActive picks slot 2, otherwise slot 1. With 40 teeth
  // and 10 to draw, the name ends in "40 / 10" and the request is 10 instances spaced by a
  // fortieth of a turn, so a partial gear keeps its true pitch.
  const int16_t teeth = program.design.spur.NumberOfTeeth[program.design.active.blnGearActive ? 2 : 1];
  const ToothPatternChoice& toDraw = program.design.spur.SpurToothPattern;
  return PatternRequest{kPrefix + Plain(teeth) + " / " + toDraw.TeethToDraw,
                        program.featureNames.SpurToothExtrusionName, toDraw.Count, static_cast<double>(teeth)};
}

std::optional<PatternRequest> BevelRequest(const Program& program) {
  const BevelDesign& b = program.design.bevel;
  const int m = b.BevelMemberIndex;
  // Both counts come from the slot of the current member. The last value, the spiral flag, becomes
  // byHandOnExtensionForm.
  return PatternRequest{kPrefix + Plain(b.BevelNumberOfTeeth[m]) + " / " + Plain(b.BevelTeethToDraw[m]),
                        program.featureNames.BevelToothExtrusionName, static_cast<double>(b.BevelTeethToDraw[m]),
                        static_cast<double>(b.BevelNumberOfTeeth[m]),
                        b.BevelSpiral};
}

std::optional<PatternRequest> SprocketRequest(const Program& program) {
  const ChainData& c = program.design.chain;
  const ToothPatternChoice& toDraw = c.SprocketToothPattern;
  // The name shows SprocketNumberOfTeeth, while the spacing divides by SprocketTeeth, a separate
  // field.
  return PatternRequest{kPrefix + Plain(c.SprocketNumberOfTeeth) + " / " + toDraw.TeethToDraw,
                        program.featureNames.SprocketToothCutName, toDraw.Count, c.SprocketTeeth};
}

// Every tooth of a timing-belt pulley is modelled.
std::optional<PatternRequest> TimingPulleyRequest(const Program& program) {
  const double teeth = program.design.gearBelt.GearBeltNumberOfTeeth;
  return PatternRequest{kPrefix + Plain(teeth), program.featureNames.GearBeltToothExtrusionName, teeth, teeth};
}

std::optional<PatternRequest> WormRequest(const Program& program) {
  const WormDesign& w = program.design.worm;
  const std::string& cut = program.featureNames.WormToothExtrusionName;
  if (w.WormCreate == kBuildingWorm) {
    // A single thread is already complete after its one cut. Three threads give three instances
    // 120 degrees apart.
    if (w.iGearThread <= 1) return std::nullopt;
    return PatternRequest{kPrefix + Plain(w.iGearThread), cut, static_cast<double>(w.iGearThread),
                          static_cast<double>(w.iGearThread)};
  }
  const ToothPatternChoice& toDraw = w.WormGearToothPattern;
  // Without the page's wish for a pattern the worm gear keeps its single tooth space, and
  // ToothPattern ends up empty.
  if (!toDraw.Create) return std::nullopt;
  // The worm gear's name gives the teeth to draw first.
  return PatternRequest{kPrefix + toDraw.TeethToDraw + " / " + Plain(w.WormGearNumberOfTeeth), cut, toDraw.Count,
                        static_cast<double>(w.WormGearNumberOfTeeth)};
}

std::optional<PatternRequest> SplineRequest(const Program& program) {
  const double teeth = program.design.spline.intSplineTeeth;
  return PatternRequest{kPrefix + Plain(teeth),
                        program.featureNames.SplineToothExtrusionName, teeth, teeth};
}

namespace {

// Ties a part kind to the function that builds its request; the function may still answer with
// nothing, as the worm's does for one thread.
struct KindPattern {
  PartKind kind;
  std::optional<PatternRequest> (*request)(const Program&);
};

const KindPattern kKindPatterns[] = {
    {PartKind::kSpurHelical, SpurRequest},   {PartKind::kBevel, BevelRequest},
    {PartKind::kSprocket, SprocketRequest},  {PartKind::kTimingPulley, TimingPulleyRequest},
    {PartKind::kWorm, WormRequest},          {PartKind::kSpline, SplineRequest},
};

// Nothing when the part being built has no tooth pattern to make.
std::optional<PatternRequest> RequestFor(const Program& program) {
  const PartKindRow* kind = DesignPartKind(program);
  if (kind == nullptr) return std::nullopt;
  // A kind missing from the table falls through to nothing, which the caller treats as no pattern
  // rather than an error. A new built-in kind therefore needs a row here.
  for (const KindPattern& pattern : kKindPatterns)
    if (pattern.kind == kind->kind) return pattern.request(program);
  return std::nullopt;
}

// The axis feature the builder stored in the session. Only the two older call forms use it; the
// newest selects the axis by its name instead.
cad::Feature& Axis(const Program& program) {
  if (program.session.AxisFeature == nullptr) cad::Fail(cad::err::ObjectNotSet, "The part has no axis");
  return *program.session.AxisFeature;
}

}  // namespace

void Pattern_Tooth(Program& program) {
  if (const std::optional<PatternRequest> request = RequestFor(program))
    Pattern_Tooth(program, *request);
  else
    program.featureNames.ToothPattern.clear();
}

void Pattern_Tooth(Program& program, const PatternRequest& request) {
  // A name is kept only for a pattern that exists, so the property set never
  // names a feature the part does not have.
  program.featureNames.ToothPattern.clear();
  cad::Document& document = SessionDoc(program);
  const HostForm form = FormOf(program);
  // Checked before the division below, which in floating point would give an infinite angle
  // instead of an error.
  if (request.divisor == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  const int count = ToInt16(request.count);
  // Angle between neighbours in radians: a divisor of 40 gives 2 * pi / 40, about 0.157, or 9
  // degrees. It depends on the full tooth count and not on how many instances are made.
  const double spacing = 2 * kPi / request.divisor;

  cad::Feature* pattern = nullptr;
  if (form == HostForm::FeatureManager) {
    cad::Application& host = SessionApp(program);
    if (host.ActiveDoc() == nullptr) cad::Fail(cad::err::ObjectNotSet, "No active document");
    host.ActiveDoc()->ActiveView()->FrameState = 1;
    document.Refresh();
    document.ClearSelection2(true);
    cad::ModelDocExtension& extension = document.Extension();
    // The axis replaces the selection and carries mark 1; the cut is then added to it with mark 4.
    // The pattern call tells the axis from the feature to repeat by these marks, so they must not
    // be swapped.
    const bool axisSelected =
        extension.SelectByID2(program.hostNames.strHostAxis1, "AXIS", 0, 0, 0, false, 1, nullptr, 0);
    RequireSelected(axisSelected, "axis", program.hostNames.strHostAxis1);
    const bool cutSelected = extension.SelectByID2(request.toothCut, "BODYFEATURE", 0, 0, 0, true, 4, nullptr, 0);
    RequireSelected(cutSelected, "tooth cut", request.toothCut);
    pattern = document.GetFeatureManager().FeatureCircularPattern(count, spacing, false, "NULL", true);
  } else {
    // Leaves before anything is selected or rebuilt, with ToothPattern still empty from the
    // clearing above.
    if (form == HostForm::Extension && request.byHandOnExtensionForm) {
      program.messageBoxes.MsgBox("This version of the CAD session requires patterning the tooth cut manually.",
                                  forms::msgbox::Information);
      return;
    }
    // These forms give no feature back; the pattern, when one was made, is
    // the newest feature. Anything older is not ours to rename.
    const cad::Feature* newestBefore = document.FeatureByPositionReverse(0);
    // False starts a new selection with the axis; the cut is added to it next, so this order has
    // to stay.
    Axis(program).Select2(false, 0);
    const bool cutSelected =
        form == HostForm::Document
            ? document.AndSelectByID(request.toothCut, "BODYFEATURE", 0, 0, 0)
            : document.Extension().SelectByID2(request.toothCut, "BODYFEATURE", 0, 0, 0, true, 4, nullptr);
    RequireSelected(cutSelected, "tooth cut", request.toothCut);
    document.FeatureCircularPattern(count, spacing, false, "NULL");
    cad::Feature* newest = document.FeatureByPositionReverse(0);
    // An unchanged newest feature means the host made no pattern. The pointer then stays null, and
    // no older feature is renamed or recorded.
    if (newest != newestBefore) pattern = newest;
  }

  if (pattern != nullptr) {
    IgnoreErrors([&] { pattern->SetName(request.name); });
    // A refused name leaves the host's; keep whichever the feature bears.
    program.featureNames.ToothPattern = pattern->Name();
  }
  // Runs even when no pattern feature was found.
  document.EditRebuild();
}

}  // namespace rovindel
