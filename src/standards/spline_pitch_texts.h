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

// The pitch as the page shows it: the list's item for a pitch the lists
// hold, else its numbers to three decimals, "12.7/25.4 Diametral Pitch" or
// "2.2 Module", as a data sheet may give it.
std::string SplinePitchText(const SplinePitch& pitch);
// Its numbers to three decimals whether the lists hold it or not, as a data
// sheet gives them: "12/24 Diametral Pitch", "1.25 Module".
std::string SplinePitchNumbersText(const SplinePitch& pitch);

// True for an item of any of the spline pitch lists (inch pitches and
// modules of every pressure-angle style).
bool IsSplinePitchText(std::string_view text);

}  // namespace rovindel
