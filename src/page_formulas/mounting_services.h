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
// Puts a hub state of side 1 or 2 into the current mounting and shows it.
void SetHubBox(Program& program, int side, int value);

// The bevel blank's back faces from the mounting distances and both
// members' first-side hub projections, and the pitch angles from the blank.
void RecomputeBevelBlank(Program& program);


// Loads the stored mounting of part page intTab (0 to 6) into the current
// mounting values; false, changing nothing, for a page that keeps none.
// Touches no control.
bool LoadMountingValues(Program& program, int16_t intTab);
// Shows the current mounting values on the mounting page for part page
// intTab: the hub ticks, the bore and key style, the set screw, the taper
// bushing and the page's stored bores, and side intHubSide's hub in the
// three hub boxes. A side other than 1 or 2 is error 9.
void ShowMountingValues(Program& program, int16_t intTab, int16_t intHubSide);
// Loads the stored mounting of part page intTab and shows it, then shows
// side intHubSide's hub in the three hub boxes, also for a page that keeps
// no mounting. A side other than 1 or 2 is error 9.
void SetMountingValues(Program& program, int16_t intTab, int16_t intHubSide);
// Ticks the first-side hub box, enables the hub-side list and makes the
// three hub boxes editable; nothing stored changes.
void EnableHub1(Program& program);

}  // namespace rovindel
