#include "core/generated_fillet.h"
#include "core/helix_angle.h"
#include "core/spur_formulas.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "program/program.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

namespace {

// The blank of an internal gear when none was given, in the current unit.
constexpr double kDefaultInternalOD = 6.0;
// The preview keeps the mesh where it stands.
constexpr int16_t kRedrawInPlace = 2;

}  // namespace

void RefreshSpurPage(Program& program) {
  SpurDesign& s = program.design.spur;
  // The values a data sheet fills in stay as the sheet gave them.
  if (s.blnReadingDataSheet) return;
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  const int m = ActiveSpurMember(program.design);
  const bool internal = w.chkInternal.Value() == forms::kChecked;

  s.SpurFormDiameter[1] =
      FormDiameterFromRack(program.design, s.NumberOfTeeth[1], s.PressureAngle, s.DiametralPitch, s.FilletRadius[1]);
  s.SpurFormDiameter[2] = internal ? 0.0
                                   : FormDiameterFromRack(program.design, s.NumberOfTeeth[2], s.PressureAngle,
                                                          s.DiametralPitch, s.FilletRadius[2]);
  w.txtAddendum.SetText(LengthText(s.Addendum[m], "##0.0000", units));
  w.txtDedendum.SetText(LengthText(s.Dedendum[m], "##0.0000", units));
  w.txtGearFillet.SetText(LengthText(s.FilletRadius[m], "##0.0000", units));
  s.WholeDepth[2] = s.Dedendum[2] + s.Addendum[2];
  s.WholeDepth[1] = s.Dedendum[1] + s.Addendum[1];

  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[m], "##0.0000", units));
  w.txtGearToothThickness.SetText(LengthText(s.NormalToothThickness[m], "##0.00000", units));
  w.txtBacklash.SetText(LengthText(s.Backlash[m], "##0.0000", units));
  w.txtGearFaceWidth.SetText(LengthText(s.FaceWidth[m], "##0.0000", units));
  w.txtSpurMajorDiameter.SetText(LengthText(s.MajorDiameter[m], units));
  w.txtSpurMinorDiameter.SetText(LengthText(s.MinorDiameter[m], units));

  if (s.DiametralPitch == 0) PitchFromDiameter(program);
  w.txtGearModification.SetText(LengthText(s.AddendumModification[m], "#0.0000", units));
  w.txtAddModCoef.SetText(FormatNumber(s.AddendumModificationCoef[m], "#0.0000"));
  w.Label1(3).SetCaption(internal && program.design.active.blnGearActive ? "Internal diameter:" : "Minor diameter:");

  // The drawing takes the pressure angle box before it is rewritten below.
  ShowPitch(program);
  SetHelixAngle(s);
  UpdateGearPicture(program);
  ShowRatio(program);

  s.NormalCircularThickness = s.CosHelixAngle * s.ToothThickness[m];
  w.txtHelicalAngle.SetText(FormatNumber(s.HelixAngle, "##0.0000"));
  if (s.InternalOD == 0) s.InternalOD = kDefaultInternalOD;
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
