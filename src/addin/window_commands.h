// The main window's commands that open the small windows (Tools "Options...",
// "Insert Annotations...", Help "&Tip of the Day..." and "About Rovindel...")
// and the data-sheet commands of the File menu.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// The pages of the installed help the Help menu opens.
inline constexpr const char* kHelpTopicsPage = "index.html";
inline constexpr const char* kTutorialPage = "tutorial.html";

// Shows the options window modally; a main window kept on top leaves the
// top-most layer meanwhile and goes back to it when the window closes.
void Options_Click(Program& program);
// The same for the annotation options dialog.
void mnuInsert_Click(Program& program);

// "Rovindel Help Topics" opens the help pages' contents with the desktop's
// browser, the main window out of the top-most layer meanwhile; "Tutorial"
// opens the tutorial. A page that is not installed, or that no program here
// opens, is named in a message.
void RovindelHelp_Click(Program& program);
void mnuTutorial_Click(Program& program);
// The Exit button and the File menu's Exit unload the main window through
// its unload step.
void cmdExit_Click(Program& program);
void file1_Click(Program& program, int16_t Index);

// "Read a Data Sheet (Excel format)": on the spur page reads a spur or
// helical sheet, whose closing question may run Create; elsewhere a message.
void ReadExcelSplineFile_Click(Program& program);

// Gives the options and splash windows their load steps and binds the menu
// items. The windows drop their handlers when they unload, so this runs at
// every load of the main window, before it.
void AttachWindowCommands(Program& program);

}  // namespace rovindel
