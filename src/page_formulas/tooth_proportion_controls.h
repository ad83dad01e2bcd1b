// The choices the tooth-proportion routines take from the design and the
// option values, and the few things they show on the main window, in one
// place so the routines themselves read as arithmetic.
#pragma once

namespace rovindel {

class Program;

// The options window's "Addedum Modification" choice. Any position but
// "Manual only" derives the modifications from the standard's tables; a
// design being read is taken as manual, keeping the modifications it holds.
enum class ModificationMode { Automatic, Manual };

ModificationMode AllowModification(const Program& program);
// The design's enlarged pinion and internal set, which the page's ticks show.
bool EnlargedPinionTicked(const Program& program);
bool InternalSetTicked(const Program& program);
// Whether the routines shape the teeth of a spur or helical set: the design
// is one and the mounting page is not shown.
bool SpurSetDesigned(const Program& program);

// Colours both tooth-count boxes: white when the counts lie inside the
// standard's table, yellow when they do not. The gear's box first.
void ColorToothCountBoxes(Program& program, bool insideTable);

// Shows a modification (a length, with the unit) and its coefficient in the
// spur page's two boxes.
void ShowModification(Program& program, double modification);
void ShowModificationCoefficient(Program& program, double coefficient);

}  // namespace rovindel
