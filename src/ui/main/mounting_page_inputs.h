// The choice controls of the mounting page: the two hub boxes, the hub-side
// list, the bore and key style and the taper bushing. Each records its
// choice for the part page the mounting page was opened from.
#pragma once

#include "program/program.h"

namespace rovindel {

// Either hub box changed its value on the mounting page, by mouse or
// keyboard: refills the hub-side list, shows the chosen side and records
// both states.
void chkHub_Click(Program& program);
// The hub side the three hub boxes show was chosen.
void cmbSettings_Click(Program& program);
// The bore and key style was chosen, by the designer or by loading a part.
void cmbKeySeat_Click(Program& program);
// A taper bushing was chosen; it is also remembered for the next start.
void cmbTaperBushing_Click(Program& program);

void AttachMountingPageHandlers(Program& program);

}  // namespace rovindel
