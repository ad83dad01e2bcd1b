#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/taper_bushing_table.h"

namespace rovindel {
namespace {

TEST(TaperBushingTable, EveryListTextLoadsABushing) {
  const auto texts = TaperBushingTexts();
  ASSERT_EQ(texts.size(), 40u);
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 40u);
  for (const char* text : texts) {
    BushingData d;
    EXPECT_TRUE(LookUpBushing(d, text, 1)) << text;
    EXPECT_GT(d.BushingBoreDiameter, 0) << text;
    // A hub must be larger than the bushing's bore and hole circle.
    EXPECT_GT(d.BushingHubDiameter, d.BushingHoleCircle) << text;
  }
}

// The tapped and removal holes are split between the bushing and the hub:
// each must reach past the bore's large end, or it cuts nothing. The 3030
// shares the 3020's flange, and its 4 in hole circle.
TEST(TaperBushingTable, EveryBushingsHolesReachPastItsBore) {
  for (const char* text : TaperBushingTexts()) {
    BushingData d;
    ASSERT_TRUE(LookUpBushing(d, text, 1));
    EXPECT_GT(d.BushingHoleCircle + d.BushingScrewDiameter, d.BushingBoreDiameter) << text;
    if (d.BushingHoleLayout > 2) {
      EXPECT_GT(d.BushingHoleCircle + d.BushingRemovalHoleDiameter, d.BushingBoreDiameter) << text;
    }
    EXPECT_GT(ShortestBushingHoleReach(d).across, d.BushingBoreDiameter) << text;
  }
  BushingData d3030;
  ASSERT_TRUE(LookUpBushing(d3030, "3030 Bushing 0.938 to 3.000 Bore", 1));
  EXPECT_EQ(d3030.BushingHoleCircle, 4);

  // The holes that reach least far are named: on a 2.125 in hole circle in
  // a 4.25 in bore, the 5/8 in tapped holes reach 2.75 in across; removal
  // holes narrower than the screws reach less far.
  BushingData inside = d3030;
  inside.BushingHoleCircle = 2.125;
  EXPECT_DOUBLE_EQ(ShortestBushingHoleReach(inside).across, 2.75);
  EXPECT_STREQ(ShortestBushingHoleReach(inside).holes, "the bushing's tapped holes");
  inside.BushingRemovalHoleDiameter = 0.5;
  EXPECT_DOUBLE_EQ(ShortestBushingHoleReach(inside).across, 2.625);
  EXPECT_STREQ(ShortestBushingHoleReach(inside).holes, "the bushing's removal holes");
}

TEST(TaperBushingTable, TheTwoSeriesTaperAsTheirStandardsSay) {
  BushingData numbered, lettered;
  ASSERT_TRUE(LookUpBushing(numbered, "1008 Bushing 0.500 to 1.000 Bore", 1));
  ASSERT_TRUE(LookUpBushing(lettered, "B Bushing 0.500 to 1.938 Bore", 1));
  EXPECT_EQ(numbered.BushingTaperAngle * 2, 8);
  // 3/4 in per foot on the diameter.
  EXPECT_NEAR(std::tan(lettered.BushingTaperAngle * M_PI / 180) * 2 * 12, 0.75, 1e-6);
}

TEST(TaperBushingTable, LengthsFollowTheUnitAndAnglesDoNot) {
  BushingData mm;
  ASSERT_TRUE(LookUpBushing(mm, "1008 Bushing 0.500 to 1.000 Bore", 25.4));
  EXPECT_FLOAT_EQ(mm.BushingBoreDiameter, 1.390625f * 25.4f);
  EXPECT_FLOAT_EQ(mm.BushingHubDiameter, 50.8f);
  EXPECT_FLOAT_EQ(mm.BushingRemovalHoleDiameter, 0.266f * 25.4f);
  EXPECT_EQ(mm.BushingTaperAngle, 4);
  EXPECT_EQ(mm.BushingHoleLayout, 3);
  EXPECT_EQ(mm.BushingTapText, "1_4-20 UNC");
  BushingData b;
  ASSERT_TRUE(LookUpBushing(b, "B Bushing 0.500 to 1.938 Bore", 25.4));
  EXPECT_EQ(b.BushingKeywayAngle, 60);
  EXPECT_FLOAT_EQ(b.BushingKeywayWidth, 0.5f * 25.4f);
}

TEST(TaperBushingTable, PairedSizesShareARowAndTheDefaultTextFindsG) {
  for (auto [a, b] : {std::pair{"R1 Bushing 1.125 to 2.813 Bore", "R2 Bushing 1.375 to 2.813 Bore"},
                      std::pair{"SD Bushing 0.500 to 2.000 Bore", "SDS Bushing 0.500 to 2.000 Bore"},
                      std::pair{"U1 Bushing 2.375 to 4.250 Bore", "U2 Bushing 2.438 to 4.250 Bore"}}) {
    BushingData first, second;
    ASSERT_TRUE(LookUpBushing(first, a, 1));
    ASSERT_TRUE(LookUpBushing(second, b, 1));
    EXPECT_EQ(first.BushingBoreDiameter, second.BushingBoreDiameter) << a;
    EXPECT_EQ(first.BushingHubDiameter, second.BushingHubDiameter) << a;
  }
  BushingData g;
  ASSERT_TRUE(LookUpBushing(g, "G Bushing 0.375 to 0.938 Bore", 1));
  EXPECT_EQ(g.BushingHubDiameter, 2);
}

TEST(TaperBushingTable, AnUnknownNameChangesNothing) {
  BushingData d;
  ASSERT_TRUE(LookUpBushing(d, "H Bushing 0.500 to 1.438 Bore", 1));
  const BushingData before = d;
  EXPECT_FALSE(LookUpBushing(d, "Please select a bushing type", 1));
  EXPECT_FALSE(LookUpBushing(d, "", 1));
  EXPECT_EQ(d.BushingBoreDiameter, before.BushingBoreDiameter);
  EXPECT_EQ(d.BushingTapText, before.BushingTapText);
}

TEST(TaperBushingTable, ALetteredBushingDoesNotRescaleTheRemovalHolesLeftBefore) {
  BushingData d;
  ASSERT_TRUE(LookUpBushing(d, "1008 Bushing 0.500 to 1.000 Bore", 25.4));
  ASSERT_TRUE(LookUpBushing(d, "G Bushing 0.375 to 1.375 Bore", 25.4));
  EXPECT_FLOAT_EQ(d.BushingRemovalHoleDiameter, 0.266f * 25.4f);
}

}  // namespace
}  // namespace rovindel
