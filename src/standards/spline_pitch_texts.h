// Whether a text is one of the spline page's pitch choices, as a design file
// stores it.
#pragma once

#include <string>
#include <string_view>

#include "records/spline_data.h"

namespace rovindel {

// The pitch list's item for a pitch: "2.5/5 Diametral Pitch", "0.50 Module
// System (ANSI)".
std::string SplinePitchListText(const SplinePitch& pitch);

// True for an item of any of the spline pitch lists (inch pitches and
// modules of every pressure-angle style).
bool IsSplinePitchText(std::string_view text);

}  // namespace rovindel
