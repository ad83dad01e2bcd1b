#include "ui/main/neighbour_services.h"

#include <string>
#include <string_view>

#include "support/scope_guard.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/pulley_types.h"

namespace rovindel {

namespace {

// A play of the preview draws at most this many steps.
constexpr int kPlaySteps = 5001;

// Plays the preview until `stop` is set after a step, or for the most steps;
// between steps the window takes its pending events, closing included.
void Play(Program& program, forms::Control& button, forms::PictureBox& picture, bool& stop,
          void (*draw)(Program&, int16_t)) {
  button.Enabled = false;
  // A play ended by an error must leave its button usable.
  const ScopeGuard enable([&button] { button.Enabled = true; });
  for (int step = 0; step < kPlaySteps; ++step) {
    draw(program, -1);
    picture.Refresh();
    program.windows.DoEvents();
    if (stop) break;
  }
}

}  // namespace

void SetBevelBaseStyle(Program& program) {
  if (program.main.SSTab1.Tab() != 1) return;
  BevelDesign& bevel = program.design.bevel;
  bevel.BevelBaseStyle = program.design.active.blnBevelGearActive && bevel.BevelPitchAngle[2] > 45 ? 1 : 0;
}

void LoadPulleyLists(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbVBeltPulleys.Clear();
  w.cmbVBeltPulleys.SetText("A Pulley");
  for (std::string_view type : kPulleyTypes) w.cmbVBeltPulleys.AddItem(std::string(type));
  w.cmbGearBeltLetter.Clear();
  w.cmbGearBeltLetter.SetText("0.200in Pitch 'XL'");
  for (const char* belt :
       {"0.080in Pitch 'MXL'", "0.0816in Pitch 'XXL'", "0.200in Pitch 'XL'", "0.375in Pitch 'L'",
        "0.500in Pitch 'H'", "0.875in Pitch 'XH'", "HTS 5mm", "HTS 8mm", "HTS 14mm", "HTS 20mm", "HTD 3mm",
        "HTD 5mm", "HTD 8mm", "HTD 14mm", "T 2,5 Form SE DIN 7721", "T 5 Form SE DIN 7721",
        "T 10 Form SE DIN 7721", "T 20 Form SE DIN 7721", "T 2,5 Form N DIN 7721", "T 5 Form N DIN 7721",
        "T 10 Form N DIN 7721", "T 20 Form N DIN 7721"})
    w.cmbGearBeltLetter.AddItem(belt);
  w.cmbGearBeltWidth.Clear();
  w.cmbGearBeltWidth.SetText("0.250in Belt Width");
  w.cmbGearBeltWidth.AddItem("0.250in Belt Width");
  w.cmbGearBeltWidth.AddItem("0.375in Belt Width");
}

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
  MainWindowState& state = MainState(program);
  MainWindowControls& w = program.main;
  switch (w.SSTab1.Tab()) {
    case 1:
      // A click here stops a play of the spur page.
      state.SpurStopFlag = true;
      state.BevelStopFlag = false;
      switch (Index) {
        case 7: state.BevelStopFlag = true; return;
        case 6: Play(program, w.cmdPIC(6), w.picBevel, state.BevelStopFlag, DrawBevelMesh); break;
        case 5: DrawBevelMesh(program, -1); break;
        case 4: DrawBevelMesh(program, 1); break;
        default: return;
      }
      state.SpurStopFlag = false;
      return;
    case 0:
      if (Shift == 0) {
        state.BevelStopFlag = true;
        switch (Index) {
          case 3: state.SpurStopFlag = true; return;
          case 2: Play(program, w.cmdPIC(2), w.picTooth, state.SpurStopFlag, DrawSpurMesh); break;
          case 1: DrawSpurMesh(program, -1); break;
          case 0: DrawSpurMesh(program, 1); break;
          default: return;
        }
        state.SpurStopFlag = false;
        return;
      }
      {
        SpurDesign& s = program.design.spur;
        const float step = 0.01f / static_cast<float>(s.NumberOfTeeth[2]);
        if (Index == 0) s.MeshRotation -= step;
        if (Index == 1) s.MeshRotation += step;
        DrawSpurMesh(program, 0);
      }
      return;
    default:
      return;
  }
}

void UpdateBevelPicture(Program&, int16_t) {}

void CheckWebSite(Program&, bool) {}

void CheckGearBeltType(Program&) {}

void SetGearBeltPulleyWidth(Program&) {}

void CalculateSpline(Program& program) { Update_Form(program); }

}  // namespace rovindel
