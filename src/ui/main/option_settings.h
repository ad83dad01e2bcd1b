// The options window as the main window's start-up needs it: loaded hidden,
// its controls carrying the stored settings that the start-up's formulas
// read (precision, manufacturing method, addendum modification).
#pragma once

#include "program/program.h"

namespace rovindel {

// Loads the options window hidden and makes sure a modification choice is
// made.
void LoadOptionsWindow(Program& program);

// Reads the settings the options window's own load step reads for the
// controls the start-up depends on, with their defaults for missing values.
// The options window has no load step of its own yet; this stands in for it.
void ReadStoredOptions(Program& program);

}  // namespace rovindel
