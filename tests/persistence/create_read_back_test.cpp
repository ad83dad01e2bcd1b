// A part built by Create carries its design: linking the part in a later
// session gives the design back, its mounting with it.
#include <gtest/gtest.h>

#include <string>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "builders/spur/spline_point_export.h"
#include "page_formulas/spur_formulas.h"
#include "spur_design_cases.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

using testing::Designer;

// Each design its own case: each is a whole build, and cases run side by side.
class CreateReadBack : public ::testing::TestWithParam<testing::SpurCase> {};

TEST_P(CreateReadBack, LinkingABuiltPartGivesItsDesignBack) {
  const testing::SpurCase& c = GetParam();
  Designer a(c.unit);
  testing::ShapeDesign(a, c);
  // A tooth drawn through spline points offers them as a workbook; the
  // rack and the internal gear draw theirs otherwise.
  const bool rack = c.gearActive && c.gearTeeth == 999;
  const bool internalGear = c.gearActive && c.internal;
  if (!rack && !internalGear)
    a.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  cmdDraw_Click(a.program(), AvailableCreateBuilders());
  a.services().messageBoxes().VerifyAllShown();
  cad::Document* built = a.services().cad().ActiveDoc();
  ASSERT_NE(built, nullptr) << c.name;
  ASSERT_EQ(built->CustomInfo("ProductType"), "Spur/Helical") << c.name;
  if (c.hubs && !internalGear) {
    // A hub on the first face, a counterbore in the second.
    EXPECT_NE(built->FeatureByName("Hub-Revolve1"), nullptr) << c.name;
    EXPECT_NE(built->FeatureByName("Hub-RevolveCut2"), nullptr) << c.name;
  }

  // The part as the next session opens it.
  testing::TempDir folder;
  built->SaveAs(folder / "part.json");
  Designer b(c.unit);
  b.services().cad().OpenDoc(folder / "part.json");
  // A rack's base sketch has no diameter to read: the rack keeps the blank
  // it stored, and nothing is said of a deleted dimension.
  if (RetrieveGearData(b.program(), 0)) ShowDesignPage(b.program());
  CalcToothThickness(b.program());
  Update_Form(b.program());

  testing::ExpectSameSpurDesign(a, b, c.name, !rack);
  testing::ExpectSameOptions(a, b, c.name);
  if (c.hubs) testing::ExpectSameMounting(a, b, c.name);
  EXPECT_EQ(b.program().featureNames.BaseFeatureName, a.program().featureNames.BaseFeatureName) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EverySpurCase, CreateReadBack, ::testing::ValuesIn(testing::kCases));

}  // namespace
}  // namespace rovindel
