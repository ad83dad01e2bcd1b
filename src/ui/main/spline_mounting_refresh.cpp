#include <utility>

#include "core/checked_arithmetic.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/page_text.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mounting_key.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

double KeywayAcrossBore(double keyWidth, double keyHeight, double bore) {
  return (keyHeight + bore) / 2 + SquareRoot((bore / 2) * (bore / 2) - (keyWidth / 2) * (keyWidth / 2));
}

void RefreshSplinePage(Program& program) {
  MainWindowControls& w = program.main;
  const PendingSpline& s = MainState(program).spline;
  const UnitSystem& units = program.design.units;
  const std::pair<int, std::string> rows[] = {
      {14, LengthText(s.SplineToothClearance, units)},
      {0, FormatNumber(s.SplineDiametralPitch, "##0.000")},
      {3, LengthText(s.SplinePitchDiameter, units)},
      {1, FormatNumber(s.SplineModule, "##0.0000")},
      {2, FormatNumber(s.SplineStubPitch, "##0.000")},
      {6, LengthText(s.SplineSpaceWidthEffMin, "##0.0000", units)},
      {7, LengthText(s.SplineMajorDiaIntMin, units)},
      {9, LengthText(s.SplineMinorDiaIntMin, units)},
      {10, LengthText(s.SplineMinorDiaExtMin, units)},
      {8, LengthText(s.SplineMajorDiaExtMax, "##0.0000", units)},
      {11, LengthText(s.SplineFormDiameterInt, units)},
      {12, LengthText(s.SplineFormDiameterExt, units)},
      {5, LengthText(s.SplineCircularPitch, units)},
      {4, LengthText(s.SplineBaseDiameter, units)},
      {13, LengthText(s.SplineFormClearance, units)},
  };
  for (const auto& [index, text] : rows) w.txtSpline(index).SetText(text);
  for (int k : {3, 5, 7, 8, 9, 10}) w.dwgSpline(k).SetText(w.txtSpline(k).Text());
  w.dwgSpline(15).SetText(w.txtSpaceWidthInternal.Text());
  w.dwgSpline(16).SetText(w.txtToothThicknessExternal.Text());
}

void RefreshMountingPage(Program& program) {
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  const CurrentMounting& mounting = program.design.mounting;
  if (mounting.MountingStyle >= 1 && mounting.MountingStyle <= 3) {
    Get_Bore_Key_Info(program);
    const double keyWidth = mounting.KeyWidth * units.UnitsPerInch;
    const double keyHeight = mounting.KeyHeight * units.UnitsPerInch;
    // The width and depth are shown before the distance across the bore,
    // which fails for a key wider than the bore.
    w.dwgMounting(0).SetText(LengthText(keyWidth, units));
    w.dwgMounting(2).SetText(LengthText(keyHeight / 2, units));
    w.dwgMounting(1).SetText(LengthText(KeywayAcrossBore(keyWidth, keyHeight, mounting.BoreDiameter), units));
  } else {
    for (int k : {0, 2, 1}) w.dwgMounting(k).SetText("n/a");
  }
  w.dwgMounting(3).SetText(w.txtBore(program.design.active.blnGearActive ? 2 : 1).Text());
}

}  // namespace rovindel
