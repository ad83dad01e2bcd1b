// What both Rovindel programs say of their commands, and the commands that
// need neither the desktop nor a design.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_build.h"

namespace rovindel::app {

void PrintUsage(std::ostream& out);

// --help, --version, and anything else, which is refused with the usage.
int RunSmallCommand(const std::vector<std::string>& args);

// `build`, `sheet` and `read-sheet`, given the arguments after the command's
// name. What the command prints is written once it is done, so that a
// failure to write it is seen, with its reason, and fails the command. Each
// takes Ctrl-C itself; it is to be the first thing the program does that may
// start a thread.
int RunBuildCommand(const std::vector<std::string>& args, BatchServices services);
int RunSheetCommand(const std::string& command, const std::vector<std::string>& args, BatchServices services);

}  // namespace rovindel::app
