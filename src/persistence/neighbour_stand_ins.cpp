#include "persistence/neighbour_stand_ins.h"

namespace rovindel {

void cmdCalcPinDiameter_Click(Program&) {}

}  // namespace rovindel
