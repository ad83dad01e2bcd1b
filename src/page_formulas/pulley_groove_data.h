// The V-belt page's groove: the catalogue's groove of the chosen section,
// groove form and pitch diameter into the pulley's record, with the page's
// multi-groove defaults for a newly chosen section.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Reads the section of cmbVBeltPulleys, the deep-groove box and the pitch
// diameter of txtPulleyPitch; fills the groove record and the outside
// diameter. The groove count and the multi-groove box go back to their
// defaults only when the section or the groove form has changed since the
// last load. A combination the catalogue lacks keeps the earlier groove and
// marks it as not found.
void LoadGrooveData(Program& program);

// What keeps the page's pulley from having a groove, or empty when it has
// one: names the section and the pitch diameter.
std::string GrooveRefusal(const Program& program);

}  // namespace rovindel
