#include "ui/main/main_window_handlers.h"

#include "program/program.h"
#include "session/status_panel.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/bevel_preview_controls.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_lifecycle.h"
#include "ui/main/main_window_load.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_option_handlers.h"
#include "ui/main/page_switching.h"
#include "ui/main/part_pictures.h"
#include "ui/main/picture_dimension_inputs.h"
#include "ui/main/spline_page_fields.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_member_switch.h"
#include "ui/main/spur_tooth_standard.h"
#include "ui/main/spur_page_inputs.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/v_belt_page_inputs.h"
#include "ui/main/worm_face_width_advice.h"
#include "ui/main/worm_page.h"
#include "ui/main/worm_page_inputs.h"

namespace rovindel {

namespace {

using forms::Control;

void AttachWindow(Program& program) {
  MainWindowControls& w = program.main;
  w.Form_Load = [&program] { Form_Load(program); };
  w.Form_Activate = [&program] { Form_Activate(program); };
  w.Form_Unload = [&program](int16_t& cancel) { Form_Unload(program, cancel); };
  w.chkShowPicture.Click = [&program] { chkShowPicture_Click(program); };
}

// A list takes no typing: it is unlocked only while its drop-down is open,
// and a choice locks it again before anything else, so the lock runs ahead
// of the page's own handler, which may open the list again. Bound after the
// pages, it keeps what they bound; lists whose choice changes nothing else
// get only the lock.
void AttachListLocking(Program& program) {
  for (Control* control : program.main.Controls()) {
    if (control->Kind() != forms::ControlKind::ComboBox) continue;
    control->DropDown = InSequence([control] { control->Locked = false; }, std::move(control->DropDown));
    control->Click = InSequence([control] { control->Locked = true; }, std::move(control->Click));
  }
}

void AttachSpurPage(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbDiametralPitch.Click = [&program] { cmbDiametralPitch_Click(program); };
  w.cmbGearDP.Click = [&program] { cmbGearDP_Click(program); };
  w.cmbToothProportions.Click = [&program] { cmbToothProportions_Click(program); };
}

void AttachBevelPage(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbBevelDiametralModule.Click = [&program] { cmbBevelDiametralModule_Click(program); };
  w.cmbBevelDiametralPitch.Click = [&program] { cmbBevelDiametralPitch_Click(program); };
}

void AttachSprocketPage(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbSeries.Click = [&program] { cmbSeries_Click(program); };
  w.cmbSeries.Change = [&program] { cmbSeries_Change(program); };
  w.cmbSeries.LostFocus = [&program] { cmbSeries_LostFocus(program); };
  w.cmbChainNumber.Click = [&program] { cmbChainNumber_Click(program); };
  w.cmbChainNumber.LostFocus = [&program] { cmbChainNumber_LostFocus(program); };
  w.chkDoublePitchSingleDuty.Click = [&program] { chkDoublePitchSingleDuty_Click(program); };
  w.chkMultiStrand.Click = [&program] { chkMultiStrand_Click(program); };
}

void AttachTimingBeltPage(Program& program) {
  program.main.cmbFlange.Click = [&program] { cmbFlange_Click(program); };
}

void AttachVBeltPage(Program& program) {
  MainWindowControls& w = program.main;
  w.chkMultiGroove.Click = [&program] { chkMultiGroove_Click(program); };
  w.chkDeepGroove.Click = [&program] { chkDeepGroove_Click(program); };
}

void AttachWormPage(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbDiametralModule.Click = [&program] { cmbDiametralModule_Click(program); };
  w.cmbWormToothProportions.Click = [&program] { cmbWormToothProportions_Click(program); };
  w.cmbWormDiametralPitch.Click = [&program] { cmbWormDiametralPitch_Click(program); };
}

void AttachSplinePage(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbClassFit.Click = [&program] { cmbClassFit_Click(program); };
}

void AttachMountingPage(Program& program) {
  program.main.chkSetScrew.MouseUp = [&program](int button, int shift, double x, double y) {
    chkSetScrew_MouseUp(program, static_cast<int16_t>(button), static_cast<int16_t>(shift), static_cast<float>(x),
                        static_cast<float>(y));
  };
}

}  // namespace

void AttachMainWindowHandlers(Program& program) {
  FollowPageShown(program);
  AttachStatusPanel(program);
  AttachWindow(program);
  AttachSpurPage(program);
  AttachBevelPage(program);
  AttachSprocketPage(program);
  AttachTimingBeltPage(program);
  AttachVBeltPage(program);
  AttachWormPage(program);
  AttachSplinePage(program);
  AttachMountingPage(program);
  AttachMountingPageHandlers(program);
  AttachWormPageHandlers(program);
  AttachPictureDimensionHandlers(program);
  AttachSprocketPageHandlers(program);
  AttachTimingBeltPageHandlers(program);
  AttachVBeltPageHandlers(program);
  AttachSplinePageHandlers(program);
  AttachPageSwitching(program);
  AttachSpurPageInputs(program);
  AttachSpurMemberSwitch(program);
  AttachMeshPreviewControls(program);
  AttachBevelMemberSwitch(program);
  AttachBevelPreviewControls(program);
  AttachBevelPageInputs(program);
  AttachTeethToDrawHandlers(program);
  AttachSplinePageFields(program);
  AttachWormFaceWidthAdvice(program);
  AttachListLocking(program);
}

void LoadMainWindow(Program& program) {
  if (program.main.IsLoaded()) return;
  AttachMainWindowHandlers(program);
  program.main.Load();
}

}  // namespace rovindel
