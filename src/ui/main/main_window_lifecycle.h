// The main window becoming the active window, and its closing.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Locks three lists and refills the lists of the current page.
void Form_Activate(Program& program);
// Stops the preview, keeps the picture setting, lets go of the host and
// unloads the other windows. Closing always proceeds: cancel stays 0.
void Form_Unload(Program& program, int16_t& cancel);

}  // namespace rovindel
