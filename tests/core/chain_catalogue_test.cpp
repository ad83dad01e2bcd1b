#include "core/chain_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/units.h"

namespace rovindel {
namespace {

TEST(ChainCatalogue, ListTextsAreReadByNumberAndFamily) {
  struct Case {
    const char* text;
    int number;
    bool din, special, chain41, singleStrandOnlyDin;
  } cases[] = {
      {"05B-1 DIN 8187-1", 5, true, false, false, false},
      {"41 (085) ANSI (ISO) Chain Number", 41, false, false, true, false},
      {"60 (12A) ANSI (ISO) Chain Number", 60, false, false, false, false},
      {"2040/C-2040 Double Pitch Chain", 2040, false, false, false, false},
      {"081 DIN 8187-1", 81, true, false, false, true},
      {"03 DIN 8187-1", 3, true, false, false, true},
      {"Special geometry (ASA)", 0, false, true, false, false},
  };
  for (const Case& c : cases) {
    const ChainKey key = ReadChainKey(c.text);
    EXPECT_EQ(key.number, c.number) << c.text;
    EXPECT_EQ(key.din, c.din) << c.text;
    EXPECT_EQ(key.special, c.special) << c.text;
    EXPECT_EQ(IsChain41(c.text), c.chain41) << c.text;
    EXPECT_EQ(IsSingleStrandOnlyDin(c.text), c.singleStrandOnlyDin) << c.text;
  }
}

// Values from the chain standards' own tables: ANSI B29.1 chain 40 (pitch
// 1/2 in, roller 0.312 in), chain 41 (roller 0.306 in, single strand only),
// DIN 8187-1 chain 05B-1 (p 8, d1 5 mm, pt 5.64 mm) and 08B-1 (p 12.7,
// d1 8.51, b1 7.75, pt 13.92 mm).
TEST(ChainCatalogue, ChainsGiveTheirStandardsValues) {
  ChainData c;
  ASSERT_EQ(LoadChainValues(c, "40 (08A) ANSI (ISO) Chain Number", 1), ChainFound::kCatalogue);
  EXPECT_DOUBLE_EQ(c.ChainPitch, 0.5);
  EXPECT_DOUBLE_EQ(c.RollerDiameter, 0.312);
  EXPECT_DOUBLE_EQ(c.TransversePitch[0], 0.566);
  EXPECT_DOUBLE_EQ(c.TransversePitch[1], 0);  // no heavy series below chain 60
  EXPECT_NEAR(c.SprocketHubClearance, 0.38 - 0.3125 / 2 + 0.0625, 1e-6);
  EXPECT_DOUBLE_EQ(c.SprocketChamferDepth, 0.25);
  EXPECT_DOUBLE_EQ(c.SprocketChamferWidth, 0.0625);

  ASSERT_EQ(LoadChainValues(c, "41 (085) ANSI (ISO) Chain Number", 1), ChainFound::kCatalogue);
  EXPECT_DOUBLE_EQ(c.RollerDiameter, 0.306);
  EXPECT_EQ(c.TransversePitch[0], 0);
  EXPECT_EQ(c.TransversePitch[1], 0);

  ASSERT_EQ(LoadChainValues(c, "05B-1 DIN 8187-1", kMillimetresPerInch), ChainFound::kCatalogue);
  EXPECT_NEAR(c.ChainPitch, 8, 1e-12);
  EXPECT_NEAR(c.TransversePitch[0], 5.64, 1e-12);

  ASSERT_EQ(LoadChainValues(c, "08B-1 DIN 8187-1", kMillimetresPerInch), ChainFound::kCatalogue);
  EXPECT_NEAR(c.ChainPitch, 12.7, 1e-12);
  EXPECT_NEAR(c.RollerDiameter, 8.51, 1e-12);
  EXPECT_NEAR(c.SprocketToothWidth[1], 0.93 * 7.75, 1e-12);
  EXPECT_NEAR(c.SprocketToothWidth[3], 0.88 * 7.75, 1e-12);
  EXPECT_NEAR(c.TransversePitch[1], 13.92, 1e-12);
  EXPECT_NEAR(c.SprocketHubClearance, 13.92 - 0.93 * 7.75, 1e-5);
  // The side arc of radius p through the tip circle g in from the face
  // meets the face at depth sqrt(p^2 - (p - g)^2).
  EXPECT_NEAR(c.SprocketChamferWidth, 1.27, 1e-12);
  EXPECT_NEAR(std::pow(12.7 - c.SprocketChamferWidth, 2) + std::pow(c.SprocketChamferDepth, 2), 12.7 * 12.7, 1e-9);

  // DIN chains without a multi-strand version: the clearance is the tooth.
  for (const char* single : {"03 DIN 8187-1", "04 DIN 8187-1", "081 DIN 8187-1", "085 DIN 8187-1"}) {
    ASSERT_EQ(LoadChainValues(c, single, kMillimetresPerInch), ChainFound::kCatalogue) << single;
    EXPECT_EQ(c.TransversePitch[0], 0) << single;
    EXPECT_NEAR(c.SprocketHubClearance, c.SprocketToothWidth[1], 1e-5) << single;
  }
  ASSERT_EQ(LoadChainValues(c, "082 DIN 8187-1", kMillimetresPerInch), ChainFound::kCatalogue);
  EXPECT_NEAR(c.SprocketChamferWidth, 0.075 * 12.7, 1e-12);
}

TEST(ChainCatalogue, DoublePitchSpecialAndUnknownChains) {
  ChainData c;
  ASSERT_EQ(LoadChainValues(c, "2040/C-2040 Double Pitch Chain", 1), ChainFound::kCatalogue);
  EXPECT_TRUE(c.blnDoublePitch);
  EXPECT_DOUBLE_EQ(c.ChainPitch, 1);
  EXPECT_DOUBLE_EQ(c.SprocketChamferDepth, 0.25);  // from the link's half pitch
  // 2042 runs large rollers: no longer double pitch with standard rollers.
  ASSERT_EQ(LoadChainValues(c, "2042/C-2042 Double Pitch Chain", 1), ChainFound::kCatalogue);
  EXPECT_FALSE(c.blnDoublePitch);
  EXPECT_DOUBLE_EQ(c.RollerDiameter, 0.625);

  // The special chain keeps what the designer typed.
  c.ChainPitch = 0.7;
  c.RollerDiameter = 0.41;
  ASSERT_EQ(LoadChainValues(c, "Special geometry (ASA)", 1), ChainFound::kSpecial);
  EXPECT_DOUBLE_EQ(c.ChainPitch, 0.7);
  EXPECT_DOUBLE_EQ(c.RollerDiameter, 0.41);
  EXPECT_DOUBLE_EQ(c.SprocketChamferDepth, 0.35);
  EXPECT_DOUBLE_EQ(c.SprocketChamferWidth, 0.0875);

  const ChainData before = c;
  for (const char* unknown : {"99 ANSI (ISO) Chain Number", "99B-1 DIN 8187-1", "Roller"}) {
    EXPECT_EQ(LoadChainValues(c, unknown, 1), ChainFound::kNotFound) << unknown;
    EXPECT_EQ(c.ChainPitch, before.ChainPitch) << unknown;
    EXPECT_EQ(c.RollerDiameter, before.RollerDiameter) << unknown;
  }
}

}  // namespace
}  // namespace rovindel
