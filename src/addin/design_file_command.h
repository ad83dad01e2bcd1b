// The "Open" and "Save " items of the main window's File menu: a design is
// saved as a design file (".rvd", the gear property set one property a line)
// and opened again onto its page. The messages call the file a "template".
#pragma once

#include <cstdint>

#include "records/design_template_file.h"

namespace rovindel {

class Program;

// What OpenCheckedDesign put in force: `opened` whether the file's design
// (false where a mistyped name put the design held before back), and
// `pageToShow` whether a design was read whose page is then to be shown.
struct OpenedDesign {
  bool opened = false;
  bool pageToShow = false;
};

// Puts the design of `file`, read whole and checked, in force on the design
// record alone, with the values its page works out of it: its values are
// read into the design, and a name the kind lacks but nearly spells is shown
// and puts the design held before back. A value that cannot be read throws.
// The batch builds from here; the window shows the result next.
OpenedDesign OpenCheckedDesign(Program& program, DesignTemplateFile file);

// Shows the design OpenCheckedDesign put in force on its page, refreshes the
// window and redraws the mesh.
void ShowOpenedDesign(Program& program, const OpenedDesign& opened);

// Index 0 opens a design file, 1 saves the design of the current part page;
// any other index does nothing. A save is written whole or not at all. The
// folder of the design opened or saved becomes the document folder.
void mnuOpenSave_Click(Program& program, int16_t Index);

// Binds both menu items to the command. The window drops its handlers when
// it unloads, so this runs at every load.
void AttachDesignFileCommand(Program& program);

}  // namespace rovindel
