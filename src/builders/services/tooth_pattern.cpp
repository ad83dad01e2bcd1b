#include "builders/services/tooth_pattern.h"

#include <optional>
#include <string>

#include "builders/services/session_objects.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/host_version.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int16_t kBuildingWorm = 1;

// The three generations of the host's selection and pattern calls.
enum class HostForm { Document, Extension, FeatureManager };

HostForm FormOf(const Program& program) {
  const int32_t dateCode = SessionApp(program).DateCode();
  if (dateCode < 2002296 || dateCode == 2002308) return HostForm::Document;
  return GetHostMajorVersion(program) <= 12 ? HostForm::Extension : HostForm::FeatureManager;
}

// What the current page patterns: the cut, how many instances, and the
// tooth count that sets the angle between them.
struct PatternRequest {
  std::string name;
  std::string toothCut;
  double count = 0;
  double divisor = 0;
};

std::string Plain(double number) { return PlainNumberText(number); }

// Nothing when the page has no tooth pattern to make.
std::optional<PatternRequest> RequestFor(const Program& program) {
  const DesignRecord& d = program.design;
  const MainWindowControls& w = program.main;
  const PartFeatureNames& cuts = program.featureNames;
  const std::string prefix = "Tooth Pattern, ";
  switch (w.SSTab1.Tab()) {
    case kSpurPage: {
      const int16_t teeth = d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1];
      const std::string& toDraw = w.txtTeethToDraw(0).Text();
      return PatternRequest{prefix + Plain(teeth) + " / " + toDraw, cuts.SpurToothExtrusionName, ParseDecimal(toDraw),
                            static_cast<double>(teeth)};
    }
    case kBevelPage: {
      const int m = d.bevel.BevelMemberIndex;
      return PatternRequest{prefix + Plain(d.bevel.BevelNumberOfTeeth[m]) + " / " + Plain(d.bevel.BevelTeethToDraw[m]),
                            cuts.BevelToothExtrusionName, static_cast<double>(d.bevel.BevelTeethToDraw[m]),
                            static_cast<double>(d.bevel.BevelNumberOfTeeth[m])};
    }
    case kSprocketPage: {
      const std::string& toDraw = w.txtTeethToDraw(2).Text();
      return PatternRequest{prefix + Plain(d.chain.SprocketNumberOfTeeth) + " / " + toDraw, cuts.SprocketToothCutName,
                            ParseDecimal(toDraw), d.chain.SprocketTeeth};
    }
    case kTimingBeltPage: {
      // Every tooth of a timing-belt pulley is modelled.
      const double teeth = ParseDecimal(w.txtGearBeltNumberOfTeeth.Text());
      return PatternRequest{prefix + Plain(d.gearBelt.GearBeltNumberOfTeeth), cuts.GearBeltToothExtrusionName, teeth,
                            teeth};
    }
    case kWormPage: {
      if (d.worm.WormCreate == kBuildingWorm) {
        if (d.worm.iGearThread <= 1) return std::nullopt;
        return PatternRequest{prefix + Plain(d.worm.iGearThread), cuts.WormToothExtrusionName,
                              static_cast<double>(d.worm.iGearThread), static_cast<double>(d.worm.iGearThread)};
      }
      if (w.chkCreateCircularPattern(5).Value() != forms::kChecked) return std::nullopt;
      // The worm gear's name gives the teeth to draw first.
      const std::string& toDraw = w.txtTeethToDraw(5).Text();
      return PatternRequest{prefix + toDraw + " / " + Plain(d.worm.WormGearNumberOfTeeth), cuts.WormToothExtrusionName,
                            ParseDecimal(toDraw), static_cast<double>(d.worm.WormGearNumberOfTeeth)};
    }
    case kSplinePage: {
      const std::string& teeth = w.txtSplineNumberofTeeth.Text();
      return PatternRequest{prefix + teeth, cuts.SplineToothExtrusionName, ParseDecimal(teeth),
                            static_cast<double>(d.spline.intSplineTeeth)};
    }
    default:
      return std::nullopt;
  }
}

cad::Feature& Axis(const Program& program) {
  if (program.session.AxisFeature == nullptr) cad::Fail(cad::err::ObjectNotSet, "The part has no axis");
  return *program.session.AxisFeature;
}

}  // namespace

void Pattern_Tooth(Program& program) {
  // A name is kept only for a pattern that exists, so the property set never
  // names a feature the part does not have.
  program.featureNames.ToothPattern.clear();
  const std::optional<PatternRequest> request = RequestFor(program);
  if (!request) return;
  cad::Document& document = SessionDoc(program);
  const HostForm form = FormOf(program);
  if (request->divisor == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  const int count = ToInt16(request->count);
  const double spacing = 2 * kPi / request->divisor;

  cad::Feature* pattern = nullptr;
  if (form == HostForm::FeatureManager) {
    cad::Application& host = SessionApp(program);
    if (host.ActiveDoc() == nullptr) cad::Fail(cad::err::ObjectNotSet, "No active document");
    host.ActiveDoc()->ActiveView()->FrameState = 1;
    document.Refresh();
    document.ClearSelection2(true);
    cad::ModelDocExtension& extension = document.Extension();
    const bool axisSelected =
        extension.SelectByID2(program.hostNames.strHostAxis1, "AXIS", 0, 0, 0, false, 1, nullptr, 0);
    const bool cutSelected = extension.SelectByID2(request->toothCut, "BODYFEATURE", 0, 0, 0, true, 4, nullptr, 0);
    if (axisSelected && cutSelected)
      pattern = document.GetFeatureManager().FeatureCircularPattern(count, spacing, false, "NULL", true);
  } else {
    if (form == HostForm::Extension && program.main.SSTab1.Tab() == kBevelPage &&
        program.main.chkSpiral.Value() == forms::kChecked) {
      program.messageBoxes.MsgBox("This version of SolidWorks requires patterning the tooth cut manually.",
                                  forms::msgbox::Information);
      return;
    }
    // These forms give no feature back; the pattern, when one was made, is
    // the newest feature. Anything older is not ours to rename.
    const cad::Feature* newestBefore = document.FeatureByPositionReverse(0);
    Axis(program).Select2(false, 0);
    if (form == HostForm::Document)
      document.AndSelectByID(request->toothCut, "BODYFEATURE", 0, 0, 0);
    else
      document.Extension().SelectByID2(request->toothCut, "BODYFEATURE", 0, 0, 0, true, 4, nullptr);
    document.FeatureCircularPattern(count, spacing, false, "NULL");
    cad::Feature* newest = document.FeatureByPositionReverse(0);
    if (newest != newestBefore) pattern = newest;
  }

  if (pattern != nullptr) {
    IgnoreErrors([&] { pattern->SetName(request->name); });
    // A refused name leaves the host's; keep whichever the feature bears.
    program.featureNames.ToothPattern = pattern->Name();
  }
  document.EditRebuild();
}

}  // namespace rovindel
