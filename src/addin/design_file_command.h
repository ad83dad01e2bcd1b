// The "Open" and "Save " items of the main window's File menu: a design is
// saved as a design file (".rvd", the gear property set one property a line)
// and opened again onto its page. The messages call the file a "template".
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Index 0 opens a design file, 1 saves the design of the current part page;
// any other index does nothing. A save is written whole or not at all. The
// folder of the design opened or saved becomes the document folder.
void mnuOpenSave_Click(Program& program, int16_t Index);

// Binds both menu items to the command. The window drops its handlers when
// it unloads, so this runs at every load.
void AttachDesignFileCommand(Program& program);

}  // namespace rovindel
