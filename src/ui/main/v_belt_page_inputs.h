// The inputs of the V-belt pulley page: groove section, number of grooves
// and the pitch diameter with the outside diameter it gives.
#pragma once

#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Loads the pulley's groove; a section newly chosen shows its groove count.
void LoadPageGrooves(Program& program);
// Takes the section and the groove form the page shows into the pulley and
// loads their groove; nothing while the deep-groove box is greyed.
void TakeGrooveChoice(Program& program);
// Shows the pulley of the design on its page, and the page.
void ShowVBeltPage(Program& program);
// The V-belt or the Poly-V drawing, as the pulley list shows the one or the
// other; the V-belt drawing with one groove for a pulley of one.
void ShowVBeltPicture(Program& program);
std::vector<forms::Control*> VBeltTabStops(Program& program);

void cmbVBeltPulleys_Click(Program& program);
void cmbVBeltPulleys_Change(Program& program);
void txtMultiGroove_LostFocus(Program& program);
void txtPulleyPitch_LostFocus(Program& program);

void AttachVBeltPageHandlers(Program& program);

}  // namespace rovindel
