// The V-belt groove data of the pulley shown on the V-belt page, recomputed
// whenever the standard lists run on that page.
#pragma once

namespace rovindel {

class Program;

// Placeholder: the V-belt and Poly-V groove catalogue is not built yet, so
// this recomputes nothing. It keeps the call in place for the pulley data.
void LoadGrooveData(Program& program);

}  // namespace rovindel
