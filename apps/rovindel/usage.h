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

}  // namespace rovindel::app
