// The one way a command of the main window sends the designer to the field a
// refusal or a warning of a build named.
#pragma once

#include "builders/services/page_field.h"

namespace rovindel {

class Program;

// Gives the named box the focus; a field of none leaves it where it is.
void FocusNamedField(Program& program, const PageField& field);

}  // namespace rovindel
