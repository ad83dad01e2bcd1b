// The main window's load step, the real start-up of the program: labels and
// lists, the user's language, the options, the starting values of the
// design record, the settings the window keeps, the first refresh.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Runs when the window loads. An error ends it at the failing step and
// reaches the code that loaded the window.
void Form_Load(Program& program);

// The program's own major version, which the window's caption carries.
int ProgramMajorVersion();
// "Rovindel" followed by the major version; a pre-release build (version 0)
// has no release number to show, so its caption is the name alone.
std::string MainWindowCaption(int majorVersion);

}  // namespace rovindel
