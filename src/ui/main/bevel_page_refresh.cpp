#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_section.h"
#include "core/checked_arithmetic.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "support/number_format.h"
#include "ui/main/bevel_limits.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

// Ten inches over the diametral pitch caps the face width with the third of
// the cone distance.
constexpr double kFaceWidthPitchLimit = 10.0;

double Tan(double degrees) { return std::tan(degrees * kRadiansPerDegree); }

int32_t QuestionableOr(bool questionable, int32_t good) { return questionable ? forms::kColorYellow : good; }

}  // namespace

double BevelFaceWidthLimit(double coneDistance, double unitsPerInch, double diametralPitch) {
  return std::min(coneDistance / 3, Divide(kFaceWidthPitchLimit * unitsPerInch, diametralPitch));
}

double BevelMaxHubDistance(double D, double pitchAngle, double bore, double hubDiameter) {
  const double b = std::max(bore, hubDiameter);
  return 0.5 * D * Tan(90 - pitchAngle) + (D - b) / 2 * Tan(pitchAngle);
}

float BevelApexDistanceOf(double D, double pitchAngle) { return static_cast<float>(Divide(D / 2, Tan(pitchAngle))); }

bool BevelWebQuestionable(float mountingDistance, float apexDistance, double gearPitchAngle, double gearFaceWidth,
                          double addendum, double web) {
  const double c = std::cos(gearPitchAngle * kRadiansPerDegree);
  const double x = (static_cast<double>(mountingDistance) - static_cast<double>(apexDistance)) +
                   c * gearFaceWidth + std::sin(gearPitchAngle * kRadiansPerDegree) * addendum;
  const double y = 1.5 * web - web / 2 * c;
  return y >= x;
}

void RefreshBevelPage(Program& program) {
  BevelDesign& b = program.design.bevel;
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  // The bevel set has its own pressure angle: the spur set's stays as the
  // spur page left it.
  SetBevelCirclePitch(program);
  CalcBevelPitchDiameters(program);
  const int m = program.design.active.blnBevelGearActive ? 2 : 1;
  b.BevelMemberIndex = static_cast<int16_t>(m);

  w.txtBevelPitchDiameter.SetText(LengthText(b.BevelPitchDiameter[m], "##0.0000", units));
  w.txtBevelAddendum.SetText(LengthText(b.BevelAddendum[m], units));
  w.txtBevelDedendum.SetText(LengthText(b.BevelDedendum[m], units));
  w.txtBevelAddModCoef.SetText(FormatNumber(b.BevelAddendumModificationCoef[m], "#0.000"));
  w.txtBevelGearModification.SetText(LengthText(b.BevelAddendumModification[m], "#0.0000", units));
  w.txtBevelWholeDepth.SetText(LengthText(b.BevelWholeDepth[m], units));
  w.txtBevelFillet.SetText(LengthText(b.BevelFillet[m], "##0.0000", units));
  w.txtBevelClearance.SetText(LengthText(b.BevelBacklash[m], units));
  w.txtBevelToothThickness.SetText(LengthText(b.BevelToothThickness[m], "##0.0000", units));
  w.txtBevelFaceWidth.SetText(LengthText(b.BevelFaceWidth[m], "##0.0000", units));

  const double L = BevelFaceWidthLimit(b.ConeDistance, units.UnitsPerInch, b.BevelDiametralPitch);
  w.txtBevelFaceWidth.BackColor = QuestionableOr(b.BevelFaceWidth[m] >= L, forms::kColorReadOnly);
  w.txtApexData.SetText(LengthText(b.PitchApexToCrown[m], "##0.0000", units));
  w.dwgBevelPitchDiameter(1).SetText(LengthText(b.BevelPitchDiameter[1], units));
  w.dwgBevelPitchDiameter(2).SetText(LengthText(b.BevelPitchDiameter[2], units));
  w.txtBevelPitchDiameter.Refresh();
  w.txtBevelNumberofTeeth.Refresh();

  const CurrentMounting& hubs = program.design.mounting;
  const MountingSlots& stored = program.design.mountingSlots;
  const double bores[3] = {0, stored.BevelPinion.bore, stored.BevelGear.bore};
  const double hubDiameters[3] = {0, hubs.BevelPinionHubDiameter[1], hubs.BevelGearHubDiameter[1]};
  for (int k = 1; k <= 2; ++k) {
    b.MinHubDist[k] = b.PitchApexToCrown[k];
    b.MaxHubDist[k] = BevelMaxHubDistance(b.BevelPitchDiameter[k], b.BevelPitchAngle[k], bores[k], hubDiameters[k]);
  }
  CalcBevelOutsideDiameters(program);
  w.txtBevelPressureAngle.SetText(AngleText(b.BevelPressureAngle, "#0.000"));

  // The web is checked on the gear, whichever member the page shows.
  BevelBlank& blank = program.design.bevelBlank;
  blank.BevelMountingDistance = static_cast<float>(b.MountingDistance[2]);
  blank.BevelApexDistance = BevelApexDistanceOf(b.BevelPitchDiameter[2], b.BevelPitchAngle[2]);
  w.txtWeb.BackColor =
      QuestionableOr(BevelWebQuestionable(blank.BevelMountingDistance, blank.BevelApexDistance, b.BevelPitchAngle[2],
                                          b.BevelFaceWidth[2], b.BevelAddendum[m], b.Web),
                     forms::kColorReadOnly);

  blank.BevelMountingDistance = static_cast<float>(b.MountingDistance[m]);
  blank.BevelApexDistance = BevelApexDistanceOf(b.BevelPitchDiameter[m], b.BevelPitchAngle[m]);
  w.txtMountingDistance.SetText(LengthText(b.MountingDistance[m], units));
  w.txtMountingDistance.BackColor = QuestionableOr(
      b.MountingDistance[m] <= b.MinHubDist[m] || b.MountingDistance[m] >= b.MaxHubDist[m], forms::kColorReadOnly);
  for (int k = 1; k <= 2; ++k) {
    const bool inside = b.MinHubDist[k] < b.MountingDistance[k] && b.MountingDistance[k] < b.MaxHubDist[k];
    w.dwgMountingDistance(k).BackColor = QuestionableOr(!inside, forms::kColorWindowBackground);
  }
  w.dwgMountingDistance(2).SetText(LengthText(b.MountingDistance[2], units));
  w.dwgMountingDistance(1).SetText(LengthText(b.MountingDistance[1], units));
  w.dwgBevelFaceWidth.SetText(w.txtBevelFaceWidth.Text());

  w.dwgBevelGearBore.SetText(LengthText(stored.BevelGear.bore, units));
  w.dwgBevelPinionBore.SetText(LengthText(stored.BevelPinion.bore, units));
  w.dwgBevelGearHubDiameter(1).SetText(LengthText(hubs.BevelGearHubDiameter[1], units));
  w.dwgBevelGearHubProjection(1).SetText(LengthText(hubs.BevelGearHubProjection[1], units));
  w.dwgBevelPinionHubDiameter(1).SetText(LengthText(hubs.BevelPinionHubDiameter[1], units));
  w.dwgBevelPinionHubProjection(1).SetText(LengthText(hubs.BevelPinionHubProjection[1], units));

  b.BevelModularPitch = Divide(kMillimetresPerInch, b.BevelDiametralPitch);
  w.txtBevelDiametralPitch.SetText(
      FormatNumber(b.BevelPitchOption == 1 ? b.BevelModularPitch : b.BevelDiametralPitch, "##0.0000"));
  ShowRatio(program);
  w.txtWeb.SetText(LengthText(b.Web, units));
  w.dwgWeb.SetText(w.txtWeb.Text());
  // The shaft angle as the information window writes it: the property set
  // takes the box's text, which must be the design's.
  w.txtPitchAngle.SetText(FormatNumber(b.BevelPitchAngle[0], units.strNumberFormat) + "deg");
  w.txtBevelFaceAngle.SetText(FormatNumber(b.BevelFaceAngle[m], units.strNumberFormat));
  w.txtBevelRootAngle.SetText(FormatNumber(b.BevelRootAngle[m], units.strNumberFormat));
  w.cmbSpiralDirection.SetText(SpiralHandText(b.BevelSpiralHand[m] == -1));
  b.BevelBodyWidth = BevelBodyWidth(b, m);
  UpdateBevelPicture(program, 0);
}

}  // namespace rovindel
