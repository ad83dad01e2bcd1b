// A design saved as a design file and opened again in a fresh program is the
// same design on the same page; opened in another unit it is the same
// geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "persistence/design_check.h"
#include "spur_design_cases.h"
#include "page_formulas/spur_formulas.h"
#include "records/main_window_page.h"
#include "records/part_kind.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::ExpectSameMounting;
using testing::ExpectSameOptions;
using testing::ExpectSameSpurDesign;
using testing::kCases;
using testing::kInches;
using testing::kMillimetres;
using testing::ShapeDesign;
using testing::SpurCase;

TEST(DesignRoundTrip, SaveThenOpenGivesTheSameDesignAndPage) {
  for (const SpurCase& c : kCases) {
    Designer a(c.unit);
    ShapeDesign(a, c);
    Designer b(c.unit);
    // The pattern box is the designer's page setting, not part of the design.
    b.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    b.OpenText(a.SaveText());
    ExpectSameSpurDesign(a, b, c.name);
    if (c.hubs) ExpectSameMounting(a, b, c.name);
    ExpectSameOptions(a, b, c.name);
    EXPECT_EQ(testing::SpurPageTexts(b.window()), testing::SpurPageTexts(a.window())) << c.name;
    EXPECT_EQ(b.window().SSTab1.Tab(), 0) << c.name;
  }
}

// Open reads a design on whichever page the window shows: the mounting page
// over a bevel set still shows the bevel set's kind while the spur design
// is read, and the design comes back as from the spur page.
TEST(DesignRoundTrip, ADesignOpenedOverAnotherKindsPageIsTheSameDesign) {
  for (const SpurCase& c : kCases) {
    Designer a(c.unit);
    ShapeDesign(a, c);
    Designer b(c.unit);
    b.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    b.window().SSTab1.SetTab(kBevelPage);
    b.window().SSTab1.SetTab(kMountingPage);
    ASSERT_EQ(b.program().design.active.kind, PartKind::kBevel);
    b.OpenText(a.SaveText());
    ExpectSameSpurDesign(a, b, c.name);
    ExpectSameOptions(a, b, c.name);
    EXPECT_EQ(testing::SpurPageTexts(b.window()), testing::SpurPageTexts(a.window())) << c.name;
    EXPECT_EQ(b.program().design.active.kind, PartKind::kSpurHelical) << c.name;
    EXPECT_EQ(b.window().SSTab1.Tab(), kSpurPage) << c.name;
  }
}

// Whatever the page makes, the design check takes back: the ranges a file's
// values are held to are the page's own.
TEST(DesignRoundTrip, EveryDesignThePageMakesPassesTheDesignCheck) {
  for (const SpurCase& c : kCases) {
    Designer a(c.unit);
    ShapeDesign(a, c);
    DesignTemplateFile file;
    ReadDesignPairs(a.SaveText(), file);
    EXPECT_EQ(CheckDesignValues(file, a.program().messages), std::nullopt) << c.name;
  }
}

// A part built from the design carries the set; linking it gives the design
// back, its blank diameter and face width taken from the part's dimensions.
TEST(DesignRoundTrip, ADesignWrittenIntoItsPartReadsBackFromThePart) {
  for (const SpurCase& c : kCases) {
    Designer a(c.unit);
    ShapeDesign(a, c);
    const double perMetre = a.program().design.units.UnitsPerMeter;
    const int active = c.gearActive ? 2 : 1;
    cad::Document* built = a.services().cad().NewPart();
    testing::AddBlank(*built, a.spur().InternalOD / perMetre, a.spur().FaceWidth[active] / perMetre);
    a.program().featureNames.GearBaseSketchName = "Base Sketch";
    a.program().featureNames.BaseFeatureName = "Gear Blank";
    a.program().session.SWDoc = built;
    std::string prefix;
    WriteCustomInfo(a.program(), prefix, "new");

    // The same part, opened in the designer's next session.
    Designer b(c.unit);
    b.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
    cad::Document* linked = b.services().cad().NewPart();
    testing::AddBlank(*linked, a.spur().InternalOD / perMetre, a.spur().FaceWidth[active] / perMetre);
    for (const cad::CustomProperty& property : built->CustomProperties().at(""))
      linked->AddCustomInfo2(property.name, property.type, property.value);
    if (RetrieveGearData(b.program(), 0)) ShowDesignPage(b.program());
    CalcToothThickness(b.program());
    Update_Form(b.program());

    ExpectSameSpurDesign(a, b, c.name);
    if (c.hubs) ExpectSameMounting(a, b, c.name);
    ExpectSameOptions(a, b, c.name);
    EXPECT_EQ(testing::SpurPageTexts(b.window()), testing::SpurPageTexts(a.window())) << c.name;
    EXPECT_EQ(b.program().featureNames.GearBaseSketchName, "Base Sketch") << c.name;
  }
}

// Opening a design in another unit converts every stored length, the mating
// member's values included; pitches, angles and counts carry no unit.
TEST(DesignRoundTrip, ADesignSavedInInchesOpensInMillimetresWithTheSameGeometry) {
  for (const SpurCase& c : kCases) {
    if (c.unit != kInches) continue;
    Designer a(kInches);
    ShapeDesign(a, c);
    Designer b(kMillimetres);
    b.OpenText(a.SaveText());
    const SpurDesign& x = a.spur();
    const SpurDesign& y = b.spur();
    // Four decimals of an inch, converted, against four of a millimetre.
    const double tol = 0.00005 * 25.4 + 0.00005;
    EXPECT_EQ(y.NumberOfTeeth, x.NumberOfTeeth) << c.name;
    EXPECT_NEAR(y.NormalDiametralPitch, x.NormalDiametralPitch, 1e-13 * x.NormalDiametralPitch) << c.name;
    EXPECT_NEAR(y.HelixAngle, x.HelixAngle, 1e-9) << c.name;
    EXPECT_NEAR(y.CenterDistance, 25.4 * x.CenterDistance, tol) << c.name;
    for (int m = 1; m <= 2; ++m) {
      const std::string member = std::string(c.name) + (m == 2 ? ", gear" : ", pinion");
      EXPECT_NEAR(y.PitchDiameter[m], 25.4 * x.PitchDiameter[m], tol) << member;
      EXPECT_NEAR(y.MajorDiameter[m], 25.4 * x.MajorDiameter[m], tol) << member;
      EXPECT_NEAR(y.MinorDiameter[m], 25.4 * x.MinorDiameter[m], tol) << member;
      EXPECT_NEAR(y.Backlash[m], 25.4 * x.Backlash[m], tol) << member;
      EXPECT_NEAR(y.ToothThickness[m], 25.4 * x.ToothThickness[m], tol) << member;
      EXPECT_NEAR(y.AddendumModification[m], 25.4 * x.AddendumModification[m], tol) << member;
      // A coefficient is the same number in every unit.
      EXPECT_NEAR(y.AddendumModificationCoef[m], x.AddendumModificationCoef[m], 0.00005) << member;
    }
  }
}

}  // namespace
}  // namespace rovindel
