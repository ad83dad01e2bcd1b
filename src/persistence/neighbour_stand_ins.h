// What the property set calls of windows that do not carry it yet: the
// options window's pin calculator and the spur page's member switch. Each
// stands in under its own name with the behaviour the property set relies
// on, until its window carries it.
#pragma once

#include "program/program.h"

namespace rovindel {

// The options window's pin calculator: leaves the pin and measurement boxes
// as they are until the calculator is built.
void cmdCalcPinDiameter_Click(Program& program);

// The spur page's "Internal gear set" box was clicked: the set becomes
// internal or external as the box says, the boxes that only one kind of set
// takes are opened or locked, and the set and the page are recomputed.
void chkInternal_Click(Program& program);

// The spur page's member switch: makes the gear (or the pinion) the member
// the page shows, names it on the button and the data frame, and recomputes
// the set; with Recal the member's tooth proportions are set again.
void SetGearActive(Program& program, bool Recal);
void SetPinionActive(Program& program, bool Recal);

}  // namespace rovindel
