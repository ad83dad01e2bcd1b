#include "ui/main/part_pictures.h"

#include <string>

#include "program/program.h"
#include "support/int16.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_rows.h"

namespace rovindel {

namespace {

// How far the pictures reach below the "Number of Teeth" frame.
constexpr double kPictureAreaHeight = 4200;

}  // namespace

bool PicturesTicked(const Program& program) { return program.main.chkShowPicture.Value() == forms::kChecked; }

// Any other Internal value than 0 or 1 leaves the drawings as they are.
void ShowSpurDrawing(Program& program) {
  MainWindowControls& w = program.main;
  const int16_t internal = program.design.spur.Internal;
  if (internal != 0 && internal != 1) return;
  const bool internalGear = internal == 1 && program.design.active.blnGearActive;
  w.imgGear(1).Visible = !internalGear;
  w.imgGear(2).Visible = internalGear;
}

void ShowPicture(Program& program) {
  const MainPageRow* row = FindMainPageRow(program.main.SSTab1.Tab());
  if (row == nullptr) return;
  if (row->showPicture != nullptr) row->showPicture(program);
  else if (row->picture != 0) program.main.imgGear(row->picture).Visible = PicturesTicked(program);
}

void UpdateGearPicture(Program& program) {
  MainWindowControls& w = program.main;
  if (!PicturesTicked(program)) {
    w.imgGear(1).Visible = false;
    w.imgGear(2).Visible = false;
    return;
  }
  w.dwgGearPressueAngle.SetText(w.txtGearPressureAngle.Text());
  w.dwgGearCircularPitch.SetText(w.txtGearCircularPitch.Text());
  w.dwgGearAddendum.SetText(w.txtAddendum.Text());
  w.dwgGearDedendum.SetText(w.txtDedendum.Text());
  w.dwgGearWholeDepth.SetText(w.txtGearWholeDepth.Text());
  w.dwgGearPitchDiameter.SetText(w.txtPitchDiameter(0).Text());
  w.dwgGearBaseCircle.SetText(w.txtBaseCircle.Text());
  w.dwgGearDedendumCircle.SetText(w.txtSpurMinorDiameter.Text());
  w.dwgGearAddendumCircle.SetText(w.txtSpurMajorDiameter.Text());
  w.frmAnimation.Visible = true;

  const bool mesh = w.chkShowMesh.Value() == forms::kChecked;
  if (mesh) {
    w.imgGear(1).Visible = false;
    w.imgGear(2).Visible = false;
  }
  w.picTooth.Visible = mesh;
  for (int i : {1, 2, 3, 0}) w.cmdPIC(i).Enabled = mesh;
  w.Label1(20).Visible = mesh;
  w.Label1(46).Visible = mesh;
  w.cmbScale(0).Enabled = mesh;
  w.cmbScale(1).Enabled = mesh;
  const int page = w.SSTab1.Tab();
  w.chkLineOfAction(page).Enabled = mesh;
  w.chkReadout(page).Enabled = mesh;
  if (mesh) return;

  ShowSpurDrawing(program);
  if (program.design.spur.Internal == 1 && program.design.active.blnGearActive) {
    // The internal gear's teeth point inwards: its addendum is measured where
    // an external gear's dedendum is.
    w.dwgGearDedendum.SetText(w.txtAddendum.Text());
    w.dwgGearAddendum.SetText(w.txtDedendum.Text());
  }
}

void ChangeSplinePicture(Program& program) {
  forms::Control& picture = program.main.imgGear(8);
  if (!PicturesTicked(program)) {
    picture.Visible = false;
    return;
  }
  // The drawings of the spline image list: 1 fillet root, side fit; 2 flat
  // root, side fit; 3 flat root, major diameter fit; 4 fillet root of the
  // larger pressure angles.
  int drawing = 0;
  switch (program.design.spline.SplinePressureAngleStyle) {
    case 0: {
      const int fit = program.design.spline.intSplineFit;
      if (fit >= 0 && fit <= 2) drawing = fit + 1;
      break;
    }
    case 1:
    case 2: drawing = 4; break;
    case 3: drawing = 2; break;
    default: break;
  }
  if (drawing != 0) picture.Picture = "imgListSpline(" + std::to_string(drawing) + ")";
  picture.Visible = true;
}

void DropDownForm(Program& program) {
  MainWindowControls& w = program.main;
  if (PicturesTicked(program)) {
    for (int k = 0; k <= 7; ++k) w.fraShow(k).Visible = true;
  } else {
    for (int k = 1; k <= 9; ++k) {
      w.imgGear(k).Visible = false;
      // There is no frame 8.
      IgnoreErrors([&] { w.fraShow(k - 1).Visible = false; });
    }
    w.picTooth.Visible = false;
  }
  forms::Control& numberOfTeeth = w.fraTab1(1);
  const int16_t reference =
      ToInt16(numberOfTeeth.Top + numberOfTeeth.Height + kPictureAreaHeight * w.chkShowPicture.Value());
  w.SSTab1.Height = reference + 100.0;
  w.fraBack.Height = reference + 700.0;
  w.Height = reference + 900.0;
}

void chkShowPicture_Click(Program& program) {
  Update_Form(program);
  SetBevelBaseStyle(program);
  DropDownForm(program);
}

}  // namespace rovindel
