// The controls of the mounting page: the two hub boxes, the hub-side list,
// the bore and key style, the taper bushing, and the bore and hub number
// boxes. Each records its choice for the part page the mounting page was
// opened from.
#pragma once

#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Either hub box changed its value on the mounting page, by mouse or
// keyboard: refills the hub-side list, shows the chosen side and records
// both states.
void chkHub_Click(Program& program);
// The hub side the three hub boxes show was chosen.
void cmbSettings_Click(Program& program);
// The bore and key style was chosen, by the designer or by loading a part.
void cmbKeySeat_Click(Program& program);
// The designer ticked or cleared the set screw.
void chkSetScrew_Click(Program& program);
// A taper bushing was chosen; it is also remembered for the next start.
void cmbTaperBushing_Click(Program& program);

// The number boxes commit when they lose the focus or Enter is pressed. A
// rejected value is reported and stores nothing; the focus goes back.
// Bore box 1 or 2: 0 or more.
void txtBore_LostFocus(Program& program, int Index);
// The hub boxes edit the side the hub-side list shows. A locked box (no hub
// ticked) reports nothing.
void txtHubDiameter_LostFocus(Program& program);
// Not 0; a negative projection asks for a counterbore.
void txtHubProjection_LostFocus(Program& program);
void txtFillet_LostFocus(Program& program);

// Shows the design's mounting on the mounting page, as the page of the
// design's part opens it.
void ShowMountingPage(Program& program);

// The mounting page comes to the front, opened from the part page
// `PreviousTab` names: the boxes of that part's stored mounting, captions
// and hubs as its page allows.
void EnterMountingPage(Program& program);
// A part without hubs: both hub boxes cleared and out of reach. The boxes
// are set as code, so the hub handling that answers the designer does not
// run.
void ClearHubBoxes(Program& program);
void LockHubSizeBoxes(Program& program);
void LockBoreBoxes(Program& program);
// The hub drawing, or the British standard's for its bore style.
void ShowMountingPicture(Program& program);
std::vector<forms::Control*> MountingTabStops(Program& program);

void AttachMountingPageHandlers(Program& program);

}  // namespace rovindel
