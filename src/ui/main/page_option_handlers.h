// The handlers of the option controls of the sprocket, timing-belt, V-belt,
// mounting and spline pages: chain series and number, strands and double
// pitch, grooves and deep grooves, flange, set screw and spline class of fit.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Colours of the spline information buttons: green where the designer may
// change the value (no class of fit), grey where it follows the class.
inline constexpr int32_t kInfoButtonEditable = 12648384;  // RGB(192, 255, 192)
inline constexpr int32_t kInfoButtonFixed = 12632256;     // RGB(192, 192, 192)

void cmbSeries_Click(Program& program);
void cmbSeries_Change(Program& program);
void cmbSeries_LostFocus(Program& program);
void cmbFlange_Click(Program& program);
void cmbChainNumber_Click(Program& program);
void cmbChainNumber_LostFocus(Program& program);
void chkDoublePitchSingleDuty_Click(Program& program);
void chkMultiStrand_Click(Program& program);
void chkMultiGroove_Click(Program& program);
void chkDeepGroove_Click(Program& program);
void chkSetScrew_MouseUp(Program& program, int16_t Button, int16_t Shift, float X, float Y);
void cmbClassFit_Click(Program& program);
void SetClassFitColor(Program& program, bool flag);

}  // namespace rovindel
