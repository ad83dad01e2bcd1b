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
#include "standards/bevel_page_texts.h"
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

int32_t QuestionableOr(bool questionable, int32_t good) { return questionable ? forms::kColorYellow : good; }

}  // namespace

double BevelFaceWidthLimit(double coneDistance, double unitsPerInch, double diametralPitch) {
  return std::min(coneDistance / 3, Divide(kFaceWidthPitchLimit * unitsPerInch, diametralPitch));
}

bool BevelWebQuestionable(double mountingDistance, double apexDistance, double gearPitchAngle, double gearFaceWidth,
                          double addendum, double web) {
  const double c = std::cos(gearPitchAngle * kRadiansPerDegree);
  const double x = (mountingDistance - apexDistance) + c * gearFaceWidth +
                   std::sin(gearPitchAngle * kRadiansPerDegree) * addendum;
  const double y = 1.5 * web - web / 2 * c;
  return y >= x;
}

void RefreshBevelPage(Program& program) {
  ComputeBevelPageValues(program.design);
  const BevelDesign& b = program.design.bevel;
  MainWindowControls& w = program.main;
  const UnitSystem& units = program.design.units;
  const int m = b.BevelMemberIndex;
  const BevelPageTexts page = BevelPageTextsOf(program.design);

  w.txtBevelCircularPitch.SetText(page.circularPitch);
  w.txtBevelPitchDiameter.SetText(page.pitchDiameter);
  w.txtBevelAddendum.SetText(page.addendum);
  w.txtBevelDedendum.SetText(page.dedendum);
  w.txtBevelAddModCoef.SetText(page.modificationCoefficient);
  w.txtBevelGearModification.SetText(page.modification);
  w.txtBevelWholeDepth.SetText(page.wholeDepth);
  w.txtBevelFillet.SetText(page.fillet);
  w.txtBevelClearance.SetText(page.backlash);
  w.txtBevelToothThickness.SetText(page.toothThickness);
  w.txtBevelFaceWidth.SetText(page.faceWidth);

  const double L = BevelFaceWidthLimit(b.ConeDistance, units.UnitsPerInch, b.BevelDiametralPitch);
  w.txtBevelFaceWidth.BackColor = QuestionableOr(b.BevelFaceWidth[m] >= L, forms::kColorReadOnly);
  w.txtApexData.SetText(LengthText(b.PitchApexToCrown[m], "##0.0000", units));
  w.dwgBevelPitchDiameter(1).SetText(LengthText(b.BevelPitchDiameter[1], units));
  w.dwgBevelPitchDiameter(2).SetText(LengthText(b.BevelPitchDiameter[2], units));
  w.txtBevelPitchDiameter.Refresh();
  w.txtBevelNumberofTeeth.Refresh();
  w.txtBevelOutsideDiameter.SetText(page.outsideDiameter);
  w.txtBevelPressureAngle.SetText(page.pressureAngle);

  // The web is checked on the gear, whichever member the page shows.
  w.txtWeb.BackColor = QuestionableOr(
      BevelWebQuestionable(b.MountingDistance[2], BevelApexDistanceOf(b.BevelPitchDiameter[2], b.BevelPitchAngle[2]),
                           b.BevelPitchAngle[2], b.BevelFaceWidth[2], b.BevelAddendum[m], b.Web),
      forms::kColorReadOnly);

  w.txtMountingDistance.SetText(page.mountingDistance[static_cast<size_t>(m)]);
  w.txtMountingDistance.BackColor = QuestionableOr(
      b.MountingDistance[m] <= b.MinHubDist[m] || b.MountingDistance[m] >= b.MaxHubDist[m], forms::kColorReadOnly);
  for (int k = 1; k <= 2; ++k) {
    const bool inside = b.MinHubDist[k] < b.MountingDistance[k] && b.MountingDistance[k] < b.MaxHubDist[k];
    w.dwgMountingDistance(k).BackColor = QuestionableOr(!inside, forms::kColorWindowBackground);
  }
  w.dwgMountingDistance(2).SetText(page.mountingDistance[2]);
  w.dwgMountingDistance(1).SetText(page.mountingDistance[1]);
  w.dwgBevelFaceWidth.SetText(page.faceWidth);

  const CurrentMounting& hubs = program.design.mounting;
  const MountingSlots& stored = program.design.mountingSlots;
  w.dwgBevelGearBore.SetText(LengthText(stored.BevelGear.bore, units));
  w.dwgBevelPinionBore.SetText(LengthText(stored.BevelPinion.bore, units));
  w.dwgBevelGearHubDiameter(1).SetText(LengthText(hubs.BevelGearHubDiameter[1], units));
  w.dwgBevelGearHubProjection(1).SetText(LengthText(hubs.BevelGearHubProjection[1], units));
  w.dwgBevelPinionHubDiameter(1).SetText(LengthText(hubs.BevelPinionHubDiameter[1], units));
  w.dwgBevelPinionHubProjection(1).SetText(LengthText(hubs.BevelPinionHubProjection[1], units));

  w.txtBevelDiametralPitch.SetText(
      FormatNumber(b.BevelPitchOption == 1 ? b.BevelModularPitch : b.BevelDiametralPitch, "##0.0000"));
  ShowRatio(program);
  w.txtWeb.SetText(page.web);
  w.dwgWeb.SetText(page.web);
  w.txtPitchAngle.SetText(page.shaftAngle);
  w.txtBevelFaceAngle.SetText(page.faceAngle);
  w.txtBevelRootAngle.SetText(page.rootAngle);
  w.cmbSpiralDirection.SetText(page.spiralHand);
  UpdateBevelPicture(program, 0);
}

}  // namespace rovindel
