// The routines beside the pure formulas of core/spur_formulas.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/spur_formulas.h"

namespace rovindel {

class Program;

// Pitch kinds of the spur page before the company standards: standard k is
// list entry k + 2.
inline constexpr int16_t kFirstCompanyPitchOption = 3;

// Company standard `standard` (1 to 3) on the spur set: its coefficients for
// both members, field 4 as the normal pressure angle, the coefficients as
// the basis of the gears and the standard addendum and dedendum at the set's
// normal pitch. A field that is not a number leaves the set as it was and is
// given back.
std::optional<int> PutCompanyStandardInForce(Program& program, int standard);

// A company standard's values on the spur set as above: its title, its
// addendum, clearance and fillet radius coefficients and its normal pressure
// angle, in degrees.
struct CompanyStandardValues {
  std::string title;
  double addendum = 0;
  double clearance = 0;
  double fillet = 0;
  double pressureAngle = 0;
};
void PutCompanyStandardValues(Program& program, const CompanyStandardValues& standard);

void CalcPitchDiameters(Program& program);

void ShowPitch(Program& program);
// The normal pitches and the pitch list's text as the design holds them.
void ShowNormalPitches(Program& program);

void PitchFromDiameter(Program& program);
// What PitchFromDiameter works out, as the design holds it.
void ShowPitchFromDiameter(Program& program);

void CalcToothThickness(Program& program);
// The thicknesses CalcToothThickness works out, shown nowhere; false where
// the pitch keeps the thicknesses entered.
bool WorkOutToothThickness(Program& program);

void CalcMajorMinorDiameters(Program& program);

// The centre distance the information dialog has fixed, which the set keeps.
bool CenterDistanceHeld(const Program& program);

void CalcSpurGearSet(Program& program);
// What CalcSpurGearSet works out, as the design holds it.
void ShowSpurGearSet(Program& program);

// The active member's base circle, as the design holds it, in its box.
void ShowBaseCircle(Program& program);

// Recomputes only for tab 0: callers pass the current page.
void CalcCenterDistance(Program& program, int16_t tab);
void ShowCenterDistance(Program& program);

// Shows the tooth counts and their ratio on the page of the set the design
// builds, spur or bevel.
void ShowRatio(Program& program);

}  // namespace rovindel
