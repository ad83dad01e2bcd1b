// Keeps the shown values (`records/shown_values.h`) and the design's kind
// in step with the main window's page, from the program's start to its end.
#pragma once

namespace rovindel {

class Program;

// Takes each control's present text, tick or choice into its value, and
// every later change of it, whether the designer or the program made it.
void BindShownValues(Program& program);

}  // namespace rovindel
