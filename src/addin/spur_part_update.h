// The update of a spur, helical or internal gear part in place: its blank,
// tooth sketch, helix, tooth pattern and auxiliary circles are brought to
// the spur page's current design, and its gear property set is rewritten.
#pragma once

namespace rovindel {

class Program;

// Works on the session's document, the part Link read; the names of its
// features are those Link read back. A failure shows "Operation failed to
// update current part. " with the step, gives back the dimensions changed so
// far and leaves the tooth cut unsuppressed; the part then keeps its old
// property set.
void UpdateSpurGear(Program& program);

}  // namespace rovindel
