// What both Rovindel programs say of their commands, and the commands that
// need neither the desktop nor a design.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace rovindel::app {

void PrintUsage(std::ostream& out);

// --help, --version, and anything else, which is refused with the usage.
int RunSmallCommand(const std::vector<std::string>& args);

// Writes what a command printed to standard output and gives the command's
// exit status: 1, with the reason on standard error, when it could not be
// written whole (a full disk, a closed pipe).
int WriteOutput(const std::string& text, int status);

}  // namespace rovindel::app
