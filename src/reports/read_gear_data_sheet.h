// Reading a spur or helical data sheet back into the spur design: the pitch
// system, the standard, the section titles, the hands and the values found
// by their terms in the sheet's first 70 rows.
#pragma once

#include <functional>

#include "reports/sheet_window.h"

namespace rovindel {

class Program;

// Sets the design from the sheet and shows it on the spur page. A value the
// page would refuse stops the read before anything reaches the design. Ends
// with the list of items that could not be determined, or with the question
// whether to build the part, whose Yes runs `create` once the design passes
// the check a design file gets.
SheetRead ReadGearDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create);
// The same into the design alone, for a program with no page to show it.
SheetRead ReadGearDataSheetIntoDesign(Program& program, const SheetWindow& window,
                                      const std::function<void()>& create);

// The menu command "Read a Data Sheet (Excel format)" on the spur page: asks
// for the .xlsx file and reads its first worksheet. A file that cannot be
// read is named with the reason and changes nothing.
void ReadGearDataSheetFile(Program& program, const std::function<void()>& create);

}  // namespace rovindel
