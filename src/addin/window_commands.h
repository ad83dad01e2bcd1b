// The main window's commands that open the small windows (Tools "Options...",
// "Insert Annotations...", Help "&Tip of the Day..." and "About Rovindel...")
// and the data-sheet commands of the File menu.
#pragma once

namespace rovindel {

class Program;

// Shows the options window modally; a main window kept on top leaves the
// top-most layer meanwhile and goes back to it when the window closes.
void Options_Click(Program& program);
// The same for the annotation options dialog.
void mnuInsert_Click(Program& program);

// "Read a Data Sheet (Excel format)": on the spur page reads a spur or
// helical sheet, whose closing question may run Create; elsewhere a message.
void ReadExcelSplineFile_Click(Program& program);

// Gives the options and splash windows their load steps and binds the menu
// items. The windows drop their handlers when they unload, so this runs at
// every load of the main window, before it.
void AttachWindowCommands(Program& program);

}  // namespace rovindel
