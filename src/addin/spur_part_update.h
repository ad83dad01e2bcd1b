// The update of a spur, helical or internal gear part in place: its blank,
// tooth sketch, helix, tooth pattern and auxiliary circles are brought to
// the spur page's current design, and its gear property set is rewritten.
#pragma once

namespace rovindel {

class Program;

// Works on the session's document, the part Link read; the names of its
// features are those Link read back. A rack, a change between an internal
// and an external gear or between spur and helical teeth, and a pattern the
// part lacks are refused before anything is touched: false. A failure shows
// "Operation failed to update current part. " with the step, gives back the
// dimensions changed so far and leaves the tooth cut unsuppressed; the part
// then keeps its old property set.
bool UpdateSpurGear(Program& program);

}  // namespace rovindel
