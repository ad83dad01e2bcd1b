// Deriving the addendum modification from a routine's addendum factors, and
// the finishing step's treatment of out-of-table sets.
#include <gtest/gtest.h>

#include "core/addendum_modification.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/tooth_proportion_finishing.h"
#include "tooth_proportion_fixture.h"

namespace rovindel {
namespace {

using AddendumModification = testing::ToothProportionTest;

TEST_F(AddendumModification, AutomaticSplitsTheAddendumFactorsEvenly) {
  spur.StandardAddendum = 0.1;
  program.design.active.blnGearActive = false;
  SetAddendumModification(program, 0.75f, 1.25f, 10);
  EXPECT_NEAR(spur.AddendumModification[1], 0.025, 1e-12);
  EXPECT_NEAR(spur.AddendumModification[2], -0.025, 1e-12);
  EXPECT_NEAR(spur.AddendumModificationCoef[1], 0.25, 1e-12);
  EXPECT_NEAR(spur.AddendumModificationCoef[2], -0.25, 1e-12);
  EXPECT_EQ(program.main.txtGearModification.Text(), "0.0250in");
  EXPECT_EQ(program.main.txtAddModCoef.Text(), "0.2500");

  // In millimetres the length scales and the coefficient does not.
  UseUnit(kMillimetres);
  SetAddendumModification(program, 0.75f, 1.25f, 10);
  EXPECT_NEAR(spur.AddendumModification[1], 0.635, 1e-12);
  EXPECT_NEAR(spur.AddendumModificationCoef[1], 0.25, 1e-12);
  EXPECT_NEAR(spur.AddendumModificationCoef[2], -0.25, 1e-12);
  EXPECT_EQ(program.main.txtGearModification.Text(), "0.6350mm");
}

TEST_F(AddendumModification, ManualKeepsTheModificationsButRecomputesTheirCoefficients) {
  program.optionValues.AllowModification = kManual;
  spur.StandardAddendum = 0.1;
  spur.AddendumModification = {0, 0.01, 0.004};
  SetAddendumModification(program, 0.75f, 1.25f, 10);
  EXPECT_EQ(spur.AddendumModification[1], 0.01);
  EXPECT_EQ(spur.AddendumModification[2], 0.004);
  EXPECT_NEAR(spur.AddendumModificationCoef[2], 0.04, 1e-12);
  EXPECT_EQ(program.main.txtGearModification.Text(), "0.0040in");
  EXPECT_EQ(program.main.txtAddModCoef.Text(), "0.0400");
}

TEST_F(AddendumModification, EnlargedPinionMeshesWithAStandardGear) {
  spur.EnlargedPinion = true;
  spur.AddendumModification = {0, 0.01, 0.004};
  SetAddendumModification(program, 0.75f, 1.25f, 10);  // gear active: untouched
  EXPECT_EQ(spur.AddendumModification[1], 0.01);
  EXPECT_EQ(spur.AddendumModification[2], 0.004);

  program.design.active.blnGearActive = false;
  SetAddendumModification(program, 0.75f, 1.25f, 10);  // pinion active: only the gear's is cleared
  EXPECT_EQ(spur.AddendumModification[1], 0.01);
  EXPECT_EQ(spur.AddendumModification[2], 0);
}

TEST_F(AddendumModification, WithoutAStandardAddendumTheCoefficientsStay) {
  spur.StandardAddendum = 0;
  spur.AddendumModificationCoef = {0, 7, 8};
  SetAddendumModification(program, 0.75f, 1.25f, 10);
  EXPECT_NEAR(spur.AddendumModification[1], 0.025, 1e-12);
  EXPECT_EQ(spur.AddendumModificationCoef[1], 7);
  EXPECT_EQ(spur.AddendumModificationCoef[2], 8);
}

// For an internal set the pinion carries the modification: its addendum's
// lengthening over the standard addendum; equal factors give none.
TEST_F(AddendumModification, InternalSetPinionCarriesTheModification) {
  spur.Internal = 1;
  spur.AddendumCoef = {0, 1.0, 1.0};
  spur.StandardAddendum = 0.1;
  SetAddendumModification(program, 0.259f, 1.458f, 10);
  EXPECT_NEAR(spur.AddendumModification[1], 0.0458, 1e-8);
  EXPECT_NEAR(spur.AddendumModification[2], -0.0458, 1e-8);
  SetAddendumModification(program, 1.0f, 1.0f, 10);
  EXPECT_EQ(spur.AddendumModification[1], 0);
}

// A fine-pitch form's member out of its table (1.2 / P deep below the pitch
// circle): the set keeps the form's own standard depths, where the design's
// standard dedendum once became a coarse form's 1.25 / P and a set opened
// held another.
TEST_F(AddendumModification, OutOfTableKeepsTheFormsStandardProportionsAndColoursTheBoxes) {
  spur.AddendumModification = {0, 0.01, -0.01};
  spur.Backlash = {0, 0.001, 0.002};
  double addendum = 0.1;
  double dedendum = 0.12;
  ShowToothProportions(program, 1.4, 0.6, true, 10, addendum, dedendum, 0.22, false);
  EXPECT_TRUE(BoxesYellow());
  EXPECT_NEAR(addendum, 0.11, 1e-12);
  EXPECT_NEAR(dedendum, 0.11, 1e-12);
  EXPECT_NEAR(spur.StandardAddendum, 0.1, 1e-12);
  EXPECT_NEAR(spur.StandardDedendum, 0.12, 1e-12);
  // The thicknesses follow the modifications the set already carries.
  const double tan20 = std::tan(20 * 3.14159265358979323846 / 180);
  EXPECT_NEAR(spur.NormalToothThickness[1], 0.1570796 + 0.02 * tan20 - 0.001, 1e-7);
  EXPECT_NEAR(spur.NormalToothThickness[2], 0.1570796 - 0.02 * tan20 - 0.002, 1e-7);
}

TEST_F(AddendumModification, InTableAppliesTheFactorsToTheMember) {
  double addendum = 0.1;
  double dedendum = 0.125;
  ShowToothProportions(program, 1.351, 0.649, false, 10, addendum, dedendum, 0.225f, true);
  EXPECT_TRUE(BoxesWhite());
  EXPECT_NEAR(addendum, 0.0649, 1e-7);
  EXPECT_NEAR(dedendum, 0.1601, 1e-7);
  EXPECT_NEAR(spur.StandardAddendum, 0.1, 1e-12);
  EXPECT_NEAR(spur.StandardDedendum, 0.125, 1e-12);
  EXPECT_NEAR(spur.AddendumModification[1], 0.0351, 1e-7);
}

}  // namespace
}  // namespace rovindel
