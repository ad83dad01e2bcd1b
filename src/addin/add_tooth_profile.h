// Insert "Tooth Profile Cut": one tooth profile of the spur page's design
// drawn into the sketch the designer is editing in a part, with a helix for
// a helical gear and the auxiliary circles the options ask for, and the
// design recorded in the part as one more gear property set.
#pragma once

namespace rovindel {

class Program;

// Fixes the flanks' curve modes from the options and runs the profile on the
// spur page, and on the spline page for the one member it names (both named
// is refused). Other pages do nothing.
void mnuAddTooth_Click(Program& program);

// The profile itself. The host's settings it changes (the part-build toggle,
// the add-to-database switch, the window's layer) are given back on every
// way out.
void AddToothProfile(Program& program);

// Binds the menu item.
void AttachAddToothCommand(Program& program);

}  // namespace rovindel
