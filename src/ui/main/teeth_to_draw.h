// The teeth-to-draw boxes of the spur, bevel, sprocket and worm pages: the
// number of teeth Create cuts and patterns. Each follows its page's pattern
// box and tooth count; the designer may lower it to no fewer than 2.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// The box of `page`: the tooth count when its pattern box is ticked, else a
// locked "1". Nothing for a page without a pattern box. Each page's box
// shows its own count, whichever page is current.
void MaxGearTeeth(Program& program, int page, double dblMaxTeeth);
// The same for the bevel page whatever page is current; with the pattern
// box ticked the active member's teeth to draw follow.
void MaxBevelTeeth(Program& program, double dblMaxTeeth);
// MaxGearTeeth with the page's own count (spur and bevel: the active
// member's); nothing off the spur, bevel, sprocket and worm pages.
void MaxTeethOn(Program& program, int page);
// Each page's box shows the teeth to draw its design keeps: after the design
// is put back whole (a change of unit), what the handlers re-run left in the
// boxes goes.
void ShowTeethToDraw(Program& program);

// Commit of the teeth-to-draw box of page Index: held between 2 and the
// page's tooth count, as the page's row takes it.
void txtTeethToDraw_LostFocus(Program& program, int16_t Index);
// A count to draw from 2 to the part's teeth refreshes the page; one
// outside is put at the nearer limit, and the box keeps the focus.
void TakeCountToDraw(Program& program, forms::Control& box, double value, int16_t teeth);

// The page's pattern box and teeth-to-draw box into the page's
// ToothPatternChoice; nothing for a page without a tooth pattern.
void CommitToothPattern(Program& program, int page);
// The page's pattern box and teeth-to-draw box show the page's
// ToothPatternChoice, which they leave as it was.
void ShowToothPatternChoice(Program& program, int page);

// Enter commits the box; every key is passed on; each change of its text
// is committed to the design at once.
void AttachTeethToDrawHandlers(Program& program);

}  // namespace rovindel
