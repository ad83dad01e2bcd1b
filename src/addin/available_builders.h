// The part builders Create can call, one a part kind of this version; a kind
// without one is refused by Create, and a program that carries kinds of its
// own brings their builders.
#pragma once

#include "addin/create_command.h"

namespace rovindel {

CreateBuilders AvailableCreateBuilders();
// The builders of the main window's Create: the same, the spur page
// refreshed around the build of its set so that the window shows what is
// built.
CreateBuilders DesktopCreateBuilders();

// Create's steps of this version's kinds.
KindBuilder SpurBuilder();
KindBuilder BevelBuilder();
KindBuilder SprocketBuilder();
KindBuilder TimingPulleyBuilder();
KindBuilder VBeltPulleyBuilder();
KindBuilder PolyVPulleyBuilder();
KindBuilder WormBuilder();
KindBuilder SplineBuilder();
// The mounting features of every page: hubs, set screws, keyway, bushing
// bore, and the load of the page's stored mounting.
void FillMountingBuilders(CreateBuilders& builders);

// Loads the main window, unless it is loaded, with its own handlers and the
// add-in's commands, Create's with the desktop's builders, bound afresh: the
// window drops its handlers when it unloads.
void LoadMainWindowWithCommands(Program& program);
// The same with Create's builders given: a program that carries kinds of its
// own brings their builders.
void LoadMainWindowWithCommands(Program& program, CreateBuilders builders);

}  // namespace rovindel
