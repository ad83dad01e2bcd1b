// The entry of a number typed into a field, and the switch between an
// editable and a read-only field.
#pragma once

#include "core/number_entry.h"
#include "platform/forms/control.h"

namespace rovindel {

class Program;

// The entry of a field in the program's current unit: sets value (left as it
// was when the entry gives none), ok, and may rewrite the field. Callers pass
// blnNumberOK as ok and store the value only when it is True.
void ExtractNumber(const Program& program, forms::Control& field, double& value, bool& ok);

// The number a box shows: the number the program wrote it with, whole,
// while the box still shows that text; else the number its text begins with.
double BoxNumber(const forms::Control& box);

// editable: -1 editable (window background, unlocked, tab stop as given),
// 0 read-only (colour 16119280, locked, no tab stop); anything else changes
// nothing.
void SetControlEditable(forms::Control& field, int editable, bool tabStop);

// A Boolean True would arrive as 1 and silently change nothing.
void SetControlEditable(forms::Control& field, bool editable, bool tabStop) = delete;

}  // namespace rovindel
