// The inputs of the timing-belt pulley page: belt pitch and width, flange,
// tooth count, the pulley's typed dimensions, and the pitch diameter.
#pragma once

#include <cstdint>
#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Shows the tooth count and computes and shows the pitch diameter of the
// pulley's belt with the flange diameters that follow from it.
void Update_GearBelt_Pitch_Diameter(Program& program);
// The belt's profile and tooth data, and the pitch and flange outside
// diameters they give.
void ShowGearBeltType(Program& program);
// The belt width's widths and flange thickness, and the pitch diameter.
void ShowGearBeltPulleyWidth(Program& program);
// Shows the pulley of the design on its page, and the page.
void ShowTimingBeltPage(Program& program);

void cmbGearBeltLetter_Click(Program& program);
// Takes the belt the list shows, and resets the flange list and the belt's
// widths and warning for it.
void cmbGearBeltLetter_lostfocus(Program& program);
void cmbGearBeltWidth_Click(Program& program);
// Flange index as in cmbFlange: 0 none, 1 drawn, 2 cast, 3 single cast.
void SetGearBeltFlange(Program& program, int16_t flange);
void txtGearBeltNumberOfTeeth_LostFocus(Program& program);
// Index 1 flange thickness, 2 flange outside diameter, 3 flange inside
// diameter, 4 tooth width, 5 pulley width.
void txtGearBelt_LostFocus(Program& program, int16_t Index);

void AttachTimingBeltPageHandlers(Program& program);

std::vector<forms::Control*> TimingBeltTabStops(Program& program);

}  // namespace rovindel
