// The three company tooth standards: read from the settings store at
// start-up, offered in the spur page's pitch-kind list, edited on the options
// window's last page and written back by its save.
#pragma once

#include <cstdint>

#include "page_formulas/spur_formulas.h"

namespace rovindel {

class Program;

// Fills strCompanyStandards from the store; a missing field falls back on
// standard 1's (the editor's design text for standard 1 itself), a missing
// title on standard 1's with its number replaced.
void ReadCompanyStandards(Program& program);

// The main window's start-up step: reads the standards, appends their titles
// to the pitch-kind list and shows standard 1 in the editor.
void LoadCompanyStandards(Program& program);

// The editor of the options window shows standard `standard` (1 to 3).
void ShowCompanyStandard(Program& program, int standard);

// The editor's buttons: 0 "<", 1 ">", 2 "Record". Records the boxes into
// the standard shown, applies it again when it is the spur set's pitch kind,
// and moves (wrapping from 3 to 1 and from 1 to 3).
void cmdCompanyIndex_Click(Program& program, int16_t Index);

// Leaving a field of the editor: a coefficient or angle is rewritten
// "0.0000", or becomes "1" when it is not a number; the title stays as typed.
void txtCompany_LostFocus(Program& program, int16_t Index);

// The save of the options window's company page: records the boxes, writes
// the 18 values and rebuilds the pitch-kind list, choosing the kind again.
void SaveCompanyStandards(Program& program);

// The spur page's reaction to a company standard as pitch kind: its
// coefficients for both members, field 4 as the normal pressure angle, and
// the set recomputed. A standard with a field that is not a number is left
// unapplied, and the designer is told which field.
void ApplyCompanyStandard(Program& program, int standard);

}  // namespace rovindel
