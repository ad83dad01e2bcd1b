// What the property set calls of a window that does not carry it yet: the
// options window's pin calculator, standing in under its own name until its
// window carries it.
#pragma once

namespace rovindel {

class Program;

// The options window's pin calculator: leaves the pin and measurement boxes
// as they are until the calculator is built.
void cmdCalcPinDiameter_Click(Program& program);

}  // namespace rovindel
