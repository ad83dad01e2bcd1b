// The part builders Create can call in this version; the pages whose builder
// is still missing stay empty, and Create refuses them.
#pragma once

#include "addin/create_command.h"

namespace rovindel {

CreateBuilders AvailableCreateBuilders();

// Loads the main window, unless it is loaded, with its own handlers and the
// add-in's commands bound afresh: the window drops its handlers when it
// unloads.
void LoadMainWindowWithCommands(Program& program);

}  // namespace rovindel
