// Whether a text is one of the spline page's pitch choices, as a design file
// stores it.
#pragma once

#include <string_view>

namespace rovindel {

// True for an item of any of the spline pitch lists (inch pitches and
// modules of every pressure-angle style).
bool IsSplinePitchText(std::string_view text);

}  // namespace rovindel
