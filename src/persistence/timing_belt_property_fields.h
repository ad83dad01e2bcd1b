// The timing-belt pulley section of the gear property set: the belt, its
// width and tooth count, the diameters and widths of the page and the
// flange, written after the head and read back before the mounting tail.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rovindel {

class Program;

// The "Flanged" words, by FlangeType.
inline constexpr std::array<std::string_view, 4> kFlangeWords = {"No Flange", "Draw Flange", "Cast Flange",
                                                                 "Single Cast Flange"};

void WriteTimingBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

// Reads the section into the timing-belt page and the pulley's record (mode
// 0 from the session's part, else from the loaded design file) and shows the
// page. The belt comes first, with its widths and flanges, then the width,
// the tooth count and the flange, whose catalogue values the page loads,
// and last the lengths of the set over them.
void ReadTimingBeltDesign(Program& program, int16_t mode, const std::string& build);

}  // namespace rovindel
