// The reactions of the options window's pages: list locking and the option
// values a choice sets, the tooth-pattern limit, the quality-class ticks, the
// hidden spline rows, the template browser, the coefficient calculator and
// the page switch.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Binds the handlers of every page to the window's controls.
void AttachOptionsPages(Program& program);

// The tooth-pattern limit box was left (or Enter pressed in it).
void txtInquire_LostFocus(Program& program);
// A quality class was chosen: the inspection rows of the class are ticked.
void SpurClassChosen(Program& program, int listIndex);
void HelicalClassChosen(Program& program, int listIndex);
// A spline box changed: the hidden circular space width (tooth thickness)
// row follows the "Max actual"/"Min effective" ("Max effective"/"Min actual") rows.
void SplineRowsChanged(Program& program, bool internal);
void cmdBrowse_Click(Program& program);
// A calculator box was left (or Enter pressed in it).
void txtCC_LostFocus(Program& program, int16_t Index);
void SSTab1_Click(Program& program, int previousTab);

}  // namespace rovindel
