// The V-belt and Poly-V belt sections the V-belt page offers, in list order,
// which a design file may name.
#pragma once

#include <array>
#include <string_view>

namespace rovindel {

inline constexpr std::array<std::string_view, 12> kPulleyTypes = {
    "A Pulley",  "B Pulley",  "A-B Combo Pulley", "C Pulley",        "D Pulley",        "E Pulley",
    "3V Pulley", "5V Pulley", "8V Pulley",        "J Poly-V Pulley", "L Poly-V Pulley", "M Poly-V Pulley"};

// The sections that also come with deep grooves.
inline constexpr std::array<std::string_view, 5> kDeepGroovePulleyTypes = {"A Pulley", "B Pulley", "C Pulley",
                                                                           "D Pulley", "E Pulley"};

}  // namespace rovindel
