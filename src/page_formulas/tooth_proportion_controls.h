// What the tooth-proportion routines read of the main and options windows,
// and the few things they show there, in one place so the routines
// themselves read as arithmetic.
#pragma once

#include <string>

namespace rovindel {

class Program;

// The options window's "Addedum Modification" choice. Any position but
// "Manual only" derives the modifications from the standard's tables.
enum class ModificationMode { Automatic, Manual };

ModificationMode AllowModification(const Program& program);
bool EnlargedPinionTicked(const Program& program);
bool InternalSetTicked(const Program& program);
// Whether the design is a spur or helical set: the routines shape its teeth
// only then, whichever page is shown.
bool SpurSetDesigned(const Program& program);

// Colours both tooth-count boxes: white when the counts lie inside the
// standard's table, yellow when they do not. The gear's box first.
void ColorToothCountBoxes(Program& program, bool insideTable);

// Shows a modification (a length, with the unit) and its coefficient in the
// spur page's two boxes.
void ShowModification(Program& program, double modification);
void ShowModificationCoefficient(Program& program, double coefficient);

// Tells the designer that the named standard has no proportions here.
void ReportUnknownStandard(Program& program, const std::string& name);

}  // namespace rovindel
