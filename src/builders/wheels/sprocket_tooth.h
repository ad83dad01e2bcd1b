// The sprocket's tooth space, sketched across the axis and cut through the
// body both ways, and the pattern that repeats it round the axis. The ANSI
// space has the seating, working and topping curves of ANSI B29.1; the DIN
// 8187-1 space a roller seat and a flank arc.
#pragma once

#include <string>

namespace rovindel {

class Program;

// "Tooth-Cut, Number of teeth: " and the page's teeth to draw, with
// ", Pointed Tooth" for a pointed ANSI tooth.
std::string SprocketToothCutNameOf(const Program& program);

// Sketches and cuts one tooth space; fails when the host makes no cut.
void DrawSprocketTooth(Program& program, const std::string& mode);

// Repeats the tooth space as the page asks, named "Tooth Pattern, " with the
// tooth count and the teeth to draw.
void PatternSprocketTeeth(Program& program);

}  // namespace rovindel
