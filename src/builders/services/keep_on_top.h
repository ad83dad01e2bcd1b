// Keeping the main window above the CAD host's windows: the View menu item
// and the pin button switch it, and commands that work on the host take the
// window out of the top-most layer while they work.
#pragma once

#include <cstdint>

#include "platform/forms/form.h"

namespace rovindel {

class Program;

inline constexpr int16_t kOnTop = -1;
inline constexpr int16_t kNotOnTop = 0;

// -1 puts the window into the top-most layer, 0 takes it out; any other
// value puts it at the top of the normal layer, which is also not top-most.
void SetWindowOnTop(forms::Form& window, int16_t onTop);

// The pin button: toggles the flag, the pin's picture, the menu check mark
// and the window's layer.
void cmdPin_Click(Program& program);
// The View menu item "&Keep On Top": as the pin, but leaves the pin's
// picture as it was.
void mnuKeepOnTop_Click(Program& program);

}  // namespace rovindel
