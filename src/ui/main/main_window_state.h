// The main window's own state, held by Program beside the design record.
#pragma once

#include "program/program.h"
#include "records/main_window_state.h"

namespace rovindel {

inline MainWindowState& MainState(Program& program) { return program.mainState; }

}  // namespace rovindel
