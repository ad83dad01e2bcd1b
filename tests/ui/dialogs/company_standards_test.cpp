// The company standards: what a fresh or partly filled store gives, the
// editor's buttons, and the save of the company page.
#include "ui/main/company_standards.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/dialogs/dialogs_fixture.h"

namespace rovindel::testing {
namespace {

// Standards count from 1 and fields from 0: field 0 is the title, and txtCompany uses the same
// field index as the second subscript of strCompanyStandards. Buttons 0 and 1 step back and
// forward through the standards; button 2 records the shown texts.
class CompanyStandardsTest : public DialogsTest {
 protected:
  forms::Control& Title() { return options().txtCompany(0); }
  void Press(int button) { options().cmdCompanyIndex(button).UserClicks(); }
  forms::Control& PitchKinds() { return window().cmbDiametralPitch; }
};

TEST_F(CompanyStandardsTest, AFreshStoreOffersThreeNumberedStandards) {
  Open();
  // The three standards come last in a list counted from 0, so standard n sits at index n + 2.
  ASSERT_EQ(PitchKinds().ListCount(), 6);
  EXPECT_EQ(PitchKinds().List(3), "Company Standard #1");
  EXPECT_EQ(PitchKinds().List(4), "Company Standard #2");
  EXPECT_EQ(PitchKinds().List(5), "Company Standard #3");
  for (int i = 1; i <= 3; ++i) {
    const CompanyStandards& c = program().strCompanyStandards;
    EXPECT_EQ(c(i, 1), "1.0000");
    EXPECT_EQ(c(i, 2), "0.2500");
    EXPECT_EQ(c(i, 3), "0.3000");
    EXPECT_EQ(c(i, 4), "20.0000");
    EXPECT_EQ(c(i, 5), "Hobbing, standard rack");
  }
}

TEST_F(CompanyStandardsTest, StandardsNotStoredCopyTheFirst) {
  // Store names read standard-field: "1-5" is field 5 of standard 1.
  Store("1-0", "Works A", "Company");
  Store("1-1", "0.8000", "Company");
  Store("1-5", "Full involute", "Company");
  Open();
  // A copied title gets its own number at the end, so "Works A" gives "Works 2" and "Works 3"; the
  // other fields are copied as they are.
  EXPECT_EQ(PitchKinds().List(4), "Works 2");
  EXPECT_EQ(PitchKinds().List(5), "Works 3");
  EXPECT_EQ(program().strCompanyStandards(3, 1), "0.8000");
  EXPECT_EQ(program().strCompanyStandards(2, 5), "Full involute");
  EXPECT_EQ(Title().Text(), "Works A");
}

TEST_F(CompanyStandardsTest, TheArrowsWrapAroundTheThreeStandards) {
  Open();
  Press(1);
  Press(1);
  // From 1, two presses reach 3; the next wraps to 1, and one step back wraps to 3 again.
  EXPECT_EQ(Title().Text(), "Company Standard #3");
  Press(1);
  EXPECT_EQ(Title().Text(), "Company Standard #1");
  Press(0);
  EXPECT_EQ(Title().Text(), "Company Standard #3");
}

TEST_F(CompanyStandardsTest, AFieldThatIsNotANumberBecomesOne) {
  Open();
  DialogsTest::Enter(options().txtCompany(1), "abc");
  // The replacement is a bare "1", while a valid entry is reformatted to four decimals.
  EXPECT_EQ(options().txtCompany(1).Text(), "1");
  DialogsTest::Enter(options().txtCompany(4), "22.5");
  EXPECT_EQ(options().txtCompany(4).Text(), "22.5000");
}

TEST_F(CompanyStandardsTest, RecordingTheActiveStandardAppliesItAgainAndRecomputesTheSet) {
  OpenInInches();
  Choose(PitchKinds(), "Company Standard #2");
  Press(1);  // shows standard 2
  // No Enter follows the typing, so recording has to take the texts as they stand in the boxes.
  options().txtCompany(1).UserTypes("0.9000");
  options().txtCompany(4).UserTypes("25.0000");
  Press(2);

  // Bound by reference, so the last check sees the design as it is after standard 3 is recorded.
  const SpurDesign& s = design().spur;
  EXPECT_DOUBLE_EQ(s.AddendumCoef[1], 0.9);
  EXPECT_DOUBLE_EQ(s.AddendumCoef[2], 0.9);
  EXPECT_DOUBLE_EQ(s.NormalPressureAngle, 25);
  // The addenda follow the new coefficient: 0.9 / Pdn inches.
  EXPECT_NEAR(s.Addendum[2], 0.9 / s.NormalDiametralPitch + s.AddendumModification[2], 1e-9);
  // Standard 3 is not the pitch kind: recording it changes only its texts.
  Press(1);
  options().txtCompany(1).UserTypes("0.7000");
  Press(2);
  EXPECT_EQ(program().strCompanyStandards(3, 1), "0.7000");
  EXPECT_DOUBLE_EQ(s.AddendumCoef[2], 0.9);
}

TEST_F(CompanyStandardsTest, AStoredFieldThatIsNotANumberIsNamedAndTheSetKeepsItsValues) {
  Store("2-0", "Works B", "Company");
  Store("2-3", "0,3x", "Company");
  OpenInInches();
  // A copy this time: the refused standard must leave these values exactly equal, hence no
  // tolerance below.
  const SpurDesign before = design().spur;
  // The expected box has to be queued before the choice that raises it.
  services().messageBoxes().Expect(
      "The company standard \"Works B\" cannot be applied: its fillet radius coefficient \"0,3x\" is not a "
      "number. Correct it on the Company Standards page of the options window.",
      forms::msgbox::Exclamation, forms::msgbox::Ok);
  Choose(PitchKinds(), "Works B");
  const SpurDesign& s = design().spur;
  EXPECT_EQ(s.AddendumCoef[2], before.AddendumCoef[2]);
  EXPECT_EQ(s.FilletCoeff[1], before.FilletCoeff[1]);
  EXPECT_EQ(s.NormalPressureAngle, before.NormalPressureAngle);
  EXPECT_EQ(s.Addendum[2], before.Addendum[2]);
}

TEST_F(CompanyStandardsTest, ApplySavesATitleTypedWithoutPressingAButton) {
  Open();
  options().SSTab1.UserSelectsTab(options_page::kCompany);
  Title().UserTypes("Gearworks");
  options().cmdApply.UserClicks();
  EXPECT_EQ(Stored("1-0", "Company"), "Gearworks");
  // Nothing was stored beforehand, so finding standard 3 here shows that Apply writes the
  // untouched standards too.
  EXPECT_EQ(Stored("3-5", "Company"), "Hobbing, standard rack");
  EXPECT_EQ(PitchKinds().List(3), "Gearworks");
}

TEST_F(CompanyStandardsTest, AfterCancelTheEditorShowsTheStoredStandardNotTheDesignTexts) {
  Store("1-0", "Works A", "Company");
  Store("2-0", "Works B", "Company");
  Store("2-2", "0.3500", "Company");
  Open();
  Press(1);
  EXPECT_EQ(Title().Text(), "Works B");
  options().cmdCancel.UserClicks();
  EXPECT_EQ(Title().Text(), "Works B");
  EXPECT_EQ(options().txtCompany(2).Text(), "0.3500");
  // Recording writes back whatever the boxes show. Had Cancel left other texts in them, standard 2
  // would be overwritten here.
  Press(2);
  EXPECT_EQ(program().strCompanyStandards(2, 0), "Works B");
  EXPECT_EQ(program().strCompanyStandards(2, 2), "0.3500");
}

}  // namespace
}  // namespace rovindel::testing
