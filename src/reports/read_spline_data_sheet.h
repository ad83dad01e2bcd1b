// Reading an inch or metric spline data sheet back into the spline design:
// the standard, the two sections, the inputs and the computed values found
// by their terms in the sheet's first 70 rows.
#pragma once

#include <functional>

#include "reports/sheet_window.h"

namespace rovindel {

class Program;

// True when the window holds a spline sheet's "INTERNAL SPLINE" title.
bool IsSplineSheet(const SheetWindow& window);

// Sets the spline design from the sheet, shows it on the spline page (which
// holds the inputs whose editing would compute the spline again) and ends
// with the list of items that could not be determined, or with the question
// whether to build the part, whose Yes runs `create` once the design passes
// the check a design file gets. A value the page would refuse, or a minimum
// above its maximum, stops the read before anything reaches the design.
SheetRead ReadSplineDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create);
// The same into the design alone, for a program with no page to show it.
SheetRead ReadSplineDataSheetIntoDesign(Program& program, const SheetWindow& window,
                                        const std::function<void()>& create);

// The menu command on the spline page: asks for the .xlsx file and reads its
// first worksheet. A file that cannot be read is named with the reason and
// changes nothing.
void ReadSplineDataSheetFile(Program& program, const std::function<void()>& create);

}  // namespace rovindel
