// The V-belt and Poly-V pulley section of the gear property set: the belt
// section, the groove form and count and the diameters, written after the
// head and read back before the mounting tail.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

void WriteVBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

// Reads the section into the V-belt page and the pulley's record (mode 0
// from the session's part, else from the loaded design file) and shows the
// page. The section and groove form come before the groove count, which
// they would otherwise reset, and the outside diameter is derived again
// from the groove rather than taken from the set.
void ReadVBeltDesign(Program& program, int16_t mode, const std::string& build);

}  // namespace rovindel
