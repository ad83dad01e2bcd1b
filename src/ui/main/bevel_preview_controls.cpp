#include "ui/main/bevel_preview_controls.h"

#include "support/number_format.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview_controls.h"

namespace rovindel {

namespace {

using forms::Control;

constexpr int kOutlineView = 0;
constexpr int kGearMeshView = 1;
constexpr int kGenericView = 2;
constexpr int kShowReadout = 8;
constexpr int16_t kToStart = 0;
constexpr int16_t kInPlace = 2;
// The tooth-mesh preview lowers its centre by this much (picture units).
constexpr float kPitchPointRise = 250;

void EnableVisibles(MainWindowControls& w, bool enabled) {
  w.chkVisibles.ForEach([enabled](Control& box) { box.Enabled = enabled; });
}

void ShowMeshLabels(MainWindowControls& w) {
  w.Label1(19).Visible = true;
  w.Label1(0).Visible = true;
}

// Unticked: the member's ticked angle boxes gray; ticked again: the grayed
// ones tick, and those the designer had cleared stay clear.
void FollowMember(MainWindowControls& w, int member) {
  const bool shown = w.chkVisibles(member).Value() != forms::kUnchecked;
  for (int k = member + 1; k <= member + 3; ++k) {
    Control& box = w.chkVisibles(k);
    if (!shown && box.Value() == forms::kChecked) box.SetValue(forms::kGrayed);
    else if (shown && box.Value() == forms::kGrayed) box.SetValue(forms::kChecked);
  }
}

void ShowReadout(Program& program, float X, float Y, float top, float yOffset) {
  MainWindowControls& w = program.main;
  Control& readout = w.txtBevelReadout;
  const float width = static_cast<float>(w.picBevel.Width.Get());
  const float height = static_cast<float>(w.picBevel.Height.Get());
  const float k = MainState(program).PreviewScale;
  readout.Top = top;
  readout.Left = X + 200;
  const float x = (X - width / 2) * k;
  const float y = (height / 2 - Y + yOffset) * k;
  const char* mask = program.design.units.strUnit == "mm" ? "##0.00" : "##0.000";
  readout.SetText("x=" + FormatNumber(x, mask) + "   y=" + FormatNumber(y, mask));
  readout.Visible = true;
}

}  // namespace

void cmbBevelVisibles_Click(Program& program) {
  MainWindowControls& w = program.main;
  switch (w.cmbBevelVisibles.ListIndex()) {
    case kOutlineView:
      ShowMeshLabels(w);
      w.picBevel.Visible = true;
      EnableVisibles(w, true);
      w.frmAniControls(1).Visible = false;
      w.frmBevelVisibles.Visible = true;
      w.txtBevelReadout.Visible = w.chkVisibles(kShowReadout).Value() != forms::kUnchecked;
      break;
    case kGearMeshView:
      w.picBevel.Visible = true;
      EnableVisibles(w, false);
      ShowMeshLabels(w);
      DrawBevelMesh(program, kInPlace);
      w.frmAniControls(1).Visible = true;
      w.frmBevelVisibles.Visible = false;
      w.txtBevelReadout.Visible = w.chkReadout(1).Value() != forms::kUnchecked;
      break;
    case kGenericView:
      ShowMeshLabels(w);
      w.picBevel.Visible = false;
      EnableVisibles(w, false);
      w.frmAniControls(1).Visible = true;
      w.frmBevelVisibles.Visible = false;
      break;
    default: break;
  }
  UpdateBevelPicture(program, 0);
}

void chkVisibles_Click(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  w.chkReadout(1).SetValue(w.chkVisibles(kShowReadout).Value());
  if (Index == 0 || Index == 4) FollowMember(w, Index);
  UpdateBevelPicture(program, 0);
}

void picBevel_Click(Program& program) {
  if (program.main.cmbBevelVisibles.ListIndex() == kGearMeshView) DrawBevelMesh(program, kToStart);
}

void picBevel_MouseMove(Program& program, int16_t, int16_t, float X, float Y) {
  MainWindowControls& w = program.main;
  if (w.chkVisibles(kShowReadout).Value() != forms::kChecked) return;
  const float width = static_cast<float>(w.picBevel.Width.Get());
  const float height = static_cast<float>(w.picBevel.Height.Get());
  Control& readout = w.txtBevelReadout;
  switch (w.cmbBevelVisibles.ListIndex()) {
    case kOutlineView:
      if (!(X > 0 && X < width - 400 && Y > 150 && Y < height - 50)) {
        readout.Visible = false;
        return;
      }
      ShowReadout(program, X, Y, Y - 250, 0);
      return;
    case kGearMeshView:
      if (!(X > 250 && X < width - 700 && Y > 250 && Y < height - 400) ||
          w.chkReadout(w.SSTab1.Tab()).Value() != forms::kChecked) {
        readout.Visible = false;
        return;
      }
      ShowReadout(program, X, Y, Y, kPitchPointRise);
      return;
    case kGenericView: readout.Visible = false; return;
    default: return;
  }
}

void AttachBevelPreviewControls(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbBevelVisibles.Click = [&program] { cmbBevelVisibles_Click(program); };
  w.chkVisibles.ForEach([&program](Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    box.Click = [&program, index] { chkVisibles_Click(program, index); };
  });
  w.picBevel.Click = [&program] { picBevel_Click(program); };
  w.picBevel.MouseMove = [&program](int b, int shift, double x, double y) {
    picBevel_MouseMove(program, static_cast<int16_t>(b), static_cast<int16_t>(shift), static_cast<float>(x),
                       static_cast<float>(y));
  };
}

}  // namespace rovindel
