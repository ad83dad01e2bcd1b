#include "standards/pulley_groove_data.h"

namespace rovindel {

void LoadGrooveData(Program&) {}

}  // namespace rovindel
