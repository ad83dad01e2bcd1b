// The inputs of the V-belt pulley page: groove section, number of grooves
// and the pitch diameter with the outside diameter it gives.
#pragma once

namespace rovindel {

class Program;

void cmbVBeltPulleys_Click(Program& program);
void cmbVBeltPulleys_Change(Program& program);
void txtMultiGroove_LostFocus(Program& program);
void txtPulleyPitch_LostFocus(Program& program);

void AttachVBeltPageHandlers(Program& program);

}  // namespace rovindel
