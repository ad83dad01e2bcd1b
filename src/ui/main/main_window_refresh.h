// The one refresh of the main window: after every accepted input it brings
// the current page up to date with the design record, recomputing what the
// page shows, colouring the questionable boxes and redrawing the pictures.
#pragma once

namespace rovindel {

class Program;

// Shows the page's picture, then runs the refresh of the page in SSTab1's
// Tab. No error is caught: a failing formula ends the refresh at that step
// and reaches the caller.
void Update_Form(Program& program);

// The page refreshes, one per page of SSTab1.
void RefreshSpurPage(Program& program);
void RefreshBevelPage(Program& program);
void RefreshSprocketPage(Program& program);
void RefreshTimingBeltPage(Program& program);
void RefreshVBeltPage(Program& program);
void RefreshWormPage(Program& program);
void RefreshSplinePage(Program& program);
void RefreshMountingPage(Program& program);
// The mounting page's note beside the hub box: what is built otherwise than
// typed or asked for.
void ShowMountingNote(Program& program);

}  // namespace rovindel
