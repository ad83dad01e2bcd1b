#include "ui/main/page_switching.h"

#include "controls/followed_control.h"
#include "core/part_kinds.h"
#include "page_formulas/part_kind.h"
#include "records/main_window_page.h"
#include "standards/standard_lists.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/page_rows.h"
#include "ui/main/part_pictures.h"
#include "ui/main/tab_order.h"

namespace rovindel {

void SSTab1_Click(Program& program, int16_t PreviousTab) {
  MainWindowControls& w = program.main;
  program.design.mountingPage.PreviousTab = PreviousTab;
  StopPlayOfPageLeft(program, PreviousTab);
  ShowPicture(program);
  const auto page = static_cast<int16_t>(w.SSTab1.Tab());
  const MainPageRow* row = FindMainPageRow(page);
  w.mnuAddTooth.Enabled = row != nullptr && row->addsTooth;
  if (row != nullptr && row->enter != nullptr) row->enter(program);
  SetTabStops(program, PreviousTab, false);
  SetTabStops(program, page, true);
  DropDownForm(program);
  const bool fillsLists = row != nullptr && row->listsFilled != nullptr && !row->listsFilled(program);
  LoadStandardLists(program);
  if (fillsLists) row->takeFilledLists(program);
  Update_Form(program);
}

void LeaveMountingPage(Program& program) {
  forms::Control& tabs = program.main.SSTab1;
  if (tabs.Tab() == kMountingPage) tabs.SetTab(program.design.mountingPage.PreviousTab);
}

const PartKindRow* PartKindInFront(const Program& program) {
  return program.main.SSTab1.Tab() != kMountingPage ? DesignPartKind(program) : nullptr;
}

void FollowPageShown(Program& program) {
  MainWindowControls& w = program.main;
  Follow(w.SSTab1, [&program](const forms::Control& c) { program.mainState.PageShown = static_cast<int16_t>(c.Tab()); });
  // The page is followed first, so a page change reaches the kind before
  // the page's own handler runs. Only a change moves the kind: the design
  // the window attaches to keeps its own.
  const auto kindOfPage = [&program](const forms::Control&) {
    if (const PartKindRow* kind =
            PartKindOnPage(program.partKinds, program.mainState.PageShown, program.main.cmbVBeltPulleys.Text()))
      program.design.active.kind = kind->kind;
  };
  FollowChanges(w.SSTab1, kindOfPage);
  FollowChanges(w.cmbVBeltPulleys, kindOfPage);
}

void AttachPageSwitching(Program& program) {
  MainWindowControls& w = program.main;
  w.SSTab1.TabClick = [&program](int previous) { SSTab1_Click(program, static_cast<int16_t>(previous)); };
  // The bevel picture shows its readout while the mouse is over it; leaving
  // it for the frames around hides it again.
  w.fraPitchDiameter.ForEach([&program](forms::Control& frame) {
    frame.MouseMove = [&program](int, int, double, double) { program.main.txtBevelReadout.Visible = false; };
  });
  w.fraTab1.ForEach([&program](forms::Control& frame) {
    frame.MouseMove = [&program](int, int, double, double) { program.main.cmbGearDP.Refresh(); };
  });
}

}  // namespace rovindel
