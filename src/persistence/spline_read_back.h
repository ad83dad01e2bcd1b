// Reads the spline section back into the spline record, the spline page and
// the options window's pins (mode 0 from the session's part, any other from
// the loaded design file), and shows the spline page.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

void ReadSplineDesign(Program& program, int16_t mode, const std::string& build);

}  // namespace rovindel
