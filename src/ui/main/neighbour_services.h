// The small services of neighbouring subsystems that the main window's
// start-up, option handlers and refreshes call.
#pragma once

#include <cstdint>

#include "platform/forms/picture_box.h"
#include "ui/main/mesh_preview.h"
#include "ui/main/update_check.h"

namespace rovindel {

class Program;

// On the bevel page: blank style 1 for an active gear whose pitch angle
// exceeds 45 degrees, else 0. Other pages: nothing.
void SetBevelBaseStyle(Program& program);
// The twelve V-belt and Poly-V pulley types and the timing-belt lists.
void LoadPulleyLists(Program& program);

}  // namespace rovindel
