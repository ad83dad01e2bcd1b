#include "ui/main/spline_page_fields.h"

#include "core/number_entry.h"
#include "core/spline_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spline_calculation.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

void txtNonStandardPA_LostFocus(Program& program) {
  forms::Control& field = program.main.txtNonStandardPA;
  if (field.Locked) return;
  double& angle = program.design.spline.SplinePressureAngle;
  double value = 0;
  ExtractNumber(program, field, value, program.blnNumberOK);
  if (value < kLeastSplinePressureAngle || value > kMostSplinePressureAngle) {
    program.messageBoxes.MsgBox("Please enter a number between 10 and 45.", forms::msgbox::Critical);
    field.SetText(AngleText(angle, "#0.000"));
    return;
  }
  angle = value;
  field.SetText(AngleText(angle, "#0.000"));
  CalculateSpline(program);
}

void txtSpaceWidthInternal_LostFocus(Program& program) { Update_Form(program); }

void AttachSplinePageFields(Program& program) {
  MainWindowControls& w = program.main;
  BindCommit(w.txtNonStandardPA, [&program] { txtNonStandardPA_LostFocus(program); });
  w.txtSpaceWidthInternal.LostFocus = [&program] { txtSpaceWidthInternal_LostFocus(program); };
}

}  // namespace rovindel
