#include "ui/main/tab_order.h"

#include <vector>

#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

using forms::Control;

std::vector<Control*> PageTabStops(MainWindowControls& w, int16_t page) {
  auto chosen = [](forms::ControlArray& group) {
    std::vector<Control*> out;
    group.ForEach([&](Control& option) {
      if (option.Value() != 0) out.push_back(&option);
    });
    return out;
  };
  auto join = [](std::vector<Control*> a, const std::vector<Control*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  switch (page) {
    case kSpurPage:
      return {&w.cmbDiametralPitch,       &w.cmbGearDP,   &w.cmbToothProportions,
              &w.txtPinionNumberofTeeth,  &w.txtGearNumberofTeeth, &w.cmbGearType,
              &w.chkInternal,             &w.chkCreateCircularPattern(0), &w.txtTeethToDraw(0)};
    case kBevelPage:
      return {&w.cmbBevelDiametralModule, &w.cmbBevelDiametralPitch, &w.txtBevelDiametralPitch,
              &w.txtBevelPinionNumberofTeeth, &w.txtBevelNumberofTeeth, &w.txtMountingDistance,
              &w.txtWeb, &w.chkCreateCircularPattern(1), &w.txtTeethToDraw(1),
              &w.txtPitchAngle, &w.txtBevelPressureAngle, &w.txtBevelClearance,
              &w.txtBevelFaceWidth};
    case kSprocketPage:
      return {&w.cmbChainNumber, &w.chkPointedTooth, &w.chkCreateCircularPattern(2), &w.txtTeethToDraw(2),
              &w.chkMultiStrand, &w.txtMultiStrand,  &w.cmbSeries, &w.txtSprocketNumberofTeeth};
    case kTimingBeltPage:
      return {&w.cmbGearBeltWidth, &w.txtGearBeltNumberOfTeeth, &w.chkCreateGearBeltCircularPattern,
              &w.cmbFlange, &w.txtGearBelt(1), &w.txtGearBelt(2), &w.txtGearBelt(4), &w.txtGearBelt(5)};
    case kVBeltPage:
      return {&w.cmbVBeltPulleys, &w.chkDeepGroove, &w.chkMultiGroove, &w.txtMultiGroove, &w.txtPulleyPitch};
    case kWormPage:
      return join(join({&w.cmbDiametralModule, &w.cmbWormDiametralPitch, &w.cmbWormToothProportions},
                       chosen(w.optWormCreate)),
                  {&w.txtWormThreads, &w.cmbHand, &w.chkCreateCircularPattern(5), &w.txtTeethToDraw(5),
                   &w.txtWorm(0), &w.txtWorm(4), &w.txtWorm(9), &w.txtWorm(10), &w.txtWorm(12)});
    case kSplinePage:
      return join(join({&w.cmbSplineDP, &w.txtSplineOD, &w.txtSplineIntLength, &w.txtSplineExtLength,
                        &w.txtSpaceWidthInternal, &w.txtToothThicknessExternal},
                       chosen(w.optSplineInternal)),
                  {&w.txtSplineNumberofTeeth});
    case kMountingPage:
      return {&w.cmbKeySeat, &w.chkSetScrew, &w.cmbTaperBushing, &w.txtHubDiameter, &w.txtHubProjection,
              &w.txtFillet,  &w.txtBore(2),  &w.txtBore(1),      &w.chkHub(1),      &w.chkHub(2),
              &w.cmbSettings};
    default:
      return {};
  }
}

}  // namespace

void SetTabStops(Program& program, int16_t WhichTab, bool OnOff) {
  MainWindowControls& w = program.main;
  if (!OnOff) {
    for (Control* control : w.Controls())
      if (control->Kind() != forms::ControlKind::MenuItem && control->HasTabStop()) control->TabStop = false;
    return;
  }
  for (Control* control : PageTabStops(w, WhichTab)) control->TabStop = true;
}

}  // namespace rovindel
