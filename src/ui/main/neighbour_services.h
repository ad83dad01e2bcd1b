// The services of neighbouring subsystems that the main window's start-up,
// option handlers and refreshes call. The small ones are built here; the
// others stand in with their real signatures and the least behaviour the
// main window relies on, until their subsystems replace them.
#pragma once

#include <cstdint>

#include "platform/forms/picture_box.h"
#include "ui/main/mesh_preview.h"

namespace rovindel {

class Program;

// ---- Built ----------------------------------------------------------------

// On the bevel page: blank style 1 for an active gear whose pitch angle
// exceeds 45 degrees, else 0. Other pages: nothing.
void SetBevelBaseStyle(Program& program);
// The twelve V-belt and Poly-V pulley types and the timing-belt lists.
void LoadPulleyLists(Program& program);

// ---- Standing in --------------------------------------------------------

// The update check: does nothing yet.
void CheckWebSite(Program& program, bool ManualCheck);

}  // namespace rovindel
