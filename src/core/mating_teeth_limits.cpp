/*
 * Gives the lower tooth-count limit for one member of a pair from the other's count, choosing a
 * rule by standard. Many rules hold the sum of both counts at a fixed minimum, such as 35 or 64,
 * within a range and give a constant elsewhere; the fine-pitch 20 degree form looks up step tables
 * instead. The functions keep no state, and an unknown standard yields 0, which excludes no
 * positive count.
 */
#include "core/mating_teeth_limits.h"

#include <array>
#include <cstddef>

#include "core/tooth_proportion_standards.h"
#include "support/int16.h"

namespace rovindel {

namespace {

// A count limit that steps with the other member's count: `limit` applies
// up to and including `upTo`.
struct Step {
  int16_t upTo;
  int16_t limit;
};

// Fine Pitch Involute 20 deg: smallest pinion by gear count and smallest gear
// by pinion count, from the standard's recommended-minimum table for long and
// short addendum pairs.
constexpr std::array<Step, 8> kFine20SmallestPinion{{
    {17, 18}, {18, 17}, {20, 16}, {22, 15}, {24, 14}, {26, 13}, {29, 12}, {32, 11}}};
// Applies to gears of 33 teeth or more.
constexpr int16_t kFine20SmallestPinionBeyond = 10;
constexpr std::array<Step, 8> kFine20SmallestGear{{
    {9, 18}, {10, 33}, {11, 30}, {12, 27}, {13, 25}, {14, 23}, {15, 21}, {16, 19}}};
constexpr int16_t kFine20SmallestGearBeyond = 18;

// The first row that reaches count wins, so rows must stay in ascending upTo order. A gear of 21
// teeth passes 17, 18 and 20, stops at 22 and gives 15; counts below the first row also take its
// limit.
template <size_t N>
int16_t StepLimit(const std::array<Step, N>& steps, int16_t beyond, int16_t count) {
  for (const Step& step : steps) {
    if (count <= step.upTo) return step.limit;
  }
  return beyond;
}

}  // namespace

int16_t SmallestPinionForGear(int16_t standard, int16_t gearTeeth) {
  namespace ts = tooth_standard;
  const int16_t g = gearTeeth;
  switch (standard) {
    case ts::StubInvolute20:
      return 0;
    case ts::CoarsePitch20:
      // A gear of 17 needs a pinion of 18 and one of 24 needs 11, so the constant 10 continues the
      // sequence at 25.
      return (g >= 17 && g <= 24) ? CheckedSub16(35, g) : 10;
    case ts::CoarsePitch25:
      if (g == 12 || g == 13) return 12;
      return g == 14 ? 11 : 10;
    case ts::FinePitch145:
      return (g >= 33 && g <= 54) ? CheckedSub16(64, g) : 10;
    case ts::FinePitch20:
      return StepLimit(kFine20SmallestPinion, kFine20SmallestPinionBeyond, g);
    case ts::FinePitch25:
      if (g <= 11) return 12;
      return g <= 15 ? CheckedSub16(23, g) : 8;
    case ts::Din867:
    case ts::NoStandard:
    case ts::Jis:
      return 7;
    case ts::Pgt1: {
      // No range check precedes the subtraction, so large gears give small or negative results
      // that the floor lifts to 6, from 30 teeth up.
      const int16_t limit = CheckedSub16(36, g);
      return limit < 6 ? 6 : limit;
    }
    case ts::Pgt2:
    case ts::Pgt3:
    case ts::Pgt4: {
      const int16_t limit = CheckedSub16(48, g);
      return limit < 6 ? 6 : limit;
    }
    default:
      return 0;
  }
}

int16_t SmallestGearForPinion(int16_t standard, int16_t pinionTeeth) {
  namespace ts = tooth_standard;
  const int16_t n = pinionTeeth;
  switch (standard) {
    case ts::StubInvolute20:
      return 8;
    case ts::CoarsePitch20:
      return (n >= 10 && n <= 17) ? CheckedSub16(35, n) : 17;
    case ts::CoarsePitch25:
      if (n == 10) return 15;
      return n == 11 ? 14 : 12;
    case ts::FinePitch145:
      // Pinions of 10 to 31 teeth give gears of 54 down to 33.
      return (n >= 10 && n <= 31) ? CheckedSub16(64, n) : 10;
    case ts::FinePitch20:
      return StepLimit(kFine20SmallestGear, kFine20SmallestGearBeyond, n);
    case ts::FinePitch25:
      return (n >= 8 && n <= 11) ? CheckedSub16(23, n) : 12;
    case ts::Din867:
    case ts::NoStandard:
    case ts::Jis:
      return 10;
    case ts::Pgt1:
      return n <= 17 ? CheckedSub16(36, n) : 18;
    case ts::Pgt2:
    case ts::Pgt3:
    case ts::Pgt4:
      // At 23 teeth the result is 25, and from 24 on it stays at 24.
      return n <= 23 ? CheckedSub16(48, n) : 24;
    default:
      return 0;
  }
}

}  // namespace rovindel
