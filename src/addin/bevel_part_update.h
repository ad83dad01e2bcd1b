// The update of a straight or spiral bevel gear part in place: its blank,
// tooth planes, tooth sketch (with a spiral part's guide curves) and tooth
// pattern are brought to the bevel page's current design, and its gear
// property set is rewritten.
#pragma once

namespace rovindel {

class Program;

// Works on the session's document, the part Link read, finding its features
// by the names its property set recorded. A design the builder would refuse,
// or a No or Cancel to the blank check's question, ends it with the part
// unchanged, and so does a design whose teeth are straight where the
// part's are spiral or the other way round, or that asks for a pattern the
// part lacks: false. A pattern the design no longer asks for is deleted. A
// failure shows "Operation failed to update current part. " with the step,
// gives back the blank, the planes and the names changed so far and leaves
// the tooth cut unsuppressed; the part then keeps its old property set.
bool UpdateBevelGear(Program& program);

}  // namespace rovindel
