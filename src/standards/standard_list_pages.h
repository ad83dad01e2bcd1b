// The page branches of LoadStandardLists, one file per pair of pages.
#pragma once

#include <array>
#include <string_view>

namespace rovindel {

class Program;

// The tooth-form standards in the order the spur page lists them; the worm
// page lists the first seven.
inline constexpr std::array<std::string_view, 14> kToothProportionStandards = {
    "Stub Involute 20 deg",
    "Coarse Pitch Involute 20 deg",
    "Coarse Pitch Involute 25 deg",
    "Fine Pitch Involute 14.5 deg",
    "Fine Pitch Involute 20 deg",
    "Fine Pitch Involute 25 deg",
    "DIN-867",
    "PGT-1 Tooth Form",
    "PGT-2 Tooth Form",
    "PGT-3 Tooth Form",
    "PGT-4 Tooth Form",
    "British Standard Class A1",
    "British Standard Class A2, B, and C",
    "JIS B 1701 - 1973",
};
inline constexpr std::size_t kWormToothProportionStandards = 7;
inline constexpr std::string_view kDefaultToothProportions = "Coarse Pitch Involute 20 deg";
inline constexpr std::string_view kNonStandard = "Non-standard";

void LoadBevelLists(Program& program);
void LoadWormLists(Program& program);
void LoadChainList(Program& program);
void LoadSplineList(Program& program);

}  // namespace rovindel
