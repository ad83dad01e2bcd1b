// The options window frmOptions: its load step, which fills every control
// from the settings store, the save of one page or all of them, and the
// buttons Apply, OK and Cancel. The window is loaded hidden by the main
// window's load step and stays loaded; its controls are the live settings.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Gives the options window its load step and handlers, and binds the
// option values to the controls that show them; the main window's load step
// loads it. Once a program.
void AttachOptionsWindow(Program& program);

// The quality-class lists of the spur and helical pages and the main
// window's spline class-of-fit list.
void AddClasses(Program& program);

// The names of two settings, kept as the host program of older sessions
// named them so that the settings files those sessions wrote still apply.
inline constexpr const char* kPartTemplateSetting = "SolidWorks Part Template";
inline constexpr const char* kStartupVersionSetting = "SolidWorks Startup Version";

// Writes the settings of `page` (0 to 11) to the store; 99 writes every page
// in order. A failure ends the save with a message; the pages written before
// stay written.
inline constexpr int16_t kAllPages = 99;
// The settings file written, false when it could not be: then one message
// names the file and the reason, and the store's memory stays as the file.
bool SaveTabSettings(Program& program, int16_t page);

void cmdApply_Click(Program& program);
void cmdOK_Click(Program& program);
// Drops every unsaved change: the window is unloaded and loaded again at
// once, hidden, from the store, so every reader sees the stored settings.
void ReloadOptionsWindow(Program& program);
void cmdCancel_Click(Program& program);

}  // namespace rovindel
