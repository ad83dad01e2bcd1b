#include "page_formulas/involute_array.h"

#include <cmath>
#include <stdexcept>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/flank_rows.h"
#include "core/involute_array.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

void CalcInvoluteArray(Program& program, float P, double D, double Db, double phi, double B,
                       double outerDepth, double innerDepth, double r, double h, bool memberFlag,
                       float tipAllowance, bool& ok) {
  ok = true;
  const DesignRecord& design = program.design;
  // The page of the kind the design builds, whichever page is shown.
  const PartKindRow* kind = DesignPartKind(program);
  const int page = kind != nullptr ? static_cast<int>(kind->page) : -1;
  const bool internalSet = page == kSpurPage && design.spur.Internal == 1;

  InvoluteFlankSetting setting;
  setting.unitsPerInch = design.units.UnitsPerInch;
  setting.backlashWidens = internalSet && memberFlag;
  setting.internalMember = internalSet && memberFlag;
  if (internalSet || page == kWormPage) setting.startForm = FlankStartForm::InternalOrWorm;

  std::optional<int> memberTeeth;
  if (page == kSpurPage) {
    memberTeeth = design.spur.NumberOfTeeth[memberFlag ? 2 : 1];
  } else if (page == kBevelPage) {
    memberTeeth = design.bevel.BevelNumberOfTeeth[design.active.blnBevelGearActive ? 2 : 1];
  } else if (page == kSplinePage) {
    memberTeeth = design.spline.intSplineTeeth;
    setting.internalMember = design.spline.intSplineInternal == 1;
    if (setting.internalMember) {
      setting.startForm = FlankStartForm::InternalOrWorm;
    } else {
      setting.startForm = FlankStartForm::ExternalSpline;
      setting.splineFormDiameterExt = program.design.spline.SplineFormDiameterExt;
    }
  }
  setting.steps = InvoluteStepCount(design.arrays.intInvolutePrecision, memberTeeth);

  ok = FillInvoluteFlank(program.design.arrays, setting, P, D, Db, phi, B, outerDepth, innerDepth, r, h,
                         tipAllowance);
}

}  // namespace rovindel
