// What the property set reads and sets of windows that do not carry it yet:
// the options window's pin, measurement, quality-class, manufacturing and
// recalculation controls, the backlash dialog's designation box, the options
// window's pin calculator and the spur page's member switch. Each stands in
// under its own name with the behaviour the property set relies on, until
// its window carries it.
#pragma once

#include "controls/pending_option_controls.h"
#include "program/program.h"

namespace rovindel {

// The stand-in controls of `program`; they live as long as the program.
PendingOptionControls& PendingOptions(Program& program);

// The options window's pin calculator: leaves the pin and measurement boxes
// as they are until the calculator is built.
void cmdCalcPinDiameter_Click(Program& program);

// The spur page's member switch: makes the gear (or the pinion) the member
// the page shows, names it on the button and the data frame, and recomputes
// the set; with Recal the member's tooth proportions are set again.
void SetGearActive(Program& program, bool Recal);
void SetPinionActive(Program& program, bool Recal);

}  // namespace rovindel
