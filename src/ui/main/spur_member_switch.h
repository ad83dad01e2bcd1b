// The spur page's member switch and the gear options around it: gear type
// and hand, internal set, enlarged pinion, the tooth-pattern boxes of the
// part pages and the worm page's hand.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Make the gear (or the pinion) the member the page shows: the flags, the
// captions, the teeth-to-draw box and the set recomputed; with Recal the new
// member's tooth proportions are set again. Neither refreshes the page.
void SetGearActive(Program& program, bool Recal);
void SetPinionActive(Program& program, bool Recal);

// The member switch's captions and the teeth-to-draw box of the member the
// design holds active.
void ShowSpurMember(Program& program);
// What the design's gear type allows: the enlarged pinion for a spur set,
// the helix and normal pitch boxes for a helical one.
void ShowGearTypeControls(Program& program);
// What an internal set allows or fixes: its blank's outside diameter, the
// enlarged pinion and the centre distance.
void ShowInternalControls(Program& program);

void cmdGearActive_Click(Program& program);
// Spur or a helical hand for the active member; the other member follows.
void cmbGearType_Click(Program& program);
void chkInternal_Click(Program& program);
void chkEnlargedPinion_Click(Program& program);
// The pattern box of the current page opens or locks its teeth-to-draw box.
void chkCreateCircularPattern_Click(Program& program, int16_t Index);
void cmbHand_Click(Program& program);

// Binds the handlers above to the main window.
void AttachSpurMemberSwitch(Program& program);

}  // namespace rovindel
