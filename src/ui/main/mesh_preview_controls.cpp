/*
 * Turns the preview's buttons, boxes and mouse events into redraws of the tooth mesh. Button
 * presses go through the current page's row to the spur or bevel handler, which draws one step or
 * runs a play; DrawSpurMesh and DrawBevelMesh then pass the design record's values to
 * UpdateToothPicture. A play runs inside its own click and lets other events in between steps, so
 * it is ended through stop flags in the main window's state. AttachMeshPreviewControls connects
 * the handlers and must run before the controls can act.
 */
#include "ui/main/mesh_preview_controls.h"

#include <string>

#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_rows.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

namespace {

using forms::Control;

constexpr int16_t kStepForward = -1;
constexpr int16_t kStepBack = 1;
constexpr int16_t kToStart = 0;
// Matches none of the directions that move the mesh, so the picture is redrawn at its present
// position.
constexpr int16_t kInPlace = 2;

// A play of the preview draws at most this many steps.
constexpr int kPlaySteps = 5001;

// The readout follows the pointer only this far inside the picture's edges,
// clear of the buttons and boxes laid over it (picture units).
constexpr float kReadoutMarginLeftTop = 250;
constexpr float kReadoutMarginRight = 700;
constexpr float kReadoutMarginBottom = 400;
constexpr float kReadoutOffsetX = 200;
// The drawing's pitch point sits this far above the picture's middle.
constexpr float kPitchPointRise = 250;

// Plays the preview until `stop` is set after a step, or for the most steps;
// between steps the window takes its pending events, closing included.
void Play(Program& program, Control& button, forms::PictureBox& picture, const bool& stop, bool& playing,
          void (*draw)(Program&, int16_t)) {
  // The button must be off before the first DoEvents, or a second press could start a play inside
  // this one. `stop` and `playing` are references into the window's state, so handlers that run
  // during DoEvents can read and set them.
  button.Enabled = false;
  playing = true;
  // A play ended by an error must leave its button usable.
  const ScopeGuard enable([&button, &playing] {
    button.Enabled = true;
    playing = false;
  });
  // The flag is tested after the step, so a play draws at least one. At 60 steps per tooth the
  // limit passes about 83 teeth.
  for (int step = 0; step < kPlaySteps; ++step) {
    draw(program, kStepForward);
    // Shows the step before pending events get their turn.
    picture.Refresh();
    program.windows.DoEvents();
    if (stop) break;
  }
}

void BevelButton(Program& program, int16_t Index) {
  MainWindowState& state = MainState(program);
  MainWindowControls& w = program.main;
  // A click here stops a play of the spur page.
  state.SpurStopFlag = true;
  // A press on 7 leaves this flag set, so it has to be cleared before Play tests it.
  state.BevelStopFlag = false;
  switch (Index) {
    case 7: state.BevelStopFlag = true; return;
    case 6: Play(program, w.cmdPIC(6), w.picBevel, state.BevelStopFlag, state.BevelPlaying, DrawBevelMesh); break;
    case 5: DrawBevelMesh(program, kStepForward); break;
    case 4: DrawBevelMesh(program, kStepBack); break;
    default: return;
  }
  // Left set, this flag would end the next spur play after its first step.
  state.SpurStopFlag = false;
}

void SpurButton(Program& program, int16_t Index) {
  MainWindowState& state = MainState(program);
  MainWindowControls& w = program.main;
  // A click here stops a play of the bevel page.
  state.BevelStopFlag = true;
  switch (Index) {
    // Returns past the reset at the end, so the flag is still set when a running Play gets control
    // back from DoEvents. The press that began that play then clears it.
    case 3: state.SpurStopFlag = true; return;
    case 2: Play(program, w.cmdPIC(2), w.picTooth, state.SpurStopFlag, state.SpurPlaying, DrawSpurMesh); break;
    case 1: DrawSpurMesh(program, kStepForward); break;
    case 0: DrawSpurMesh(program, kStepBack); break;
    default: return;
  }
  state.SpurStopFlag = false;
}

// A modifier key held on a step button turns the gear against the pinion by
// a hundredth of a radian over its teeth, shown at the start position.
void NudgeGear(Program& program, int16_t Index) {
  SpurDesign& s = program.design.spur;
  // With 40 teeth a press turns the gear by 0.00025 radians. The sum stays in the design's
  // MeshRotation, which a return to the start position does not reset.
  const float step = 0.01f / static_cast<float>(s.NumberOfTeeth[2]);
  if (Index == 0) s.MeshRotation -= step;
  if (Index == 1) s.MeshRotation += step;
  DrawSpurMesh(program, kToStart);
}

}  // namespace

// Index 2 is the gear and 1 the pinion. The centre distance is half the sum of the pitch
// diameters, so 6 and 3 give 4.5. The closing zeros stand for no topping on either member, method
// 0 and no mesh advance.
void DrawBevelMesh(Program& program, int16_t Direction) {
  const BevelDesign& b = program.design.bevel;
  UpdateToothPicture(program, program.main.picBevel, Direction, b.BevelNumberOfTeeth[2], b.BevelNumberOfTeeth[1],
                     b.BevelDiametralPitch, b.BevelPitchDiameter[2], b.BevelPitchDiameter[1],
                     b.BevelToothThickness[2], b.BevelToothThickness[1], b.BevelBaseDiameter[2],
                     b.BevelBaseDiameter[1], b.BevelPressureAngle, b.BevelAddendum[2], b.BevelDedendum[2],
                     b.BevelAddendum[1], b.BevelDedendum[1], b.BevelBacklash[2], b.BevelBacklash[1],
                     b.BevelFillet[2], b.BevelFillet[1], (b.BevelPitchDiameter[1] + b.BevelPitchDiameter[2]) / 2,
                     b.BevelCircularPitch, 0, 0, 0, 0);
}

// Passes the values of the normal section, with the centre distance taken from the record and not
// from the diameters. MeshRotation goes along each time, so a nudge shows in later drawings too.
void DrawSpurMesh(Program& program, int16_t Direction) {
  const SpurDesign& s = program.design.spur;
  UpdateToothPicture(program, program.main.picTooth, Direction, s.NumberOfTeeth[2], s.NumberOfTeeth[1],
                     s.NormalDiametralPitch, s.NormalPitchDiameter[2], s.NormalPitchDiameter[1],
                     s.NormalToothThickness[2], s.NormalToothThickness[1], s.NormalBaseDiameter[2],
                     s.NormalBaseDiameter[1], s.NormalPressureAngle, s.Addendum[2], s.Dedendum[2], s.Addendum[1],
                     s.Dedendum[1], s.Backlash[2], s.Backlash[1], s.FilletRadius[2], s.FilletRadius[1],
                     s.NormalCenterDistance, s.NormalCircularPitch, s.ToppingAdjustment[2], s.ToppingAdjustment[1],
                     s.ManufacturingMethod, s.MeshRotation);
}

void cmdPIC_MouseDown(Program& program, int16_t Index, int16_t, int16_t Shift, float, float) {
  // A page without a row or without a preview handler ignores the press.
  const MainPageRow* row = FindMainPageRow(program.main.SSTab1.Tab());
  if (row != nullptr && row->previewButton != nullptr) row->previewButton(program, Index, Shift);
}

void SpurPreviewButton(Program& program, int16_t Index, int16_t Shift) {
  if (Shift == 0) SpurButton(program, Index);
  else NudgeGear(program, Index);
}

// Modifier keys make no difference on the bevel page.
void BevelPreviewButton(Program& program, int16_t Index, int16_t) { BevelButton(program, Index); }

void StopPlayOfPageLeft(Program& program, int16_t PreviousTab) {
  const MainPageRow* row = FindMainPageRow(PreviousTab);
  if (row != nullptr && row->stopPlay != nullptr) row->stopPlay(program);
}

// Only a running play is stopped: a flag set while nothing plays would cut
// the next play short.
void StopSpurPlay(Program& program) {
  MainWindowState& state = MainState(program);
  if (state.SpurPlaying) state.SpurStopFlag = true;
}

void StopBevelPlay(Program& program) {
  MainWindowState& state = MainState(program);
  if (state.BevelPlaying) state.BevelStopFlag = true;
}

void cmdPIC_MouseMove(Program& program, int16_t) { program.main.txtReadout.Visible = false; }

void picTooth_DblClick(Program& program) { DrawSpurMesh(program, kToStart); }

void picTooth_MouseMove(Program& program, int16_t, int16_t, float X, float Y) {
  MainWindowControls& w = program.main;
  Control& readout = w.txtReadout;
  const float width = static_cast<float>(w.picTooth.Width.Get());
  const float height = static_cast<float>(w.picTooth.Height.Get());
  // The right and bottom margins are wider than the left and top ones, and a pointer exactly on a
  // limit counts as outside.
  const bool inside = X > kReadoutMarginLeftTop && X < width - kReadoutMarginRight && Y > kReadoutMarginLeftTop &&
                      Y < height - kReadoutMarginBottom;
  if (!inside || w.chkReadout(w.SSTab1.Tab()).Value() != forms::kChecked) {
    readout.Visible = false;
    return;
  }
  readout.Top = Y;
  readout.Left = X + kReadoutOffsetX;
  const SpurDesign& s = program.design.spur;
  // The last drawing set this scale, so the readout fits what is on the screen.
  const float scale = MainState(program).PreviewScale;
  // Both values are measured from the pitch point: yr is 0 at 250 units below the middle, where
  // Draw puts it, and grows upward. With width and height 6000 and a scale of 0.00015, the pointer
  // at (4000, 2000) reads x 0.15 and y 0.1875, before the extension below.
  const float xr = (X - width / 2) * scale;
  float yr = (height / 2 - Y + kPitchPointRise) * scale;
  // The pinion's heights allow for the set's centre-distance extension.
  if (!program.design.active.blnGearActive)
    yr += static_cast<float>(s.CenterDistance - (s.PitchDiameter[2] + s.PitchDiameter[1]) / 2);
  const char* mask = program.design.units.strUnit == "mm" ? "##0.00" : "##0.0000";
  readout.SetText("x=" + FormatNumber(xr, mask) + "   y=" + FormatNumber(yr, mask));
  readout.Visible = true;
}

void picTooth_GotFocus(Program& program) { program.main.txtReadout.Visible = true; }

void picTooth_LostFocus(Program& program) { program.main.txtReadout.Visible = false; }

void chkLineOfAction_Click(Program& program, int16_t Index) {
  // Drawing in place keeps the mesh position, so the line appears on the teeth as they stand.
  if (Index == 0) DrawSpurMesh(program, kInPlace);
  else if (Index == 1) DrawBevelMesh(program, kInPlace);
}

void chkReadout_Click(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  // Follows box 1 whichever box was clicked.
  w.chkVisibles(8).SetValue(w.chkReadout(1).Value());
  if (Index != 0 && Index != 1) return;
  Control& box = w.chkReadout(Index);
  // Unchecking hides the readout at once, without waiting for the next mouse move.
  if (box.Value() == forms::kChecked) {
    box.ToolTipText = "";
    return;
  }
  box.ToolTipText = "  Double click on screen to rest gear mesh.   ";
  (Index == 0 ? w.txtReadout : w.txtBevelReadout).Visible = false;
}

void chkShowMesh_Click(Program& program) {
  UpdateGearPicture(program);
  // With the box unchecked this returns without drawing on the spur page, and only the call above
  // has an effect.
  DrawSpurMesh(program, kToStart);
}

void cmbScale_Click(Program& program, int16_t Index) {
  program.main.cmbScale(Index).Locked = true;
  // The speed list needs no redraw, as its text is read again at each step. A new size must be
  // drawn now, and in place so that the mesh does not jump.
  if (program.main.SSTab1.Tab() != kSpurPage || Index != 0) return;
  UpdateGearPicture(program);
  DrawSpurMesh(program, kInPlace);
}

void AttachMeshPreviewControls(Program& program) {
  MainWindowControls& w = program.main;
  // The handlers hold a reference to `program`, so it must outlive them. Each takes its own copy
  // of the index, because the loop's variable is gone when the event comes.
  w.cmdPIC.ForEach([&program](Control& button) {
    const auto index = static_cast<int16_t>(button.Index());
    button.MouseDown = [&program, index](int b, int shift, double x, double y) {
      cmdPIC_MouseDown(program, index, static_cast<int16_t>(b), static_cast<int16_t>(shift), static_cast<float>(x),
                       static_cast<float>(y));
    };
    button.MouseMove = [&program, index](int, int, double, double) { cmdPIC_MouseMove(program, index); };
  });
  w.picTooth.DblClick = [&program] { picTooth_DblClick(program); };
  w.picTooth.MouseMove = [&program](int b, int shift, double x, double y) {
    picTooth_MouseMove(program, static_cast<int16_t>(b), static_cast<int16_t>(shift), static_cast<float>(x),
                       static_cast<float>(y));
  };
  w.picTooth.GotFocus = [&program] { picTooth_GotFocus(program); };
  w.picTooth.LostFocus = [&program] { picTooth_LostFocus(program); };
  w.chkShowMesh.Click = [&program] { chkShowMesh_Click(program); };
  w.chkLineOfAction.ForEach([&program](Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    box.Click = [&program, index] { chkLineOfAction_Click(program, index); };
  });
  w.chkReadout.ForEach([&program](Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    box.Click = [&program, index] { chkReadout_Click(program, index); };
  });
  w.cmbScale.ForEach([&program](Control& list) {
    const auto index = static_cast<int16_t>(list.Index());
    list.Click = [&program, index] { cmbScale_Click(program, index); };
  });
}

}  // namespace rovindel
