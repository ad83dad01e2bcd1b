#include "persistence/neighbour_stand_ins.h"

namespace rovindel {

PendingOptionControls& PendingOptions(Program& program) { return program.pendingOptions; }

void cmdCalcPinDiameter_Click(Program&) {}

}  // namespace rovindel
