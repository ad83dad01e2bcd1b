// The teeth-to-draw boxes of the spur, bevel, sprocket and worm pages: the
// number of teeth Create cuts and patterns. Each follows its page's pattern
// box and tooth count; the designer may lower it to no fewer than 2.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// The current page's box: the tooth count when the pattern box is ticked,
// else a locked "1". Nothing on the V-belt and mounting pages, which have no
// such box.
void MaxGearTeeth(Program& program, double dblMaxTeeth);
// The same for the bevel page whatever page is current; with the pattern
// box ticked the active member's teeth to draw follow.
void MaxBevelTeeth(Program& program, double dblMaxTeeth);
// MaxGearTeeth with the current page's own count (spur and bevel: the
// active member's); nothing off the spur, bevel, sprocket and worm pages.
void MaxTeeth(Program& program);
// The same for the given page's box, whatever page is current.
void MaxTeethOn(Program& program, int page);

// Commit of the teeth-to-draw box of page Index: held between 2 and the
// page's tooth count.
void txtTeethToDraw_LostFocus(Program& program, int16_t Index);

// The page's pattern box and teeth-to-draw box into the page's
// ToothPatternChoice; nothing for a page without a tooth pattern.
void CommitToothPattern(Program& program, int page);

// Enter commits the box; every key is passed on; each change of its text
// is committed to the design at once.
void AttachTeethToDrawHandlers(Program& program);

}  // namespace rovindel
