// Binds the main window's handlers to its controls: the window's own events,
// the locking rule of every selection list, and the handlers of each page.
// The binding goes with the window: unloading drops it, so it is made again
// before every load.
#pragma once

namespace rovindel {

class Program;

void AttachMainWindowHandlers(Program& program);

// The menu item's work: loads the main window unless it is loaded already,
// binding its handlers first.
void LoadMainWindow(Program& program);

}  // namespace rovindel
