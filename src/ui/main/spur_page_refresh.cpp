#include "core/spur_formulas.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "program/program.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

namespace {

// The preview keeps the mesh where it stands.
constexpr int16_t kRedrawInPlace = 2;

}  // namespace

void RefreshSpurPage(Program& program) {
  SpurDesign& s = program.design.spur;
  // The values a data sheet fills in stay as the sheet gave them.
  if (s.blnReadingDataSheet) return;
  const bool pitchFromDiameter = s.DiametralPitch == 0;
  WorkOutSpurSet(program.design, CenterDistanceHeld(program));

  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  const int m = ActiveSpurMember(program.design);
  w.txtAddendum.SetText(LengthText(s.Addendum[m], "##0.0000", units));
  w.txtDedendum.SetText(LengthText(s.Dedendum[m], "##0.0000", units));
  w.txtGearFillet.SetText(LengthText(s.FilletRadius[m], "##0.0000", units));
  ShowSpurGearSet(program);
  w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[m], "##0.0000", units));
  w.txtGearToothThickness.SetText(LengthText(s.NormalToothThickness[m], "##0.00000", units));
  w.txtBacklash.SetText(LengthText(s.Backlash[m], "##0.0000", units));
  w.txtGearFaceWidth.SetText(LengthText(s.FaceWidth[m], "##0.0000", units));
  w.txtSpurMajorDiameter.SetText(LengthText(s.MajorDiameter[m], units));
  w.txtSpurMinorDiameter.SetText(LengthText(s.MinorDiameter[m], units));

  if (pitchFromDiameter) ShowPitchFromDiameter(program);
  w.txtGearModification.SetText(LengthText(s.AddendumModification[m], "#0.0000", units));
  w.txtAddModCoef.SetText(FormatNumber(s.AddendumModificationCoef[m], "#0.0000"));
  const bool internalGear = s.Internal == 1 && program.design.active.blnGearActive;
  w.Label1(3).SetCaption(internalGear ? "Internal diameter:" : "Minor diameter:");

  // The drawing takes the pressure angle box before it is rewritten below.
  ShowNormalPitches(program);
  UpdateGearPicture(program);
  ShowRatio(program);

  w.txtHelicalAngle.SetText(FormatNumber(s.HelixAngle, "##0.0000"));
  w.txtOutsideDiameter2.SetText(LengthText(s.InternalOD, units));
  switch (w.cmbDiametralPitch.ListIndex()) {
    case -1: break;
    case 1: w.txtNormalDiametralPitch.SetText(FormatNumber(s.NormalModularPitch, "##0.0000")); break;
    default: w.txtNormalDiametralPitch.SetText(FormatNumber(s.NormalDiametralPitch, "##0.0000")); break;
  }
  w.txtGearPressureAngle.SetText(AngleText(s.NormalPressureAngle, "#0.000"));
  DrawSpurMesh(program, kRedrawInPlace);
}

}  // namespace rovindel
