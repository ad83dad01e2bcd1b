// The worm set's shared computations and the choice handlers of the worm
// page's three lists, which the start-up and the page refresh run.
#pragma once

#include <cstdint>
#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Centre distance of worm and gear, shown in txtWorm(7).
void UpdateWormCenterDistance(Program& program);
// Outside diameter of the worm gear at its throat, shown in txtWorm(3).
void UpdateWormDiameters(Program& program);
// Lead angle from lead and worm pitch diameter, when both are known.
void UpdateWormLeadAngle(Program& program);
// Lead = threads x axial pitch.
void UpdateWormLead(Program& program);
// Axial pitch from the diametral pitch; a zero pitch is a division error.
void UpdateWormGearLead(Program& program);

// Whether the worm page's lists hold the series of its pitch kind; lists
// filled afresh show their first choices, which the page then takes whole
// (cmbWormToothProportions_Click), so that what it shows is what it holds.
bool WormListsLoaded(const Program& program);

// Shows the worm set of the design on its page, which comes to the front.
// The lists' handlers, run as the lists show the design's pitch kind, give
// the page its state for that kind; the design stays as it was.
void ShowWormPage(Program& program);

// Commit of the worm gear's tooth count (txtWorm(0)).
void SetWormGearTeeth(Program& program);
// The worm pitch kind, tooth standard and pitch were chosen.
void cmbDiametralModule_Click(Program& program);
void cmbWormToothProportions_Click(Program& program);
void cmbWormDiametralPitch_Click(Program& program);

// Of the create options only the chosen one is a tab stop.
std::vector<forms::Control*> WormTabStops(Program& program);
void TakeWormTeethToDraw(Program& program, forms::Control& box, bool numeric, double value);

}  // namespace rovindel
