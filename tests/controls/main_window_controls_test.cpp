// The main window's inventory: names, kinds, indices and pages as the
// window logic addresses them, the starting texts the load step reads, and
// the conventions of display fields and selection lists.
#include "controls/main_window_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rovindel {
namespace {

using forms::Control;
using forms::ControlKind;

// GoogleTest builds a new fixture object for each test, so each one starts from a newly
// constructed window and changes made in one test cannot reach another.
class MainWindowControlsTest : public ::testing::Test {
 protected:
  MainWindowControls main;
};

// Walks the window's collection once and follows the two kinds of reference a control holds by
// name: its container and, for an UpDown, its buddy. Both are plain strings, so a renamed control
// breaks them at run time and not at compile time.
TEST_F(MainWindowControlsTest, EveryControlIsOnceInTheCollectionAndEveryReferenceResolves) {
  std::set<std::string> names;
  for (const Control* c : main.Controls()) {
    // insert() reports in second whether the name was new, so a repeated full name fails here.
    // Names must be unique because FindByFullName has nothing else to tell two controls apart.
    EXPECT_TRUE(names.insert(c->FullName()).second) << "twice: " << c->FullName();
    // Pages 0 to 7 are the eight tabs, and -1 is the one value allowed for a control that belongs
    // to no tab.
    EXPECT_GE(c->Page(), -1) << c->FullName();
    EXPECT_LE(c->Page(), 7) << c->FullName();
    if (!c->Container().empty()) {
      const Control* holder = main.FindByFullName(c->Container());
      // An ASSERT and not an EXPECT, because holder is dereferenced just below. It ends the whole
      // test, so controls later in the collection stay unchecked until this one is mended.
      ASSERT_NE(holder, nullptr) << c->FullName() << " sits in the unknown " << c->Container();
      if (c->Kind() == ControlKind::MenuItem) {
        // Menu items nest only in menu items, while other controls may sit only in a frame or a
        // picture box.
        EXPECT_EQ(holder->Kind(), ControlKind::MenuItem) << c->FullName() << " in " << c->Container();
      } else {
        EXPECT_TRUE(holder->Kind() == ControlKind::Frame || holder->Kind() == ControlKind::PictureBox)
            << c->FullName() << " in " << c->Container();
      }
      // A holder on a tab passes its page on to its contents. A holder on page -1 sets no rule, so
      // its contents may name a page of their own.
      if (holder->Page() >= 0) {
        EXPECT_EQ(c->Page(), holder->Page()) << c->FullName();
      }
    }
    if (c->Kind() == ControlKind::UpDown) {
      // The buddy is the text box an UpDown steps. It has to share the UpDown's page, or the
      // arrows would change a field on another tab.
      const Control* buddy = main.FindByFullName(c->BuddyName());
      ASSERT_NE(buddy, nullptr) << c->FullName() << " steps the unknown " << c->BuddyName();
      EXPECT_EQ(buddy->Kind(), ControlKind::TextBox);
      EXPECT_EQ(buddy->Page(), c->Page());
    }
  }
  EXPECT_EQ(main.Name(), "frmRovindel2000");
}

// The index lists are complete, gaps included: txtSprocket has 0, 2 and 3 but no 1. Adding or
// removing an element of a listed array therefore means changing its row here.
TEST_F(MainWindowControlsTest, ControlArraysHaveTheIndicesTheWindowLogicUses) {
  const struct {
    const forms::ControlArray& array;
    std::vector<int> indices;
    ControlKind kind;
  } cases[] = {
      {main.txtWorm, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ControlKind::TextBox},
      {main.txtSpline, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ControlKind::TextBox},
      {main.txtGearBelt, {0, 1, 2, 3, 4, 5}, ControlKind::TextBox},
      {main.txtSprocket, {0, 2, 3}, ControlKind::TextBox},
      {main.txtTeethToDraw, {0, 1, 2, 5, 6}, ControlKind::TextBox},
      {main.chkCreateCircularPattern, {0, 1, 2, 5}, ControlKind::CheckBox},
      {main.chkHub, {1, 2}, ControlKind::CheckBox},
      {main.txtBore, {1, 2}, ControlKind::TextBox},
      {main.dwgMounting, {0, 1, 2, 3}, ControlKind::TextBox},
      {main.dwgSpline, {3, 5, 7, 8, 9, 10, 15, 16}, ControlKind::TextBox},
      {main.dwgMountingDistance, {1, 2}, ControlKind::TextBox},
      {main.optWormCreate, {0, 1, 2}, ControlKind::OptionButton},
      {main.optSplineInternal, {0, 1, 2}, ControlKind::OptionButton},
      {main.cmdPIC, {0, 1, 2, 3, 4, 5, 6, 7}, ControlKind::CommandButton},
      {main.mnuUnit, {0, 1, 2, 3, 4}, ControlKind::MenuItem},
      {main.fraShow, {0, 1, 2, 3, 4, 5, 6, 7}, ControlKind::Frame},
      {main.imgGear, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, ControlKind::Image},
      {main.Label1, {0, 3, 16, 19, 20, 35, 46, 51, 52}, ControlKind::Label},
  };
  for (const auto& c : cases) {
    // Compares whole vectors, so a missing index, an extra one or a different order fails. The
    // rows are written in ascending order, and Indices() must return them that way.
    EXPECT_EQ(c.array.Indices(), c.indices) << c.array.Name();
    for (int i : c.indices) EXPECT_EQ(c.array(i).Kind(), c.kind) << c.array.Name() << "(" << i << ")";
  }
  // For these three arrays only the number of elements is pinned, not which indices they use.
  EXPECT_EQ(main.cmdSpur.Count(), 17);
  EXPECT_EQ(main.cmdBevel.Count(), 20);
  EXPECT_EQ(main.cmdSpline.Count(), 17);
  // Arrays indexed by page sit on that page.
  for (int page : main.txtTeethToDraw.Indices()) EXPECT_EQ(main.txtTeethToDraw(page).Page(), page);
  // The index doubles as the page number, so chkCreateCircularPattern(5) has to sit on page 5.
  // Renumbering the tabs would mean renumbering these arrays too.
  for (int page : main.chkCreateCircularPattern.Indices()) EXPECT_EQ(main.chkCreateCircularPattern(page).Page(), page);
  for (int page : main.fraShow.Indices()) EXPECT_EQ(main.fraShow(page).Page(), page);
}

// The order of the captions is the page numbering: "Spur/Helical" is page 0 and "Worm Gears" is
// page 5, the page the unload test selects.
TEST_F(MainWindowControlsTest, TheTabControlHasTheEightPages) {
  const std::vector<std::string> captions = {"Spur/Helical", "Bevel Gears", "Sprockets", "Gear Belt Pulleys",
                                             "Belt Pulleys", "Worm Gears",  "Splines",   "Mounting"};
  EXPECT_EQ(main.SSTab1.Items(), captions);
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  EXPECT_EQ(main.SSTab1.Kind(), ControlKind::TabControl);
}

// Text() is compared character for character, so the unit suffix and the number of decimals count:
// "1.000in" and "1.0000in" are different starting texts. For check boxes and menu items the same
// call gives the caption, and for combo boxes the chosen entry.
TEST_F(MainWindowControlsTest, FieldsCarryTheStartingTextsTheLoadStepReads) {
  const struct {
    const Control& control;
    const char* text;
  } cases[] = {
      {main.txtGearNumberofTeeth, "28"},       {main.txtPinionNumberofTeeth, "18"},
      {main.txtGearFaceWidth, "1.000in"},            {main.txtPitchDiameter(0), "4.50in"},
      {main.txtBacklash, "0.0050in"},          {main.txtWorm(0), "28"},
      {main.txtWorm(4), "0.625in"},            {main.txtWorm(9), "1.143in"},
      {main.txtWorm(10), "1.375in"},           {main.txtWorm(13), "0.157079in"},
      {main.txtBevelNumberofTeeth, "28"},      {main.txtBevelPinionNumberofTeeth, "14"},
      {main.txtBevelPitchDiameter, "5.600in"}, {main.txtBevelFaceWidth, "0.750in"},
      {main.txtBevelClearance, "0.0000in"},    {main.txtPitchAngle, "90.0000deg"},
      {main.dwgMountingDistance(1), "3.00in"}, {main.dwgMountingDistance(2), "2.0000in"},
      {main.txtOutsideDiameter2, "6.000in"},   {main.txtBore(2), "0.000in"},
      {main.txtHubDiameter, "0.000"},          {main.txtHubProjection, "0.000"},
      {main.txtFillet, "0.000"},               {main.txtPulleyOD, "5.250in"},
      {main.txtPulleyPitch, "5.0000in"},       {main.txtWeb, "0.2500in"},
      {main.txtSprocketNumberofTeeth, "20"},   {main.txtGearBeltNumberOfTeeth, "40"},
      {main.txtSplineOD, "8.0000in"},          {main.txtSplineIntLength, "1.0000in"},
      {main.txtSplineExtLength, "6.0000in"},   {main.txtToothThicknessExternal, "0.6283in"},
      {main.txtSpaceWidthInternal, "0.6283in"}, {main.cmbBevelDiametralPitch, "5 Diametral Pitch"},
      {main.cmbClassFit, "Class 5"},           {main.cmbSettings, "No hub selected"},
      {main.cmbKeySeat, "None"},               {main.cmbGearType, "Spur"},
      {main.txtReadout, "x:=  y:="},           {main.txtBevelReadout, "x:=  y:="},
      {main.chkHub(1), "Hub / c'bore 1st side"}, {main.chkHub(2), "Hub / c'bore 2nd side"},
      {main.chkInternal, "Internal gear set"}, {main.chkEnlargedPinion, "Enlarged pinion-standard gear"},
      {main.lblWorking, "User Input"},         {main.mnuUpdate, "Update Linked Part"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.control.Text(), c.text) << c.control.FullName();
}

// The text box rule runs one way: a locked box must have the read-only colour and no tab stop, but
// the loop asks nothing of an unlocked one.
TEST_F(MainWindowControlsTest, DisplayFieldsAreReadOnlyAndSelectionListsLocked) {
  for (const Control* c : main.Controls()) {
    if (c->Kind() == ControlKind::ComboBox) {
      EXPECT_TRUE(c->Locked) << c->FullName() << " takes typing";
    }
    if (c->Kind() != ControlKind::TextBox || !c->Locked) continue;
    EXPECT_EQ(c->BackColor, forms::kColorReadOnly) << c->FullName();
    EXPECT_FALSE(c->TabStop) << c->FullName();
  }
  // The loop would also pass if no text box were locked at all, so these lines pin particular
  // fields to each side. Within txtGearBelt, element 0 is locked and element 1 takes input.
  EXPECT_TRUE(main.txtSpline(6).Locked);
  EXPECT_TRUE(main.txtGearBelt(0).Locked);
  EXPECT_FALSE(main.txtGearBelt(1).Locked);
  EXPECT_FALSE(main.txtGearNumberofTeeth.Locked);
  EXPECT_EQ(main.txtGearNumberofTeeth.BackColor, forms::kColorWindowBackground);
  EXPECT_FALSE(main.mnuUpdate.Enabled) << "disabled until a part is linked";
  EXPECT_FALSE(main.fraHTSWarning.Visible);
}

// Changes one property of several kinds (page, text, check value, list selection, enabled flag,
// drawing) and expects Unload() to undo them all. Each new value differs from the starting one,
// since otherwise a state left behind would go unnoticed.
TEST_F(MainWindowControlsTest, UnloadingTheWindowBringsBackItsStartingState) {
  main.Show();
  main.SSTab1.SetTab(5);
  main.txtWorm(0).SetText("40");
  main.chkHub(1).SetValue(1);
  // Entry 4 moves the selection off "None", which is entry 0.
  main.cmbKeySeat.SetListIndex(4);
  main.mnuUpdate.Enabled = true;
  // This box starts checked, so the change that shows a reset is to 0, the reverse of chkHub(1)
  // above.
  main.chkVisibles(3).SetValue(0);
  main.picTooth.Line(0, 0, 100, 100);

  main.Unload();
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  EXPECT_EQ(main.txtWorm(0).Text(), "28");
  EXPECT_EQ(main.chkHub(1).Value(), 0);
  EXPECT_EQ(main.cmbKeySeat.Text(), "None");
  // Text and index are checked separately, so a list that shows "None" but still has entry 4
  // selected would fail.
  EXPECT_EQ(main.cmbKeySeat.ListIndex(), 0);
  EXPECT_FALSE(main.mnuUpdate.Enabled);
  EXPECT_EQ(main.chkVisibles(3).Value(), 1);
  // The line drawn before the unload must be gone as well, or an old tooth would show when the
  // window is next opened.
  EXPECT_TRUE(main.picTooth.DisplayList().empty());
}

}  // namespace
}  // namespace rovindel
