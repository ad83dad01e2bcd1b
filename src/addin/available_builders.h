// The part builders Create can call, one a part kind of the table, as the
// kinds' rows give them (`PartKindRow::createSteps`); a kind whose row gives
// none has none, and Create refuses it.
#pragma once

#include <span>

#include "addin/create_command.h"
#include "core/part_kinds.h"

namespace rovindel {

CreateBuilders AvailableCreateBuilders(std::span<const PartKindRow> kinds = BuiltInPartKinds());

// Create's steps of this version's kinds, for their rows to name.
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
// add-in's commands bound afresh: the window drops its handlers when it
// unloads.
void LoadMainWindowWithCommands(Program& program);
// The same with Create's builders given: a program that carries kinds of its
// own brings their builders.
void LoadMainWindowWithCommands(Program& program, CreateBuilders builders);

}  // namespace rovindel
