// The AGMA backlash tables at the edges of their bands, and the limits of
// the coefficient sum with the split of a sum between pinion and gear.
#include <gtest/gtest.h>

#include "core/addendum_modification_limits.h"
#include "core/backlash_ranges.h"

namespace rovindel {
namespace {

// Whether an edge belongs to its band depends on the table. At pitch 1 a centre distance of 30 is
// empty and 30.001 is not, so the lower edge is excluded, while 40 still belongs to the first
// band. At pitch 8 the lower edge of 5 is included and 4.99 is empty. An empty range is {}, with
// both ends zero.
TEST(BacklashRanges, BandsIncludeAndExcludeTheirEdgesAsTheTablesSay) {
  struct Case {
    const char* name;
    BacklashRange got, expected;
  } const cases[] = {
      {"P 1, C 30: empty", CoarsePitchBacklash(1, 30), {}},
      {"P 1, C just over 30", CoarsePitchBacklash(1, 30.001), {0.040f, 0.060f}},
      {"P 1, C 40", CoarsePitchBacklash(1, 40), {0.040f, 0.060f}},
      {"P 1, C 40.5", CoarsePitchBacklash(1, 40.5), {0.050f, 0.070f}},
      {"P 1, C 121: empty", CoarsePitchBacklash(1, 121), {}},
      {"P 0.4: empty", CoarsePitchBacklash(0.4, 50), {}},
      {"P 2 is its own band", CoarsePitchBacklash(2, 25), {0.030f, 0.040f}},
      {"P 8, C 4.99: empty", CoarsePitchBacklash(8, 4.99), {}},
      {"P 8, C 5", CoarsePitchBacklash(8, 5), {0.010f, 0.020f}},
      {"P 8, C 10", CoarsePitchBacklash(8, 10), {0.010f, 0.020f}},
      {"P 8, C 10.5", CoarsePitchBacklash(8, 10.5), {0.015f, 0.025f}},
      {"P 12, C 0.5", CoarsePitchBacklash(12, 0.5), {0.005f, 0.015f}},
      {"P 12, C 21: empty", CoarsePitchBacklash(12, 21), {}},
      {"P 24: empty", CoarsePitchBacklash(24, 3), {}},
      {"fine A, P 45", FinePitchBacklash("A", 45), {0.004f, 0.008f}},
      {"fine A, P 45.5", FinePitchBacklash("A", 45.5), {0.003f, 0.007f}},
      {"fine A, P 20", FinePitchBacklash("A", 20), {0.004f, 0.008f}},
      {"fine A, P 200", FinePitchBacklash("A", 200), {0.0015f, 0.003f}},
      {"fine A, P 201: empty", FinePitchBacklash("A", 201), {}},
      {"fine C, P 60", FinePitchBacklash("C", 60), {0.001f, 0.002f}},
      {"fine E, P 30", FinePitchBacklash("E", 30), {0.0f, 0.0005f}},
      {"fine F: empty", FinePitchBacklash("F", 30), {}},
      {"bevel 6, P 1", BevelBacklash("6", 1), {0.032f, 0.046f}},
      {"bevel 10, P 1", BevelBacklash("10", 1), {0.024f, 0.030f}},
      {"bevel 6, P 25", BevelBacklash("6", 25), {0.002f, 0.003f}},
      {"bevel 6, P 25.5: empty", BevelBacklash("6", 25.5), {}},
      {"bevel 6, P 0.9: empty", BevelBacklash("6", 0.9), {}},
      {"bevel 14: empty", BevelBacklash("14", 4), {}},
      {"bevel 2: empty", BevelBacklash("2", 4), {}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.got.min, c.expected.min) << "case: " << c.name;
    EXPECT_FLOAT_EQ(c.got.max, c.expected.max) << "case: " << c.name;
  }
  // The band without a published upper end still gives a range above its lower end.
  const BacklashRange widest = CoarsePitchBacklash(1, 110);
  EXPECT_FLOAT_EQ(widest.min, 0.080f);
  EXPECT_GT(widest.max, 0.095f);
}

// The limits are straight pieces over the tooth sum S. convLower falls from 0.75 at 20 to 0 at 40,
// or 0.0375 per tooth, then by 0.005 per tooth: 6 teeth on, at 46, it is -0.03, and at 160 it
// reaches -0.6, where it stays.
TEST(CoefficientSumLimits, FollowTheirPiecesAndJoinWithoutSteps) {
  struct Case {
    float S;
    double convUpper, convLower, recUpper, recLower;
  } const cases[] = {
      {46, 1.2167, -0.0300, 1.0, 0.3500},  // 18 and 28 teeth
      {20, 1.0, 0.75, 1.0, 1.0},
      {160, 1.5, -0.6, 1.0, 0.0},
      {200, 1.5, -0.6, 1.0, 0.0},
      {40, 1.1667, 0.0, 1.0, 0.5},
      {80, 1.5, -0.2, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    const auto l = CoefficientSumLimitsFor(c.S);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(l.has_value()) << c.S;
    EXPECT_NEAR(l->convUpper, c.convUpper, 5e-5) << c.S;
    EXPECT_NEAR(l->convLower, c.convLower, 5e-5) << c.S;
    EXPECT_NEAR(l->recUpper, c.recUpper, 5e-5) << c.S;
    EXPECT_NEAR(l->recLower, c.recLower, 5e-5) << c.S;
  }
  // The limits start at a sum of 20, which the table above includes. Below that there is no
  // answer, so callers have to test the optional.
  EXPECT_FALSE(CoefficientSumLimitsFor(19.9f).has_value());
  // Without a helix angle the virtual count is the real one, exactly, so 18 and 28 teeth land on
  // the first row of the table.
  EXPECT_EQ(VirtualTeeth(18, 0) + VirtualTeeth(28, 0), 46.0f);
}

TEST(CoefficientSplit, FollowsTheRatioCappedAtFive) {
  // The count is divided by the cosine of the helix angle, not by its cube: 18 / cos 30 = 20.785.
  EXPECT_NEAR(VirtualTeeth(18, 30), 20.785, 5e-4);
  EXPECT_NEAR(VirtualTeeth(28, 30), 32.332, 5e-4);
  // The ratio is 80 / 10 = 8 but counts as 5, so the pinion takes 0.6 / (5 + 1) = 0.1.
  EXPECT_NEAR(PinionCoefficient(10, 80, 0, 0.6), 0.6 / 6, 1e-12);
  // With equal teeth u is 1, and the sum is halved.
  EXPECT_NEAR(PinionCoefficient(20, 20, 0, 0.6), 0.3, 1e-12);
  // u = 2 and lambda 0.5: x1 = 1/3 * 0.5 + 0.6 / 3.
  EXPECT_NEAR(PinionCoefficient(20, 40, 0.5, 0.6), 0.5 / 3 + 0.2, 1e-7);
}

}  // namespace
}  // namespace rovindel
