// The page branches of LoadStandardLists, one file per pair of pages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tooth_proportion_standards.h"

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
// The number the design stores each of them under (`intToothProportions`),
// in the same order.
inline constexpr std::array<int16_t, 14> kToothProportionNumbers = {
    tooth_standard::StubInvolute20, tooth_standard::CoarsePitch20, tooth_standard::CoarsePitch25,
    tooth_standard::FinePitch145,   tooth_standard::FinePitch20,   tooth_standard::FinePitch25,
    tooth_standard::Din867,         tooth_standard::Pgt1,          tooth_standard::Pgt2,
    tooth_standard::Pgt3,           tooth_standard::Pgt4,          tooth_standard::BritishA1,
    tooth_standard::BritishA2,      tooth_standard::Jis};
// The list text of the standard a design stores; empty for a number no
// standard has.
constexpr std::string_view ToothStandardText(int16_t number) {
  for (std::size_t i = 0; i < kToothProportionNumbers.size(); ++i)
    if (kToothProportionNumbers[i] == number) return kToothProportionStandards[i];
  return {};
}
// The number of the standard a list text names; none for another text.
constexpr std::optional<int16_t> ToothStandardNumber(std::string_view text) {
  for (std::size_t i = 0; i < kToothProportionStandards.size(); ++i)
    if (kToothProportionStandards[i] == text) return kToothProportionNumbers[i];
  return std::nullopt;
}
inline constexpr std::size_t kWormToothProportionStandards = 7;
// The number of the worm page's tooth standard of that text; 0 for a text
// its list does not hold.
constexpr int16_t WormToothStandardOf(std::string_view text) {
  for (std::size_t i = 0; i < kWormToothProportionStandards; ++i)
    if (kToothProportionStandards[i] == text) return kToothProportionNumbers[i];
  return 0;
}
inline constexpr std::string_view kDefaultToothProportions = "Coarse Pitch Involute 20 deg";
inline constexpr std::string_view kNonStandard = "Non-standard";
// The worm page's tooth proportions as its list shows them: the standard of
// a set of standard pitches, "Non-standard" for one of pitch option 2.
constexpr std::string_view WormToothProportionsText(int16_t pitchOption, int16_t standard) {
  if (pitchOption == 2) return kNonStandard;
  const std::string_view text = ToothStandardText(standard);
  return text.empty() ? kDefaultToothProportions : text;
}

void LoadBevelLists(Program& program);
void LoadWormLists(Program& program);
void LoadChainList(Program& program);
// The chain list's texts, as the sprocket page lists them.
std::vector<std::string> ChainListTexts();
void LoadSplineList(Program& program);

}  // namespace rovindel
