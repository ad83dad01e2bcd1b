// The status panel of the main window: a line of text and an animation clip
// that plays while a command works on the CAD host. The window attaches the
// panel as it loads; without one, the procedures below tell nobody and only
// repaint the document. The panel keeps the last text shown.
#pragma once

#include <filesystem>
#include <string>

namespace rovindel {

class Program;

// Gives the program the main window's panel.
void AttachStatusPanel(Program& program);

// Working: shows `Message`, the hourglass, and plays the clip.
void ShowGearAVI(Program& program, const std::string& Message);
// A question interrupts the work: "Paused....", the clip stops and the
// document repaints. Without a current document the repaint fails.
void PauseGearAVI(Program& program);
// The work is done: "Finished....", the clip stops, the document repaints
// if there is one.
void FinishGearAVI(Program& program);
// Hides the panel and stops the clip.
void HideGearAVI(Program& program);
// Idle, at the main window's load: "User input", the clip opened but still.
void LoadGearAVI(Program& program);

// The clip file: "Bevel4.avi" in the program's own folder.
std::filesystem::path GearClipFile();

// The pointer of the whole screen. The toolkit has no screen object yet; the
// main window, the only window the status panel serves, takes it.
void SetScreenMousePointer(Program& program, int pointer);

}  // namespace rovindel
