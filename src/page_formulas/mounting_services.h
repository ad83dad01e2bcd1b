// The mounting subsystem's services that the main window's pages call. The
// part's stored mounting is reached through PartMountingOf.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/control.h"
#include "records/design_record.h"

namespace rovindel {

class Program;

// The stored mounting of the part page `tab` (on the pages of a pair the
// active member's, on the worm page the worm gear's); none for the spline
// page and any page that makes no part.
std::optional<PartMounting> PartMountingOf(Program& program, int tab);

// Sets a check box of the mounting page from code. The boxes' own handling
// answers the designer's change only, so it does not run here.
void SetBoxFromCode(forms::Control& box, int value);
void SetHubBox(Program& program, int side, int value);

// The bevel blank's back faces from the mounting distances and both
// members' first-side hub projections, and the pitch angles from the blank.
void RecomputeBevelBlank(Program& program);


// Loads the stored mounting of part page intTab (0 to 5) into the current
// mounting values and the mounting page, then shows side intHubSide's hub
// in the three hub boxes. A side other than 1 or 2 is error 9. The bore
// boxes show the stored bores of the page.
void SetMountingValues(Program& program, int16_t intTab, int16_t intHubSide);
// Ticks the first-side hub box, enables the hub-side list and makes the
// three hub boxes editable; nothing stored changes.
void EnableHub1(Program& program);

}  // namespace rovindel
