// The property writer: the whole gear property set of the design on the
// main window, written into the part a command built, back into a part being
// updated, or into the open design file.
#pragma once

#include <string>
#include <vector>

#include "core/part_kinds.h"
#include "records/design_template_file.h"

namespace rovindel {

class Program;

// Writes the head properties, the section of the current part page and, for
// the main set of any part but a spline, the mounting tail. Mode "new" adds
// the properties to the session's part, "Update" rewrites them there (the
// part keeps its "InternalID"), "save" puts them out to the open design
// file; the case of the mode does not matter. A non-empty prefix lacking its
// closing "." gets one, in the caller's variable too. On the mounting page
// the part page it belongs to is written. No error is handled here.
void WriteCustomInfo(Program& program, std::string& prefix, const std::string& mode);

// The design file's text of the design on the main window, gathered whole
// ("save" mode into the open design file), so that a caller can put it in
// place at once or not at all.
std::string DesignFileText(Program& program);

// What a design file of the kind leaves in force under each name it lacks:
// the kind's section and the mounting tail as the writer puts them out for
// the design on the main window (whichever page is shown), property by
// property, with no head and no change of page.
std::vector<WrittenProperty> ValuesInForce(Program& program, const PartKindRow& kind);

// The part page whose design a write records: the current page, or for the
// mounting page the part page it was opened from.
int DesignPageOf(const Program& program);

}  // namespace rovindel
