// The batch data-sheet commands: a design file's data sheet written to an
// .xlsx file, and a spur, helical or spline data sheet read back into a design file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_build.h"

namespace rovindel {

extern const char* const kSheetSynopsis;
extern const char* const kReadSheetSynopsis;

// `rovindel sheet DESIGN.rvd --out FILE.xlsx [--units in|mm]`, given the
// arguments after "sheet": opens the design as Open does and writes its data
// sheet, a new workbook, to the file, in the unit asked for or else, as
// `rovindel build` prints, in the unit the design's lengths carry in its
// file. 0 written, 1 refused or failed, 2 usage.
int RunSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const BatchServices& services);

// `rovindel read-sheet FILE.xlsx --out DESIGN.rvd`: reads the sheet onto the
// spur page, or a spline sheet onto the spline page, and saves the design. A
// sheet with items that could not be determined, or with values the page
// would refuse, writes nothing and lists them. 0 written, 1 refused or failed, 2 usage.
int RunReadSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const BatchServices& services);

}  // namespace rovindel
