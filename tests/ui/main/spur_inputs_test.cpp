#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "main_window_fixture.h"
#include "records/main_window_page.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;
namespace msgbox = forms::msgbox;

constexpr double kDegree = 3.14159265358979 / 180;

// The spur page in inches at 20 diametral pitch, where a gear of N teeth has
// a pitch diameter of N / 20 inch.
class SpurInputsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    ASSERT_EQ(window().cmbGearDP.Text(), "20.0 Diametral Pitch");
    ASSERT_EQ(design().spur.NumberOfTeeth[1], 18);
    ASSERT_EQ(design().spur.NumberOfTeeth[2], 28);
  }
  // The designer types into a field and presses Enter.
  void Enter(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
  // The designer types into a field and moves on to another.
  void TypeAndLeave(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    window().cmdGearActive.UserMovesFocusHere();
  }
  SpurDesign& spur() { return design().spur; }
  void ExpectMessage(const std::string& text, int style) { services().messageBoxes().Expect(text, style, msgbox::Ok); }
};

TEST_F(SpurInputsTest, GearCountIsRoundedHalfEvenAndNeverBelowThePinion) {
  struct Case {
    const char* typed;
    int16_t stored;
  } cases[] = {
      {"28.5", 28}, {"28.6", 29}, {"18", 18},  // equal to the pinion is accepted
      {"17", 18},                               // one below the pinion keeps the last count
      {"40", 40},   {"999", 999},               // a rack is a count like any other
      {"many", 999},
  };
  for (const Case& c : cases) {
    Enter(window().txtGearNumberofTeeth, c.typed);
    EXPECT_EQ(spur().NumberOfTeeth[2], c.stored) << c.typed;
    EXPECT_EQ(window().txtGearNumberofTeeth.Text(), std::to_string(c.stored)) << c.typed;
    if (c.stored != 999) {
      EXPECT_NEAR(spur().PitchDiameter[2], c.stored / 20.0, 1e-9) << c.typed;
    }
  }
}

TEST_F(SpurInputsTest, ARefusedGearCountChangesNothingButItsColour) {
  forms::Control& box = window().txtGearNumberofTeeth;
  spur().MinGearTeeth = 20;
  Enter(box, "17");  // below both the pinion and the least gear count
  EXPECT_EQ(box.BackColor.Get(), forms::kColorYellow);
  EXPECT_EQ(box.Text(), "28");
  EXPECT_NEAR(spur().PitchDiameter[2], 1.4, 1e-9);
  Enter(box, "30");
  EXPECT_EQ(box.BackColor.Get(), forms::kColorWhite);
}

TEST_F(SpurInputsTest, PinionCountLiesBetweenTwoAndTheGearCount) {
  struct Case {
    const char* typed;
    int16_t stored;
  } cases[] = {{"1", 18}, {"2", 2}, {"29", 2}, {"28", 28}, {"teeth", 28}, {"12.5", 12}};
  for (const Case& c : cases) {
    Enter(window().txtPinionNumberofTeeth, c.typed);
    EXPECT_EQ(spur().NumberOfTeeth[1], c.stored) << c.typed;
    EXPECT_EQ(window().txtPinionNumberofTeeth.Text(), std::to_string(c.stored)) << c.typed;
    EXPECT_NEAR(spur().PitchDiameter[1], c.stored / 20.0, 1e-9) << c.typed;
  }
  // The spin button commits what it steps to.
  Enter(window().txtPinionNumberofTeeth, "28");
  window().sbPinionTeeth.UserSpins(true);
  EXPECT_EQ(spur().NumberOfTeeth[1], 28);  // 29 would pass the gear
  window().sbGearTeeth.UserSpins(true);
  EXPECT_EQ(spur().NumberOfTeeth[2], 29);
  EXPECT_NEAR(spur().PitchDiameter[2], 1.45, 1e-9);
}

TEST_F(SpurInputsTest, TeethToDrawFollowThePatternBoxAndStayWithinTheCount) {
  MainWindowControls& w = window();
  forms::Control& box = w.txtTeethToDraw(0);
  design().active.blnGearActive = true;
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  MaxTeethOn(program(), kSpurPage);
  EXPECT_EQ(box.Text(), "28");
  EXPECT_FALSE(box.Locked.Get());

  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"1", "2"}, {"40", "28"}, {"12", "12"}, {"2", "2"}};
  for (const Case& c : cases) {
    Enter(box, c.typed);
    EXPECT_EQ(box.Text(), c.shown) << c.typed;
  }
  ExpectMessage(" Number of Teeth must be greater than 1 and less than or equal to 28", msgbox::Exclamation);
  Enter(box, "all");
  EXPECT_EQ(box.Text(), "28");

  w.chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
  MaxTeethOn(program(), kSpurPage);
  EXPECT_EQ(box.Text(), "1");
  EXPECT_TRUE(box.Locked.Get());
}

TEST_F(SpurInputsTest, TeethToDrawOfTheOtherPages) {
  MainWindowControls& w = window();
  design().chain.SprocketNumberOfTeeth = 20;
  design().worm.WormGearNumberOfTeeth = 30;
  BevelDesign& bevel = design().bevel;
  bevel.BevelMemberIndex = 2;
  bevel.BevelNumberOfTeeth[2] = 28;
  struct Case {
    int page;
    const char* typed;
    const char* shown;
  } cases[] = {
      {1, "1", "2"},  {1, "50", "28"}, {1, "x", "28"}, {1, "7", "7"},
      {2, "1", "2"},  {2, "21", "20"}, {2, "x", "20"},
      {5, "31", "30"}, {5, "x", "2"},
  };
  for (const Case& c : cases) {
    forms::Control& box = w.txtTeethToDraw(c.page);
    SetControlEditable(box, -1, true);
    box.SetText("5");
    Enter(box, c.typed);
    EXPECT_EQ(box.Text(), c.shown) << c.page << " " << c.typed;
    if (c.page == 1) {
      EXPECT_EQ(std::to_string(bevel.BevelTeethToDraw[2]), c.shown) << c.typed;
    }
  }

  // The bevel box follows its own page's pattern box whatever page is shown.
  w.chkCreateCircularPattern(1).SetValue(forms::kChecked);
  MaxBevelTeeth(program(), 30);
  EXPECT_EQ(w.txtTeethToDraw(1).Text(), "30");
  EXPECT_EQ(bevel.BevelTeethToDraw[2], 30);
}

// What Create builds is the design's pattern choice of the page: the box's
// tick, and the count to draw as the box shows it, however it got there
// (typed, put back by the commit, or set by Open and the batch).
TEST_F(SpurInputsTest, EachPagesPatternChoiceIsWhatItsBoxesShow) {
  MainWindowControls& w = window();
  DesignRecord& d = design();
  d.active.blnGearActive = true;
  d.chain.SprocketNumberOfTeeth = 20;
  d.worm.WormGearNumberOfTeeth = 30;
  d.bevel.BevelMemberIndex = 2;
  d.bevel.BevelNumberOfTeeth[2] = 28;
  const struct {
    int page;
    const ToothPatternChoice& choice;
  } pages[] = {{0, d.spur.SpurToothPattern},
               {1, d.bevel.BevelToothPattern},
               {2, d.chain.SprocketToothPattern},
               {5, d.worm.WormGearToothPattern}};
  for (const auto& p : pages) {
    forms::Control& box = w.txtTeethToDraw(p.page);
    w.chkCreateCircularPattern(p.page).SetValue(forms::kChecked);
    EXPECT_TRUE(p.choice.Create) << p.page;
    Enter(box, "12.0");
    EXPECT_EQ(box.Text(), "12.0") << p.page;
    EXPECT_EQ(p.choice.TeethToDraw, "12.0") << p.page;
    EXPECT_EQ(p.choice.Count, 12) << p.page;
    Enter(box, "99");  // more than the page's count: the box puts its count back
    EXPECT_EQ(p.choice.TeethToDraw, box.Text()) << p.page;
    EXPECT_EQ(p.choice.Count, ParseDecimal(box.Text())) << p.page;
    box.SetText("9");
    EXPECT_EQ(p.choice.TeethToDraw, "9") << p.page;
    w.chkCreateCircularPattern(p.page).SetValue(forms::kUnchecked);
    EXPECT_FALSE(p.choice.Create) << p.page;
  }
}

class HelixAngleTest : public SpurInputsTest {
 protected:
  void SetUp() override {
    SpurInputsTest::SetUp();
    SetControlEditable(window().txtHelicalAngle, -1, true);
  }
};

TEST_F(HelixAngleTest, AnAngleWithinZeroToSeventyFiveSetsTheTransversePitch) {
  struct Case {
    const char* typed;
    double angle;
  } cases[] = {{"0", 0}, {"75", 75}, {"12,5", 12.5}};  // a comma reads as the decimal point
  for (const auto& [typed, angle] : cases) {
    Enter(window().txtHelicalAngle, typed);
    EXPECT_NEAR(spur().HelixAngle, angle, 1e-9) << typed;
    EXPECT_NEAR(spur().CosHelixAngle, std::cos(angle * kDegree), 1e-9) << typed;
    EXPECT_NEAR(spur().DiametralPitch, 20 * std::cos(angle * kDegree), 1e-9) << typed;
    // The transverse pitch diameter of the gear is N / (Pn cos helix).
    EXPECT_NEAR(spur().PitchDiameter[2], 28 / (20 * std::cos(angle * kDegree)), 1e-6) << typed;
  }
  EXPECT_EQ(window().txtHelicalAngle.Text(), "12.5000");
}

TEST_F(HelixAngleTest, ARefusedAngleKeepsTheSet) {
  Enter(window().txtHelicalAngle, "20");
  const double pitchDiameter = spur().PitchDiameter[2];

  ExpectMessage("Helic angle must be between 0 and 75 deg.", msgbox::OkOnly);
  Enter(window().txtHelicalAngle, "75.01");
  EXPECT_NEAR(spur().HelixAngle, 20, 1e-9);
  EXPECT_EQ(window().txtHelicalAngle.Text(), "20.0000");
  EXPECT_EQ(spur().PitchDiameter[2], pitchDiameter);

  ExpectMessage("Helic angle must be between 0 and 75 deg.", msgbox::Exclamation);
  Enter(window().txtHelicalAngle, "steep");
  EXPECT_NEAR(spur().HelixAngle, 20, 1e-9);
  EXPECT_EQ(window().txtHelicalAngle.Text(), "20.0000");
  EXPECT_NEAR(spur().PitchDiameter[2], pitchDiameter, 1e-12);
}

TEST_F(SpurInputsTest, ARefusedInternalDiameterLeavesTheStoredOne) {
  forms::Control& field = window().txtOutsideDiameter2;
  SetControlEditable(field, -1, true);
  Enter(field, "7in");
  EXPECT_EQ(spur().InternalOD, 7);

  ExpectMessage("Please enter a number.", msgbox::Exclamation | msgbox::SystemModal);
  Enter(field, "0");
  EXPECT_EQ(spur().InternalOD, 7);
  EXPECT_EQ(field.Text(), "7.0000in");

  ExpectMessage("Please enter a number greater than 0.", msgbox::Exclamation | msgbox::SystemModal);
  TypeAndLeave(field, "-2");
  EXPECT_EQ(spur().InternalOD, 7);
  EXPECT_TRUE(field.HasFocus());

  TypeAndLeave(field, "8");
  EXPECT_EQ(spur().InternalOD, 8);
}

}  // namespace
}  // namespace rovindel
