// The routines beside the pure formulas of core/spur_formulas.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <string>

#include "core/spur_formulas.h"

namespace rovindel {

class Program;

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

// The information dialog marks the centre distance it has fixed.
bool CenterDistanceHeld(const Program& program);

void CalcSpurGearSet(Program& program);
// What CalcSpurGearSet works out, as the design holds it.
void ShowSpurGearSet(Program& program);

// The active member's base circle, as the design holds it, in its box.
void ShowBaseCircle(Program& program);

// Recomputes only for tab 0: callers pass the current page.
void CalcCenterDistance(Program& program, int16_t tab);
void ShowCenterDistance(Program& program);

// Centre distance of a pair for the information dialog, the gear's values first.
double CenterDistanceForSheet(const Program& program, double P, double phi, double Da, double Db, double ta,
                              double tb, int16_t Na, int16_t Nb, double ext);

// Shows the tooth counts and their ratio on the page of the set the design
// builds, spur or bevel.
void ShowRatio(Program& program);

}  // namespace rovindel
