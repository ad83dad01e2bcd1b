// The standard tables behind the tooth proportions, checked against the
// textbook relations they must obey, so a mistyped entry shows up, and the
// pure choices made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/internal_gear_proportions.h"
#include "core/mating_teeth_limits.h"
#include "core/tooth_proportion_selection.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "core/tooth_proportions_british.h"
#include "core/tooth_proportions_pgt.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

// Two kinds of check run side by side here. The constant tables are walked row by row and held to
// relations between their own columns, so no second copy of the figures is needed. The functions
// that pick proportions from them are run over short case lists chosen at the edges: one tooth
// inside a limit, one tooth outside it, and past the end of a table. The tests share no changing
// state and can run in any order. Loops stream a case name or tooth pair into their failures,
// because one assertion serves many rows.
constexpr double kTruePi = 3.14159265358979323846;
// std::tan takes radians, so the angle is converted first; TanDeg(20) is about 0.36397.
double TanDeg(double degrees) { return std::tan(degrees * kTruePi / 180); }

// The span only views a table and owns nothing. The pressure angle travels with it because the
// thickness relation needs it for each table.
struct NamedTable {
  const char* name;
  std::span<const LongShortRow> rows;
  double pressureAngle;
};

// A long-and-short-addendum pair keeps the working depth (the addenda sum to
// 2), shares the circular pitch (the thicknesses sum to pi), and the pinion
// is as much thicker as a profile shift of x = addendum - 1 makes it:
// s = pi/2 + 2 x tan(phi).
TEST(LongShortTables, EveryRowObeysTheProfileShiftRelations) {
  const NamedTable tables[] = {
      {"Coarse Pitch 20 deg", CoarsePitch20Table(), 20},
      {"Coarse Pitch 25 deg", CoarsePitch25Table(), 25},
      {"Fine Pitch 20 deg", FinePitch20Table(), 20},
      {"Fine Pitch 25 deg", FinePitch25Table(), 25},
  };
  for (const NamedTable& table : tables) {
    // The count starts from the table's own first row, so this proves the rows are consecutive but
    // not which pinion they start at. front() needs a table with at least one row.
    int16_t expectedTeeth = table.rows.front().pinionTeeth;
    for (const LongShortRow& row : table.rows) {
      const std::string where = std::string(table.name) + ", pinion " + std::to_string(row.pinionTeeth);
      EXPECT_EQ(row.pinionTeeth, expectedTeeth++) << where;
      EXPECT_NEAR(row.pinionAddendum + row.gearAddendum, 2.0, 1e-6) << where;
      EXPECT_NEAR(row.pinionThickness + row.gearThickness, kTruePi, 0.0015) << where;
      const double x = row.pinionAddendum - 1.0;
      // For the 12-tooth row of the coarse 20 degree table the addendum is 1.351, so x = 0.351 and
      // the thickness must be near 1.5708 + 2 x 0.351 x 0.36397 = 1.8263.
      EXPECT_NEAR(row.pinionThickness, kTruePi / 2 + 2 * x * TanDeg(table.pressureAngle), 0.001) << where;
      EXPECT_GT(row.smallestGear, row.pinionTeeth) << where;
    }
  }
}

// These rows carry the modification m itself, so the thickness is checked against m rather than
// against an addendum. A second check on m is its even fall of 0.0627 from one pinion to the next.
TEST(LongShortTables, FinePitch145RowsFollowTheirModification) {
  double previousM = 0;
  int16_t expectedTeeth = 10;
  for (const FinePitch145Row& row : FinePitch145Table()) {
    const std::string where = "pinion " + std::to_string(row.pinionTeeth);
    EXPECT_EQ(row.pinionTeeth, expectedTeeth++) << where;
    // m = 2x, so the pinion widens by m tan(14.5 deg).
    EXPECT_NEAR(row.pinionThickness, kTruePi / 2 + row.m * TanDeg(14.5), 2e-4) << where;
    EXPECT_NEAR(row.pinionThickness + row.gearThickness, kTruePi, 2e-4) << where;
    // The first row has no predecessor: previousM is still its starting 0 there, and the step
    // check would fail.
    if (row.pinionTeeth > 10) {
      EXPECT_NEAR(previousM - row.m, 0.0627, 2e-4) << where;
    }
    previousM = row.m;
  }
  // The counter has moved one past the last row, so 32 means the table runs from 10 to 31 without
  // a gap. This also catches rows lost from the end, which the loop alone would not notice.
  EXPECT_EQ(expectedTeeth, 32);
}

// The function pointer lets four selection functions share one loop. An empty smallestGear stands
// for a pinion below the table, where no gear count can be named.
struct FactorCase {
  const char* name;
  LongShortChoice (*choose)(int16_t, int16_t);
  int16_t n1, n2;
  bool outOfTable;
  float pinionAddendum, gearAddendum;
  std::optional<int16_t> smallestGear;
};

// A pair can end in three ways. A row that accepts the gear gives its long and short addenda; a
// pinion past the rows gives 1 and 1 as a valid result; a refusal also gives 1 and 1 but sets
// outOfTable. For 12/20 the row needs a gear of 23, so the pair is refused and 23 is still
// reported.
TEST(LongShortTables, AutomaticChoiceByToothCounts) {
  const FactorCase cases[] = {
      {"coarse 20, 12/30 in table", CoarsePitch20Factors, 12, 30, false, 1.351f, 0.649f, 23},
      {"coarse 20, 12/20 gear too small", CoarsePitch20Factors, 12, 20, true, 1, 1, 23},
      {"coarse 20, pinion below table", CoarsePitch20Factors, 9, 60, true, 1, 1, std::nullopt},
      {"coarse 20, 18/17 standard", CoarsePitch20Factors, 18, 17, false, 1, 1, 17},
      {"coarse 20, 18/16 gear too small", CoarsePitch20Factors, 18, 16, true, 1, 1, 17},
      {"coarse 25, 13/14", CoarsePitch25Factors, 13, 14, true, 1, 1, 15},
      {"coarse 25, 13/15", CoarsePitch25Factors, 13, 15, false, 1, 1, 15},
      {"coarse 25, 10/16", CoarsePitch25Factors, 10, 16, false, 1.184f, 0.816f, 16},
      {"fine 20, 20/16", FinePitch20Factors, 20, 16, true, 1, 1, 17},
      {"fine 20, 20/17", FinePitch20Factors, 20, 17, false, 1, 1, 17},
      {"fine 20, 10/33", FinePitch20Factors, 10, 33, false, 1.4151f, 0.5849f, 33},
      {"fine 25, 7/40 pinion below table", FinePitch25Factors, 7, 40, true, 1, 1, std::nullopt},
      {"fine 25, 8/15", FinePitch25Factors, 8, 15, false, 1.2856f, 0.7144f, 15},
      {"fine 25, 12/11", FinePitch25Factors, 12, 11, true, 1, 1, 12},
  };
  for (const FactorCase& c : cases) {
    const LongShortChoice choice = c.choose(c.n1, c.n2);
    EXPECT_EQ(choice.factors.outOfTable, c.outOfTable) << c.name;
    EXPECT_FLOAT_EQ(choice.factors.pinionAddendum, c.pinionAddendum) << c.name;
    EXPECT_FLOAT_EQ(choice.factors.gearAddendum, c.gearAddendum) << c.name;
    // Two optionals are equal only if both are empty or both hold the same value, so a missing
    // limit cannot pass as a count of 0.
    EXPECT_EQ(choice.smallestGear, c.smallestGear) << c.name;
  }
}

TEST(LongShortTables, FinePitch145ChoiceGivesTheModificationItself) {
  // A pinion of 29 needs a gear of at least 64 - 29 = 35, so 40 is accepted.
  const FinePitch145Choice in = FinePitch145Factors(29, 40);
  EXPECT_FALSE(in.factors.outOfTable);
  EXPECT_FLOAT_EQ(in.m / 2, 0.091f);
  EXPECT_FLOAT_EQ(in.factors.pinionAddendum, 1.091f);
  EXPECT_FLOAT_EQ(in.factors.gearAddendum, 0.909f);

  struct Out {
    int16_t n1, n2;
  };
  // One pair for each way to be refused: a pinion below the first row, a gear one short of the 35
  // that 29 teeth need, and a pinion past the last row with too small a gear.
  for (const Out o : {Out{9, 100}, Out{29, 34}, Out{32, 31}}) {
    const FinePitch145Choice out = FinePitch145Factors(o.n1, o.n2);
    EXPECT_TRUE(out.factors.outOfTable) << o.n1 << "/" << o.n2;
    EXPECT_EQ(out.m, 0) << o.n1 << "/" << o.n2;
  }
  // Here m is 0 as well, but the pair is accepted. A caller has to read outOfTable to tell
  // standard proportions from a refusal, since m is 0 in both.
  const FinePitch145Choice beyond = FinePitch145Factors(40, 32);
  EXPECT_FALSE(beyond.factors.outOfTable);
  EXPECT_EQ(beyond.m, 0);
}

// Table C, and its agreement with the tables the routines choose from.
TEST(MatingTeethLimits, SmallestCountsByStandard) {
  namespace ts = tooth_standard;
  // The one count is used twice, first as the gear's teeth and then as the pinion's. For the
  // coarse 20 degree standard, 12 as a gear allows a pinion from 10, while 12 as a pinion needs a
  // gear from 23.
  struct Case {
    int16_t standard, count, smallestPinion, smallestGear;
  };
  const Case cases[] = {
      {ts::StubInvolute20, 20, 0, 8},
      {ts::CoarsePitch20, 20, 15, 17},   {ts::CoarsePitch20, 12, 10, 23},
      {ts::CoarsePitch20, 25, 10, 17},   {ts::CoarsePitch25, 13, 12, 12},
      {ts::CoarsePitch25, 14, 11, 12},   {ts::CoarsePitch25, 10, 10, 15},
      {ts::CoarsePitch25, 11, 10, 14},   {ts::FinePitch145, 32, 10, 10},
      {ts::FinePitch145, 33, 31, 10},    {ts::FinePitch145, 10, 10, 54},
      {ts::FinePitch20, 10, 18, 33},     {ts::FinePitch20, 9, 18, 18},
      {ts::FinePitch20, 32, 11, 18},     {ts::FinePitch20, 33, 10, 18},
      {ts::FinePitch25, 11, 12, 12},     {ts::FinePitch25, 8, 12, 15},
      {ts::FinePitch25, 14, 9, 12},      {ts::FinePitch25, 16, 8, 12},
      {ts::Din867, 40, 7, 10},           {ts::NoStandard, 40, 7, 10},
      {ts::Jis, 40, 7, 10},              {ts::Pgt1, 12, 24, 24},
      {ts::Pgt1, 40, 6, 18},             {ts::Pgt2, 23, 25, 25},
      {ts::Pgt4, 24, 24, 24},            {ts::BritishA1, 20, 0, 0},
      {ts::BritishA2, 20, 0, 0},         {99, 20, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SmallestPinionForGear(c.standard, c.count), c.smallestPinion)
        << "standard " << c.standard << ", gear " << c.count;
    EXPECT_EQ(SmallestGearForPinion(c.standard, c.count), c.smallestGear)
        << "standard " << c.standard << ", pinion " << c.count;
  }

  // The limits and the tables are separate sources for the same numbers, so a change to one must
  // be matched in the other or these loops fail.
  for (const LongShortRow& row : CoarsePitch20Table())
    EXPECT_EQ(SmallestGearForPinion(ts::CoarsePitch20, row.pinionTeeth), row.smallestGear) << row.pinionTeeth;
  for (const LongShortRow& row : FinePitch20Table())
    EXPECT_EQ(SmallestGearForPinion(ts::FinePitch20, row.pinionTeeth), row.smallestGear) << row.pinionTeeth;
  for (const LongShortRow& row : FinePitch25Table())
    EXPECT_EQ(SmallestGearForPinion(ts::FinePitch25, row.pinionTeeth), row.smallestGear) << row.pinionTeeth;
  // This standard's limit is a rule on the sum: the two counts must reach 64, so 10 teeth need 54
  // and 31 need 33.
  for (const FinePitch145Row& row : FinePitch145Table())
    EXPECT_EQ(SmallestGearForPinion(ts::FinePitch145, row.pinionTeeth), 64 - row.pinionTeeth) << row.pinionTeeth;
}

// For this standard a low count is taken from 36, as 12 gives 24. Taking away -32768 gives 32804,
// past the 16-bit maximum of 32767, and this must raise an error instead of wrapping round.
TEST(MatingTeethLimits, SubtractionLeavingTheIntegerRangeIsAnOverflow) {
  try {
    SmallestPinionForGear(tooth_standard::Pgt1, -32768);
    // Without this line a call that simply returned would let the test pass.
    FAIL() << "expected an overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

// Every PGT form keeps each member's whole depth and the pair's working
// depth, and widens the pinion by the textbook 2 m tan(20 deg).
TEST(PgtForms, AutomaticFactorsKeepDepthsAndFollowTheShift) {
  for (int form = 1; form <= 4; ++form) {
    const PgtForm& f = PgtFormData(form);
    // The range lies on both sides of the table limit, which is 18 for PGT-1, so both branches of
    // the smallest-gear rule are run.
    for (int16_t n1 = 6; n1 <= 30; ++n1) {
      const std::string where = "PGT-" + std::to_string(form) + ", pinion " + std::to_string(n1);
      const PgtAutomatic a = PgtAutomaticFactors(f, n1);
      EXPECT_NEAR(a.pinionAddendum + a.pinionDedendum, f.addendumCoef + f.dedendumCoef, 1e-6) << where;
      EXPECT_NEAR(a.gearAddendum + a.gearDedendum, f.addendumCoef + f.dedendumCoef, 1e-6) << where;
      EXPECT_NEAR(a.pinionAddendum + a.gearAddendum, 2 * f.addendumCoef, 1e-6) << where;
      EXPECT_NEAR(a.pinionThickness, kTruePi / 2 + 2 * a.m * TanDeg(20), 1e-9) << where;
      EXPECT_NEAR(a.pinionThickness + a.gearThickness, kTruePi, 1e-9) << where;
      // Below the limit the pair must total twice the limit: with 18, a pinion of 12 needs 36 - 12
      // = 24. From the limit upwards an equal gear is enough.
      EXPECT_EQ(a.smallestGear, n1 < f.tableLimit ? 2 * f.tableLimit - n1 : n1) << where;
    }
  }
  EXPECT_NEAR(PgtAutomaticFactors(PgtFormData(1), 12).pinionThickness, 1.8217, 1e-9);
  EXPECT_EQ(PgtAutomaticFactors(PgtFormData(1), 12).smallestGear, 24);
  const PgtAutomatic pgt2 = PgtAutomaticFactors(PgtFormData(2), 23);
  EXPECT_NEAR(pgt2.pinionThickness, 1.4995, 1e-9);
  // A thickness of 1.4995 is below pi/2 = 1.5708, so the shift works out at about -0.098. The
  // pinion is thinned here, and its addendum drops below the form's coefficient.
  EXPECT_LT(pgt2.m, 0);
  EXPECT_LT(pgt2.pinionAddendum, PgtFormData(2).addendumCoef);
}

TEST(BritishStandard, ShiftsAndCentreDistanceExtension) {
  struct Case {
    const char* name;
    int16_t n1, n2;
    double helix;
    bool internal;
    double x1, x2;
    // Empty and 0 differ: empty means no extension applies to the set, while 0 is an extension
    // worked out from shifts that cancel.
    std::optional<double> extension;
  };
  // For 14/30 the undercut bound 0.02 (30 - 14) = 0.32 beats 0.4 (1 - 14/30) = 0.213, and the
  // gear's own bound is 0.02 (30 - 30) = 0. The shifts do not cancel, so an extension is due.
  const Case cases[] = {
      {"20/60: large set, shifts cancel", 20, 60, 0, false, 0.4 * (1 - 20.0 / 60), -0.4 * (1 - 20.0 / 60),
       std::nullopt},
      // The pinion's undercut bound 0.02 (30 - 12) exceeds 0.4 (1 - 12/60).
      {"12/60: pinion bound wins", 12, 60, 0, false, 0.36, -0.36, std::nullopt},
      {"14/30: short set", 14, 30, 0, false, 0.32, 0, 0.3104},
      {"14/30 internal: shifts cancel", 14, 30, 0, true, 0.4, -0.4, 0},
      {"20/60 internal", 20, 60, 0, true, 0.4, -0.4, std::nullopt},
  };
  for (const Case& c : cases) {
    const BritishStandardShifts s = BritishStandardShiftsFor(c.n1, c.n2, c.helix, c.internal);
    EXPECT_NEAR(s.x1, c.x1, 1e-12) << c.name;
    EXPECT_NEAR(s.x2, c.x2, 1e-12) << c.name;
    // This has to stop the test on a mismatch, because the next check dereferences the result's
    // extension whenever the case has one.
    ASSERT_EQ(s.extension.has_value(), c.extension.has_value()) << c.name;
    if (c.extension) {
      EXPECT_NEAR(*s.extension, *c.extension, 1e-12) << c.name;
    }
  }
  // A helix raises the virtual tooth counts: 20 + 25 teeth at 30 degrees make
  // 45 / cos^3(30) = 69.3 virtual teeth, a large set.
  EXPECT_FALSE(BritishStandardShiftsFor(20, 25, 30, false).extension.has_value());
  EXPECT_TRUE(BritishStandardShiftsFor(20, 25, 0, false).extension.has_value());
}

// At each point tried here the factor equals its argument. Inside a band it can be smaller: the
// 14/30 set, whose shifts total 0.32, expects 0.3104.
TEST(BritishStandard, ExtensionBandsAtTheirEdges) {
  EXPECT_NEAR(CenterDistanceExtensionFactor(0.3), 0.3, 1e-12);        // a band's lower edge
  EXPECT_NEAR(CenterDistanceExtensionFactor(0.02 * 15), 0.3, 1e-12);  // the same, reached by arithmetic
  EXPECT_NEAR(CenterDistanceExtensionFactor(0.0125), 0.0125, 1e-12);  // lowest band: E = s
  EXPECT_NEAR(CenterDistanceExtensionFactor(-0.01), -0.01, 1e-12);    // below it, still the lowest band
  EXPECT_NEAR(CenterDistanceExtensionFactor(0.8), 0.8, 1e-12);  // the last band starts at 0.8
}

// Only the differences between neighbours are checked, so a column shifted as a whole would pass.
// The 5/28 case in FactorsInAndOutOfTable pins actual values.
TEST(InternalTables, PinionTableColumnsStepEvenly) {
  const auto rows = InternalPinionTable();
  ASSERT_EQ(rows.size(), 12u);
  for (size_t i = 1; i < rows.size(); ++i) {
    const std::string where = "pinion " + std::to_string(rows[i].pinionTeeth);
    EXPECT_EQ(rows[i].pinionTeeth, rows[i - 1].pinionTeeth + 1) << where;
    EXPECT_NEAR(rows[i].gearAddendum - rows[i - 1].gearAddendum, 0.031, 1e-5) << where;
    EXPECT_NEAR(rows[i].pinionDedendum - rows[i - 1].pinionDedendum, 0.0416, 1e-5) << where;
    EXPECT_NEAR(rows[i].pinionThickness - rows[i - 1].pinionThickness, -0.03027, 2e-4) << where;
  }
}

// The internal gear's dedendum shrinks as the pinion grows and never shrinks
// as the gear grows; a transposed or mistyped entry breaks one of the two.
TEST(InternalTables, GearDedendumIsMonotonic) {
  for (int16_t n2 = 28; n2 <= 101; ++n2) {
    for (int16_t n1 = 5; n1 <= 17; ++n1) {
      const std::string where = std::to_string(n1) + "/" + std::to_string(n2);
      const float here = InternalGearDedendumFactor(n1, n2);
      // Pinions above 16 use the figures for 16, so 17 equals its neighbour and the strict
      // comparison must stop at 16.
      if (n1 > 5 && n1 <= 16) {
        EXPECT_LT(here, InternalGearDedendumFactor(n1 - 1, n2)) << where;
      }
      // Equality is allowed because neighbouring gear counts can share a value, as 47 and 48 do at
      // 1.876. Gear 28 is the first with a value, so it has nothing before it to compare with.
      if (n2 > 28) {
        EXPECT_GE(here, InternalGearDedendumFactor(n1, n2 - 1)) << where;
      }
    }
  }
  EXPECT_FLOAT_EQ(InternalGearDedendumFactor(5, 28), 1.806f);
  EXPECT_FLOAT_EQ(InternalGearDedendumFactor(5, 47), 1.876f);
  EXPECT_FLOAT_EQ(InternalGearDedendumFactor(5, 48), 1.876f);
  EXPECT_FLOAT_EQ(InternalGearDedendumFactor(20, 150), 1.495f);
  EXPECT_FLOAT_EQ(InternalGearDedendumFactor(16, 99), 1.494f);
  // These neighbouring gears must give the very same entry, hence exact equality on floats.
  for (int16_t n1 : {5, 10, 16}) {
    EXPECT_EQ(InternalGearDedendumFactor(n1, 89), InternalGearDedendumFactor(n1, 90));
    EXPECT_EQ(InternalGearDedendumFactor(n1, 91), InternalGearDedendumFactor(n1, 92));
    EXPECT_EQ(InternalGearDedendumFactor(n1, 97), InternalGearDedendumFactor(n1, 98));
  }
  // A dedendum of 0 is the signal for no value: a pinion of 4 and a gear of 27 are each one below
  // the smallest count covered.
  EXPECT_EQ(InternalGearDedendumFactor(4, 60), 0);
  EXPECT_EQ(InternalGearDedendumFactor(10, 27), 0);
}

TEST(InternalTables, FactorsInAndOutOfTable) {
  const InternalFactors in = InternalAutomaticFactors(5, 28);
  EXPECT_FALSE(in.outOfTable);
  EXPECT_FLOAT_EQ(in.pinionAddendum, 1.458f);
  EXPECT_FLOAT_EQ(in.gearAddendum, 0.259f);
  EXPECT_FLOAT_EQ(in.pinionDedendum, 0.4494f);
  EXPECT_FLOAT_EQ(in.gearDedendum, 1.806f);
  EXPECT_FLOAT_EQ(in.gearThickness, static_cast<float>(3.14159265359 - 2.0858f));

  // A pinion past the last row is still in the table, and its gear dedendum is that of a 16-tooth
  // pinion with the same gear.
  const InternalFactors big = InternalAutomaticFactors(30, 40);
  EXPECT_FLOAT_EQ(big.pinionAddendum, 1.25f);
  EXPECT_FLOAT_EQ(big.gearDedendum, InternalGearDedendumFactor(16, 40));

  // Outside the table the result still holds usable-looking proportions, 1 and 1.25, so only
  // outOfTable shows that nothing was found. The thicknesses are checked by their sum alone, not
  // by how it is split.
  const std::pair<int16_t, int16_t> outside[] = {{4, 60}, {10, 27}};
  for (const auto& [n1, n2] : outside) {
    const InternalFactors out = InternalAutomaticFactors(n1, n2);
    EXPECT_TRUE(out.outOfTable) << n1 << "/" << n2;
    EXPECT_FLOAT_EQ(out.pinionAddendum, 1.0f);
    EXPECT_FLOAT_EQ(out.gearAddendum, 1.0f);
    EXPECT_FLOAT_EQ(out.pinionDedendum, 1.25f);
    EXPECT_FLOAT_EQ(out.gearDedendum, 1.25f);
    EXPECT_FLOAT_EQ(out.pinionThickness + out.gearThickness, static_cast<float>(3.14159265359));
  }
}

TEST(WormDefaults, ProportionsByStandard) {
  struct Case {
    int16_t standard;
    double addendum, dedendum, fillet;
  };
  // At a pitch of 10 and a scale of 1 the addendum 0.1 is 1/10 and the 0.08 of standard 3 is
  // 0.8/10. The fillets keep the shortened factors 1.3333333 and 1.33333333 because an exact 4/3
  // would miss the 1e-12 tolerance.
  const Case cases[] = {
      {3, 0.08, 0.1, 0.02 * 1.3333333},
      {4, 0.1, 0.125, 0.03},
      {5, 0.1, 0.125, 0.03},
      {9, 0.1, 0.125, 0.03},
      {6, 0.1, 0.122, 0.022 * 1.33333333},
      {8, 0.1, 0.122, 0.022 * 1.33333333},
  };
  for (const Case& c : cases) {
    const auto p = WormToothProportions(c.standard, 10, 1);
    ASSERT_TRUE(p) << c.standard;
    EXPECT_NEAR(p->addendum, c.addendum, 1e-12) << c.standard;
    EXPECT_NEAR(p->dedendum, c.dedendum, 1e-12) << c.standard;
    EXPECT_NEAR(p->filletRadius, c.fillet, 1e-12) << c.standard;
  }
  EXPECT_NEAR(WormToothProportions(3, 10, 1)->filletRadius, 0.026666666, 5e-10);
  // The last argument scales the lengths: 1.25 / 10 x 25.4 = 3.175.
  EXPECT_NEAR(WormToothProportions(4, 10, 25.4)->dedendum, 3.175, 1e-12);
  EXPECT_FALSE(WormToothProportions(0, 10, 1));
  EXPECT_FALSE(WormToothProportions(11, 10, 1));
}

TEST(StandardRoutines, FollowTheStandardsNumber) {
  EXPECT_EQ(ProportionRoutineOf(tooth_standard::BritishA2), ProportionRoutine::BritishA2);
  EXPECT_EQ(ProportionRoutineOf(tooth_standard::Jis), ProportionRoutine::Jis);
  EXPECT_EQ(ProportionRoutineOf(tooth_standard::Pgt1), ProportionRoutine::Pgt1);
  // Numbers without a routine give an empty result, not a default routine, so a caller must test
  // it before use.
  for (int16_t none : {0, 2, 10, 18}) EXPECT_FALSE(ProportionRoutineOf(none)) << none;
}

}  // namespace
}  // namespace rovindel
