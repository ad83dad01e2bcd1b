#include "core/unit_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/number_entry.h"
#include "core/units.h"
#include "support/number_format.h"
#include "support/design_record_members.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::AllMembers;
using testing::Member;

constexpr int kMillimetres = 0, kCentimetres = 1, kMetres = 2, kInches = 3, kFeet = 4;

// A design changed to another unit holds each length as the designer of
// that unit gets it by typing the length with its old unit: 1 mm changed to
// inches is 1 / 25.4 in, not 1 x 0.0393700787... in, a last digit apart.
TEST(RescaleDesignLengths, GivesTheLengthTypedWithTheOldUnit) {
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> lengths(0.001, 1000);
  for (int from = kMillimetres; from <= kFeet; ++from)
    for (int to = kMillimetres; to <= kFeet; ++to)
      for (int i = 0; i < 200; ++i) {
        const UnitSystem old = UnitSystemForIndex(from), unit = UnitSystemForIndex(to);
        DesignRecord d;
        d.spur.FaceWidth[2] = lengths(random);
        const std::string typed = CharsOf(d.spur.FaceWidth[2]) + old.strUnit;
        RescaleDesignLengths(d, old, unit);
        const NumberEntry entry = ReadNumberEntry(typed, unit, NumberLocale{});
        ASSERT_TRUE(entry.value) << typed;
        ASSERT_EQ(d.spur.FaceWidth[2], *entry.value) << typed << " in " << unit.strUnit;
      }
}

// Every number of the design gets its own value, so that two members
// swapped show.
void Fill(DesignRecord& d, const std::vector<Member>& members) {
  double v = 1;
  for (const Member& m : members) m.numbers(d, [&v](double& value, bool) { value = (v += 0.125); });
}

TEST(RescaleDesignLengths, EveryLengthOfEveryRecordAndNothingElseIsRescaled) {
  const std::vector<Member> members = AllMembers();
  auto inches = std::make_unique<DesignRecord>();
  Fill(*inches, members);
  auto mm = std::make_unique<DesignRecord>(*inches);
  RescaleDesignLengths(*mm, UnitSystemForIndex(kInches), UnitSystemForIndex(kMillimetres));

  for (const Member& m : members) {
    std::vector<std::pair<double, bool>> before, after;
    m.numbers(*inches, [&before](double& value, bool length) { before.push_back({value, length}); });
    m.numbers(*mm, [&after](double& value, bool) { after.push_back({value, false}); });
    ASSERT_EQ(before.size(), after.size()) << m.name;
    for (size_t i = 0; i < before.size(); ++i) {
      const auto [value, length] = before[i];
      const double expected = length ? value * kMillimetresPerInch : value;
      // Single-precision members round the product to a float.
      EXPECT_NEAR(after[i].first, expected, 1e-6 * std::abs(expected))
          << m.name << " element " << i << (length ? " is a length" : " is not a length");
    }
  }

  // Back again: the full precision of a rescaled double survives the round trip.
  RescaleDesignLengths(*mm, UnitSystemForIndex(kMillimetres), UnitSystemForIndex(kInches));
  EXPECT_NEAR(mm->spur.FaceWidth[2], inches->spur.FaceWidth[2], 1e-12);
  EXPECT_NEAR(mm->chain.ChainPitch, inches->chain.ChainPitch, 1e-12);
  EXPECT_NEAR(mm->mountingSlots.Spline.hubProjection[2], inches->mountingSlots.Spline.hubProjection[2], 1e-12);
}

TEST(RescaleDesignLengths, AValueTheSplineLeavesUndefinedStaysUndefined) {
  DesignRecord d;
  d.spline.SplineMajorDiaExtMax = kSplineNotComputed;
  RescaleDesignLengths(d, UnitSystemForIndex(kInches), UnitSystemForIndex(kMillimetres));
  EXPECT_FALSE(SplineComputed(d.spline.SplineMajorDiaExtMax));
}

TEST(RescaleDesignLengths, ALengthCarriedPastTheLargestNumberIsAnOverflow) {
  DesignRecord d;
  d.mountingSlots.Spline.hubProjection[2] = std::numeric_limits<double>::max() / 10;
  try {
    RescaleDesignLengths(d, UnitSystemForIndex(kMetres), UnitSystemForIndex(kMillimetres));
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

}  // namespace
}  // namespace rovindel
